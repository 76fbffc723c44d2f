#pragma once

#include <QString>
#include <QStringList>

namespace orvex::frame {

// A re-filterable statement carries two comment lines, each followed by the lines it owns: the
// condition after the first, the ordering after the second. A window rewrites only its own lines
// and leaves the caller's statement alone.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Position of the last line that contains the marker (exact, case-sensitive); 0 when none does.
int markerPosition(const QStringList& lines, const QString& marker);

// A column name as an SQL identifier: in double quotes, each double quote inside it doubled, so
// that no name can end the identifier early. Callers take the name from the result's own columns.
QString quoteIdentifier(const QString& name);

// "ORDER BY " and the quoted name, then " DESC" when descending.
QString orderByLine(const QString& fieldName, bool descending = false);

// Replaces whatever stands between the two markers by the one condition line. When the ordering
// marker does not follow the condition marker nothing is deleted and the pair is inserted at the
// condition marker's position.
void TrocarClausulaWhere(QStringList& lines, const QString& condition);

// Replaces the ordering marker and everything after it by the marker and an ordering on the
// field, ascending unless descending is asked for; the condition above it stays.
void TrocarClausulaOrderBy(QStringList& lines, const QString& fieldName, bool descending = false);

}  // namespace orvex::frame
