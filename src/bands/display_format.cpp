/*
 * Turns numbers and day counts into pt-BR text under a small format language. A number passes
 * through splitSections, then parseSection, which reduces a section to literals and digit counts,
 * then roundedDigits, which rounds on decimal text, and last applySection, which joins the two.
 * Dates take their own path: formatDateTime splits the day count into a date and milliseconds and
 * walks the format token by token. Both paths take their separators from separators(), and nothing
 * but constant tables outlives a call.
 */
#include "bands/display_format.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace orvex::bands {

const Separators& separators() {
    static const Separators ptBr{QChar('.'), QChar(','), QChar('/'), QChar(':')};
    return ptBr;
}

namespace {

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Splits at ';' outside quoted text.
QStringList splitSections(const QString& format) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        // Quote characters are kept in the section, because parseSection needs them to tell
        // literal text from digit places. An unclosed quote takes the rest of the format with it,
        // semicolons included.
        current += c;
    }
    // Added even when empty, so there is at least one section and formatNumber can read at(0)
    // unchecked. The format 0;;x gives "0", "" and "x".
    sections << current;
    return sections;
}

struct NumberSection {
    QString prefix;  // literal text before the digits
    QString middle;  // literal text found among the digits: printed right after them
    QString suffix;  // literal text after the digits
    bool hasDigits = false;
    bool grouping = false;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
};

bool isNumberPlace(QChar c) {
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// Reduces one section to its literals and digit counts. Literals go to the prefix until the first
// digit place; after that they wait in `pending` until it is known whether more digit places
// follow.
NumberSection parseSection(const QString& text) {
    NumberSection s;
    QString pending;  // literals seen after the first digit place, not yet known to be a suffix
    bool started = false;
    bool inDecimals = false;
    int intPlaces = 0;
    int firstIntZero = -1;
    int decPlaces = 0;
    int lastDecZero = -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isQuote(c)) {
            const int end = text.indexOf(c, i + 1);
            // Without a closing quote the length is -1, which takes everything to the end, and i
            // then moves past the text to end the loop.
            const QString literal = text.mid(i + 1, end < 0 ? -1 : end - i - 1);
            (started ? pending : s.prefix) += literal;
            i = end < 0 ? text.size() : end;
            continue;
        }
        if (!isNumberPlace(c)) {
            (started ? pending : s.prefix) += c;
            continue;
        }
        started = true;
        // Another digit place follows, so the waiting literals were not a suffix. With 00-00 the
        // dash lands here, and 12 prints as "0012-".
        s.middle += pending;
        pending.clear();
        if (c == u'.') {
            inDecimals = true;
        } else if (c == u',') {
            // A comma among the decimals has no effect, but it still counts as a number place and
            // is not printed as a literal.
            if (!inDecimals) s.grouping = true;
        } else if (inDecimals) {
            if (c == u'0') lastDecZero = decPlaces;
            ++decPlaces;
        } else {
            if (c == u'0' && firstIntZero < 0) firstIntZero = intPlaces;
            ++intPlaces;
        }
    }
    s.suffix = pending;
    s.hasDigits = intPlaces + decPlaces > 0;
    // Every place from the first '0' rightwards is mandatory, even a '#'. In #,##0.00 the '0' has
    // index 3 of 4 integer places, so minInt is 4 - 3 = 1.
    s.minInt = firstIntZero < 0 ? 0 : intPlaces - firstIntZero;
    s.maxDec = decPlaces;
    // lastDecZero starts at -1, so 0.## gives a minDec of 0, while 0.0# gives 1 with a maxDec of
    // 2.
    s.minDec = lastDecZero + 1;
    return s;
}

struct Digits {
    QString integer;   // without leading zeros
    QString fraction;  // exactly maxDec digits before trimming
    bool isZero() const {
        for (QChar c : integer + fraction)
            if (c != u'0') return false;
        return true;
    }
};

