#pragma once

#include <QDateTime>
#include <QString>

namespace orvex::frame {

// Date-times are days since 1899-12-30 in local time; the fraction is the time of day. Before
// that day the whole part counts backwards and the fraction still adds time (-1.25 is
// 29/12/1899 06:00), as the suite stores them.
double toDays(const QDateTime& localDateTime);
QDateTime fromDays(double days);
// The workstation's current local date and time.
double nowDays();

// The module-wide short date format, set to dd/mm/yyyy at start-up (Qt notation "dd/MM/yyyy").
QString shortDateFormat();
void setShortDateFormat(const QString& qtFormat);
// The workstation's long time format (pt-BR: hh:mm:ss).
QString longTimeFormat();

// The date in the short date format.
QString dateToText(double days);
// The date in the short date format, followed by a blank and the time in the long time format
// when the time of day is not midnight.
QString dateTimeToText(double days);

}  // namespace orvex::frame
