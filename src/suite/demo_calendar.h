#pragma once

#include <QDate>
#include <QString>

namespace orvex::suite::demo {

// Dates of the demo year as whole days since 1899-12-30, the database's date form.
using Day = int;

Day dayOf(int year, int month, int dayOfMonth);
QDate dateOf(Day day);
// "dd/mm/yyyy", the suite's short date form.
QString dateText(Day day);

// The demo year, 01/01/2025 to 31/12/2025 (constants: they are used while other translation
// units initialise, before any QDate could be relied on).
inline constexpr Day kYearStart = 45658;
inline constexpr Day kYearEnd = 46022;

// Monday to Friday and not a national holiday (2024 to 2026 are known).
bool isBusinessDay(Day day);
// The day itself when it is a business day, else the next business day.
Day nextBusinessDay(Day day);
Day addBusinessDays(Day day, int count);
// First business day of the month of `day`.
Day firstBusinessDayOfMonth(int year, int month);

}  // namespace orvex::suite::demo
