#pragma once

#include "db/value.h"

#include <QAbstractTableModel>
#include <QString>

namespace orvex::db {
class Query;
class ResultSet;
}  // namespace orvex::db

namespace orvex::frame {

// The text a grid shows for a field: integers in decimal, other numbers in the general form with
// the workstation's decimal separator, date-times in the short date format (with the time when it
// is not midnight), null as empty text.
QString displayText(const db::Value& value);

// The order a grid sorts values of a column in: nulls first, then numbers and date-times by
// value, then text in the workstation's collation.
bool sortsBefore(const db::Value& a, const db::Value& b);

// The rows of an open query as a read-only table: one column per result column, in result order,
// titled with the field name the database reports. Rows are handed to the view a batch at a time
// as it scrolls (fetchMore), so a long result costs the view nothing until it is seen.
//
// The model only observes the query: whoever reopens or closes it calls reload().
class ResultSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBatchSize = 256;

    explicit ResultSetModel(QObject* parent = nullptr);

    void setQuery(const db::Query* query);
    const db::Query* query() const { return query_; }
    // Rows that are not a query's (already read): observed the same way.
    void setRows(const db::ResultSet* rows);
    // Columns and the first batch of rows of the query as it stands now (none when it is closed).
    void reload();
    // Hands every remaining row to the view.
    void fetchAll();

    // All rows of the result, shown yet or not.
    int resultRowCount() const;
    int fieldCount() const;
    QString fieldName(int column) const;
    int fieldIndex(const QString& name) const;  // ignores case; -1 when absent
    const db::Value& value(int row, int column) const;
    // What a cell shows of a value for a role: its display text, numbers aligned right.
    static QVariant cellData(const db::Value& value, int role);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    bool hasRows() const { return result() != nullptr; }
    // The rows observed: the open query's, or those set; null for none.
    const db::ResultSet* result() const;

    const db::Query* query_ = nullptr;
    const db::ResultSet* rows_ = nullptr;
    int shown_ = 0;    // rows handed to the view
    int columns_ = 0;  // as of the last reload
};

}  // namespace orvex::frame
