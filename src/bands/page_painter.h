#pragma once

#include "bands/document.h"

#include <QFont>

class QPainter;

namespace orvex::bands {

// Paints one page (0-based) of a document with its top-left corner at the painter's origin;
// `scale` is device pixels per millimetre. Font sizes follow the painter's device resolution, so
// the same call serves PDF, printer, images and the screen. The page background is not painted.
void paintPage(const Document& document, int page, QPainter& painter, double scale);

// The font a page's text of `style` is painted in at `scale` on a device of `dpi` (logical, per
// inch). Point sizes are converted by the device resolution, so the size is corrected to make
// text take the same share of the page at any scale.
QFont pageFont(const FontStyle& style, double scale, int dpi);

}  // namespace orvex::bands
