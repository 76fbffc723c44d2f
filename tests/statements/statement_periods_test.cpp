// Period arithmetic of the comparisons, worked out on a calendar.
#include "statements/statement_periods.h"

#include <gtest/gtest.h>

namespace orvex::statements {
namespace {

// A text that does not fit dd/MM/yyyy gives an invalid QDate without stopping the test, so a
// mistyped case shows up only as a failed comparison.
QDate d(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

Period p(const char* from, const char* to) {
    return {d(from), d(to)};
}

// Used in failure messages. An invalid date prints as an empty text, so a result with two invalid
// ends reads "-".
std::string show(const Period& period) {
    return (period.from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("-") +
            period.to.toString(QStringLiteral("dd/MM/yyyy")))
        .toStdString();
}

// A period from a 1st to a month's last day steps back by its number of months: 01/12/2024 to
// 31/01/2025 is two, giving October and November. Other periods keep their number of days and end
// the day before they start: 10/03 to 19/03 is ten days, so the expected end is 09/03 and the
// start 28/02.
TEST(PreviousPeriod, WholeMonthsStepBackByMonthsOtherPeriodsByDays) {
    const struct {
        Period period, expected;
    } cases[] = {
        {p("01/03/2025", "31/03/2025"), p("01/02/2025", "28/02/2025")},
        {p("01/03/2024", "31/03/2024"), p("01/02/2024", "29/02/2024")},  // leap February
        {p("01/02/2025", "28/02/2025"), p("01/01/2025", "31/01/2025")},
        {p("01/04/2025", "30/06/2025"), p("01/01/2025", "31/03/2025")},  // a quarter
        {p("01/01/2025", "31/12/2025"), p("01/01/2024", "31/12/2024")},
        {p("01/12/2024", "31/01/2025"), p("01/10/2024", "30/11/2024")},  // across a year end
        // Ten days, then fifteen across a leap day, then seventeen not starting on the 1st.
        {p("10/03/2025", "19/03/2025"), p("28/02/2025", "09/03/2025")},
        {p("01/03/2024", "15/03/2024"), p("15/02/2024", "29/02/2024")},
        {p("15/01/2025", "31/01/2025"), p("29/12/2024", "14/01/2025")},
        {p("05/05/2025", "05/05/2025"), p("04/05/2025", "04/05/2025")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(previousPeriod(c.period), c.expected)
            << show(c.period) << " gave " << show(previousPeriod(c.period));
}

// An end on the last day of February follows February's length, so 28/02/2025 becomes 29/02/2024
// and 29/02/2024 becomes 28/02/2023. An end of 27/02 is no month end and keeps its day.
TEST(SamePeriodLastYear, MonthEndsStayMonthEnds) {
    const struct {
        Period period, expected;
    } cases[] = {
        {p("01/03/2025", "31/03/2025"), p("01/03/2024", "31/03/2024")},
        {p("01/02/2025", "28/02/2025"), p("01/02/2024", "29/02/2024")},
        {p("01/02/2024", "29/02/2024"), p("01/02/2023", "28/02/2023")},
        {p("10/03/2025", "19/03/2025"), p("10/03/2024", "19/03/2024")},
        {p("01/01/2025", "31/12/2025"), p("01/01/2024", "31/12/2024")},
        {p("15/02/2025", "27/02/2025"), p("15/02/2024", "27/02/2024")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(samePeriodLastYear(c.period), c.expected)
            << show(c.period) << " gave " << show(samePeriodLastYear(c.period));
}

TEST(MonthsOf, CutsAtMonthEndsAndClipsTheEnds) {
    const std::vector<Period> months = monthsOf(p("15/01/2024", "10/03/2024"));
    const std::vector<Period> expected{p("15/01/2024", "31/01/2024"), p("01/02/2024", "29/02/2024"),
                                       p("01/03/2024", "10/03/2024")};
    EXPECT_EQ(months, expected);
    EXPECT_EQ(monthsOf(p("05/03/2025", "20/03/2025")),
              std::vector<Period>{p("05/03/2025", "20/03/2025")});
    // An end before the start gives no months; the two dates are not swapped.
    EXPECT_TRUE(monthsOf(p("02/03/2025", "01/03/2025")).empty());

    const std::vector<Period> year = monthsOf(p("01/01/2025", "31/12/2025"));
    // Stops here on a wrong size, since the lines below index up to 11.
    ASSERT_EQ(year.size(), 12u);
    EXPECT_EQ(year[1], p("01/02/2025", "28/02/2025"));
    EXPECT_EQ(year[11], p("01/12/2025", "31/12/2025"));
}

// Counts the calendar months touched, not their length: 31/01 to 01/02 is two days but 2 months,
// and the single day 01/01/2026 after two full years makes 25. A reversed period counts 0, in step
// with the empty list of monthsOf.
TEST(MonthCount, CountsPartialMonths) {
    const struct {
        Period period;
        int months;
    } cases[] = {
        {p("15/01/2024", "10/03/2024"), 3},  {p("31/01/2025", "01/02/2025"), 2},
        {p("01/01/2024", "31/12/2025"), 24}, {p("01/01/2024", "01/01/2026"), 25},
        {p("02/03/2025", "01/03/2025"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(monthCount(c.period), c.months) << show(c.period);
}

TEST(PreviousYearEnd, IsTheLastDayOfTheYearBefore) {
    EXPECT_EQ(previousYearEnd(d("15/06/2025")), d("31/12/2024"));
    // The first and the last day of 2025 give the same answer; 31/12 is not taken as its own year
    // end.
    EXPECT_EQ(previousYearEnd(d("01/01/2025")), d("31/12/2024"));
    EXPECT_EQ(previousYearEnd(d("31/12/2025")), d("31/12/2024"));
}

TEST(DaysOfDate, RoundTripsTheModuleDates) {
    // Day 0 is 30/12/1899, so 01/01/1900 is day 2.
    EXPECT_EQ(daysOfDate(d("01/01/1900")), 2.0);
    EXPECT_EQ(dateOfDays(45747.75), d("31/03/2025"));  // the time of day is dropped
    EXPECT_EQ(daysOfDate(d("31/03/2025")), 45747.0);
}

}  // namespace
}  // namespace orvex::statements
