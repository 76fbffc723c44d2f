#pragma once

#include "db/sqlite_util.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvex::suite::detail {

// The database layer's statement owner, binding and stepping, under the names the suite code
// uses.
using Statement = db::sqlite::StatementPtr;
using db::sqlite::bindText;
using db::sqlite::runToEnd;

// Prepares one statement; throws orvex::DatabaseError with SQLite's message.
inline Statement prepare(sqlite3* db, const char* sql) {
    return db::sqlite::prepare(db, QByteArray(sql));
}
// Runs every statement of a script; throws orvex::DatabaseError with SQLite's message.
void execScript(sqlite3* db, const QString& sql);
// The statements of a script, each with its closing semicolon, cut where SQLite itself sees a
// statement end: a semicolon inside a literal, a comment or a trigger's body (a CASE ... END;
// included) cuts nothing. Text after the last semicolon counts as one more statement.
QStringList scriptStatements(const QString& script);

}  // namespace orvex::suite::detail
