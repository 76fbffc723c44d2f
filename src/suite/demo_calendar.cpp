/*
 * Converts between calendar dates and whole day numbers, and answers business-day questions on
 * those numbers. The conversions share one epoch, the stepping helpers walk day by day through
 * isBusinessDay, and that test reads a table built on first use. Holidays are listed for 2024 to
 * 2026 only; in other years just the weekends are closed.
 */
#include "suite/demo_calendar.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvex::suite::demo {

namespace {

QDate epoch() {
    return QDate(1899, 12, 30);
}

// National holidays (and the two carnival days, when commerce closes) the demo dates avoid.
constexpr std::array<std::array<int, 3>, 34> kHolidays = {{
    {2024, 1, 1},   {2024, 2, 12}, {2024, 2, 13},  {2024, 3, 29},  {2024, 4, 21},  {2024, 5, 1},
    {2024, 5, 30},  {2024, 9, 7},  {2024, 10, 12}, {2024, 11, 2},  {2024, 11, 15}, {2024, 11, 20},
    {2024, 12, 25}, {2025, 1, 1},  {2025, 3, 3},   {2025, 3, 4},   {2025, 4, 18},  {2025, 4, 21},
    {2025, 5, 1},   {2025, 6, 19}, {2025, 11, 20}, {2025, 12, 25}, {2026, 1, 1},   {2026, 2, 16},
    {2026, 2, 17},  {2026, 4, 3},  {2026, 4, 21},  {2026, 5, 1},   {2026, 6, 4},   {2026, 9, 7},
    {2026, 10, 12}, {2026, 11, 2}, {2026, 11, 20}, {2026, 12, 25},
}};

}  // namespace

// Day 0 is 30/12/1899, so 01/01/2025 gives 45658.
Day dayOf(int year, int month, int dayOfMonth) {
    return static_cast<Day>(epoch().daysTo(QDate(year, month, dayOfMonth)));
}

QDate dateOf(Day day) {
    return epoch().addDays(day);
}

QString dateText(Day day) {
    return dateOf(day).toString(QStringLiteral("dd/MM/yyyy"));
}

bool isBusinessDay(Day day) {
    // Asked for every event of the year: answered from a table built once.
    static const Day first = dayOf(2023, 1, 1);
    static const std::vector<bool> table = [] {
        const Day last = dayOf(2029, 12, 31);
        // Index 0 is 01/01/2023 and both ends are included, hence the + 1.
        std::vector<bool> open(static_cast<std::size_t>(last - first + 1));
        for (Day d = first; d <= last; ++d) {
            // 1899-12-30 was a Saturday.
            const int weekday = (d + 6) % 7;  // 0 = Sunday
            const QDate date = dateOf(d);
            open[static_cast<std::size_t>(d - first)] =
                weekday != 0 && weekday != 6 &&
                std::none_of(kHolidays.begin(), kHolidays.end(), [&](const std::array<int, 3>& h) {
                    return h[0] == date.year() && h[1] == date.month() && h[2] == date.day();
                });
        }
        return open;
    }();
    // Outside 2023 to 2029 the table has no entry, so the weekday alone decides.
    if (day < first || day - first >= static_cast<Day>(table.size())) {
        const int weekday = (day + 6) % 7;
        return weekday != 0 && weekday != 6;
    }
    return table[static_cast<std::size_t>(day - first)];
}

Day nextBusinessDay(Day day) {
    while (!isBusinessDay(day)) ++day;
    return day;
}

// The start day is not counted: Friday 03/01/2025 plus 1 gives Monday 06/01/2025. A count of zero
// or less returns the day unchanged, even on a weekend.
Day addBusinessDays(Day day, int count) {
    while (count > 0) {
        ++day;
        if (isBusinessDay(day)) --count;
    }
    return day;
}

// 01/01/2025 is a holiday, so January 2025 gives 02/01/2025.
Day firstBusinessDayOfMonth(int year, int month) {
    return nextBusinessDay(dayOf(year, month, 1));
}

}  // namespace orvex::suite::demo
