/*
 * Converts an optional date to a day number or text, testing for empty first so that kNullDate is
 * never formatted.
 */
#include "statements/field_date.h"

#include "frame/date_time.h"

#include <QDateTime>

namespace orvex::statements {

double fieldDays(const FieldDate& date) {
    if (!date) return kNullDate;
    return frame::toDays(QDateTime(*date, QTime(0, 0)));
}

QString fieldText(const FieldDate& date) {
    return date ? frame::dateToText(fieldDays(date)) : QString();
}

}  // namespace orvex::statements
