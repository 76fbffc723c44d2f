#pragma once

#include "db/connection.h"
#include "db/query.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct sqlite3;

namespace orvex::db::test {

// A fresh in-memory database, closed when it goes.
class MemoryDb {
public:
    MemoryDb();
    ~MemoryDb();
    MemoryDb(const MemoryDb&) = delete;
    MemoryDb& operator=(const MemoryDb&) = delete;
    sqlite3* handle() const { return db_; }
    void exec(const char* sql) const;  // fails the test on error

private:
    sqlite3* db_ = nullptr;
};

// Opens a one-line statement through Query on "Data_Base" and returns the first field of the
// first row.
Value scalar(const QString& sql, const std::vector<std::pair<QString, Value>>& params = {});

// An in-memory database adopted by the connection "Data_Base", for running statements through
// Query.
struct AdoptedDb {
    AdoptedDb() { connection.adopt(db.handle()); }
    // Opens a one-line statement with optional parameters and returns the first field of the
    // first row.
    Value scalar(const QString& sql, const std::vector<std::pair<QString, Value>>& params = {}) {
        return test::scalar(sql, params);
    }

    MemoryDb db;
    Connection connection{QStringLiteral("Data_Base")};
};

// Creates the database file path with the given statements run in it.
void createDatabaseFile(const QString& path, const QStringList& statements);

// Creates an empty database file for each schema of the dialect still missing from the folder.
void completeSchemaFiles(const QString& folder);

// Registers a function that always returns the integer value (a stand-in for a suite routine).
void registerConstant(sqlite3* db, const char* name, int arguments, long long value);

}  // namespace orvex::db::test