// Rounds |value| to `decimals` places, half away from zero on the decimal number it stands for:
// its first fifteen significant digits, so that 2.675 (stored as 2.67499...) rounds to 2.68 and a
// sum that gathered its last bits in another order (264745.08499999998 or ...08500000001) shows
// the same cent.
Digits roundedDigits(double value, int decimals) {
    constexpr int kSignificantDigits = 15;
    const double magnitude = std::fabs(value);
    // Values below 1 count as having one integer digit, which also keeps zero away from log10.
    const int integerDigits =
        magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // The largest double has 309 integer digits and is asked for no decimals, so the text fits.
    std::array<char, 400> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed,
                      std::max(0, kSignificantDigits - integerDigits));
    const QString text = QString::fromLatin1(buf.data(), static_cast<int>(res.ptr - buf.data()));
    const int dot = text.indexOf(u'.');
    QString integer = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    // The first dropped digit alone decides the rounding. When the text has no more than
    // `decimals` decimals there is nothing to drop, and the next line pads with zeros.
    bool carry = fraction.size() > decimals && fraction.at(decimals) >= u'5';
    fraction = fraction.left(decimals).leftJustified(decimals, u'0');
    // Integer and fraction are joined so that a carry can cross the decimal point. For 9.995 at
    // two decimals, 999 becomes 000, the leftover carry makes it 1000, and the split below gives
    // 10 and 00.
    QString all = integer + fraction;
    for (int i = all.size() - 1; carry && i >= 0; --i) {
        if (all[i] == u'9') {
            all[i] = u'0';
        } else {
            all[i] = QChar(all[i].unicode() + 1);
            carry = false;
        }
    }
    if (carry) all.prepend(u'1');
    Digits d;
    d.integer = all.left(all.size() - decimals);
    d.fraction = all.right(decimals);
    int lead = 0;
    while (lead < d.integer.size() && d.integer.at(lead) == u'0') ++lead;
    // A value below 1 ends up with an empty integer part; applySection pads it back to minInt
    // digits.
    d.integer.remove(0, lead);
    return d;
}

QString applySection(const NumberSection& s, Digits d, bool withSign) {
    // A section with no digit place prints its literals alone, whatever the value and sign.
    if (!s.hasDigits) return s.prefix + s.middle + s.suffix;
    QString integer = d.integer.rightJustified(s.minInt, u'0');
    if (s.grouping) {
        // Works from the right so that earlier insertions do not move later positions: 1234567
        // becomes 1234.567, then 1.234.567. Zeros added by the padding are grouped too.
        for (int i = integer.size() - 3; i > 0; i -= 3) integer.insert(i, separators().thousands);
    }
    // Trims optional zeros down to minDec. Under 0.## the value 3.5 prints "3,5", and 3 loses its
    // whole fraction and with it the decimal separator.
    QString fraction = d.fraction;
    while (fraction.size() > s.minDec && fraction.endsWith(u'0')) fraction.chop(1);
    QString out = s.prefix;
    // The sign goes before the prefix, so a quoted currency symbol ends up after the minus.
    if (withSign) out.prepend(u'-');
    out += integer;
    if (!fraction.isEmpty()) out += separators().decimal + fraction;
    return out + s.middle + s.suffix;
}

// The number with no format: up to 15 significant digits, no grouping.
QString generalForm(double value) {
    // Also catches negative zero, which would otherwise print with a sign.
    if (value == 0) return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    // The exponent is rewritten without its plus sign: 1e+20 becomes 1E20.
    text.replace(QLatin1String("e+"), QLatin1String("E"));
    text.replace(QLatin1String("e-"), QLatin1String("E-"));
    text.replace(u'.', separators().decimal);
    return text;
}

}  // namespace

QString formatNumber(double value, const QString& format) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (format.isEmpty()) return generalForm(value);

    const QStringList sections = splitSections(format);
    const NumberSection positive = parseSection(sections.at(0));
    // An empty second section counts as absent: the positive one is used and the minus sign is
    // added.
    const bool ownNegative = value < 0 && sections.size() > 1 && !sections.at(1).isEmpty();
    const NumberSection chosen = ownNegative ? parseSection(sections.at(1)) : positive;
    const Digits digits = roundedDigits(value, chosen.maxDec);

    // A value that rounds to zero prints as zero, never as "-0,00".
    if (digits.isZero()) {
        // The test is on the rounded digits, so 0.004 under 0.00;;"-" also takes the zero section
        // and prints "-".
        if (sections.size() > 2 && !sections.at(2).isEmpty())
            return applySection(parseSection(sections.at(2)), digits, false);
        // `digits` may come from a negative section with another number of decimals, so zero is
        // rounded again to suit the positive section.
        return applySection(positive, roundedDigits(0, positive.maxDec), false);
    }
    return applySection(chosen, digits, value < 0 && !ownNegative);
}

