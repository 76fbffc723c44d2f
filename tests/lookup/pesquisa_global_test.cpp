/*
 * Exercises the search window whose statement the caller writes, with the typed text bound to its
 * WordSearch parameter instead of being built into the SQL. Query, ResultField and WordSearch are
 * set on the window first, then whileOpen queues the user's actions, and Open, which takes no
 * arguments, runs them. Open returns the chosen column of the confirmed row or null; GetResults
 * gives access to that row's columns afterwards. Title clicks rewrite the statement's ordering, so
 * the tests also check that the parameter and the earlier statement survive.
 */
#include "lookup/pesquisa_global.h"

#include "lookup_fixture.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace orvex;
using lookup::TF_PesquisaGlobal;

namespace {

// The column goes through upper(), so the window must bind the text in upper case for a match to
// be possible.
const QString kSql =
    QStringLiteral("select codigo, nome from cliente where upper(nome) like :WordSearch");

// Reads the typed code from the first column; every statement here selects codigo first.
std::vector<std::int64_t> gridCodes(lookup::SearchWindow& w) {
    std::vector<std::int64_t> result;
    for (int r = 0; r < w.model().resultRowCount(); ++r) {
        result.push_back(w.model().value(r, 0).toInt());
    }
    return result;
}

using Codes = std::vector<std::int64_t>;

class PesquisaGlobalTest : public test::LookupTest {
protected:
    // Open takes its settings from these members, so they must be in place before it is called.
    // ResultField counts from 1: 2 returns nome, not the code.
    void SetUp() override {
        LookupTest::SetUp();
        window.Query.setSql({kSql});
        window.ResultField = 2;
        window.WordSearch = true;
    }
    TF_PesquisaGlobal window;
};

// A pointer to member names the radio button without needing a window, so the table can be written
// apart from it. The bound text is what the parameter should hold after the search.
struct ModeCase {
    QRadioButton* TF_PesquisaGlobal::*mode;
    const char* typed;
    const char* bound;
    Codes rows;
};

TEST_F(PesquisaGlobalTest, SearchBindsTheParameter) {
    // The buttons choose where the wildcard goes: both sides, the end, or the front. The text is
    // trimmed and put in upper case first, so " alfa " becomes %ALFA%. A quote goes in unchanged,
    // as a bound value needs no escaping.
    const ModeCase cases[] = {
        {&TF_PesquisaGlobal::RadioButton1, " alfa ", "%ALFA%", {1, 2}},
        {&TF_PesquisaGlobal::RadioButton2, "be", "BE%", {2}},
        {&TF_PesquisaGlobal::RadioButton3, "alfa", "%ALFA", {2}},
        {&TF_PesquisaGlobal::RadioButton1, "o'b", "%O'B%", {5}},
    };
    whileOpen(window, [&] {
        // The first list matches every non-null name.
        EXPECT_EQ(window.Query.param(QStringLiteral("wordsearch")), db::Value("%%"));
        EXPECT_EQ(gridCodes(window), (Codes{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(window.focusWidget(), window.Word_Search);
        for (const ModeCase& c : cases) {
            SCOPED_TRACE(c.bound);
            (window.*c.mode)->setChecked(true);
            window.Word_Search->setText(QString::fromUtf8(c.typed));
            window.B_Pesquisa->click();
            EXPECT_EQ(window.Query.param(QStringLiteral("WordSearch")),
                      db::Value(QString::fromUtf8(c.bound)));
            EXPECT_EQ(gridCodes(window), c.rows);
            // A single match does not close this window: searching be lists client 2 alone, and it
            // stays open.
            EXPECT_TRUE(window.isVisible());
        }
        window.B_Cancela->click();
    });
    EXPECT_TRUE(window.Open().isNull());
}

// The same key acts differently by where the focus is: F3 searches from the grid but not from the
// search panel, and Esc in the panel does not close the window.
TEST_F(PesquisaGlobalTest, KeysOfTheGridAndThePanel) {
    whileOpen(window, [&] {
        window.Word_Search->setText(QStringLiteral("alfa"));
        QTest::keyClick(window.Word_Search, Qt::Key_Return);  // search, then the grid
        EXPECT_EQ(gridCodes(window), (Codes{1, 2}));
        EXPECT_EQ(window.focusWidget(), window.DBGrid1);
        // Esc and F3 do nothing in the search panel.
        window.Word_Search->setText(QStringLiteral("gama"));
        QTest::keyClick(window.Word_Search, Qt::Key_F3);
        QTest::keyClick(window.RadioButton2, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        // The text already says gama, so rows still showing 1 and 2 prove that neither key ran a
        // search.
        EXPECT_EQ(gridCodes(window), (Codes{1, 2}));
        QTest::keyClick(window.DBGrid1, Qt::Key_F3);  // in the grid F3 searches
        EXPECT_EQ(gridCodes(window), (Codes{3}));
        QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    });
    // Enter in the grid confirmed client 3, and ResultField 2 gives its name.
    EXPECT_EQ(window.Open(), db::Value("gama"));
}

// Clicks on one title alternate between ascending and descending, with the third giving the first
// order again. The rows stay the four that match %A%, so the rewritten statement still has its
// parameter bound.
TEST_F(PesquisaGlobalTest, TitleTogglesTheOrderAndKeepsTheParameter) {
    whileOpen(window, [&] {
        window.Word_Search->setText(QStringLiteral("a"));
        window.B_Pesquisa->click();
        EXPECT_EQ(gridCodes(window), (Codes{1, 2, 3, 4}));
        QHeaderView* titles = window.DBGrid1->horizontalHeader();
        emit titles->sectionClicked(1);
        EXPECT_EQ(gridCodes(window), (Codes{1, 4, 2, 3}));
        emit titles->sectionClicked(1);
        EXPECT_EQ(gridCodes(window), (Codes{3, 2, 4, 1}));
        emit titles->sectionClicked(1);
        EXPECT_EQ(gridCodes(window), (Codes{1, 4, 2, 3}));
        EXPECT_EQ(window.Query.param(QStringLiteral("WordSearch")), db::Value("%A%"));
        window.B_Cancela->click();
    });
    window.Open();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PesquisaGlobalTest, RejectedOrderingPutsThePreviousStatementBack) {
    // "where" inside the column name is taken as the condition's keyword: the rewrite breaks.
    const QString sql = QStringLiteral(
        "select codigo, nome as somewhere from cliente where upper(nome) like :WordSearch");
    window.Query.setSql({sql});
    whileOpen(window, [&] {
        // The failure is told to the user by a message, the statement goes back to its earlier
        // text, and the list is loaded again with its six rows.
        emit window.DBGrid1->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(messages, QStringList{"Erro no filtro!"});
        EXPECT_EQ(window.Query.sql(), QStringList{sql});
        EXPECT_EQ(gridCodes(window), (Codes{1, 2, 3, 4, 5, 6}));
        EXPECT_TRUE(window.isVisible());
        window.B_Cancela->click();
    });
    window.Open();
    EXPECT_TRUE(errors.isEmpty());  // the command ended quietly
}

// GetResults counts columns from 1 and returns null outside the row, here for 0 and 3 with two
// columns. It still answers after Open has closed the query, so the values do not depend on the
// cursor.
TEST_F(PesquisaGlobalTest, ResultsOfTheLastConfirmation) {
    whileOpen(window, [&] {
        window.setCurrentRow(2);
        emit window.DBGrid1->doubleClicked(window.DBGrid1->currentIndex());
    });
    EXPECT_EQ(window.Open(), db::Value("gama"));
    EXPECT_EQ(window.GetResults(1), db::Value(3));
    EXPECT_EQ(window.GetResults(2), db::Value("gama"));
    EXPECT_TRUE(window.GetResults(0).isNull());
    EXPECT_TRUE(window.GetResults(3).isNull());
    EXPECT_FALSE(window.Query.isOpen());

    // A cancel keeps the earlier row; the search text is emptied on every show; without the
    // panel F3 does nothing.
    window.WordSearch = false;
    // Without the search panel the statement has no WordSearch parameter to bind.
    window.Query.setSql({QStringLiteral("select codigo, nome from cliente")});
    whileOpen(window, [&] {
        EXPECT_TRUE(window.Word_Search->text().isEmpty());
        EXPECT_FALSE(window.Panel1->isVisible());
        EXPECT_FALSE(window.Pesquisar1->isEnabled());
        // Row 0 is client 1, so finding gama afterwards shows that the cancelled call did not
        // replace the stored row.
        window.setCurrentRow(0);
        QTest::keyClick(window.DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(window.Open().isNull());
    EXPECT_EQ(window.GetResults(2), db::Value("gama"));
}

}  // namespace
