/*
 * Converts between local date-times and day counts, and writes such counts as text. split decodes
 * a count for fromDays, dateToText and dateTimeToText, so all three round to the same millisecond;
 * toDays goes the other way. The short date format is one shared setting, read at each call, so a
 * change shows in the next text.
 */
#include "frame/date_time.h"

#include <cmath>
#include <cstdint>

namespace orvex::frame {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

const QDate& epoch() {
    static const QDate d(1899, 12, 30);
    return d;
}

QString& shortDateFormatSetting() {
    static QString f = QStringLiteral("dd/MM/yyyy");
    return f;
}

struct DayAndTime {
    std::int64_t day;
    std::int64_t ms;
};

DayAndTime split(double days) {
    // Truncation goes towards zero and the fraction loses its sign: -1.25 gives day -1 and
    // 21,600,000 ms, which is 06:00.
    const double whole = std::trunc(days);
    auto day = static_cast<std::int64_t>(whole);
    std::int64_t ms = std::llround(std::fabs(days - whole) * static_cast<double>(kMsPerDay));
    if (ms >= kMsPerDay) {
        // Rounding reached the next midnight.
        ms = 0;
        day += days < 0 ? -1 : 1;
    }
    return {day, ms};
}

}  // namespace

double toDays(const QDateTime& localDateTime) {
    const QDateTime local = localDateTime.toLocalTime();
    const double day = static_cast<double>(epoch().daysTo(local.date()));
    const double time = local.time().msecsSinceStartOfDay() / static_cast<double>(kMsPerDay);
    // Before the epoch the time is subtracted: 1899-12-29 06:00 is day -1 and 0.25, giving -1.25,
    // not -0.75.
    return day >= 0 ? day + time : day - time;
}

QDateTime fromDays(double days) {
    const DayAndTime dt = split(days);
    return QDateTime(epoch().addDays(dt.day),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(dt.ms)));
}

double nowDays() {
    return toDays(QDateTime::currentDateTime());
}

QString shortDateFormat() {
    return shortDateFormatSetting();
}
void setShortDateFormat(const QString& qtFormat) {
    shortDateFormatSetting() = qtFormat;
}
QString longTimeFormat() {
    return QStringLiteral("HH:mm:ss");
}

QString dateToText(double days) {
    const DayAndTime dt = split(days);
    return epoch().addDays(dt.day).toString(shortDateFormat());
}

QString dateTimeToText(double days) {
    const DayAndTime dt = split(days);
    QString text = epoch().addDays(dt.day).toString(shortDateFormat());
    // Tested after rounding, so a fraction below half a millisecond also counts as midnight.
    if (dt.ms != 0) {
        text += QLatin1Char(' ') +
                QTime::fromMSecsSinceStartOfDay(static_cast<int>(dt.ms)).toString(longTimeFormat());
    }
    return text;
}

}  // namespace orvex::frame
