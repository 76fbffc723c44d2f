#pragma once

#include <QByteArray>

namespace orvex::suite::demo {

// A small logo for a company's report headers: mountains in the company's colour (0xRRGGBB)
// over a band, as the bytes of a BMP file. Drawn pixel by pixel, so that it needs no fonts and
// no GUI application.
QByteArray companyLogo(unsigned color, int variant);

}  // namespace orvex::suite::demo
