/*
 * Checks the number and date helpers on fixed inputs, without a database. Rounding and truncation
 * share one table, so each value shows both results side by side. Text that is not a number gives
 * an empty result, while a bad mask or an impossible date raises Error. Dates are day counts with
 * the time of day as the fraction.
 */
#include "db/oracle_format.h"

#include "db/error.h"

#include <gtest/gtest.h>

namespace orvex::db::oracle {
namespace {

TEST(RoundDecimal, WorksOnTheDecimalValue) {
    struct Case {
        double value;
        int places;
        double rounded;
        double truncated;
    };
    const Case cases[] = {
        {1.005, 2, 1.01, 1.0},
        {-1.005, 2, -1.01, -1.0},
        {2.675, 2, 2.68, 2.67},
        {0.5, 0, 1, 0},
        {-0.5, 0, -1, 0},
        {9.995, 2, 10.0, 9.99},
        {0.004, 2, 0, 0},
        {0.005, 2, 0.01, 0},
        {1250, -2, 1300, 1200},
        {49, -2, 0, 0},
        {123.456789, 6, 123.456789, 123.456789},
        {1e-7, 2, 0, 0},
        // sums of 3-decimal figures that stand for ...0.085 and ...0.815, whichever way their
        // last bits came out
        {264745.0849999998, 2, 264745.09, 264745.08},
        {264745.08500000014, 2, 264745.09, 264745.08},
        {190250.81499999994, 2, 190250.82, 190250.81},
        {-190250.8150000005, 2, -190250.82, -190250.81},
        {0.1 + 0.2, 16, 0.3, 0.3},
    };
    for (const Case& c : cases) {
        // The comparison is exact. The double for 1.005 lies slightly below it, so rounding the
        // binary value would give 1.0 instead of 1.01.
        EXPECT_EQ(roundDecimal(c.value, c.places), c.rounded) << c.value << " " << c.places;
        EXPECT_EQ(truncDecimal(c.value, c.places), c.truncated) << c.value << " " << c.places;
    }
}

TEST(FormatNumber, MasksWithBlanksZerosAndSign) {
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    // The width follows the mask plus one place for the sign. 99.996 rounds to 100.00, which does
    // not fit "99.99", so all six places become #.
    const Case cases[] = {
        {0, "00", " 00"},
        {0, "999", "   0"},
        {0.5, "9.99", "  .50"},
        {-1234.567, "9,999.99", "-1,234.57"},
        {1234567, "9,999,990", " 1,234,567"},
        {12, "0999", " 0012"},
        {99.996, "99.99", "######"},
        {-0.001, "0.00", " 0.00"},  // rounds to zero: no sign
        {7, "FM999", "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.text))
            << c.value << " " << c.mask;
    }
    EXPECT_THROW(formatNumber(1, "99X"), Error);
}

TEST(ParseNumber, AcceptsPointOrCommaAsDecimalSeparator) {
    EXPECT_EQ(parseNumber("1.5"), 1.5);
    EXPECT_EQ(parseNumber(" 1,5 "), 1.5);
    EXPECT_EQ(parseNumber("-.25"), -0.25);
    EXPECT_EQ(parseNumber("1e3"), 1000.0);
    // With both separators present the text is refused, not read as grouped thousands.
    EXPECT_FALSE(parseNumber("1,234.5"));
    EXPECT_FALSE(parseNumber(""));
    EXPECT_FALSE(parseNumber("inf"));
    EXPECT_FALSE(parseNumber("12a"));
}

// Without a mask the day comes first: 1/2/2024 is 1 February, 31 days after 45292.
TEST(ParseDate, FormatsAndDefaults) {
    // 2024-01-01 = 45292.
    EXPECT_EQ(parseDate("1/2/2024"), 45292 + 31);
    EXPECT_EQ(parseDate("01.01.2024", "DD/MM/YYYY"), 45292);  // any separator matches
    EXPECT_EQ(parseDate("20240101", "YYYYMMDD"), 45292);
    // 3 PM is 15 of 24 hours, hence the fraction 0.625.
    EXPECT_EQ(parseDate("01/01/2024 03:00:00 PM", "DD/MM/YYYY HH:MI:SS AM"), 45292.625);
    EXPECT_THROW(parseDate("01/01/2024 25:00:00"), Error);
    EXPECT_THROW(parseDate("01/01/2024", "DD/MM/YYYY QQ"), Error);
}

}  // namespace
}  // namespace orvex::db::oracle
