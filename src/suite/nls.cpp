/*
 * Turns text into numbers and into day counts with a time fraction. Both parsers are independent,
 * keep no state between calls apart from constant patterns and the epoch, and answer nullopt for
 * text they cannot read instead of throwing.
 */
#include "suite/nls.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace orvex::suite::detail {

std::optional<double> parseNlsNumber(QStringView text) {
    QString s = text.trimmed().toString();
    if (s.isEmpty()) return std::nullopt;
    const qsizetype dot = s.lastIndexOf(QLatin1Char('.'));
    const qsizetype comma = s.lastIndexOf(QLatin1Char(','));
    // A lone comma is decimal, so "1,5" gives 1.5, while "1.234" without a comma keeps its point
    // and gives 1.234.
    if (comma >= 0 && (dot < 0 || comma > dot)) {
        // ',' is the decimal separator; '.' groups thousands.
        if (s.count(QLatin1Char(',')) > 1) return std::nullopt;
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (comma >= 0) {
        // The point comes last here, so "1,234.5" becomes "1234.5".
        s.remove(QLatin1Char(','));
    }
    bool ok = false;
    const double value = s.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> parseNlsDate(QStringView text) {
    static const QRegularExpression brazilian(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    int day = 0, month = 0, year = 0;
    QRegularExpressionMatch m = brazilian.match(text);
    if (m.hasMatch()) {
        day = m.capturedView(1).toInt();
        month = m.capturedView(2).toInt();
        year = m.capturedView(3).toInt();
    } else {
        m = iso.match(text);
        if (!m.hasMatch()) return std::nullopt;
        year = m.capturedView(1).toInt();
        month = m.capturedView(2).toInt();
        day = m.capturedView(3).toInt();
    }
    const QDate date(year, month, day);
    // The patterns check only digits; this rejects days such as 31/02.
    if (!date.isValid()) return std::nullopt;
    // Groups of an absent time are empty and convert to 0, which means midnight.
    const int hour = m.capturedView(4).toInt();
    const int minute = m.capturedView(5).toInt();
    const int second = m.capturedView(6).toInt();
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    static const QDate epoch(1899, 12, 30);
    // "01/01/1900 06:00" is 2 days after the epoch plus 21600 / 86400, so 2.25.
    return static_cast<double>(epoch.daysTo(date)) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

}  // namespace orvex::suite::detail
