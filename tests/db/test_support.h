#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct sqlite3;

namespace orvex::db::test {

// A fresh in-memory database with the dialect installed, closed when it goes.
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

// Creates the database file path with the given statements run in it.
void createDatabaseFile(const QString& path, const QStringList& statements);

// Registers a function that always returns the integer value (a stand-in for a suite routine).
void registerConstant(sqlite3* db, const char* name, int arguments, long long value);

}  // namespace orvex::db::test
