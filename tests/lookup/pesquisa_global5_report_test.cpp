/*
 * Drives the multi-selection window through its public widgets and checks the list of texts that
 * Open returns. A test fills parametrosPesquisa, hands whileOpen the user's actions, and then
 * calls Open, during which those actions run. Open empties the parameters whatever the outcome, so
 * they are filled again before every further call, while the window and its search text live on
 * through the test. An absent list stands for a cancel or a failure, an empty one for a
 * confirmation with nothing marked.
 */
#include "lookup/pesquisa_global5_report.h"

#include "lookup_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace orvex;
using lookup::ReportGridModel;
using lookup::TF_PesquisaGlobal5Report;

namespace {

// Products 1 to 3, with 1 and 3 marked by the statement.
const QString kThree = QStringLiteral(
    "select case when codigo in (1, 3) then 1 else 0 end sel, codigo, descricao from produto "
    "where codigo <= 3");
// Having ATIVO in the result brings up the activity filter. The table gives 25 products in all, 20
// active and 5 inactive, which are the counts the filter test relies on.
const QString kProducts = QStringLiteral("select codigo, descricao, ativo from produto");

// The window is a member, so it is new for each test but shared by all the Open calls inside one.
// Text typed in an earlier call is therefore still there in the next.
class PesquisaGlobal5ReportTest : public test::LookupTest {
protected:
    // Needed before each Open in multi-selection, since the call before it has reset both values.
    void multi(const QString& sql) {
        window.parametrosPesquisa.Sql = sql;
        window.parametrosPesquisa.utilizaMultiplasSelecao = true;
    }
    // The grid's first data column, in the order shown.
    QStringList shownCodes() {
        // Data starts at grid column 1 in both modes, as column 0 is kept for the check marks. The
        // codes are compared as texts because that is how Open returns them too.
        QStringList codes;
        ReportGridModel& g = window.grid();
        for (int r = 0; r < g.rowCount(); ++r) codes << g.data(g.index(r, 1)).toString();
        return codes;
    }
    TF_PesquisaGlobal5Report window;
};

// Sorting by a title changes what the user sees but not the result: the grid ends as 3, 2, 1,
// while the marked codes come back as 1, 3, the order in which the statement delivered them.
TEST_F(PesquisaGlobal5ReportTest, MarkedRowsInTheStatementsOrder) {
    multi(kThree);
    whileOpen(window, [&] {
        EXPECT_TRUE(window.pnlMultiplasSelecao->isVisible());
        EXPECT_FALSE(window.pnlAtivo->isVisible());
        EXPECT_FALSE(window.cxGrid1->isColumnHidden(0));
        EXPECT_EQ(window.grid().headerData(0, Qt::Horizontal).toString(), QString());
        EXPECT_EQ(window.ComboBox1->count(), 2);  // SEL left out
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("DESCRICAO"));
        EXPECT_EQ(window.focusWidget(), window.Word_Search);
        // The title sorts the rows shown, descending on the second click.
        emit window.cxGrid1->horizontalHeader()->sectionClicked(2);
        emit window.cxGrid1->horizontalHeader()->sectionClicked(2);
        EXPECT_EQ(shownCodes(), (QStringList{"3", "2", "1"}));
        window.B_OK->click();
    });
    // ResultField is left at its default here, and the list holds the codes of the marked rows,
    // not whole rows.
    EXPECT_EQ(window.Open(), (QStringList{"1", "3"}));
    EXPECT_FALSE(window.Query.isOpen());
    // Reset after use: the next call must fill the parameters again.
    EXPECT_TRUE(window.parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(window.parametrosPesquisa.utilizaMultiplasSelecao);
}

// Three calls on the same statement, whose marks start as 1, 0, 1. They cover clearing, inverting
// and toggling single rows, and then the loss of the user's marks when a search runs.
TEST_F(PesquisaGlobal5ReportTest, MarkingByButtonsSpaceAndDoubleClick) {
    multi(kThree);
    whileOpen(window, [&] {
        window.b_DesmarcarTodos->click();
        window.B_OK->click();
    });
    const std::optional<QStringList> none = window.Open();
    ASSERT_TRUE(none.has_value());  // an empty list, not the absence of one
    EXPECT_TRUE(none->isEmpty());

    multi(kThree);
    whileOpen(window, [&] {
        window.b_InverterSelecao->click();  // 0, 1, 0
        window.setCurrentRow(2);
        QTest::keyClick(window.cxGrid1, Qt::Key_Space);  // 0, 1, 1
        // Space toggles the mark and leaves the current row where it was.
        EXPECT_EQ(window.cxGrid1->currentIndex().row(), 2);
        window.setCurrentRow(0);
        // No OK follows: the double click marks row 0 and also ends the call, and the row it
        // marked is part of the list returned.
        emit window.cxGrid1->doubleClicked(window.cxGrid1->currentIndex());  // 1, 1, 1
    });
    EXPECT_EQ(window.Open(), (QStringList{"1", "2", "3"}));

    multi(kThree);
    whileOpen(window, [&] {
        // All three rows are marked at this point; the result 1, 3 below shows that the search
        // dropped the mark put on product 2.
        window.b_SelecionarTodos->click();
        // A new search starts again from the statement's marks.
        window.B_Localiza->setEnabled(true);
        window.Pesquisar1->trigger();
        window.B_OK->click();
    });
    EXPECT_EQ(window.Open(), (QStringList{"1", "3"}));
}

// OK on a search that found nothing: no row was chosen in single selection, while in
// multi-selection no row was marked.
TEST_F(PesquisaGlobal5ReportTest, OkOnAnEmptyList) {
    const struct {
        bool multi;
        std::optional<QStringList> result;
    } cases[] = {{false, std::nullopt}, {true, QStringList{}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multi ? "multi-selection" : "single selection");
        // The constant 1 marks every row the statement returns, so the empty list expected in
        // multi-selection can come only from finding no rows. In single selection SEL has no such
        // role.
        window.parametrosPesquisa.Sql =
            QStringLiteral("select 1 sel, codigo, descricao from produto");
        window.parametrosPesquisa.utilizaMultiplasSelecao = c.multi;
        whileOpen(window, [&] {
            window.Word_Search->setText(QStringLiteral("nada"));
            QTest::keyClick(window.Word_Search, Qt::Key_Return);
            // ASSERT_EQ leaves just the lambda when it fails, not the test, so the checks after
            // Open still run.
            ASSERT_EQ(window.grid().resultRowCount(), 0);
            window.B_OK->click();
        });
        EXPECT_EQ(window.Open(), c.result);
        EXPECT_TRUE(window.parametrosPesquisa.Sql.isEmpty());
    }
}

// A user's search that finds exactly one row confirms by itself. What it returns is the whole row
// instead of the marked codes, even in multi-selection: product 2 is unmarked, so its SEL is 0,
// and the list is 0, 2, Produto 02.
TEST_F(PesquisaGlobal5ReportTest, OneRowFoundByTheUserConfirmsWithEveryColumn) {
    multi(kThree);
    window.Word_Search->clear();
    whileOpen(window, [&] {
        window.Word_Search->setText(QStringLiteral("02"));
        QTest::keyClick(window.Word_Search, Qt::Key_Return);
    });
    EXPECT_EQ(window.Open(), (QStringList{"0", "2", "Produto 02"}));

    // The search of the show leaves the window open even with one row.
    multi(kThree);
    // The text 02 left from the first call is used by the search made on showing, which is why one
    // row is listed out of three.
    whileOpen(window, [&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.grid().resultRowCount(), 1);
        window.B_Cancela->click();
    });
    // Cancel gives no list at all, which differs from the empty list of an OK without marks.
    EXPECT_FALSE(window.Open().has_value());
}

