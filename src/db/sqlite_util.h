#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace orvex::db::sqlite {

struct Finalize {
    void operator()(sqlite3_stmt* stmt) const noexcept;
};
// Move-only owner of a prepared statement; finalised on every path.
using StatementPtr = std::unique_ptr<sqlite3_stmt, Finalize>;

// Throws orvex::DatabaseError with the connection's current message and code.
[[noreturn]] void throwError(sqlite3* db);
// The same, with a message of our own in front of SQLite's ("<context>: <sqlite message>").
[[noreturn]] void throwError(sqlite3* db, const QString& context);

// Prepares the first statement of sql; throws on error. Null when sql holds no statement. With
// tail, receives the offset of the text after the statement.
StatementPtr prepare(sqlite3* db, const QByteArray& sql, int* tail = nullptr);

// Runs a statement to its end, discarding rows; throws on error.
void runToEnd(sqlite3* db, sqlite3_stmt* stmt);

}  // namespace orvex::db::sqlite
