/*
 * Wraps the SQLite C API so that statements and connections are closed by their smart pointers and
 * a failed call becomes a DatabaseError with SQLite's own message and code. That message is read
 * from the connection, so throwError() has to come before another call on it replaces the error.
 */
#include "db/sqlite_util.h"

#include "db/error.h"

#include <sqlite3.h>

namespace orvex::db::sqlite {

void Finalize::operator()(sqlite3_stmt* stmt) const noexcept {
    sqlite3_finalize(stmt);
}

void Database::Close::operator()(sqlite3* db) const noexcept {
    // A statement someone still holds keeps the connection alive until it is finalised, rather
    // than making the close fail and the handle leak.
    sqlite3_close_v2(db);
}

void throwError(sqlite3* db) {
    throwError(db, QString());
}

void throwError(sqlite3* db, const QString& context) {
    // A null connection means SQLite had no memory even for the handle.
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DatabaseError(context, message, code);
}

StatementPtr prepare(sqlite3* db, const QByteArray& sql, int* tail) {
    sqlite3_stmt* raw = nullptr;
    const char* rest = nullptr;
    const int rc =
        sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &raw, &rest);
    StatementPtr stmt(raw);
    if (rc != SQLITE_OK) throwError(db);
    // For "SELECT 1; SELECT 2" the offset is 9, just past the semicolon.
    if (tail)
        *tail = rest ? static_cast<int>(rest - sql.constData()) : static_cast<int>(sql.size());
    return stmt;
}

void bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
}

void runToEnd(sqlite3* db, sqlite3_stmt* stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throwError(db);
}

}  // namespace orvex::db::sqlite
