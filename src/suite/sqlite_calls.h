#pragma once

#include "db/sqlite_util.h"

#include <QByteArray>
#include <QString>

namespace orvex::suite::detail {

// The database layer's statement owner and stepping, under the names the suite code uses.
using Statement = db::sqlite::StatementPtr;
using db::sqlite::runToEnd;

// Prepares one statement; throws orvex::DatabaseError with SQLite's message.
inline Statement prepare(sqlite3* db, const char* sql) {
    return db::sqlite::prepare(db, QByteArray(sql));
}
// Runs every statement of a script; throws orvex::DatabaseError with SQLite's message.
void execScript(sqlite3* db, const QString& sql);
// Binds text (UTF-8, copied).
void bindText(sqlite3_stmt* stmt, int index, const QString& text);

}  // namespace orvex::suite::detail
