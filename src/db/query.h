#pragma once

#include "db/result_set.h"
#include "db/value.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace orvex::db {

class CompiledText;
class Connection;

// A statement in Oracle SQL, kept as lines and sent as each line followed by CR LF. Parameters are
// bound by name ignoring case; a name that occurs several times has one value. The connection is
// resolved by database name when the query opens or executes, logging in by itself if needed.
class Query {
public:
    explicit Query(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }
    void setSql(const QStringList& lines) { sql_ = lines; }
    QString text() const;  // each line followed by CR LF

    // Every :name of the text must have a value when the query runs, else orvex::Error.
    void setParam(const QString& name, const Value& value);
    Value param(const QString& name) const;
    void clearParams() { params_.clear(); }

    // Runs the statement and materialises its rows; the cursor is on the first row. Does nothing
    // when the query is already open: close it first to run it again.
    void open();
    void exec();   // runs a statement or block without rows
    void close();  // keeps text and parameters
    bool isOpen() const { return open_; }

    ResultSet& rows() { return rows_; }
    const ResultSet& rows() const { return rows_; }
    // Cursor shortcuts on rows().
    bool eof() const { return rows_.eof(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    void first() { rows_.first(); }
    bool next() { return rows_.next(); }
    const Value& field(const QString& name) const { return rows_.field(name); }
    const Value& field(int index) const { return rows_.field(index); }

    const QString& databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& name);

private:
    Connection& resolveConnection();
    const CompiledText& compiled(Connection& connection);

    QString databaseName_;
    QStringList sql_;
    std::map<QString, Value> params_;  // key: upper-case name
    ResultSet rows_;
    bool open_ = false;
    Connection* connection_ = nullptr;  // while open
    // The text as last compiled and its compiled form, reused until the text changes.
    QString compiledFrom_;
    std::shared_ptr<const CompiledText> compiled_;
};

}  // namespace orvex::db
