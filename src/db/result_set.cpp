/*
 * Indexes column names without regard to case and moves a cursor over rows held in memory. The
 * cursor stays between -1 and the row count, and field reads clamp it to an existing row.
 */
#include "db/result_set.h"

#include "db/error.h"

namespace orvex::db {

ResultSet::ResultSet(QStringList fieldNames, std::vector<std::vector<Value>> rows)
    : fieldNames_(std::move(fieldNames)), rows_(std::move(rows)) {
    for (int i = 0; i < fieldNames_.size(); ++i) {
        const QString key = fieldNames_[i].toUpper();
        // With columns ID, NAME and id, the key ID keeps index 0, so the third column is reachable
        // only by index.
        if (!index_.contains(key)) index_.insert(key, i);
    }
}

int ResultSet::fieldIndex(const QString& name) const {
    return index_.value(name.toUpper(), -1);
}

void ResultSet::first() {
    row_ = 0;
}

void ResultSet::last() {
    row_ = rows_.empty() ? 0 : rowCount() - 1;
}

bool ResultSet::next() {
    if (row_ < rowCount()) ++row_;
    return !eof();
}

bool ResultSet::prior() {
    if (row_ < 0) return false;
    --row_;
    return row_ >= 0;
}

void ResultSet::moveTo(int row) {
    row_ = std::clamp(row, -1, rowCount());
}

const Value& ResultSet::field(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0) throw Error(QStringLiteral("Campo '%1' não encontrado").arg(name));
    return field(index);
}

const Value& ResultSet::field(int index) const {
    if (index < 0 || index >= fieldCount()) {
        throw Error(QStringLiteral("Campo de índice %1 não encontrado").arg(index));
    }
    static const Value null;
    if (rows_.empty()) return null;
    // With three rows, a cursor at 3 reads row 2 and a cursor at -1 reads row 0.
    const int row = std::clamp(row_, 0, rowCount() - 1);
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(index)];
}

}  // namespace orvex::db
