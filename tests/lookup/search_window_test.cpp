// What every search window shares: the window kit's look, columns that fit their content, title
// clicks that toggle the order, the row count, Ctrl+End over lazy rows and narrowing as one types.
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"

#include "lookup_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace orvex;
using lookup::SearchWindow;
using lookup::TF_PesquisaGlobal5;
using lookup::TF_PesquisaGlobal5Report;

// Counts the pixels that are exactly RGB 0, 0, 128, the colour the test below expects only on an
// enabled button. Blended edge pixels do not count. grab() renders the widget even when it was
// never shown, so no window has to be opened.
int navyPixels(QToolButton* button) {
    const QImage image = button->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(0, 0, 128)) ++count;
        }
    }
    return count;
}

TEST(SearchWindow, LocalizarLooksDisabledUntilThereIsATextToSearch) {
    TF_PesquisaGlobal5 five;
    TF_PesquisaGlobal5Report report;
    const struct {
        const char* name;
        QToolButton* button;
        QLineEdit* text;
    } windows[] = {{"five", five.B_Localiza, five.Word_Search},
                   {"report", report.B_Localiza, report.Word_Search}};
    for (const auto& w : windows) {
        // The enabled state is asserted before the pixels, so that a pixel failure can only be
        // about how the button is drawn.
        ASSERT_FALSE(w.button->isEnabled()) << w.name;
        EXPECT_EQ(navyPixels(w.button), 0) << w.name;
        w.text->setText(QStringLiteral("orvex"));
        ASSERT_TRUE(w.button->isEnabled()) << w.name;
        EXPECT_GT(navyPixels(w.button), 0) << w.name;
    }
}

// Company names in another order than their codes; the longest is the third.
const char* const kNames[] = {
    "VALE VERDE TRANSPORTES LTDA",
    "SERRA AZUL COMERCIO DE ACOS LTDA",
    "SERRA AZUL MATERIAIS ELETRICOS E HIDRAULICOS LTDA",
    "ORVEX PARTICIPACOES S.A.",
};

// One of the four windows, opened on "select codigo, descricao from <table>" the way its callers
// open it, with its search button and the grid column that shows the code.
struct Window {
    const char* name;
    // Owns the window. The raw pointers beside it, and the one captured in open, point into this
    // object and are valid only as long as it lives.
    std::unique_ptr<SearchWindow> window;
    QLineEdit* text;
    QToolButton* searchButton;
    // 0 where the code is the first grid column, 1 where a hidden column precedes it. Tests use
    // this and descriptionColumn() instead of fixed numbers, so one test body fits all the
    // windows.
    int codeColumn;
    // The tests call whileOpen before this, handing it the steps to run on the open window; those
    // steps end with reject(), and the checks on the closed window come after open returns.
    std::function<void(const QString& table)> open;

    QTableView* grid() const { return window->DBGrid1; }
    // Holds because the statements select codigo and descricao side by side, in that order.
    int descriptionColumn() const { return codeColumn + 1; }
    // Codes of the rows handed to the grid, in the order shown.
    std::vector<qint64> shownCodes() const {
        // rowCount() covers only the rows fetched so far, so for a long result the codes are its
        // beginning until the grid has been scrolled to the end.
        QAbstractItemModel* m = grid()->model();
        std::vector<qint64> codes;
        for (int r = 0; r < m->rowCount(); ++r) {
            codes.push_back(m->data(m->index(r, codeColumn)).toLongLong());
        }
        return codes;
    }
};

// Builds the windows with their differences hidden behind one struct. Each entry is first filled
// through the concrete type, whose member names differ (B_Localiza or B_Pesquisa), with window
// still null; ownership moves in at the end. Moving a unique_ptr leaves the object where it is, so
// the pointers taken earlier stay valid.
std::vector<Window> allWindows() {
    const auto select = [](const QString& table) {
        return QStringLiteral("select codigo, descricao from ") + table;
    };
    std::vector<Window> windows;
    auto five = std::make_unique<lookup::TF_PesquisaGlobal5>();
    auto two = std::make_unique<lookup::TF_PesquisaGlobal2>();
    auto legacy = std::make_unique<lookup::TF_PesquisaGlobal>();
    auto report = std::make_unique<lookup::TF_PesquisaGlobal5Report>();
    windows.push_back({"TF_PesquisaGlobal5", nullptr, five->Word_Search, five->B_Localiza, 0,
                       [p = five.get(), select](const QString& t) {
                           p->Open(select(t), 1, 2, 3, lookup::pgWordSearch);
                       }});
    windows.push_back({"TF_PesquisaGlobal2", nullptr, two->Word_Search, two->B_Pesquisa, 0,
                       [p = two.get(), select](const QString& t) {
                           p->Open(select(t), 1, 2, 1, lookup::pgWordSearch);
                       }});
    windows.push_back(
        {"TF_PesquisaGlobal", nullptr, legacy->Word_Search, legacy->B_Pesquisa, 0,
         [p = legacy.get(), select](const QString& t) {
             // This window gets a statement that already holds its own condition and :WordSearch
             // parameter, whereas the others are given the bare select.
             p->Query.setSql(
                 {select(t) + QStringLiteral(" where upper(descricao) like :WordSearch")});
             p->WordSearch = true;
             p->Open();
         }});
    // Single selection: grid column 0 is the hidden check column.
    windows.push_back({"TF_PesquisaGlobal5Report", nullptr, report->Word_Search, report->B_Localiza,
                       1, [p = report.get(), select](const QString& t) {
                           p->parametrosPesquisa.Sql = select(t);
                           p->Open();
                       }});
    // These indexes repeat the order of the push_back calls above. A window added or moved there
    // needs the same change here, or an entry would own a different window from the one its
    // pointers refer to.
    windows[0].window = std::move(five);
    windows[1].window = std::move(two);
    windows[2].window = std::move(legacy);
    windows[3].window = std::move(report);
    return windows;
}

