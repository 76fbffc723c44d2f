/*
 * Checks how typed company lines turn into header text and how the header's logo is fetched. Both
 * text routes read the same small table of three companies, but they treat bad input differently:
 * the display text throws, while the per-line description puts the reason into its result. The
 * logo part uses a counting callback in place of a real source, so the number of fetches can be
 * asserted.
 */
#include "statements/report_header.h"

#include "statements/company_names.h"

#include "report_test_support.h"

#include "bands/text_metrics.h"
#include "db/error.h"
#include "db/result_set.h"

#include <gtest/gtest.h>

namespace orvex::statements {
namespace {

using db::Value;

// Q_Empresa as the database gives it: the display form has the code under the mask '00'.
db::ResultSet empresas() {
    return db::ResultSet({"CODIGO_EMPRESA", "DESCRICAO", "RAZAO_SOCIAL"},
                         {{1, "ALFA LTDA", "( 01) ALFA LTDA"},
                          {5, "BETA S/A", "( 05) BETA S/A"},
                          {12, "GAMA", "( 12) GAMA"}});
}

// Codes are trimmed and blank lines leave no separator behind: "12", "", " 1 ", "5" gives three
// names in that order, not sorted by code.
TEST(CompaniesDisplayText, ShowsTheCompaniesOfTheRunInTheOrderTyped) {
    const struct {
        QStringList lines;
        const char* expected;
    } cases[] = {
        {{"5"}, "( 05) BETA S/A"},
        {{"12", "", " 1 ", "5"}, "( 12) GAMA, ( 01) ALFA LTDA, ( 05) BETA S/A"},
        {{"5", "1", "5"}, "( 05) BETA S/A, ( 01) ALFA LTDA"},  // a repeated code shows once
        {{"7", "1"}, "( 07), ( 01) ALFA LTDA"},  // not among the user's companies: code only
        {{}, ""},
        {{"", "  "}, ""},
    };
    const db::ResultSet rows = empresas();
    for (const auto& c : cases)
        EXPECT_EQ(companiesDisplayText(c.lines, rows), QString::fromUtf8(c.expected))
            << c.lines.join('|').toStdString();
}

// One bad line fails the whole list, even after a valid "1".
TEST(CompaniesDisplayText, ALineThatIsNotANumberIsTheConversionError) {
    EXPECT_THROW(companiesDisplayText({"1", "x"}, empresas()), Error);
}

TEST(CompanyNames, EachLineShowsItsNamesOrWhyNot) {
    // Company 7 exists but is not the user's; 8 does not exist.
    const CompanyNames names(empresas(), {1, 5, 7, 12});
    // Comma, semicolon and blank all split a line, and the answers are joined with "; ". A dot
    // does not split, so "1.5" is reported whole.
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"5", "( 05) BETA S/A"},
        {" 1, 12 ", "( 01) ALFA LTDA; ( 12) GAMA"},
        {"7", "7: sem permissão"},  // never the name of a company the user may not see
        {"8", "8: empresa inexistente"},
        {"1;x 1.5",
         "( 01) ALFA LTDA; 'x' não é um código de empresa; "
         "'1.5' não é um código de empresa"},
        {"  ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.describeLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.shown))
            << c.line;
    // The blank line keeps its empty entry, so each result stays at the index of its line.
    EXPECT_EQ(names.describe({"1", "", "8"}),
              (QStringList{"( 01) ALFA LTDA", "", "8: empresa inexistente"}));
}

TEST(LoadLogoOnce, SetsThePictureOnceAndSwallowsErrors) {
    // Shared by all three parts below, so the expected counts are running totals: 1, still 1, then
    // 2.
    int calls = 0;
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ReportHeaderSources sources{[&]() -> std::optional<QImage> {
                                    ++calls;
                                    return logo;
                                },
                                {}};
    bands::Element image;
    bool loaded = false;
    loadLogoOnce(image, loaded, sources);
    loadLogoOnce(image, loaded, sources);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(image.picture, logo);

    bands::Element hidden;
    hidden.visible = false;
    bool hiddenLoaded = false;
    loadLogoOnce(hidden, hiddenLoaded, sources);
    EXPECT_FALSE(hiddenLoaded);  // an invisible image is not fetched and not marked
    EXPECT_EQ(calls, 1);

    ReportHeaderSources failing{[&]() -> std::optional<QImage> {
                                    ++calls;
                                    throw Error("falhou");
                                },
                                {}};
    bands::Element other;
    bool otherLoaded = false;
    // The throw still sets the flag, so the second call does not retry and the count stops at 2.
    loadLogoOnce(other, otherLoaded, failing);
    loadLogoOnce(other, otherLoaded, failing);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(otherLoaded);
    EXPECT_TRUE(other.picture.isNull());
}

}  // namespace
}  // namespace orvex::statements