namespace {

const std::array<const char*, 12> kMonthNames = {"janeiro",  "fevereiro", "março",    "abril",
                                                 "maio",     "junho",     "julho",    "agosto",
                                                 "setembro", "outubro",   "novembro", "dezembro"};
// Starts on Monday because QDate::dayOfWeek() gives 1 for Monday. Both tables hold UTF-8 and are
// decoded before being cut to three letters, so "sábado" gives "sáb" and no accented letter is
// split.
const std::array<const char*, 7> kDayNames = {"segunda-feira", "terça-feira", "quarta-feira",
                                              "quinta-feira",  "sexta-feira", "sábado",
                                              "domingo"};

QString twoDigits(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

QString shortDate(const QDate& d) {
    const QChar sep = separators().date;
    return twoDigits(d.day()) + sep + twoDigits(d.month()) + sep + QString::number(d.year());
}

}  // namespace

QString formatDateTime(double days, const QString& format) {
    // No calendar date lies this far out (past year 9999 either way); nothing to show, and the
    // conversions below would overflow.
    if (!(std::fabs(days) < 3.0e6)) return {};
    double whole = 0;
    // modf cuts towards zero and the time counts forward from midnight even for negative values:
    // -1.25 is day -1, 1899-12-29, at 06:00.
    const double fraction = std::modf(days, &whole);
    long long ms = std::llround(std::fabs(fraction) * 86400000.0);
    // Rounding to milliseconds can reach a full day, which would show as hour 24. It becomes
    // midnight of the next whole day number away from zero.
    if (ms >= 86400000LL) {
        ms = 0;
        whole += days < 0 ? -1 : 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    const int hour = static_cast<int>(ms / 3600000);
    const int minute = static_cast<int>(ms / 60000 % 60);
    const int second = static_cast<int>(ms / 1000 % 60);
    const int milli = static_cast<int>(ms % 1000);
    const QChar timeSep = separators().time;

    if (format.isEmpty()) {
        QString out = shortDate(date);
        if (ms != 0)
            out +=
                u' ' + twoDigits(hour) + timeSep + twoDigits(minute) + timeSep + twoDigits(second);
        return out;
    }

    QString out;
    bool afterHour = false;  // "m" right after an hour token means minutes
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        if (isQuote(c)) {
            const int end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        // A token is a run of one letter in either case, so DD and dd are the same.
        int run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == lower) ++run;
        bool hourToken = false;
        switch (lower.unicode()) {
            case u'd':
                if (run == 1)
                    out += QString::number(date.day());
                else if (run == 2)
                    out += twoDigits(date.day());
                else if (run == 3)
                    out += QString::fromUtf8(kDayNames[date.dayOfWeek() - 1]).left(3);
                else if (run == 4)
                    out += QString::fromUtf8(kDayNames[date.dayOfWeek() - 1]);
                else
                    out += shortDate(date);
                break;
            case u'm':
                if (afterHour && run <= 2)
                    out += run == 1 ? QString::number(minute) : twoDigits(minute);
                else if (run == 1)
                    out += QString::number(date.month());
                else if (run == 2)
                    out += twoDigits(date.month());
                else if (run == 3)
                    out += QString::fromUtf8(kMonthNames[date.month() - 1]).left(3);
                else
                    out += QString::fromUtf8(kMonthNames[date.month() - 1]);
                break;
            case u'y':
                out += run <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
                break;
            case u'h':
                out += run == 1 ? QString::number(hour) : twoDigits(hour);
                hourToken = true;
                break;
            case u'n':
                out += run == 1 ? QString::number(minute) : twoDigits(minute);
                break;
            case u's':
                out += run == 1 ? QString::number(second) : twoDigits(second);
                break;
            case u'z':
                out += run < 3 ? QString::number(milli)
                               : QString::number(milli).rightJustified(3, u'0');
                break;
            case u'/':
                out += QString(run, separators().date);
                i += run;
                // Skips the reset of afterHour below, as quoted and other literal text does, so
                // the mm in hh:mm still means minutes.
                continue;
            case u':':
                out += QString(run, timeSep);
                i += run;
                continue;
            default:
                out += format.mid(i, run);
                i += run;
                continue;
        }
        // Any token other than an hour clears the flag: in hh:mm dd/mm the second mm is the month.
        afterHour = hourToken;
        i += run;
    }
    return out;
}

}  // namespace orvex::bands
