/*
 * Runs the single-choice search window against a small client table and checks the value Open
 * returns, the rows listed and the state of the controls. Open takes the statement, the result
 * column, the default search field, the default operator and the style, with an optional ordering;
 * the column and list positions count from 1. Actions for the user's part are queued with
 * whileOpen before Open is called and run while it waits. A confirmation returns the result column
 * of the current row and a cancel returns null. A bad statement or result column raises an error
 * instead.
 */
#include "lookup/pesquisa_global5.h"

#include "db/error.h"
#include "lookup_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace orvex;
using lookup::pgSingle;
using lookup::pgWordSearch;
using lookup::TF_PesquisaGlobal5;

namespace {

// CODIGO comes first, so ResultField 1 returns the code, which gridCodes reads too. The table has
// seven clients; client 7 has no name, which decides several expected lists below.
const QString kClientes = QStringLiteral("select codigo, nome, cadastro, saldo from cliente");

// The first column of every row the grid holds, in the grid's order.
std::vector<std::int64_t> gridCodes(lookup::SearchWindow& w) {
    // Reads the model's typed values rather than its display texts, so the formatting of numbers
    // plays no part. The result must have an integer in its first column.
    std::vector<std::int64_t> result;
    for (int r = 0; r < w.model().resultRowCount(); ++r) {
        result.push_back(w.model().value(r, 0).toInt());
    }
    return result;
}

using Codes = std::vector<std::int64_t>;

// A new window is built for every test, but one test's calls to Open share it. The search text and
// case mode chosen in one call are still set in the next.
class PesquisaGlobal5Test : public test::LookupTest {
protected:
    TF_PesquisaGlobal5 window;
};

// The two list positions have different bases. For example, field 1 with op 3 selects entry 1,
// NOME, and entry 3 - 1 = 2, Contendo. The typed text is UTF-8, as some cases have accents.
struct SearchCase {
    const char* name;
    int field;  // 0-based entry of the field list
    int op;     // 1-based in the operator list
    const char* typed;
    char mode;  // M upper, m lower, I identical
    Codes rows;
};

// Each operator and case mode on the fixture's names (hand-checked against its seven rows). A
// result of exactly one row closes the window and returns that row's code.
TEST_F(PesquisaGlobal5Test, SearchWithEachOperatorAndCaseMode) {
    // The names compare as patterns with the first three operators, so g_m finds gama, the
    // underscore standing for one letter. Client 7 is missing from every search on the name, even
    // with an empty text, because a null matches no pattern. The cases on field 0 compare CODIGO
    // as a number: below 3 gives 1 and 2.
    const SearchCase cases[] = {
        {"contains, upper", 1, 3, "alfa", 'M', {1, 2}},
        {"contains, lower", 1, 3, "ALFA", 'm', {1, 2}},
        {"contains, identical", 1, 3, "ALFA", 'I', {1}},
        {"starts, upper", 1, 1, "be", 'M', {2}},
        {"ends, identical", 1, 2, "alfa", 'I', {2}},
        {"equal", 1, 4, "gama", 'I', {3}},
        {"less, on a number", 0, 5, "3", 'I', {1, 2}},
        {"less or equal", 0, 6, "3", 'I', {1, 2, 3}},
        {"greater", 0, 7, "5", 'I', {6, 7}},
        {"greater or equal", 0, 8, "6", 'I', {6, 7}},
        {"different", 0, 9, "3", 'I', {1, 2, 4, 5, 6, 7}},
        {"blanks at the ends trimmed", 1, 3, "  alfa \t", 'M', {1, 2}},
        {"empty text lists every non-null", 1, 3, "", 'M', {1, 2, 3, 4, 5, 6}},
        {"empty text with equal matches nothing", 1, 4, "", 'I', {}},
        {"quote searched as itself", 1, 3, "o'b", 'M', {5}},
        {"percent is a wildcard with LIKE", 1, 3, "0%o", 'M', {6}},
        {"percent is plain with equal", 1, 4, "50%", 'I', {}},
        {"underscore is a wildcard", 1, 1, "g_m", 'I', {3}},
        // Accented letters change case as the column's do, and accents are ignored but in
        // the identical mode.
        {"accented lower case in upper mode", 1, 3, "ação", 'M', {4}},
        {"accented upper case in lower mode", 1, 3, "AÇÃO", 'm', {4}},
        {"no accents typed", 1, 3, "acao", 'M', {4}},
        {"accented identical", 1, 3, "Ação", 'I', {4}},
        {"identical is exact about accents", 1, 3, "Acao", 'I', {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty when the search closes the window by itself, as there is then no grid left
        // to read.
        Codes shown;
        whileOpen(window, [&] {
            // Everything the search depends on is set afresh for each case, because the text and
            // the case mode would otherwise carry over from the case before.
            window.ComboBox1->setCurrentIndex(c.field);
            window.ComboBox2->setCurrentIndex(c.op - 1);
            window.Word_Search->setText(QString::fromUtf8(c.typed));
            (c.mode == 'M'   ? window.RadioMaiuscula
             : c.mode == 'm' ? window.RadioMinuscula
                             : window.RadioIdentico)
                ->setChecked(true);
            window.Pesquisar1->trigger();
            // A single match has already closed the window with its result. In all other cases it
            // is still open, and Cancel is needed for Open to return.
            if (window.isVisible()) {
                shown = gridCodes(window);
                window.B_Cancela->click();
            }
        });
        const db::Value result = window.Open(kClientes, 1, 2, 3, pgWordSearch);
        if (c.rows.size() == 1) {
            EXPECT_EQ(result, db::Value(c.rows[0]));
        } else {
            // For an expected empty list, shown would also be empty had the window closed on a
            // match. The null result rules that out.
            EXPECT_TRUE(result.isNull());
            EXPECT_EQ(shown, c.rows);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The arguments 1, 2, 3 mean: return CODIGO, search in NOME, use Contendo. The first list has no
// condition, so it includes client 7, whose name is null and whom a search on the name would leave
// out.
TEST_F(PesquisaGlobal5Test, OpensWithTheCallersDefaults) {
    whileOpen(window, [&] {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Pesquisa "));
        EXPECT_EQ(gridCodes(window), (Codes{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(window.DBGrid1->currentIndex().row(), 0);
        QStringList fields;
        for (int i = 0; i < window.ComboBox1->count(); ++i) fields << window.ComboBox1->itemText(i);
        EXPECT_EQ(fields, (QStringList{"CODIGO", "NOME", "CADASTRO", "SALDO"}));
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("NOME"));
        QStringList ops;
        for (int i = 0; i < window.ComboBox2->count(); ++i) ops << window.ComboBox2->itemText(i);
        // The order matters to callers, since they pass the operator by its position: Contendo is
        // third in this list, so 3 selects it.
        EXPECT_EQ(ops, (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">",
                                    ">=", "<>"}));
        EXPECT_EQ(window.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(window.RadioMaiuscula->isChecked());
        EXPECT_EQ(window.focusWidget(), window.Word_Search);
        EXPECT_TRUE(window.B_Localiza->isVisible());
        // The button follows the text, disabled while it is empty and enabled as soon as something
        // is typed. Enter and the menu action do not depend on it.
        EXPECT_FALSE(window.B_Localiza->isEnabled());
        window.Word_Search->setText(QStringLiteral("a"));
        EXPECT_TRUE(window.B_Localiza->isEnabled());
        window.Word_Search->clear();
        EXPECT_FALSE(window.B_Localiza->isEnabled());
        // Dates and numbers as the module writes them.
        EXPECT_EQ(window.model().data(window.model().index(0, 2)).toString(),
                  QStringLiteral("15/03/2023"));
        EXPECT_EQ(window.model().data(window.model().index(0, 3)).toString(),
                  QStringLiteral("10,5"));
        window.B_Cancela->click();
    });
    // After a cancel the result is null and the query is closed, so no cursor stays open between
    // calls.
    EXPECT_TRUE(window.Open(kClientes, 1, 2, 3, pgWordSearch).isNull());
    EXPECT_FALSE(window.Query.isOpen());
}

// The ordering chosen by a title and the condition of a search are kept independently: a search
// must not lose the order, and a title click must not lose the condition. The condition is <> on
// CODIGO, so each search removes one known client and leaves six rows, enough to keep the window
// open.
TEST_F(PesquisaGlobal5Test, OrderingByTitleSurvivesASearch) {
    whileOpen(window, [&] {
        window.DBGrid1->horizontalHeader()->sectionClicked(3);  // SALDO, nulls first in SQLite
        // Client 6 leads because its SALDO is null.
        EXPECT_EQ(gridCodes(window), (Codes{6, 2, 3, 5, 7, 1, 4}));
        window.ComboBox2->setCurrentIndex(8);  // <>
        window.ComboBox1->setCurrentIndex(0);
        window.Word_Search->setText(QStringLiteral("7"));
        window.B_Localiza->click();
        // The same order as before with client 7 taken out.
        EXPECT_EQ(gridCodes(window), (Codes{6, 2, 3, 5, 1, 4}));
        // Another title orders by it ascending; the same title again reverses the order.
        window.DBGrid1->horizontalHeader()->sectionClicked(1);
        // Client 7 is still absent, so the condition outlived the change of order. Without it the
        // null name would come first.
        EXPECT_EQ(gridCodes(window), (Codes{6, 1, 4, 2, 5, 3}));
        window.DBGrid1->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(gridCodes(window), (Codes{3, 5, 2, 4, 1, 6}));
        // ... and a search keeps the reversed order.
        window.Word_Search->setText(QStringLiteral("6"));
        window.B_Localiza->click();
        // Client 6 is now the one left out, and client 7 is back. In descending order its null
        // name goes to the end.
        EXPECT_EQ(gridCodes(window), (Codes{3, 5, 2, 4, 1, 7}));
        window.B_Cancela->click();
    });
    window.Open(kClientes, 1, 2, 3, pgWordSearch);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The blanks around the field name in the call are accepted. No title is clicked, so the order
// comes from the argument alone.
TEST_F(PesquisaGlobal5Test, OrderFieldOrdersTheFirstList) {
    whileOpen(window, [&] {
        EXPECT_EQ(gridCodes(window), (Codes{7, 6, 1, 4, 2, 5, 3}));
        window.B_Cancela->click();
    });
    // Names sort by code point: null first, digits, upper case, then lower case.
    window.Open(kClientes, 1, 2, 3, pgWordSearch, QStringLiteral(" NOME "));
}

// Pairs a way of leaving the window with its meaning: confirmed is true when Open should return
// the current row's code and false when it should return null.
struct ConfirmCase {
    const char* name;
    std::function<void(TF_PesquisaGlobal5&)> act;
    bool confirmed;
};

// Covers the buttons, the mouse, the keys and the title bar. Enter is tried with both key codes,
// Key_Return in the grid and Key_Enter, the keypad's, in the operator list, where it confirms
// instead of searching.
TEST_F(PesquisaGlobal5Test, ConfirmAndCancel) {
    const ConfirmCase cases[] = {
        {"OK button", [](TF_PesquisaGlobal5& w) { w.B_OK->click(); }, true},
        {"double click",
         [](TF_PesquisaGlobal5& w) { emit w.DBGrid1->doubleClicked(w.DBGrid1->currentIndex()); },
         true},
        {"Enter in the grid",
         [](TF_PesquisaGlobal5& w) { QTest::keyClick(w.DBGrid1, Qt::Key_Return); }, true},
        {"Enter in the operator list",
         [](TF_PesquisaGlobal5& w) { QTest::keyClick(w.ComboBox2, Qt::Key_Enter); }, true},
        {"Esc in the text box",
         [](TF_PesquisaGlobal5& w) { QTest::keyClick(w.Word_Search, Qt::Key_Escape); }, false},
        {"Esc in the grid",
         [](TF_PesquisaGlobal5& w) { QTest::keyClick(w.DBGrid1, Qt::Key_Escape); }, false},
        {"Cancela button", [](TF_PesquisaGlobal5& w) { w.B_Cancela->click(); }, false},
        {"closed by the title bar", [](TF_PesquisaGlobal5& w) { w.close(); }, false},
    };
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(c.name);
        whileOpen(window, [&] {
            // Row 3 is client 4. Moving away from the first row proves that the current row is
            // returned, not just the top one.
            window.setCurrentRow(3);
            c.act(window);
        });
        const db::Value result = window.Open(kClientes, 1, 2, 3, pgWordSearch);
        EXPECT_EQ(result, c.confirmed ? db::Value(4) : db::Value());
        EXPECT_FALSE(window.isVisible());
    }
}

// Searches are started here from the keyboard. Each one finds no row or several, because a single
// match would close the window before the checks.
TEST_F(PesquisaGlobal5Test, KeysFollowTheMenus) {
    whileOpen(window, [&] {
        window.ComboBox2->setCurrentIndex(3);  // =
        window.Word_Search->setText(QStringLiteral("xyz"));
        // F3 searches from any control; the result is empty, so the window stays open.
        QTest::keyClick(window.RadioIdentico, Qt::Key_F3);
        EXPECT_EQ(gridCodes(window), Codes{});
        // Enter in the text box searches with the button disabled, then moves to the grid.
        window.Word_Search->clear();
        window.ComboBox2->setCurrentIndex(2);  // Contendo
        // The precondition of the step below: with the text cleared the button is off, so the
        // search that follows can only come from the Enter key.
        ASSERT_FALSE(window.B_Localiza->isEnabled());
        QTest::keyClick(window.Word_Search, Qt::Key_Return);
        // Six rows and not seven: the user's search applies the name condition even with an empty
        // text, unlike the first list on showing.
        EXPECT_EQ(gridCodes(window), (Codes{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(window.focusWidget(), window.DBGrid1);
        EXPECT_TRUE(window.isVisible());
        window.B_Cancela->click();
    });
    window.Open(kClientes, 1, 2, 3, pgWordSearch);
}

// pgSingle leaves just the list: no search panel or button, a disabled search action, and the
// focus in the grid from the start.
TEST_F(PesquisaGlobal5Test, ListOnlyStyle) {
    whileOpen(window, [&] {
        EXPECT_FALSE(window.Panel1->isVisible());
        EXPECT_FALSE(window.B_Localiza->isVisible());
        EXPECT_FALSE(window.Pesquisar1->isEnabled());
        EXPECT_EQ(window.focusWidget(), window.DBGrid1);
        // Keeping the statement to compare shows that F3 did not even change the query; equal rows
        // alone would not prove it.
        const QStringList before = window.Query.sql();
        QTest::keyClick(window.DBGrid1, Qt::Key_F3);
        EXPECT_EQ(window.Query.sql(), before);
        window.setCurrentRow(1);
        QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    });
    // ResultField 2 returns the name, and row 1 is client 2.
    EXPECT_EQ(window.Open(kClientes, 2, 2, 3, pgSingle), db::Value(QStringLiteral("Beta alfa")));
}

TEST_F(PesquisaGlobal5Test, TwoRowsStayOpenWithTheFirstCurrent) {
    whileOpen(window, [&] {
        // Moves off the first row beforehand, so that the check for row 0 below shows the search
        // reset the position.
        window.setCurrentRow(4);
        window.Word_Search->setText(QStringLiteral("alfa"));
        window.B_Localiza->click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(gridCodes(window), (Codes{1, 2}));
        EXPECT_EQ(window.currentRow(), 0);
        window.B_OK->click();
    });
    EXPECT_EQ(window.Open(kClientes, 1, 2, 3, pgWordSearch), db::Value(1));
}

// The window remembers the case mode and the text but not the condition they produced. The second
// call starts from the whole list, with the old text selected so that typing replaces it.
TEST_F(PesquisaGlobal5Test, StateKeptBetweenCalls) {
    whileOpen(window, [&] {
        window.RadioIdentico->setChecked(true);
        window.Word_Search->setText(QStringLiteral("alfa"));
        window.B_Localiza->click();
        window.B_Cancela->click();
    });
    window.Open(kClientes, 1, 2, 3, pgWordSearch);
    whileOpen(window, [&] {
        // The old text, selected, above the complete list; the condition is gone.
        EXPECT_EQ(window.Word_Search->text(), QStringLiteral("alfa"));
        EXPECT_EQ(window.Word_Search->selectedText(), QStringLiteral("alfa"));
        EXPECT_TRUE(window.B_Localiza->isEnabled());
        EXPECT_TRUE(window.RadioIdentico->isChecked());
        EXPECT_EQ(gridCodes(window).size(), 7u);
        window.B_Cancela->click();
    });
    window.Open(kClientes, 1, 2, 3, pgWordSearch);
}

// A ROWID column is hidden in the grid and missing from the search fields, yet it keeps its place
// in the caller's numbering. DefaultField 2 is thus NOME, although that is entry 0 of the field
// list. Row 2 confirmed with ResultField 1 returns its ROWID, 3.
TEST_F(PesquisaGlobal5Test, RowIdHiddenButCounted) {
    const QString sql = QStringLiteral("select rowid, nome, codigo from cliente");
    whileOpen(window, [&] {
        EXPECT_EQ(window.ComboBox1->count(), 2);
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("NOME"));
        EXPECT_TRUE(window.DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(window.DBGrid1->isColumnHidden(1));
        window.setCurrentRow(2);
        window.B_OK->click();
    });
    // ResultField and DefaultField count the ROWID column.
    EXPECT_EQ(window.Open(sql, 1, 2, 3, pgWordSearch), db::Value(3));

    // DefaultField on the ROWID column itself: no search field, and a search the database
    // refuses is reported while the window stays usable.
    whileOpen(window, [&] {
        // No field is selected, so the search triggered next fails. It is reported once, and the
        // wait cursor must be gone afterwards.
        EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
        window.Pesquisar1->trigger();
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Choosing NOME repairs the search. The single match on gama then closes the window, and
        // ResultField 3 returns its CODIGO, 3.
        window.ComboBox1->setCurrentIndex(0);
        window.Word_Search->setText(QStringLiteral("gama"));
        window.B_Localiza->click();
    });
    EXPECT_EQ(window.Open(sql, 3, 1, 3, pgWordSearch), db::Value(3));
}

// Errors in the arguments reach the caller as exceptions, with the query closed and the window not
// shown. The first statement names a table that does not exist; the second call asks for result
// column 5 of a statement with four.
TEST_F(PesquisaGlobal5Test, BadStatementFromTheCallerLeavesBeforeShowing) {
    // Turns true if the queued action finds the window on screen. The reject() beside it keeps a
    // wrongly opened window from blocking the test.
    bool shown = false;
    whileOpen(window, [&] {
        shown = window.isVisible();
        window.reject();
    });
    EXPECT_THROW(
        window.Open(QStringLiteral("select nada from lugar_nenhum"), 1, 1, 3, pgWordSearch),
        orvex::Error);
    EXPECT_THROW(window.Open(kClientes, 5, 1, 3, pgWordSearch), orvex::Error);
    EXPECT_FALSE(window.Query.isOpen());
    EXPECT_FALSE(shown);
    // Removes what is still queued for this window, as neither call was meant to reach the point
    // of showing it.
    dropPendingSteps(window);
}

}  // namespace
