/*
 * Swaps the ordering that ends a statement's lines, in place, for one on another field.
 */
#include "reporting/title_sort.h"

#include "frame/marker_lines.h"

namespace orvex::reporting {

void orderByTitle(QStringList& lines, const QString& fieldName) {
    const int m = frame::markerPosition(lines, frame::kOrderByMarker);
    // Cutting here keeps repeated calls from piling up orderings.
    if (m != 0)
        lines.remove(m, lines.size() - m);
    else
        lines.append(frame::kWhereMarker);
    lines.append(frame::kOrderByMarker);
    lines.append(frame::orderByLine(fieldName));
}

}  // namespace orvex::reporting
