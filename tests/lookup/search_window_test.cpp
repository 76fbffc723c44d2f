// What every search window shares from the window kit: a disabled "Localizar" looks disabled.
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using orvex::lookup::SearchWindow;
using orvex::lookup::TF_PesquisaGlobal5;
using orvex::lookup::TF_PesquisaGlobal5Report;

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
        ASSERT_FALSE(w.button->isEnabled()) << w.name;
        EXPECT_EQ(navyPixels(w.button), 0) << w.name;
        w.text->setText(QStringLiteral("orvex"));
        ASSERT_TRUE(w.button->isEnabled()) << w.name;
        EXPECT_GT(navyPixels(w.button), 0) << w.name;
    }
}

}  // namespace
