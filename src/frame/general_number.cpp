/*
 * Turns numbers into text and back with a decimal comma and no grouping. Doubles are rounded once
 * by snprintf and their digits then laid out by hand; currency stays in integer arithmetic
 * throughout, so it never picks up binary rounding. Parsing goes through QLocale instead.
 */
#include "frame/general_number.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace orvex::frame {

QChar decimalSeparator() {
    return QLatin1Char(',');
}

QString formatGeneral(double value, int precision) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    // Round to the significant digits first; the layout depends on the rounded exponent.
    char buf[64];
    // One digit stands before the point, so precision - 1 decimals give `precision` significant
    // digits: 1234.5 at 15 becomes "1.23450000000000e+03", hence digits "12345" and exponent 3.
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    const QString sci = QString::fromLatin1(buf);
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    const int exponent = sci.mid(ePos + 1).toInt();
    const bool negative = sci.startsWith(QLatin1Char('-'));
    QString digits = sci.left(ePos);
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
    }

    QString text;
    if (exponent >= precision || std::fabs(value) < 0.00001) {
        text = digits.left(1);
        if (digits.size() > 1) {
            text += decimalSeparator() + digits.mid(1);
        }
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // The zeros between comma and digits: 0.05 has exponent -2, so one zero precedes the "5"
        // and the result is "0,05".
        text = QStringLiteral("0") + decimalSeparator() + QString(-exponent - 1, QLatin1Char('0')) +
               digits;
    } else {
        const qsizetype intDigits = exponent + 1;
        // Stripping trailing zeros may have eaten integer digits: 1200 is left as "12" with four
        // integer digits, so two zeros go back.
        if (digits.size() <= intDigits) {
            text = digits + QString(intDigits - digits.size(), QLatin1Char('0'));
        } else {
            text = digits.left(intDigits) + decimalSeparator() + digits.mid(intDigits);
        }
    }
    return negative ? QLatin1Char('-') + text : text;
}

QString formatCurrency(std::int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    // Work on the magnitude as unsigned so the most negative value does not overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                             : static_cast<std::uint64_t>(tenThousandths);
    QString text = QString::number(magnitude / 10000);
    // Padding to four places keeps the leading zeros: 10500 gives remainder 500, "0500", then
    // "05", and so "1,05".
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0'))) {
        fraction.chop(1);
    }
    if (!fraction.isEmpty()) {
        text += decimalSeparator() + fraction;
    }
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<double> parseWorkstationNumber(const QString& text) {
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    // "1.234,5" is refused rather than read as 1234.5.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

}  // namespace orvex::frame
