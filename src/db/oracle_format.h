#pragma once

#include <QString>

#include <optional>

namespace orvex::db::oracle {

// The shortest decimal text that reads back as the same double, in fixed notation for ordinary
// magnitudes ("0.5", "-1234.25", "100"), C locale. Oracle numbers are decimal, so rounding and
// formatting start from this text rather than from the binary value.
QString shortestDecimal(double value);

// The argument itself, or orvex::Error ORA-01426 (numeric overflow) for infinity or NaN: an Oracle
// number has neither.
double checkedNumber(double value);
// A day number inside Oracle's dates (4712 BC to AD 9999), or orvex::Error ORA-01841.
double checkedDays(double days);
// ROUND's and TRUNC's places argument as an int: truncated, and limited to where a double still
// changes (round(1.5, 1e10) is 1.5).
int decimalPlaces(double places);

// Half away from zero on the decimal value the double stands for (its first fifteen significant
// digits): roundDecimal(1.005, 2) == 1.01, roundDecimal(-2.5, 0) == -3, and
// roundDecimal(0.1 + 0.2 - 0.3 + 0.085, 2) == 0.09. Negative places round to tens, hundreds...
double roundDecimal(double value, int places);
// Towards zero on the decimal value.
double truncDecimal(double value, int places);

// Oracle's number text: blanks around, an optional sign, digits with '.' as decimal separator, or
// ',' as decimal separator when no '.' is present, an optional exponent. Empty when not a number.
std::optional<double> parseNumber(const QString& text);

// TO_CHAR(number, mask) for the masks the statements use: digits 9 and 0, group separator ',' (or
// G), decimal separator '.' (or D), an optional FM prefix. The result has one more character than
// the mask for the sign (" 01" for 1 under '00', "-01" for -1) unless FM; a number too large for
// the mask gives '#' characters. Throws orvex::Error for a mask element it does not know.
QString formatNumber(double value, const QString& mask);

// TO_CHAR(number) without a mask: the shortest decimal text without a leading zero (".5").
QString numberText(double value);

// True when a TO_CHAR format is a date format (DD, MM, YYYY, HH24, MI, SS...) rather than a
// number mask.
bool isDateFormat(const QString& format);

// TO_CHAR(date, format): DD, MM, YYYY, YY, HH24, HH/HH12, MI, SS, AM/PM; other characters and
// "quoted text" are copied.
QString formatDate(double days, const QString& format);

// TO_DATE(text, format) with the same elements; an empty format means 'DD/MM/YYYY HH24:MI:SS' with
// the time optional. Throws orvex::Error with Oracle's message when the text does not fit.
double parseDate(const QString& text, const QString& format = {});

// TRUNC(date, 'DD' | 'MM' | 'YYYY') and ROUND(date, 'DD'); throws for other formats. The date
// functions raise ORA-01841 for a day number outside Oracle's dates.
double truncDate(double days, const QString& format);
double roundDate(double days, const QString& format);

// ADD_MONTHS and LAST_DAY as Oracle: the last day of a month stays the last day, a day past the
// end of the target month becomes its last day; the time of day is kept. Months are truncated; a
// result outside Oracle's dates raises ORA-01841.
double addMonths(double days, double months);
double lastDay(double days);

}  // namespace orvex::db::oracle
