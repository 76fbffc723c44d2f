/*
 * Gives the database tests their fixtures: in-memory databases, database files built from
 * statements, constant SQL functions and one-value queries. SQL failures in the set-up are
 * reported as test failures with SQLite's own message.
 */
#include "test_support.h"

#include "db/dialect.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace orvex::db::test {

MemoryDb::MemoryDb() {
    sqlite3_open(":memory:", &db_);
}

MemoryDb::~MemoryDb() {
    // The v2 close also accepts a connection with unfinalized statements and frees it once the
    // last one goes.
    sqlite3_close_v2(db_);
}

void MemoryDb::exec(const char* sql) const {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << message;
        sqlite3_free(message);
    }
}

Value scalar(const QString& sql, const std::vector<std::pair<QString, Value>>& params) {
    Query q;
    q.sql() << sql;
    for (const auto& [name, value] : params) q.setParam(name, value);
    q.open();
    return q.field(0);
}

void createDatabaseFile(const QString& path, const QStringList& statements) {
    sqlite3* db = nullptr;
    // A fatal assertion returns from this function only; the calling test runs on.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    for (const QString& statement : statements) {
        char* message = nullptr;
        if (sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, &message) !=
            SQLITE_OK) {
            ADD_FAILURE() << statement.toStdString() << ": " << message;
            sqlite3_free(message);
        }
    }
    sqlite3_close(db);
}

void registerConstant(sqlite3* db, const char* name, int arguments, long long value) {
    // SQLite owns the heap copy and deletes it through the last lambda when the function is
    // dropped or cannot be registered.
    auto* stored = new long long(value);
    sqlite3_create_function_v2(
        db, name, arguments, SQLITE_UTF8, stored,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            sqlite3_result_int64(ctx, *static_cast<long long*>(sqlite3_user_data(ctx)));
        },
        nullptr, nullptr, [](void* p) { delete static_cast<long long*>(p); });
}

void completeSchemaFiles(const QString& folder) {
    for (const QString& schema : dialect::schemas()) {
        const QString path = QDir(folder).filePath(schema.toLower() + QStringLiteral(".db"));
        // Files a test made beforehand keep their contents, so it creates its own first. Writing
        // user_version makes SQLite put a real database header on disk.
        if (!QFileInfo::exists(path))
            createDatabaseFile(path, {QStringLiteral("PRAGMA user_version = 1")});
    }
}

}  // namespace orvex::db::test
