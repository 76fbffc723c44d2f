/*
 * Checks which installed family a requested font name resolves to, and that a style's size, weight
 * and slant survive the step to a QFont.
 */
#include "bands/font_style.h"

#include "test_support.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace orvex::bands {
namespace {

TEST(ReportFont, ArialIsPrintedWithLiberationSans) {
    EXPECT_EQ(resolvedFamily("Arial"), "Liberation Sans");
    // Letter case makes no difference; a family with no replacement keeps its name.
    EXPECT_EQ(resolvedFamily("arial"), "Liberation Sans");
    EXPECT_EQ(resolvedFamily("DejaVu Sans"), "DejaVu Sans");
    FontStyle style;
    style.pointSize = 7;
    style.bold = true;
    style.italic = true;
    const QFont font = toQFont(style);
    // The installed font really is the one used, not a fallback.
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 7);
}

}  // namespace
}  // namespace orvex::bands
