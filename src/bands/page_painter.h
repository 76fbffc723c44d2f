#pragma once

#include "bands/document.h"

class QPainter;

namespace orvex::bands {

// Paints one page (0-based) of a document with its top-left corner at the painter's origin;
// `scale` is device pixels per millimetre. Font sizes follow the painter's device resolution, so
// the same call serves PDF, printer, images and the screen. The page background is not painted.
void paintPage(const Document& document, int page, QPainter& painter, double scale);

}  // namespace orvex::bands
