#include "bands/display_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvex::bands {
namespace {

struct NumberCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(FormatNumber, FollowsTheFormatLanguage) {
    const NumberCase cases[] = {
        // two decimals, grouping
        {1234.5, "##,#0.00", "1.234,50"},
        {-1234.5, "##,#0.00", "-1.234,50"},
        {0, "##,#0.00", "0,00"},
        {0.5, "##,#0.00", "0,50"},
        {12, "##,#0.00", "12,00"},
        {123456, "##,#0.00", "123.456,00"},
        // half away from zero, on the decimal value the double stands for
        {0.005, "##,#0.00", "0,01"},
        {-0.005, "##,#0.00", "-0,01"},
        {2.675, "##,#0.00", "2,68"},  // stored as 2.67499999...
        {1.005, "##,#0.00", "1,01"},
        {1.004999, "##,#0.00", "1,00"},
        // a sum that stands for ...,085 or ...,815 whichever way its last bits came out
        {264745.0849999998, "##,#0.00", "264.745,09"},
        {264745.08500000014, "##,#0.00", "264.745,09"},
        {190250.81499999994, "##,#0.00", "190.250,82"},
        {-190250.8150000005, "##,#0.00", "-190.250,82"},
        {999.995, "##,#0.00", "1.000,00"},  // the carry crosses a group
        {-0.004, "##,#0.00", "0,00"},       // rounds to zero: no "-0,00"
        // large values
        {1234567890.125, "##,#0.00", "1.234.567.890,13"},
        {1e15, "##,#0.00", "1.000.000.000.000.000,00"},
        {98765432109.87, "##,#0.00", "98.765.432.109,87"},
        // three decimals
        {1.0005, "##,#0.000", "1,001"},
        {12345.6789, "##,#0.000", "12.345,679"},
        {0, "##,#0.000", "0,000"},
        {-0.0625, "##,#0.000", "-0,063"},
        // no decimals
        {1234.5, "##,#0", "1.235"},
        {-1234.5, "##,#0", "-1.235"},
        {0.4, "##,#0", "0"},
        {2.5, "##,#0", "3"},
        {-2.5, "##,#0", "-3"},
        // own negative section: its literal '-' stands for the sign
        {1234567, "#,0;-#,0", "1.234.567"},
        {-1234.4, "#,0;-#,0", "-1.234"},
        {0, "#,0;-#,0", "0"},
        // parenthesised negatives, printed without the sign
        {-1234.5, "#,0.00;(#,0.00)", "(1.234,50)"},
        {1234.5, "#,0.00;(#,0.00)", "1.234,50"},
        {-50, "#,0.00;(#,0.00)", "(50,00)"},
        {500, "#,0.00;(#,0.00)", "500,00"},
        {-0.001, "#,0.00;(#,0.00)", "0,00"},
        {-1000000.5, "#,0.00;(#,0.00)", "(1.000.000,50)"},
        // zero section, literals, optional and mandatory places
        {0, "#,0.00;(#,0.00);Zero", "Zero"},
        {0.001, "#,0.00;(#,0.00);\"zero\"", "zero"},
        {1234, "Total:,0", "Total:1.234"},
        {5, "00", "05"},
        {1.5, "0.##", "1,5"},
        {2, "0.##", "2"},
        {0.25, "#.00", ",25"},
        {7, "0 'un'", "7 un"},
        // no format: the number as it is
        {1234.5, "", "1234,5"},
        {3, "", "3"},
        {-0.25, "", "-0,25"},
        {0, "", "0"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " with \"" << c.format << "\"";
    }
}

struct DateCase {
    double days;
    const char* format;
    const char* expected;
};

TEST(FormatDateTime, FollowsTheFormatLanguage) {
    // 45000 days after 1899-12-30 is Wednesday 15 March 2023.
    const DateCase cases[] = {
        {45000.5, "dd/mm/yyyy hh:nn", "15/03/2023 12:00"},
        {45000.75, "hh:mm", "18:00"},  // m right after an hour means minutes
        {45000 + 0.5 / 24 / 60, "dd/mm/yyyy hh:nn:ss", "15/03/2023 00:00:30"},
        {45000 + 0.9999999999, "dd/mm/yyyy hh:nn:ss", "16/03/2023 00:00:00"},
        {45000, "d/m/yy", "15/3/23"},
        {45000, "dddd, d 'de' mmmm 'de' yyyy", "quarta-feira, 15 de março de 2023"},
        {45000, "ddd mmm", "qua mar"},
        {45000, "", "15/03/2023"},
        {45000.5, "", "15/03/2023 12:00:00"},
        {0, "dd/mm/yyyy", "30/12/1899"},
        {1.5, "dd/mm/yyyy hh:nn", "31/12/1899 12:00"},
        {-1.25, "dd/mm/yyyy hh:nn", "29/12/1899 06:00"},
        {45000.125, "hh:nn:ss.zzz", "03:00:00.000"},
        // Past any calendar date there is nothing to show.
        {1e300, "dd/mm/yyyy", ""},
        {-1e300, "", ""},
        {std::numeric_limits<double>::infinity(), "hh:nn", ""},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(formatDateTime(c.days, QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.expected))
            << c.days << " with \"" << c.format << "\"";
    }
}

TEST(Separators, ArePtBr) {
    EXPECT_EQ(separators().thousands, QChar('.'));
    EXPECT_EQ(separators().decimal, QChar(','));
}

}  // namespace
}  // namespace orvex::bands
