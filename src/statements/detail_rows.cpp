#include "statements/detail_rows.h"

namespace orvex::statements {

db::Value rowField(const db::ResultSet& rows, int row, const QString& name) {
    const int c = rows.fieldIndex(name);
    return c < 0 ? db::Value() : rows.row(row).at(size_t(c));
}

double columnTotal(const db::ResultSet& rows, const QString& name) {
    const int c = rows.fieldIndex(name);
    double total = 0;
    if (c < 0) return total;
    for (int r = 0; r < rows.rowCount(); ++r) total += rows.row(r).at(size_t(c)).toDouble();
    return total;
}

}  // namespace orvex::statements
