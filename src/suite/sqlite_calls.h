#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace orvex::suite::detail {

struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const noexcept;
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Prepares one statement; throws orvex::DatabaseError with SQLite's message.
Statement prepare(sqlite3* db, const char* sql);
// Runs every statement of a script; throws orvex::DatabaseError with SQLite's message.
void execScript(sqlite3* db, const QString& sql);
// Binds text (UTF-8, copied).
void bindText(sqlite3_stmt* stmt, int index, const QString& text);
// Steps a statement to its end; throws on error.
void runToEnd(sqlite3* db, sqlite3_stmt* stmt);

}  // namespace orvex::suite::detail
