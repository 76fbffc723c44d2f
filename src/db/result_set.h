#pragma once

#include "db/value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvex::db {

// Rows materialised by Query::open(), read with a cursor. Field names are those the database
// reports (Oracle's rule: unquoted names in upper case, quoted ones as written); lookup by name
// ignores case.
class ResultSet {
public:
    ResultSet() = default;
    ResultSet(QStringList fieldNames, std::vector<std::vector<Value>> rows);

    int fieldCount() const { return static_cast<int>(fieldNames_.size()); }
    const QStringList& fieldNames() const { return fieldNames_; }
    int fieldIndex(const QString& name) const;  // -1 when absent
    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }

    // Cursor. eof() is true past the last row and on an empty set; bof() before the first.
    void first();
    void last();
    bool next();  // false when it moved past the last row
    bool prior();
    void moveTo(int row);
    int recNo() const { return row_; }  // 0-based current row
    bool eof() const { return row_ >= rowCount(); }
    bool bof() const { return row_ < 0 || rows_.empty(); }

    // Current row; an unknown field name throws orvex::Error. Past the last row the last row is
    // still current, before the first the first one; an empty set reads as nulls.
    const Value& field(const QString& name) const;
    const Value& field(int index) const;
    const std::vector<Value>& row(int index) const { return rows_.at(static_cast<size_t>(index)); }

private:
    QStringList fieldNames_;
    QHash<QString, int> index_;  // upper-case name -> first column of that name
    std::vector<std::vector<Value>> rows_;
    int row_ = 0;
};

}  // namespace orvex::db
