#pragma once

#include <QChar>
#include <QString>

namespace orvex::bands {

// The separators every display format prints with (pt-BR), kept in one place.
struct Separators {
    QChar thousands;
    QChar decimal;
    QChar date;
    QChar time;
};
const Separators& separators();

// Formats a number with the layouts' format language: sections "positive;negative;zero", '0' a
// mandatory digit, '#' an optional digit, ',' anywhere in the integer part turns on thousands
// grouping, '.' the decimal point, quoted text and any other character kept as written. A negative
// value printed through its own section is printed without its sign. Rounding is half away from
// zero on the decimal value. An empty format prints the number in its shortest form.
QString formatNumber(double value, const QString& format);

// Formats a date-time given in days since 1899-12-30: d dd ddd dddd, m mm mmm mmmm, yy yyyy,
// h hh, n nn (minutes; m or mm right after an hour also means minutes), s ss, z zzz, '/' and ':'
// as the separators, quoted text kept. An empty format gives the short date, followed by the time
// when there is one.
QString formatDateTime(double days, const QString& format);

}  // namespace orvex::bands
