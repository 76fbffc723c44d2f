// The rows behind a figure in their window: the foot's tie, sorting by value, the search over
// every column, Enter drilling into a row with the row as sorted, and the rows saved as a
// workbook and a PDF.
#include "reporting/figure_detail_window.h"

#include "modal_answers.h"
#include "xlsx_reader.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvex::reporting {
namespace {

using orvex::testing::ModalAnswers;

// The three values add up to 9 + 1125.56 + 100 = 1234.56, the same as total, so the figure passed
// in alone decides whether the foot ties.
FigureDetail invoices(double figure) {
    FigureDetail d;
    d.title = QStringLiteral("Clientes — CARTEIRA");
    d.figure = figure;
    d.total = 1234.56;
    d.parts.push_back(
        {QStringLiteral("Ls_Clientes"),
         db::ResultSet({"DOCUMENTO", "CONTRAPARTE", "VALOR"}, {{"A-1", "Cliente São João", 9.0},
                                                               {"B-2", "Outro Cliente", 1125.56},
                                                               {"C-3", "Terceiro", 100.0}}),
         QStringLiteral("VALOR")});
    return d;
}

// Reads through the view's own model, so row is the position shown after sorting and searching,
// not the position in the result set.
QString cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

TEST(FigureDetailWindow, TheFootTellsWhetherTheRowsTieWithTheFigure) {
    FigureDetailWindow ties(invoices(1234.56), {});
    EXPECT_EQ(ties.L_Titulo->text(), "Clientes — CARTEIRA: 1.234,56");
    EXPECT_EQ(ties.L_Total->text(),
              "Total das linhas: 1.234,56   confere com o valor do relatório");
    // No computation text was given, so its label stays hidden. isHidden() is asked because the
    // window is never shown here, and isVisible() would be false in both cases.
    EXPECT_TRUE(ties.L_Calculo->isHidden());

    // 1234.66 - 1234.56 leaves 0.10, which the foot must print with two decimals and without a
    // sign.
    FigureDetail off = invoices(1234.66);
    off.computation = QStringLiteral("Cada título entra com a sua parte.");
    FigureDetailWindow differs(std::move(off), {});
    EXPECT_EQ(differs.L_Total->text(),
              "Total das linhas: 1.234,56   difere do valor do relatório em 0,10");
    EXPECT_FALSE(differs.L_Calculo->isHidden());
}

TEST(FigureDetailWindow, SortsByValueSearchesAndDrillsIntoTheRowAsSorted) {
    std::vector<int> drilled;
    // The row handed over counts in the result set's order, whatever the sort. Just row 1 (B-2)
    // has something deeper; nullopt says there is nothing to open.
    FigureDrill drill = [&](const FigureDetail&, int part, int row) -> std::optional<FigureDetail> {
        EXPECT_EQ(part, 0);
        drilled.push_back(row);
        if (row != 1) return std::nullopt;
        FigureDetail deeper;
        deeper.title = QStringLiteral("Baixas do título B-2");
        return deeper;
    };
    FigureDetailWindow window(invoices(1234.56), drill);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableView* grid = window.grid();
    ASSERT_NE(grid, nullptr);

    // Values as numbers: 9 before 100 before 1125,56 (as texts "100" would come first).
    grid->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(cell(grid, 0, 0), "A-1");
    EXPECT_EQ(cell(grid, 1, 0), "C-3");
    grid->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(cell(grid, 0, 0), "B-2");

    // Enter on the sorted first row drills into the rows' second; its window opens over this one.
    QString opened;
    // Must be queued before the key is sent: the drilled window runs its own event loop inside
    // keyClick(), so code placed after that call could not close it.
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 3000);
        if (auto* modal = qobject_cast<FigureDetailWindow*>(QApplication::activeModalWidget())) {
            opened = modal->detail().title;
            // Ends the nested event loop, which lets keyClick() return and the checks below run.
            modal->reject();
        }
    });
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    // Sorted downwards the rows are 1125.56, 100, 9. The first one shown is B-2, which is row 1 of
    // the result set, so the drill must get 1 and not 0.
    EXPECT_EQ(drilled, std::vector<int>{1});
    EXPECT_EQ(opened, "Baixas do título B-2");
    // A row that is no sum opens nothing.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    // The second row shown is C-3, row 2 of the result set. The drill is still asked, and its
    // nullopt leaves no window to close.
    EXPECT_EQ(drilled, (std::vector<int>{1, 2}));

    // The search ignores case and accents, over every column.
    QTest::keyClicks(window.E_Localizar, "sao joao");
    // "sao joao" is found in CONTRAPARTE, as "Cliente São João". This stops the test on a
    // mismatch, as the next check needs a row 0.
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 0), "A-1");
    window.E_Localizar->clear();
    EXPECT_EQ(grid->model()->rowCount(), 3);
}

TEST(FigureDetailWindow, SavesTheRowsAsAWorkbookAndAPdf) {
    QTemporaryDir dir;
    FigureDetailWindow window(invoices(1234.56), {});
    QMenu* menu = window.B_SalvarComo->menu();
    ASSERT_NE(menu, nullptr);

    // Both answers are queued before the action is triggered, because the file dialog and the
    // message box after it block inside trigger(). The order is the order of appearance: first the
    // name, then the button.
    ModalAnswers answers;
    // The name has no extension; saving has to add .xlsx here and .pdf further down.
    answers.choose(dir.filePath("clientes"));
    answers.press("OK");
    menu->findChild<QAction*>("SalvarExcel")->trigger();
    const orvex::testing::XlsxReader book(dir.filePath("clientes.xlsx"));
    ASSERT_TRUE(book.valid()) << book.error().toStdString();
    const auto sheet = book.sheet(book.sheetNames().value(0));
    EXPECT_EQ(sheet.at("A1").text, "DOCUMENTO");
    EXPECT_EQ(sheet.at("B2").text, "Cliente São João");
    // The header takes sheet row 1, so row 1 of the result set lands on sheet row 3. Reading it
    // with number() checks that the amount was stored as a number and not as "1.125,56".
    EXPECT_DOUBLE_EQ(sheet.at("C3").number(), 1125.56);

    answers.choose(dir.filePath("clientes"));
    answers.press("OK");
    menu->findChild<QAction*>("SalvarPdf")->trigger();
    // An answer leaves the queue when a message box or file dialog takes it, so an empty queue
    // means that both saves showed their two dialogs.
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_TRUE(QFile::exists(dir.filePath("clientes.pdf")));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Without the tool the test ends here, with the PDF's existence as its whole check.
    if (pdftotext.isEmpty()) return;
    QProcess p;
    // "-layout" keeps the columns in their places on the line, and the last "-" sends the text to
    // standard output.
    p.start(pdftotext, {"-layout", dir.filePath("clientes.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected :
         {"Clientes — CARTEIRA", "Cliente São João", "1.125,56", "Total das linhas", "1.234,56"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
}

}  // namespace
}  // namespace orvex::reporting
