#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

namespace orvex::frame {

// The workstation's number separators: the module runs with pt-BR settings.
QChar decimalSeparator();

// The runtime's general number form: at most `precision` significant digits, no trailing zeros,
// the decimal separator above, no grouping; scientific form ("1,5E20", "1E-6") when the integer
// part needs more than `precision` digits or the magnitude is below 0.00001.
QString formatGeneral(double value, int precision = 15);

// A fixed-point currency value (ten-thousandths) in general form: "1234,5", "-0,0001".
QString formatCurrency(std::int64_t tenThousandths);

// Reads a number written with the workstation's decimal separator (no grouping, blanks around
// allowed, exponent allowed); nothing when the text is not such a number.
std::optional<double> parseWorkstationNumber(const QString& text);

}  // namespace orvex::frame
