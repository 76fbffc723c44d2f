#include "reporting/save_as.h"

#include "modal_answers.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvex::reporting {
namespace {

using orvex::testing::ModalAnswers;

TEST(SaveAs, AsksForTheFileWithTheKindsSuffixAndWritesIt) {
    QTemporaryDir dir;
    QStringList pdfs, workbooks;
    const SaveAs targets{[&](const QString& p) { pdfs << p; },
                         [&](const QString& p) { workbooks << p; }};
    ModalAnswers answers;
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
    ASSERT_EQ(answers.seen().size(), 5u);
    EXPECT_EQ(answers.seen()[1].text, "Relatório exportado com sucesso");
    EXPECT_TRUE(answers.allAnswered());
}

TEST(SaveAs, TheButtonOffersExcelOnlyWithAWorkbookWriter) {
    QWidget toolbar;
    SaveAs targets{[](const QString&) {}, {}};
    QToolButton* button = makeSaveAsButton(&toolbar, [&] { return targets; });
    EXPECT_EQ(button->text(), "Salvar como...");
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);
    auto* excel = menu->findChild<QAction*>("SalvarExcel");
    ASSERT_NE(excel, nullptr);
    emit menu->aboutToShow();
    EXPECT_FALSE(excel->isVisible());
    targets.workbook = [](const QString&) {};
    emit menu->aboutToShow();
    EXPECT_TRUE(excel->isVisible());
}

}  // namespace
}  // namespace orvex::reporting