class SearchWindowTest : public test::LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        exec(QStringLiteral("create table empresa (codigo integer primary key, descricao text)"));
        // Codes run 1 to 4 in the order of kNames. By name the order is 4, 2, 3, 1, so sorting by
        // description cannot be mistaken for sorting by code in either direction.
        for (int i = 0; i < 4; ++i) {
            exec(QStringLiteral("insert into empresa values (%1, '%2')").arg(i + 1).arg(kNames[i]));
        }
        // A text column far wider than any window, then a short one.
        exec(QStringLiteral("create table enorme (codigo text, descricao text)"));
        // The code here is text, 400 letters wide, so only column widths are checked on this
        // table; shownCodes() would read such values as 0.
        exec(QStringLiteral("insert into enorme values ('%1', 'fim'), ('x', 'outro')")
                 .arg(QString(400, QLatin1Char('W'))));
        // 300 rows are more than one batch of 256, so the last 44 reach the grid only through a
        // further fetch.
        exec(QStringLiteral("create table grande (codigo integer primary key, descricao text)"));
        exec(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
            "insert into grande select i, 'Item ' || i from n"));
    }

    // Clicks the middle of a title, away from the edges where a header starts resizing. The
    // position is relative to the header's viewport, which is also the widget that receives the
    // mouse events, so the column has to be scrolled into view.
    static void clickTitle(QTableView* grid, int column) {
        QHeaderView* h = grid->horizontalHeader();
        const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2,
                        h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST_F(SearchWindowTest, ColumnsFitTheirContentAfterEverySearch) {
    for (Window& w : allWindows()) {
        SCOPED_TRACE(w.name);
        const QFontMetrics metrics = w.grid()->fontMetrics();
        auto namesFit = [&](int longest) {
            EXPECT_GE(w.grid()->columnWidth(w.descriptionColumn()),
                      metrics.horizontalAdvance(QString::fromLatin1(kNames[longest])));
        };
        whileOpen(*w.window, [&] {
            // Index 2 is the longest name and belongs to code 3. The search for "serra" keeps
            // codes 2 and 3, so the same width is needed again after it.
            namesFit(2);
            w.text->setText(QStringLiteral("serra"));
            w.searchButton->click();
            ASSERT_EQ(w.shownCodes(), (std::vector<qint64>{2, 3}));
            namesFit(2);
            w.window->reject();
        });
        w.open(QStringLiteral("empresa"));

        // The huge column gives way: the column after it begins inside the grid.
        whileOpen(*w.window, [&] {
            const int after = w.descriptionColumn();
            // The 20 pixels demand a visible strip of the description column, not merely a start
            // at the very edge.
            EXPECT_LT(w.grid()->columnViewportPosition(after) + 20, w.grid()->viewport()->width());
            w.window->reject();
        });
        // The first round left "serra" in the field; the second opening has to start without it.
        w.text->clear();
        w.open(QStringLiteral("enorme"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SearchWindowTest, TitleClickTogglesTheOrderWithItsIndicator) {
    using Codes = std::vector<qint64>;
    for (Window& w : allWindows()) {
        SCOPED_TRACE(w.name);
        QHeaderView* header = w.grid()->horizontalHeader();
        const int code = w.codeColumn;
        const int description = w.descriptionColumn();
        auto shows = [&](int column, Qt::SortOrder order, const Codes& codes) {
            EXPECT_TRUE(header->isSortIndicatorShown());
            EXPECT_EQ(header->sortIndicatorSection(), column);
            EXPECT_EQ(header->sortIndicatorOrder(), order);
            EXPECT_EQ(w.shownCodes(), codes);
        };
        whileOpen(*w.window, [&] {
            // A section of -1 means no column is marked: the order is still that of the statement
            // until a title is clicked.
            EXPECT_EQ(header->sortIndicatorSection(), -1);
            clickTitle(w.grid(), description);
            // ORVEX (4), then SERRA AZUL COMERCIO (2), SERRA AZUL MATERIAIS (3) and VALE VERDE
            // (1).
            shows(description, Qt::AscendingOrder, {4, 2, 3, 1});
            clickTitle(w.grid(), description);
            shows(description, Qt::DescendingOrder, {1, 3, 2, 4});
            clickTitle(w.grid(), code);
            // The previous click left descending order on the other column; a newly clicked column
            // begins ascending regardless.
            shows(code, Qt::AscendingOrder, {1, 2, 3, 4});
            clickTitle(w.grid(), code);
            shows(code, Qt::DescendingOrder, {4, 3, 2, 1});
            // A search keeps the order and its indicator.
            w.text->setText(QStringLiteral("serra"));
            w.searchButton->click();
            shows(code, Qt::DescendingOrder, {3, 2});
            clickTitle(w.grid(), code);
            shows(code, Qt::AscendingOrder, {2, 3});
            w.window->reject();
        });
        w.text->clear();
        w.open(QStringLiteral("empresa"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Rows reach the grid 256 at a time; the count and Ctrl+End are about the whole result.
TEST_F(SearchWindowTest, RowCountAndCtrlEndCoverTheWholeResult) {
    for (Window& w : allWindows()) {
        SCOPED_TRACE(w.name);
        whileOpen(*w.window, [&] {
            // The label already gives the full total while the grid holds only the first batch.
            EXPECT_EQ(w.window->rowCountLabel->text(), QStringLiteral("Registros: 300"));
            QTest::keyClick(w.grid(), Qt::Key_End, Qt::ControlModifier);
            EXPECT_EQ(w.grid()->currentIndex().row(), 299);
            EXPECT_EQ(w.shownCodes().back(), 300);
            // "item 1": 1, 10 to 19 and 100 to 199.
            w.text->setText(QStringLiteral("item 1"));
            w.searchButton->click();
            EXPECT_EQ(w.window->rowCountLabel->text(), QStringLiteral("Registros: 111"));
            w.text->setText(QStringLiteral("nada"));
            w.searchButton->click();
            EXPECT_EQ(w.window->rowCountLabel->text(), QStringLiteral("Registros: 0"));
            // On an empty result the key must leave no current cell, although row 299 was current
            // earlier in the same window.
            QTest::keyClick(w.grid(), Qt::Key_End, Qt::ControlModifier);
            EXPECT_FALSE(w.grid()->currentIndex().isValid());
            w.window->reject();
        });
        w.text->clear();
        w.open(QStringLiteral("grande"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SearchWindowTest, TypingNarrowsTheListAfterAPause) {
    for (Window& w : allWindows()) {
        SCOPED_TRACE(w.name);
        // The timer is found by its object name, so renaming it in the window would fail the
        // assertion below and not crash the test.
        auto* pause = w.window->findChild<QTimer*>(QStringLiteral("typingPause"));
        ASSERT_NE(pause, nullptr);
        whileOpen(*w.window, [&] {
            w.text->setFocus();
            QTest::keyClicks(w.text, QStringLiteral("vale"));
            // Four keys, no search yet: it waits for the pause.
            EXPECT_EQ(w.shownCodes().size(), 4u);
            EXPECT_TRUE(pause->isActive());
            // qWaitFor keeps the event loop running so that the timer can fire. The 5000 ms are an
            // upper limit, not the length of the pause.
            EXPECT_TRUE(QTest::qWaitFor([&] { return w.shownCodes().size() == 1u; }, 5000));
            EXPECT_EQ(w.shownCodes(), std::vector<qint64>{1});
            // One row found while typing is not a choice: the window stays open.
            EXPECT_TRUE(w.window->isVisible());
            // Closing with a search pending leaves nothing to run on the closed window.
            QTest::keyClick(w.text, Qt::Key_Backspace);
            EXPECT_TRUE(pause->isActive());
            w.window->reject();
        });
        w.text->clear();
        w.open(QStringLiteral("empresa"));
        // Checked once open has returned: reject() must have stopped the timer that the Backspace
        // started and closed the query.
        EXPECT_FALSE(pause->isActive());
        EXPECT_FALSE(w.window->Query.isOpen());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A comparison with half a number typed means something else: it waits for Enter.
TEST_F(SearchWindowTest, TypingDoesNotRunComparisons) {
    TF_PesquisaGlobal5 window;
    auto* pause = window.findChild<QTimer*>(QStringLiteral("typingPause"));
    whileOpen(window, [&] {
        window.ComboBox1->setCurrentIndex(0);
        window.ComboBox2->setCurrentIndex(4);  // <
        // Taken before typing: an unchanged statement after the pause shows that no search was
        // run, which a row count alone could not prove.
        const QStringList before = window.Query.sql();
        QTest::keyClicks(window.Word_Search, QStringLiteral("3"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pause->isActive(); }, 5000));
        EXPECT_EQ(window.Query.sql(), before);
        QTest::keyClick(window.Word_Search, Qt::Key_Return);
        // Codes 1 and 2 are below 3. Enter runs the comparison that the pause left alone.
        EXPECT_EQ(window.model().resultRowCount(), 2);
        window.reject();
    });
    window.Open(QStringLiteral("select codigo, descricao from empresa"), 1, 2, 3,
                lookup::pgWordSearch);
}

}  // namespace
