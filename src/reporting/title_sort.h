#pragma once

#include <QString>
#include <QStringList>

namespace orvex::reporting {

// The statement rewrite of a grid-title click: everything from the last line carrying the
// ordering marker on is replaced by that marker and an ascending ordering on the field (quoted,
// a quote inside doubled). Without the marker, or with it on the first line only, the condition
// marker, the ordering marker and the ordering are appended.
void orderByTitle(QStringList& lines, const QString& fieldName);

}  // namespace orvex::reporting
