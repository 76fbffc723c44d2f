#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace orvex::statements {

// A date field's value: a date, or nothing for an empty field.
using FieldDate = std::optional<QDate>;

// What an empty date field hands to a run: a date far before anything the suite stores, so an
// empty start bounds nothing and an empty end selects nothing.
constexpr double kNullDate = -700000;

// Days since 1899-12-30 at midnight; kNullDate for an empty field.
double fieldDays(const FieldDate& date);
// The date as its field shows it (dd/mm/yyyy); empty for an empty field.
QString fieldText(const FieldDate& date);

}  // namespace orvex::statements
