#pragma once

#include <QDate>
#include <QString>

namespace orvex::suite::demo {

// Dates of the demo year as whole days since 1899-12-30, the database's date form.
using Day = int;

inline constexpr Day kDay1899 = 0;

Day dayOf(int year, int month, int dayOfMonth);
QDate dateOf(Day day);
// "dd/mm/yyyy", the suite's short date form.
QString dateText(Day day);

// The demo year.
inline const Day kYearStart = dayOf(2025, 1, 1);
inline const Day kYearEnd = dayOf(2025, 12, 31);

// Monday to Friday and not a national holiday (2024 to 2026 are known).
bool isBusinessDay(Day day);
// The day itself when it is a business day, else the next business day.
Day nextBusinessDay(Day day);
Day addBusinessDays(Day day, int count);
// First business day of the month of `day`.
Day firstBusinessDayOfMonth(int year, int month);

}  // namespace orvex::suite::demo
