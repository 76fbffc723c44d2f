#pragma once

#include <QStringView>

#include <optional>

namespace orvex::suite::detail {

// A number written under the session's national-language settings: ',' is the decimal
// separator when the text has no '.', and '.' otherwise; with both, the last one is the decimal
// separator and the other groups thousands ("1.234,5"). Blanks around it are allowed.
std::optional<double> parseNlsNumber(QStringView text);

// A date written "dd/mm/yyyy", optionally followed by "hh:mm" or "hh:mm:ss", as days since
// 1899-12-30; ISO "yyyy-mm-dd[ hh:mm:ss]" is accepted as well.
std::optional<double> parseNlsDate(QStringView text);

}  // namespace orvex::suite::detail
