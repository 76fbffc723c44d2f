/*
 * Date arithmetic behind the statement periods: comparison periods, the split into months, and
 * conversion to and from day numbers. Whole-month handling rests on two helpers, a running month
 * number for counting across years and a month-end test that keeps month ends aligned. Both ends
 * of a period count as part of it.
 */
#include "statements/statement_periods.h"

#include "frame/date_time.h"

#include <cmath>

namespace orvex::statements {

namespace {

const QDate kDayZero(1899, 12, 30);

// Numbers months consecutively across years: 12/2024 gives 24299 and 01/2025 gives 24300, so a
// plain difference counts months.
int monthIndex(const QDate& date) {
    return date.year() * 12 + date.month() - 1;
}

QDate monthEnd(int year, int month) {
    const QDate first(year, month, 1);
    return QDate(year, month, first.daysInMonth());
}

QDate yearBefore(const QDate& date) {
    // addYears alone would turn 28/02/2025 into 28/02/2024 and lose the 29th.
    if (isMonthEnd(date)) return monthEnd(date.year() - 1, date.month());
    return date.addYears(-1);
}

}  // namespace

bool isMonthEnd(const QDate& date) {
    return date.day() == date.daysInMonth();
}

Period previousPeriod(const Period& period) {
    const QDate to = period.from.addDays(-1);
    // 01/01/2025 to 31/03/2025 spans 3 months, so it gives 01/10/2024 to 31/12/2024.
    if (period.from.day() == 1 && isMonthEnd(period.to)) {
        const int months = monthIndex(period.to) - monthIndex(period.from) + 1;
        return {period.from.addMonths(-months), to};
    }
    // daysTo leaves out the first day, which keeps the length equal: 10/03/2025 to 19/03/2025 is 9
    // apart and gives 28/02/2025 to 09/03/2025, ten days each.
    return {to.addDays(-period.from.daysTo(period.to)), to};
}

Period samePeriodLastYear(const Period& period) {
    return {yearBefore(period.from), yearBefore(period.to)};
}

int monthCount(const Period& period) {
    // Needed because a reversed period within one month would otherwise count as 1.
    if (period.to < period.from) return 0;
    return monthIndex(period.to) - monthIndex(period.from) + 1;
}

std::vector<Period> monthsOf(const Period& period) {
    std::vector<Period> months;
    // Each pass restarts on the first of the next month, so only the first part can begin
    // mid-month: 15/01/2025 to 10/03/2025 gives 15/01 to 31/01, 01/02 to 28/02 and 01/03 to 10/03.
    for (QDate from = period.from; from <= period.to;) {
        const QDate end = monthEnd(from.year(), from.month());
        const QDate to = end < period.to ? end : period.to;
        months.push_back({from, to});
        from = end.addDays(1);
    }
    return months;
}

QDate previousYearEnd(const QDate& baseDate) {
    return QDate(baseDate.year() - 1, 12, 31);
}

QDate dateOfDays(double days) {
    return kDayZero.addDays(static_cast<qint64>(std::floor(days)));
}

double daysOfDate(const QDate& date) {
    return static_cast<double>(kDayZero.daysTo(date));
}

QString periodText(const Period& period) {
    return frame::dateToText(daysOfDate(period.from)) + QStringLiteral(" a ") +
           frame::dateToText(daysOfDate(period.to));
}

}  // namespace orvex::statements
