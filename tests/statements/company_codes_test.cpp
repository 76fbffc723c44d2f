// A company list's lines read into whole-number codes once, where the list comes in.
#include "statements/company_codes.h"

#include <gtest/gtest.h>

namespace orvex::statements {
namespace {

// Commas, semicolons, spaces, tabs and non-breaking spaces all separate codes, and runs of them
// count as one. Duplicates are kept in the order typed, and "01" reads as 1. A list of blanks
// gives no codes and is no error at this stage.
TEST(CompanyCodes, LinesGiveTheirCodesInOrder) {
    const struct {
        QStringList lines;
        CompanyCodes codes;
    } cases[] = {
        {{"1,2"}, {1, 2}},
        {{"1;2"}, {1, 2}},
        {{"1 2"}, {1, 2}},
        {{" 7 "}, {7}},
        {{"1,5"}, {1, 5}},  // codes are whole numbers: the comma separates
        {{"3, ;\t4 ,"}, {3, 4}},
        {{QStringLiteral("8\u00A09")}, {8, 9}},  // a pasted non-breaking space
        {{"", "2", "   ", "2", "01"}, {2, 2, 1}},
        {{"2147483647"}, {2147483647}},
        {{}, {}},
        {{"", " ", "\t"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(companyCodes(c.lines), c.codes);
    }
}

TEST(CompanyCodes, TextThatIsNoCodeIsRefusedNamingItsLine) {
    const struct {
        QStringList lines;
        int line;
        const char* text;
    } cases[] = {
        {{"x"}, 1, "x"},
        {{"1.5"}, 1, "1.5"},
        {{"99999999999"}, 1, "99999999999"},
        {{"2147483648"}, 1, "2147483648"},
        {{"-3"}, 1, "-3"},
        {{"1", "", "2, abc, 3"}, 3, "abc"},
        {{QStringLiteral("\u0661")}, 1, "\u0661"},  // a digit of another script
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        // Caught by hand because the exception's line, text and message are all compared.
        try {
            companyCodes(c.lines);
            ADD_FAILURE() << "read";
        } catch (const CompanyListRefused& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.text(), QString::fromUtf8(c.text));
            EXPECT_EQ(e.message(), QStringLiteral("Linha %1: '%2' não é um código de empresa.")
                                       .arg(c.line)
                                       .arg(QString::fromUtf8(c.text)));
        }
    }
}

TEST(CompanyCodes, AListWithoutCompaniesIsRefusedWhereOneIsRequired) {
    try {
        requireCompanies(companyCodes({"", "  "}));
        ADD_FAILURE() << "accepted";
    } catch (const CompanyListRefused& e) {
        EXPECT_EQ(e.line(), 0);
        EXPECT_EQ(e.message(), QStringLiteral("Informe ao menos uma empresa."));
    }
    EXPECT_NO_THROW(requireCompanies({4}));
}

}  // namespace
}  // namespace orvex::statements
