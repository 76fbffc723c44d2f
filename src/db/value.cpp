/*
 * Converts a stored value to the type a caller asks for, and calendar dates to and from a day
 * count. Null reads as zero or empty, text is parsed strictly, and a blob refuses to be a number
 * or a date. A date is a double holding whole days from 30 December 1899 with the time of day as
 * its fraction.
 */
#include "db/value.h"

#include "db/error.h"
#include "db/oracle_format.h"

#include <QRegularExpression>

#include <cmath>

namespace orvex::db {

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// Day 0, which makes 1 January 1900 day 2.
const QDate kEpoch(1899, 12, 30);

// Blank text counts as 0. The decimal mark is a point: '1.5', '.5' and '-2e3' pass, '1,5' throws.
double textToNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(trimmed).hasMatch()) {
        throw Error(QStringLiteral("'%1' não é um número válido").arg(text));
    }
    return trimmed.toDouble();
}

// Tries day/month/year, then ISO, then a plain day count: '02/01/1900' and '1900-01-02' both give
// 3, and '3.5' gives 3.5.
double textToDays(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    static const QRegularExpression brazilian(QStringLiteral(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?)?$"));
    QDate date;
    QTime time(0, 0);
    if (const auto m = brazilian.match(trimmed); m.hasMatch()) {
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (m.hasCaptured(4)) {
            time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        }
    } else if (const auto m = iso.match(trimmed); m.hasMatch()) {
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (m.hasCaptured(4)) {
            // Padding on the right makes the fraction milliseconds: '.5' becomes 500, a missing
            // one 000.
            time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                         m.captured(7).leftJustified(3, QLatin1Char('0')).toInt());
        }
    } else {
        return textToNumber(trimmed);
    }
    // The patterns look at digits only, so 31/02/2024 matches and is refused here.
    if (!date.isValid() || !time.isValid()) {
        throw Error(QStringLiteral("'%1' não é uma data válida").arg(text));
    }
    return daysFromDateTime(QDateTime(date, time));
}

// The nearest integer, or an error where there is none (NaN, or beyond 64 bits).
std::int64_t roundedInteger(double value) {
    const double rounded = std::round(value);
    // Negated so that NaN, which fails every comparison, is refused too. The upper bound is
    // excluded because it is 2^63, one past the largest 64-bit integer.
    if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18)) {
        throw Error(QStringLiteral("%1 não cabe em um número inteiro").arg(value));
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

QDateTime dateTimeFromDays(double days) {
    // Past any calendar date (year 9999 is day 2958465) the day count would not fit an integer.
    if (!(std::fabs(days) < 1.0e9)) return {};
    // The fraction counts forward from midnight even before day 0: -1.25 is 29 December 1899 at
    // 06:00, not 18:00 on the 28th.
    const double whole = std::trunc(days);
    qint64 msecs = std::llround(std::fabs(days - whole) * kMsecsPerDay);
    QDate date = kEpoch.addDays(static_cast<qint64>(whole));
    if (msecs >= kMsecsPerDay) {
        // Rounding to the millisecond reached midnight of the next day.
        msecs -= kMsecsPerDay;
        // Whole days grow away from zero, so a fraction rounded up to a full day moves -1 to -2.
        date = date.addDays(days < 0 ? -1 : 1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

double daysFromDate(const QDate& date) {
    return static_cast<double>(kEpoch.daysTo(date));
}

double daysFromDateTime(const QDateTime& dateTime) {
    const double day = daysFromDate(dateTime.date());
    const double time = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / kMsecsPerDay;
    // Mirrors dateTimeFromDays(): on a negative day the time is subtracted, so 29 December 1899 at
    // 06:00 gives -1.25.
    return day < 0 ? day - time : day + time;
}

std::int64_t Value::toInt() const {
    switch (type()) {
        case Type::Null:
            return 0;
        case Type::Integer:
            return std::get<std::int64_t>(data_);
        case Type::Double:
            // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
            return roundedInteger(std::get<double>(data_));
        case Type::Text:
            return roundedInteger(textToNumber(std::get<QString>(data_)));
        case Type::DateTime:
            // The time is cut off first, as rounding 45000.75 would give the next day.
            return roundedInteger(std::trunc(std::get<DateTime>(data_).days));
        case Type::Blob:
            break;
    }
    throw Error(QStringLiteral("Um valor binário não pode ser lido como número"));
}

double Value::toDouble() const {
    switch (type()) {
        case Type::Null:
            return 0;
        case Type::Integer:
            return static_cast<double>(std::get<std::int64_t>(data_));
        case Type::Double:
            return std::get<double>(data_);
        case Type::Text:
            return textToNumber(std::get<QString>(data_));
        case Type::DateTime:
            return std::get<DateTime>(data_).days;
        case Type::Blob:
            break;
    }
    throw Error(QStringLiteral("Um valor binário não pode ser lido como número"));
}

double Value::toDateTime() const {
    switch (type()) {
        case Type::Text:
            return textToDays(std::get<QString>(data_));
        case Type::Blob:
            throw Error(QStringLiteral("Um valor binário não pode ser lido como data"));
        default:
            // Numbers are taken as day counts, and null gives day 0.
            return toDouble();
    }
}

QString Value::toString() const {
    switch (type()) {
        case Type::Null:
            return {};
        case Type::Integer:
            return QString::number(std::get<std::int64_t>(data_));
        case Type::Double:
            return oracle::shortestDecimal(std::get<double>(data_));
        case Type::Text:
            return std::get<QString>(data_);
        case Type::DateTime: {
            // A day count beyond the range of dateTimeFromDays() gives an invalid date and so an
            // empty text.
            const QDateTime dt = dateTimeFromDays(std::get<DateTime>(data_).days);
            return dt.toString(dt.time().msec() ? Qt::ISODateWithMs : Qt::ISODate);
        }
        case Type::Blob:
            return QString::fromUtf8(std::get<QByteArray>(data_));
    }
    return {};
}

QByteArray Value::toBlob() const {
    switch (type()) {
        case Type::Null:
            return {};
        case Type::Blob:
            return std::get<QByteArray>(data_);
        default:
            // Other types give the UTF-8 bytes of their text, so the integer 12 becomes the two
            // characters "12".
            return toString().toUtf8();
    }
}

}  // namespace orvex::db
