/*
 * Checks the export of a report through the "Salvar como..." button: a file name is asked for, the
 * suffix of the chosen kind is added, and the matching writer is called. The dialogs are modal and
 * block the caller, so each test queues its replies in ModalAnswers before triggering the action
 * that opens them. The SaveAs tests use writers that only record paths or do nothing. The
 * PreviewSaveAs tests run a whole TF_Preview, where the work is queued on a timer before Execute
 * and closing the preview lets Execute return.
 */
#include "reporting/save_as.h"

#include "reporting/preview.h"

#include "modal_answers.h"

#include "bands/report.h"
#include "db/result_set.h"
#include "frame/exception_handling.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvex::reporting {
namespace {

using orvex::testing::ModalAnswers;

TEST(SaveAs, AsksForTheFileWithTheKindsSuffixAndWritesIt) {
    QTemporaryDir dir;
    QStringList pdfs, workbooks;
    // The writers only record the path they receive, so the test sees the name after the suffix
    // was added and no file is created.
    const SaveAs targets{[&](const QString& p) { pdfs << p; },
                         [&](const QString& p) { workbooks << p; }};
    ModalAnswers answers;
    // The name is given without a suffix: "dre" has to reach the writers as dre.pdf for one kind
    // and dre.xlsx for the other.
    answers.choose(dir.filePath("dre"));
    answers.press("OK");
    targets.save(SaveAs::Kind::Pdf, nullptr);
    answers.choose(dir.filePath("dre"));
    answers.press("OK");
    targets.save(SaveAs::Kind::Excel, nullptr);
    answers.choose({});  // cancelled: nothing written, nothing said
    targets.save(SaveAs::Kind::Excel, nullptr);
    EXPECT_EQ(pdfs, QStringList{dir.filePath("dre.pdf")});
    EXPECT_EQ(workbooks, QStringList{dir.filePath("dre.xlsx")});
    // Two exports show a file dialog and a message each, and the cancelled one only its file
    // dialog: 2 + 2 + 1 = 5. Index 1 is therefore the message of the first export.
    ASSERT_EQ(answers.seen().size(), 5u);
    EXPECT_EQ(answers.seen()[1].text, "Relatório exportado com sucesso");
    EXPECT_TRUE(answers.allAnswered());
}

TEST(SaveAs, TheButtonOffersExcelOnlyWithAWorkbookWriter) {
    QWidget toolbar;
    SaveAs targets{[](const QString&) {}, {}};
    // The button receives a function, not a fixed SaveAs, so a writer assigned to targets later is
    // still found.
    QToolButton* button = makeSaveAsButton(&toolbar, [&] { return targets; });
    EXPECT_EQ(button->text(), "Salvar como...");
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);
    auto* excel = menu->findChild<QAction*>("SalvarExcel");
    ASSERT_NE(excel, nullptr);
    // Emitting the signal by hand runs the menu's update without opening the menu, which would
    // need an answer.
    emit menu->aboutToShow();
    EXPECT_FALSE(excel->isVisible());
    targets.workbook = [](const QString&) {};
    emit menu->aboutToShow();
    EXPECT_TRUE(excel->isVisible());
}

TEST(PreviewSaveAs, WritesTheShownPagesAsPdfAndHandsExcelToTheOwnersWriter) {
    // Nine rows, four to a 100 x 200 mm page: three pages.
    std::vector<std::vector<db::Value>> data;
    for (int i = 1; i <= 9; ++i) data.push_back({i});
    db::ResultSet rows({"N"}, std::move(data));
    bands::Report report;
    report.documentTitle = "Prova";
    report.page = bands::PageSetup{QString(), 100, 200, 10, 10, 10, 10};
    report.pipeline = &rows;
    // The page keeps 200 - 10 - 10 = 180 mm for rows, exactly four of 45, so nine rows split into
    // 4, 4 and 1.
    report.detail.height = 45;
    report.detail.addDataText("n", {0, 0, 30, 6}, "N");

    QTemporaryDir dir;
    QStringList workbooks;
    TF_Preview preview;
    ASSERT_NE(preview.B_SalvarComo, nullptr);
    EXPECT_EQ(preview.B_SalvarComo->text(), "Salvar como...");
    preview.setWorkbookWriter([&](const QString& path) { workbooks << path; });
    // The zero timer fires once Execute runs its event loop, when the preview is on screen. Code
    // placed after Execute would run only once the window had closed.
    QTimer::singleShot(0, &preview, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
        QMenu* menu = preview.B_SalvarComo->menu();
        ModalAnswers answers;
        answers.choose(dir.filePath("dre"));
        answers.press("OK");
        // trigger() returns after both dialogs have been answered, so the replies for the Excel
        // export can be queued next.
        menu->findChild<QAction*>("SalvarPdf")->trigger();
        answers.choose(dir.filePath("dre"));
        answers.press("OK");
        menu->findChild<QAction*>("SalvarExcel")->trigger();
        EXPECT_TRUE(answers.allAnswered());
        preview.close();
    });
    preview.Execute(report);

    EXPECT_EQ(workbooks, QStringList{dir.filePath("dre.xlsx")});
    QFile pdf(dir.filePath("dre.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // Only the page count depends on this tool; the path and signature checks above have already
    // run.
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    QProcess p;
    p.start(pdfinfo, {dir.filePath("dre.pdf")});
    p.waitForFinished();
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // pdfinfo pads its values into a column, hence the \s+ before the number.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3"))) << info.toStdString();
}

// The preview's PDF is never written through a link at the chosen name: the error names it, and
// the link and the file it points to stay as they were.
TEST(PreviewSaveAs, NeverWritesThroughALink) {
    db::ResultSet rows({"N"}, {{1}});
    bands::Report report;
    report.page = bands::PageSetup{QString(), 100, 200, 10, 10, 10, 10};
    report.pipeline = &rows;
    report.detail.height = 10;
    report.detail.addDataText("n", {0, 0, 30, 6}, "N");

    QTemporaryDir dir;
    const QString victim = dir.filePath("victim");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    const QString link = dir.filePath("dre.pdf");
    ASSERT_TRUE(QFile::link(victim, link));
    QStringList told;
    // Collects error messages instead of showing a box. The lambda refers to the local list, so
    // the handler is reset after Execute, before told goes out of scope.
    frame::setErrorBox([&](const QString& message) { told << message; });
    TF_Preview preview;
    QTimer::singleShot(0, &preview, [&] {
        ModalAnswers answers;
        // Only the file dialog gets an answer, because a refused export must not go on to the
        // success message.
        answers.choose(link);
        preview.B_SalvarComo->menu()->findChild<QAction*>("SalvarPdf")->trigger();
        EXPECT_TRUE(answers.allAnswered());
        preview.close();
    });
    preview.Execute(report);
    frame::setErrorBox({});

    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains(link)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("link simbólico")) << told[0].toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Reading the target itself shows that its content survived, which the check on the link alone
    // would not.
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "mine");
}

}  // namespace
}  // namespace orvex::reporting
