#include "db/oracle_format.h"

#include "db/error.h"
#include "db/value.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvex::db::oracle {

namespace {

// A non-negative decimal number as its significant digits and the power of ten of the first one:
// 1.005 is {"1005", 0}, 0.04 is {"4", -2}, 0 is {"", 0}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Fifteen significant digits: every decimal of up to fifteen digits survives a round trip through
// a double, and the last bits a sum gathers in another order do not, so round(x, 2) of a figure
// that stands for 0.085 gives 0.09 whether the sum came out as 0.0849999... or 0.0850000...1.
constexpr int kSignificantDigits = 15;

// Needs a finite, non-negative value, which is why callers test for infinity and pass fabs. For
// 0.085 the text is "8.50000000000000e-02": the digits before the 'e' without the point give "85",
// and the exponent is -2.
Decimal decimalOf(double absValue) {
    Decimal d;
    if (absValue == 0) return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, absValue,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    d.exponent = std::atoi(text.c_str() + e + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps the digits down to 10^-places, rounding half away from zero or truncating.
Decimal cut(const Decimal& d, int places, bool round) {
    if (d.digits.empty()) return d;
    // The number of leading digits that survive. For 2.675 to 2 places it is 0 + 2 + 1 = 3: "267"
    // is kept, the next digit is 5, and the result is "268", that is 2.68. Negative places work
    // alike: 1250 to -2 places keeps "12" and rounds to 1300.
    const long keep = static_cast<long>(d.exponent) + places + 1;
    if (keep >= static_cast<long>(d.digits.size())) return d;
    Decimal out;
    // Below zero even the first digit lies past the rounding position, so the result is zero.
    // Exactly zero has to go on, since the first digit can still round up: 0.6 to 0 places becomes
    // 1.
    if (keep < 0) return out;
    std::string kept = d.digits.substr(0, static_cast<size_t>(keep));
    int exponent = d.exponent;
    if (round && d.digits[static_cast<size_t>(keep)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            // Every kept digit was a 9, or none was kept, so the carry makes a new leading digit
            // and the exponent grows by one: 9.99 to 1 place goes from "99" over "00" to "100"
            // with exponent 1, which is 10.
            kept.insert(kept.begin(), '1');
            ++exponent;
        }
    }
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    if (kept.empty()) return out;
    out.digits = kept;
    out.exponent = exponent;
    return out;
}

// Puts the digits after "0." and raises the exponent by one to match: {"268", 0} becomes
// "0.268e1". Zero returns early without the sign, so a negative value rounded away gives 0 and not
// -0.
double toDouble(const Decimal& d, bool negative) {
    if (d.digits.empty()) return 0.0;
    const std::string text =
        (negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.exponent + 1);
    return std::strtod(text.c_str(), nullptr);
}

// Integer and fraction digits of a decimal, the fraction padded with zeros to places.
void split(const Decimal& d, int places, std::string& integer, std::string& fraction) {
    integer.clear();
    fraction.clear();
    const int n = static_cast<int>(d.digits.size());
    for (int i = 0; i <= d.exponent && !d.digits.empty(); ++i) {
        integer += i < n ? d.digits[static_cast<size_t>(i)] : '0';
    }
    for (int p = 1; p <= places; ++p) {
        const int i = d.exponent + p;  // index of the digit of weight 10^-p
        fraction += (!d.digits.empty() && i >= 0 && i < n) ? d.digits[static_cast<size_t>(i)] : '0';
    }
    if (integer.empty()) integer = "0";
}

}  // namespace

namespace {

[[noreturn]] void yearOutOfRange() {
    throw Error(
        QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"));
}

}  // namespace

double checkedDays(double days) {
    // Oracle's dates run from 4712 BC to AD 9999; past them (or at infinity) there is no date.
    static const double first = daysFromDate(QDate(-4712, 1, 1));
    // The end is exclusive, so the last day of 9999 is accepted with any time of day. The
    // condition below is written as a negation because NaN fails both comparisons and would pass a
    // test for being outside the range.
    static const double end = daysFromDate(QDate(10000, 1, 1));
    if (!(days >= first && days < end)) yearOutOfRange();
    return days;
}

double checkedNumber(double value) {
    if (!std::isfinite(value)) throw Error(QStringLiteral("ORA-01426: numeric overflow"));
    return value;
}

// Plain notation is used from 1e-7 up to but not including 1e21, and outside that the general
// format may use an exponent. Zero is handled first, which also drops the sign of -0.
QString shortestDecimal(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    if (value == 0) return QStringLiteral("0");
    char buffer[512];
    const double magnitude = std::fabs(value);
    const auto format = (magnitude >= 1e-7 && magnitude < 1e21) ? std::chars_format::fixed
                                                                : std::chars_format::general;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

// The count is truncated toward zero, so 2.9 means 2 places and -1.5 means -1. NaN and infinity
// throw in checkedNumber before the conversion to int.
int decimalPlaces(double places) {
    // Past 400 places either way a double is left whole or becomes zero, so larger counts
    // (round(x, 1e10)) need no int of their own.
    constexpr double kMaxPlaces = 400;
    return static_cast<int>(std::clamp(std::trunc(checkedNumber(places)), -kMaxPlaces, kMaxPlaces));
}

// Rounding works on the magnitude and the sign is put back at the end, so halves go away from zero
// on both sides: 2.5 gives 3 and -2.5 gives -3.
double roundDecimal(double value, int places) {
    if (!std::isfinite(value)) return value;
    return toDouble(cut(decimalOf(std::fabs(value)), places, true), value < 0);
}

// Drops digits toward zero, so -2.79 to 1 place is -2.7. The value still passes through the
// fifteen digits of decimalOf first: a double just below 3, such as 2.9999999999999996, counts as
// 3 and truncates to 3.
double truncDecimal(double value, int places) {
    if (!std::isfinite(value)) return value;
    return toDouble(cut(decimalOf(std::fabs(value)), places, false), value < 0);
}

std::optional<double> parseNumber(const QString& text) {
    QString t = text.trimmed();
    // A comma is taken as the decimal mark only when there is no point: "1,5" is 1.5 and "1,234"
    // is 1.234, while "1,234.5" keeps its comma and is refused by the pattern.
    if (!t.contains(QLatin1Char('.'))) t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Oracle writes no zero in front of the decimal point: 0.5 becomes ".5" and -0.5 becomes "-.5".
// The tests include the point, so "0" itself is left alone.
QString numberText(double value) {
    QString text = shortestDecimal(value);
    if (text.startsWith(QLatin1String("0."))) {
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("-0."))) {
        text.remove(1, 1);
    }
    return text;
}

// Splits the mask at its decimal mark, rounds the value to the places after it and fills the
// integer positions from the mask. For 1234.5 and "9G990D00" the masks are "9,990" and "00" and
// the result is " 1,234.50", the leading blank being the place of the sign.
QString formatNumber(double value, const QString& maskIn) {
    checkedNumber(value);
    QString mask = maskIn;
    const bool fillMode = mask.startsWith(QLatin1String("FM"), Qt::CaseInsensitive);
    if (fillMode) mask.remove(0, 2);
    QString integerMask;
    QString fractionMask;
    bool seenDecimal = false;
    for (const QChar c : mask) {
        const QChar u = c.toUpper();
        // 'D' and 'G' are taken as '.' and ',' whatever the locale. A second decimal mark, or a
        // group mark after the first one, makes the mask invalid.
        if (u == QLatin1Char('.') || u == QLatin1Char('D')) {
            if (seenDecimal) throw Error(QStringLiteral("ORA-01481: invalid number format model"));
            seenDecimal = true;
            continue;
        }
        if (u != QLatin1Char('9') && u != QLatin1Char('0') && u != QLatin1Char(',') &&
            u != QLatin1Char('G')) {
            throw Error(QStringLiteral("ORA-01481: invalid number format model"));
        }
        if (seenDecimal && (u == QLatin1Char(',') || u == QLatin1Char('G'))) {
            throw Error(QStringLiteral("ORA-01481: invalid number format model"));
        }
        (seenDecimal ? fractionMask : integerMask) += (u == QLatin1Char('G') ? QChar(u',') : u);
    }
    const int places = static_cast<int>(fractionMask.size());
    int integerPlaces = 0;
    int firstForcedZero = -1;
    for (const QChar c : integerMask) {
        if (c == QLatin1Char(',')) continue;
        // Remembers the digit position of the first '0', not counting commas, because start below
        // is counted in the same way.
        if (c == QLatin1Char('0') && firstForcedZero < 0) firstForcedZero = integerPlaces;
        ++integerPlaces;
    }

    const Decimal rounded = cut(decimalOf(std::fabs(value)), places, true);
    // The sign follows the rounded value: -0.001 with two places rounds to zero and shows no
    // minus.
    const bool negative = value < 0 && !rounded.digits.empty();
    std::string integer;
    std::string fraction;
    split(rounded, places, integer, fraction);
    const int width = static_cast<int>(mask.size()) + 1;
    const bool integerIsZero = integer == "0";
    const int significant = integerIsZero ? 0 : static_cast<int>(integer.size());
    // The test uses the rounded value, so 999.9 does not fit "999": it becomes 1000 and gives
    // "####", one mark for each mask character and one for the sign. In fill mode the sign's place
    // is left out.
    if (significant > integerPlaces) {
        return QString(fillMode ? width - 1 : width, QLatin1Char('#'));
    }
    // Digit positions before this one are blank; a '0' in the mask forces zeros from its place.
    int start = integerPlaces - significant;
    if (firstForcedZero >= 0 && firstForcedZero < start) start = firstForcedZero;
    // A zero with no fraction and no forced zero would come out all blank, so its last position is
    // shown. With fraction places the integer part may stay blank: 0.5 under "99.9" ends in ".5".
    if (integerIsZero && places == 0 && start == integerPlaces && integerPlaces > 0) {
        start = integerPlaces - 1;  // zero still shows one digit
    }
    // Holds one character for each digit position of the mask, zeros in front. A zero integer part
    // is replaced wholly by padding, and the added 1 makes up for the length of its "0". The width
    // test above keeps the count from going negative.
    const std::string padded =
        std::string(static_cast<size_t>(integerPlaces - static_cast<int>(integer.size()) +
                                        (integerIsZero ? 1 : 0)),
                    '0') +
        (integerIsZero ? std::string() : integer);
    QString body;
    int position = 0;
    for (const QChar c : integerMask) {
        if (c == QLatin1Char(',')) {
            // A comma is shown only when a digit has been written before it; otherwise a blank
            // holds its place and the width stays the same.
            body += (position > start) ? QLatin1Char(',') : QLatin1Char(' ');
            continue;
        }
        body += position >= start ? QLatin1Char(padded[static_cast<size_t>(position)])
                                  : QLatin1Char(' ');
        ++position;
    }
    if (seenDecimal) body += QLatin1Char('.') + QString::fromLatin1(fraction.c_str());

    int blanks = 0;
    while (blanks < body.size() && body[blanks] == QLatin1Char(' ')) ++blanks;
    // The sign goes directly before the first visible character, not at the left edge: -12 under
    // "9999" gives "  -12".
    QString result =
        body.left(blanks) + (negative ? QLatin1Char('-') : QLatin1Char(' ')) + body.mid(blanks);
    if (fillMode) result = result.trimmed();
    return result;
}

namespace {

enum class Element { Literal, Year4, Year2, Month, Day, Hour24, Hour12, Minute, Second, Meridian };

struct FormatItem {
    Element element = Element::Literal;
    QString literal;
};

// Turns a format into a list of elements and literals. Matching is done on the upper-case copy, so
// case does not matter, while literals are taken from the original text.
std::vector<FormatItem> parseFormat(const QString& format) {
    std::vector<FormatItem> items;
    const QString upper = format.toUpper();
    int i = 0;
    auto starts = [&](const char* token) { return upper.mid(i).startsWith(QLatin1String(token)); };
    while (i < upper.size()) {
        if (upper[i] == QLatin1Char('"')) {
            const int end = upper.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is never closed runs to the end of the format.
            const int stop = end < 0 ? static_cast<int>(upper.size()) : end;
            items.push_back({Element::Literal, format.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        struct Token {
            const char* text;
            Element element;
        };
        // The first match wins, so longer tokens must come before their own prefixes: with "YY"
        // ahead of "YYYY" a four-digit year would be read as two short ones, and "HH" ahead of
        // "HH24" would leave "24" to be refused as unknown.
        static const Token tokens[] = {
            {"YYYY", Element::Year4},  {"HH24", Element::Hour24}, {"HH12", Element::Hour12},
            {"YY", Element::Year2},    {"MM", Element::Month},    {"DD", Element::Day},
            {"HH", Element::Hour12},   {"MI", Element::Minute},   {"SS", Element::Second},
            {"AM", Element::Meridian}, {"PM", Element::Meridian},
        };
        bool matched = false;
        for (const Token& token : tokens) {
            if (starts(token.text)) {
                items.push_back({token.element, {}});
                i += static_cast<int>(qstrlen(token.text));
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (upper[i].isLetterOrNumber()) {
            throw Error(QStringLiteral("ORA-01821: date format not recognized"));
        }
        // Neighbouring separators are joined into one literal, so ", " is a single item for
        // formatDate and parseDate.
        if (!items.empty() && items.back().element == Element::Literal) {
            items.back().literal += format[i];
        } else {
            items.push_back({Element::Literal, QString(format[i])});
        }
        ++i;
    }
    return items;
}

QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Tells a date format from a number mask. A '9' or '0' marks a number mask, and the digits in
// "HH24" and "HH12" are neither, so they do not get in the way.
bool isDateFormat(const QString& format) {
    const QString upper = format.toUpper();
    for (const QChar c : upper) {
        if (c == QLatin1Char('9') || c == QLatin1Char('0')) return false;
    }
    static const QRegularExpression dateToken(QStringLiteral("DD|MM|YY|HH|MI|SS"));
    return dateToken.match(upper).hasMatch();
}

// The range is checked before the format is parsed, so a date out of range is reported first even
// when the format is wrong too.
QString formatDate(double days, const QString& format) {
    const QDateTime dt = dateTimeFromDays(checkedDays(days));
    const QDate date = dt.date();
    const QTime time = dt.time();
    QString out;
    for (const FormatItem& item : parseFormat(format)) {
        switch (item.element) {
            case Element::Literal:
                out += item.literal;
                break;
            case Element::Year4:
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
                break;
            case Element::Year2:
                out += twoDigits(date.year() % 100);
                break;
            case Element::Month:
                out += twoDigits(date.month());
                break;
            case Element::Day:
                out += twoDigits(date.day());
                break;
            case Element::Hour24:
                out += twoDigits(time.hour());
                break;
            case Element::Hour12:
                // On the 12-hour clock midnight and noon both show 12: hour 0 gives 12, 12 gives
                // 12 and 13 gives 1.
                out += twoDigits(time.hour() % 12 == 0 ? 12 : time.hour() % 12);
                break;
            case Element::Minute:
                out += twoDigits(time.minute());
                break;
            case Element::Second:
                out += twoDigits(time.second());
                break;
            case Element::Meridian:
                out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                break;
        }
    }
    return out;
}

// Walks the format items and the text together, with pos as the place in the text, and checks the
// ranges once everything is read. What the text leaves out defaults to the current year and month,
// day 1 and midnight: "15" with "DD" is the 15th of this month.
double parseDate(const QString& text, const QString& format) {
    const bool defaultFormat = format.isEmpty();
    const auto items =
        parseFormat(defaultFormat ? QStringLiteral("DD/MM/YYYY HH24:MI:SS") : format);
    const QString input = text.trimmed();
    const QDate today = QDate::currentDate();
    int year = today.year(), month = today.month(), day = 1;
    int hour = 0, minute = 0, second = 0;
    bool pm = false, meridian = false;
    int pos = 0;
    const int n = static_cast<int>(input.size());
    // Takes up to maxDigits digits and stops at the first other character, so both "1/2/2024" and
    // an unseparated "20240115" with "YYYYMMDD" can be read. At least one digit is required.
    auto readNumber = [&](int maxDigits) {
        int value = 0;
        int digits = 0;
        while (pos < n && digits < maxDigits && input[pos].isDigit()) {
            value = value * 10 + input[pos].digitValue();
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            throw Error(QStringLiteral(
                "ORA-01858: a non-numeric character was found where a numeric was expected"));
        }
        return value;
    };
    for (const FormatItem& item : items) {
        if (pos >= n) break;  // elements missing at the end keep their defaults
        switch (item.element) {
            case Element::Literal:
                // Any run of separators in the text stands for the format's separators.
                while (pos < n && !input[pos].isLetterOrNumber()) ++pos;
                break;
            case Element::Year4:
                year = readNumber(4);
                break;
            case Element::Year2:
                // A two-digit year is placed in the 2000s whatever its value: 24 is 2024 and 99 is
                // 2099.
                year = 2000 + readNumber(2);
                break;
            case Element::Month:
                month = readNumber(2);
                break;
            case Element::Day:
                day = readNumber(2);
                break;
            case Element::Hour24:
                hour = readNumber(2);
                break;
            case Element::Hour12:
                hour = readNumber(2);
                break;
            case Element::Minute:
                minute = readNumber(2);
                break;
            case Element::Second:
                second = readNumber(2);
                break;
            case Element::Meridian: {
                const QString m = input.mid(pos, 2).toUpper();
                if (m != QLatin1String("AM") && m != QLatin1String("PM")) {
                    throw Error(QStringLiteral("ORA-01855: AM/A.M. or PM/P.M. required"));
                }
                meridian = true;
                pm = m == QLatin1String("PM");
                pos += 2;
                break;
            }
        }
    }
    if (pos < n) {
        throw Error(QStringLiteral(
            "ORA-01830: date format picture ends before converting entire input string"));
    }
    // Done after the loop because the marker may come before the hour in the format. Taking the
    // hour modulo 12 makes 12 AM 0 and 12 PM 12, while 3 PM becomes 15.
    if (meridian) hour = hour % 12 + (pm ? 12 : 0);
    // The month is checked before the day, as the limit for the day comes from a QDate built with
    // that month: 29 February passes in 2024 and fails in 2023.
    if (month < 1 || month > 12) throw Error(QStringLiteral("ORA-01843: not a valid month"));
    if (day < 1 || day > QDate(year, month, 1).daysInMonth()) {
        throw Error(
            QStringLiteral("ORA-01847: day of month must be between 1 and last day of month"));
    }
    if (hour > 23) throw Error(QStringLiteral("ORA-01850: hour must be between 0 and 23"));
    if (minute > 59) throw Error(QStringLiteral("ORA-01851: minutes must be between 0 and 59"));
    if (second > 59) throw Error(QStringLiteral("ORA-01852: seconds must be between 0 and 59"));
    return daysFromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

// Returns midnight at the start of the day, month or year: 15 August 2024 14:30 gives 15 August, 1
// August with "MM" and 1 January with "YYYY". An empty format means the day.
double truncDate(double days, const QString& format) {
    const QString f = format.trimmed().toUpper();
    const QDate date = dateTimeFromDays(checkedDays(days)).date();
    if (f.isEmpty() || f == QLatin1String("DD") || f == QLatin1String("DDD") ||
        f == QLatin1String("J")) {
        return daysFromDate(date);
    }
    if (f == QLatin1String("MM") || f == QLatin1String("MON") || f == QLatin1String("MONTH")) {
        return daysFromDate(QDate(date.year(), date.month(), 1));
    }
    if (f == QLatin1String("YYYY") || f == QLatin1String("YEAR") || f == QLatin1String("YY")) {
        return daysFromDate(QDate(date.year(), 1, 1));
    }
    throw Error(QStringLiteral("ORA-01898: too many precision specifiers"));
}

// Rounds to the nearest midnight, with noon going to the next day: 11:59 stays on its day and
// 12:00 moves on. Units larger than a day are refused, unlike in truncDate.
double roundDate(double days, const QString& format) {
    const QString f = format.trimmed().toUpper();
    if (f.isEmpty() || f == QLatin1String("DD")) {
        const QDateTime dt = dateTimeFromDays(checkedDays(days));
        const double day = daysFromDate(dt.date());
        return dt.time().hour() >= 12 ? day + 1 : day;
    }
    throw Error(QStringLiteral("ORA-01898: too many precision specifiers"));
}

double addMonths(double days, double months) {
    const QDateTime dt = dateTimeFromDays(checkedDays(days));
    const QDate date = dt.date();
    // Beyond this many months every date leaves Oracle's range; checking first keeps the count
    // inside an int.
    const double wholeMonths = std::trunc(checkedNumber(months));
    // The limit is 15000 years, more than the whole range from 4712 BC to 9999, so no valid result
    // is turned away.
    if (std::fabs(wholeMonths) > 12.0 * 15000) yearOutOfRange();
    // The months are added to the first of the month, which exists in each month, so the day can
    // be chosen separately below.
    const QDate first =
        QDate(date.year(), date.month(), 1).addMonths(static_cast<int>(wholeMonths));
    // The last day of a month maps to the last day of the target month: 29 February 2024 plus 1
    // gives 31 March. Other days are kept unless the target is too short: 30 January 2024 plus 1
    // gives 29 February.
    const bool lastOfMonth = date.day() == date.daysInMonth();
    const int day = lastOfMonth ? first.daysInMonth() : std::min(date.day(), first.daysInMonth());
    // The time of day is carried over, and the result is checked again because a valid date and a
    // small count can still pass the end of 9999.
    return checkedDays(
        daysFromDateTime(QDateTime(QDate(first.year(), first.month(), day), dt.time())));
}

// Only the day changes; the time of day is kept, so 10 February 2024 08:00 gives 29 February 2024
// 08:00.
double lastDay(double days) {
    const QDateTime dt = dateTimeFromDays(checkedDays(days));
    const QDate date = dt.date();
    return daysFromDateTime(
        QDateTime(QDate(date.year(), date.month(), date.daysInMonth()), dt.time()));
}

}  // namespace orvex::db::oracle