// Follows the two boxes through their states: active only at the start (20 rows), both (25),
// inactive only (5), and neither, which is refused with a message.
TEST_F(PesquisaGlobal5ReportTest, ActivityFilterAndColours) {
    window.parametrosPesquisa.Sql = kProducts;
    // The search made on showing uses this text, so it must be empty for the row counts below to
    // hold.
    window.Word_Search->clear();
    whileOpen(window, [&] {
        EXPECT_TRUE(window.pnlAtivo->isVisible());
        EXPECT_TRUE(window.chkAtivos->isChecked());
        EXPECT_FALSE(window.chkInativos->isChecked());
        QStringList fields;
        for (int i = 0; i < window.ComboBox1->count(); ++i) fields << window.ComboBox1->itemText(i);
        EXPECT_EQ(fields, (QStringList{"CODIGO", "DESCRICAO"}));
        // Single selection: no check column, the activity column hidden.
        QTableView* grid = window.cxGrid1;
        EXPECT_TRUE(grid->isColumnHidden(0));
        EXPECT_FALSE(grid->isColumnHidden(1));
        EXPECT_FALSE(grid->isColumnHidden(2));
        // Column 3 does carry ATIVO, the third field, yet it is hidden like the unbound ones after
        // it.
        for (int c = 3; c <= 10; ++c) EXPECT_TRUE(grid->isColumnHidden(c)) << c;
        EXPECT_EQ(window.grid().resultRowCount(), 20);  // active only

        window.chkInativos->click();  // both: all 25, inactive ones in red
        ReportGridModel& g = window.grid();
        EXPECT_EQ(g.resultRowCount(), 25);
        // With everything listed, row 4 is product 5, which is inactive, and row 3 is product 4,
        // which is active. Checking both neighbours shows that the colour depends on the row.
        EXPECT_EQ(g.data(g.index(4, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_EQ(g.data(g.index(3, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));

        window.chkAtivos->click();  // inactive only
        EXPECT_EQ(g.resultRowCount(), 5);
        window.chkInativos->click();  // none: refused, the list stays
        EXPECT_EQ(
            messages,
            QStringList{QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")});
        EXPECT_EQ(g.resultRowCount(), 5);
        window.chkInativos->click();
        // Rows count from 0, so row 1 of the inactive products is the second one, code 10, whose
        // ATIVO is 0.
        window.setCurrentRow(1);
        QTest::keyClick(window.cxGrid1, Qt::Key_Return);
    });
    // Every column of the current row, the activity column included.
    EXPECT_EQ(window.Open(), (QStringList{"10", "Produto 10", "0"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // Boxes hidden: active rows only.
    window.parametrosPesquisa.Sql = kProducts;
    // Hides the boxes but not the panel, and the filter still applies: 20 rows, not 25. The flag
    // is reset by Open along with the statement.
    window.parametrosPesquisa.EscondeCheckAtivoInativo = true;
    whileOpen(window, [&] {
        EXPECT_TRUE(window.pnlAtivo->isVisible());
        EXPECT_FALSE(window.chkAtivos->isVisible());
        EXPECT_EQ(window.grid().resultRowCount(), 20);
        window.close();
    });
    EXPECT_FALSE(window.Open().has_value());
    EXPECT_FALSE(window.parametrosPesquisa.EscondeCheckAtivoInativo);
}

TEST_F(PesquisaGlobal5ReportTest, ActivityColumnGuessedFromTheStatementText) {
    // INATIVO_EM holds ATIVO: the filter looks for a column ATIVO, which this result lacks.
    window.parametrosPesquisa.Sql =
        QStringLiteral("select codigo, descricao, null inativo_em from produto");
    // The filter's failure is reported once, and the window stays open so that the user can still
    // leave it with Cancel.
    whileOpen(window, [&] {
        EXPECT_TRUE(window.pnlAtivo->isVisible());
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(window.isVisible());
        window.B_Cancela->click();
    });
    EXPECT_FALSE(window.Open().has_value());
}

// The caller gets no list and no exception, and the user sees no message, so a failure cannot be
// told from a cancel by the result. The parameters are reset on this path as well.
TEST_F(PesquisaGlobal5ReportTest, FailuresLookLikeACancel) {
    struct Case {
        const char* name;
        QString sql;
        bool multi;
    };
    // SEL and c1 to c11 make twelve columns, one more than the grid's eleven. The statement below
    // has c0 to c10, eleven columns, which is too many in single selection because its fields
    // begin at column 1.
    QString twelve = QStringLiteral("select 0 sel");
    for (int i = 1; i <= 11; ++i) twelve += QStringLiteral(", codigo c%1").arg(i);
    twelve += QStringLiteral(" from produto");
    QString eleven = QStringLiteral("select codigo c0");
    for (int i = 1; i <= 10; ++i) eleven += QStringLiteral(", codigo c%1").arg(i);
    eleven += QStringLiteral(" from produto");
    const Case cases[] = {
        {"statement rejected", QStringLiteral("select x from lugar_nenhum"), false},
        {"twelve columns in multi-selection", twelve, true},
        {"eleven columns in single selection", eleven, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.parametrosPesquisa.Sql = c.sql;
        window.parametrosPesquisa.utilizaMultiplasSelecao = c.multi;
        // The window is expected not to open. Should it do so, reject() ends the call instead of
        // leaving the test waiting.
        whileOpen(window, [&] { window.reject(); });
        EXPECT_FALSE(window.Open().has_value());
        EXPECT_TRUE(window.parametrosPesquisa.Sql.isEmpty());
        // Clears the action above when it has not run, before the next case queues its own.
        dropPendingSteps(window);
    }
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    // A result column outside the row, found while the list is built: no list at all.
    multi(kThree);
    // The result has three columns, so 7 is out of range. The window opens normally, and the
    // failure comes after OK, once the marked rows are read.
    window.parametrosPesquisa.ResultField = 7;
    whileOpen(window, [&] { window.B_OK->click(); });
    EXPECT_FALSE(window.Open().has_value());
}

}  // namespace
