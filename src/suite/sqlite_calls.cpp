/*
 * Runs and splits SQL scripts through the SQLite C API, with QString outside and UTF-8 underneath.
 * Splitting only scans text and needs no connection.
 */
#include "suite/sqlite_calls.h"

#include "db/error.h"

#include <sqlite3.h>

namespace orvex::suite::detail {

void execScript(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Text and code are both read before sqlite3_free releases the buffer.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        const int code = sqlite3_extended_errcode(db);
        sqlite3_free(error);
        throw DatabaseError(message, code);
    }
}

QStringList scriptStatements(const QString& script) {
    const QByteArray utf8 = script.toUtf8();
    QStringList statements;
    qsizetype start = 0;
    // An incomplete candidate moves only end, so the next try still begins at start: a trigger
    // grows until its END;.
    for (qsizetype end = utf8.indexOf(';'); end >= 0; end = utf8.indexOf(';', end + 1)) {
        const QByteArray candidate = utf8.mid(start, end + 1 - start);
        if (!sqlite3_complete(candidate.constData())) continue;
        const QString statement = QString::fromUtf8(candidate).trimmed();
        if (statement != QLatin1String(";")) statements << statement;
        start = end + 1;
    }
    const QString rest = QString::fromUtf8(utf8.mid(start)).trimmed();
    if (!rest.isEmpty()) statements << rest;
    return statements;
}

}  // namespace orvex::suite::detail
