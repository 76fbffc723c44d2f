#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace orvex::statements {

// A statement period, both days included.
struct Period {
    QDate from;
    QDate to;

    bool operator==(const Period&) const = default;
};

// Month by month covers at most this many calendar months.
inline constexpr int kMaxComparisonMonths = 24;

bool isMonthEnd(const QDate& date);

// The period of the same length that ends the day before this one starts. A period of whole
// calendar months (first day to a month end) steps back by as many whole months, so March is
// compared with February and a quarter with the quarter before; any other period by its days.
Period previousPeriod(const Period& period);

// The same days a year earlier. A month end stays a month end (28/02/2025 gives 29/02/2024, and
// 29/02/2024 gives 28/02/2023), so a month or year keeps covering the whole month or year.
Period samePeriodLastYear(const Period& period);

// Calendar months the period touches, counting a partial first and last month.
int monthCount(const Period& period);

// The period cut at month ends: one part per calendar month, the first and last clipped to the
// period. Empty when the period ends before it starts.
std::vector<Period> monthsOf(const Period& period);

// The balance sheet's default second base date: the end of the year before the base date's.
QDate previousYearEnd(const QDate& baseDate);

// Days since 1899-12-30, as the module's dates are held, and back (the time of day dropped).
QDate dateOfDays(double days);
double daysOfDate(const QDate& date);

// "01/03/2025 a 31/03/2025", as the statements' headers write a period.
QString periodText(const Period& period);

}  // namespace orvex::statements
