/*
 * Presents a query's rows, or rows already read, as a table model, with the text and sort order of
 * its values. setQuery and setRows choose the source and reload() takes its column count and first
 * batch; fetchMore and fetchAll then raise shown_, the number of rows the view knows of. Cell
 * reads go back to the source through result() each time, so the source must outlive its use here.
 */
#include "frame/result_set_model.h"

#include "db/query.h"
#include "frame/date_time.h"
#include "frame/general_number.h"

#include <algorithm>

namespace orvex::frame {

QString displayText(const db::Value& value) {
    switch (value.type()) {
        case db::Value::Type::Null:
            return {};
        case db::Value::Type::Integer:
            return QString::number(value.toInt());
        case db::Value::Type::Double:
            return formatGeneral(value.toDouble());
        case db::Value::Type::DateTime:
            return dateTimeToText(value.toDateTime());
        case db::Value::Type::Text:
            return value.toString();
        case db::Value::Type::Blob:
            return QStringLiteral("(BLOB)");
    }
    return {};
}

// Ranks come first, so null sorts before -5 and any number before any text; within rank 1, Integer
// 2 and Double 2.5 compare as doubles. Two nulls give false both ways, which makes them
// equivalent, as a sort requires.
bool sortsBefore(const db::Value& a, const db::Value& b) {
    using T = db::Value::Type;
    auto rank = [](const db::Value& v) {
        switch (v.type()) {
            case T::Null:
                return 0;
            case T::Integer:
            case T::Double:
            case T::DateTime:
                return 1;
            default:
                return 2;
        }
    };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (rank(a) == 1) return a.toDouble() < b.toDouble();
    if (rank(a) == 2) return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    return false;
}

ResultSetModel::ResultSetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Setting one source clears the other, so result() never has to choose between two; a null pointer
// leaves the model empty.
void ResultSetModel::setQuery(const db::Query* query) {
    query_ = query;
    rows_ = nullptr;
    reload();
}

void ResultSetModel::setRows(const db::ResultSet* rows) {
    query_ = nullptr;
    rows_ = rows;
    reload();
}

const db::ResultSet* ResultSetModel::result() const {
    // Asked afresh on each call: once the query is closed, reads find no rows even before reload()
    // runs.
    if (query_) return query_->isOpen() ? &query_->rows() : nullptr;
    return rows_;
}

void ResultSetModel::reload() {
    beginResetModel();
    columns_ = hasRows() ? result()->fieldCount() : 0;
    shown_ = std::min(kBatchSize, resultRowCount());
    endResetModel();
}

void ResultSetModel::fetchAll() {
    const int total = resultRowCount();
    if (shown_ >= total) return;
    // The last row is inclusive: with 256 shown of 600, rows 256 to 599 are announced. shown_ must
    // change between the begin and end calls, because rowCount() reports it.
    beginInsertRows(QModelIndex(), shown_, total - 1);
    shown_ = total;
    endInsertRows();
}

int ResultSetModel::resultRowCount() const {
    return hasRows() ? result()->rowCount() : 0;
}

int ResultSetModel::fieldCount() const {
    return columns_;
}

QString ResultSetModel::fieldName(int column) const {
    if (!hasRows() || column < 0 || column >= columns_) return {};
    return result()->fieldNames().at(column);
}

int ResultSetModel::fieldIndex(const QString& name) const {
    return hasRows() ? result()->fieldIndex(name) : -1;
}

// Bounded by the whole result rather than shown_, so rows the view has not fetched can be read
// too. The static null gives the returned reference something lasting to refer to.
const db::Value& ResultSetModel::value(int row, int column) const {
    static const db::Value null;
    if (!hasRows() || row < 0 || row >= resultRowCount() || column < 0 || column >= columns_) {
        return null;
    }
    return result()->row(row).at(static_cast<size_t>(column));
}

int ResultSetModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : shown_;
}

int ResultSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ResultSetModel::cellData(const db::Value& value, int role) {
    switch (role) {
        case Qt::DisplayRole:
            return displayText(value);
        case Qt::TextAlignmentRole:
            if (value.type() == db::Value::Type::Integer ||
                value.type() == db::Value::Type::Double) {
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            }
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant ResultSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_) return {};
    return cellData(value(index.row(), index.column()), role);
}

QVariant ResultSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return fieldName(section);
    return {};
}

bool ResultSetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && shown_ < resultRowCount();
}

void ResultSetModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid()) return;
    // For 600 rows, shown_ goes from 256 to 512 and then 600, where canFetchMore turns false.
    const int next = std::min(shown_ + kBatchSize, resultRowCount());
    if (next <= shown_) return;
    beginInsertRows(QModelIndex(), shown_, next - 1);
    shown_ = next;
    endInsertRows();
}

}  // namespace orvex::frame
