#include "sqlite_util.h"

#include "error.h"

#include <sqlite3.h>

namespace orvex::db::sqlite {

void Finalize::operator()(sqlite3_stmt* stmt) const noexcept {
    sqlite3_finalize(stmt);
}

void throwError(sqlite3* db) {
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DatabaseError(message, code);
}

void throwError(sqlite3* db, const QString& context) {
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DatabaseError(context + QStringLiteral(": ") + message, code);
}

StatementPtr prepare(sqlite3* db, const QByteArray& sql, int* tail) {
    sqlite3_stmt* raw = nullptr;
    const char* rest = nullptr;
    const int rc =
        sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &raw, &rest);
    StatementPtr stmt(raw);
    if (rc != SQLITE_OK) throwError(db);
    if (tail)
        *tail = rest ? static_cast<int>(rest - sql.constData()) : static_cast<int>(sql.size());
    return stmt;
}

void runToEnd(sqlite3* db, sqlite3_stmt* stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throwError(db);
}

}  // namespace orvex::db::sqlite
