/*
 * Edits a statement held as lines by finding marker lines and replacing what follows them.
 */
#include "frame/marker_lines.h"

namespace orvex::frame {

int markerPosition(const QStringList& lines, const QString& marker) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).contains(marker, Qt::CaseSensitive)) return static_cast<int>(i);
    }
    return 0;
}

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString orderByLine(const QString& fieldName, bool descending) {
    return QStringLiteral("ORDER BY ") + quoteIdentifier(fieldName) +
           (descending ? QStringLiteral(" DESC") : QString());
}

void TrocarClausulaWhere(QStringList& lines, const QString& condition) {
    const int w = markerPosition(lines, kWhereMarker);
    const int o = markerPosition(lines, kOrderByMarker);
    if (o - w > 0) lines.remove(w, o - w);
    lines.insert(w, kWhereMarker);
    lines.insert(w + 1, condition);
}

void TrocarClausulaOrderBy(QStringList& lines, const QString& fieldName, bool descending) {
    const int o = markerPosition(lines, kOrderByMarker);
    // Needs the ordering marker in the list: markerPosition gives 0 for a missing one, and the
    // removal starts there.
    lines.remove(o, lines.size() - o);
    lines.append(kOrderByMarker);
    lines.append(orderByLine(fieldName, descending));
}

}  // namespace orvex::frame
