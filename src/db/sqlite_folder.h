#pragma once

#include "db/sqlite_util.h"

#include <QString>

struct sqlite3;

namespace orvex::db::sqlite {

// How long a statement waits for another session's lock before it fails.
constexpr int kBusyTimeoutMs = 10000;

// Opens a suite database folder: a fresh in-memory main database with the file of each schema of
// the dialect attached under its name (orvex.db -> orvex), read-write where the files may be
// written and read-only elsewhere; other files of the folder are left alone. The journal mode of
// the files is not changed. The owner may lend the handle to Connection::adopt, which installs
// the dialect's functions. Errors: orvex::DatabaseError naming the path or the missing file.
Database openFolder(const QString& folder);

// Attaches the database file at path under the schema name. Without create the file must exist
// (ATTACH would otherwise create an empty one); with create a missing file is created.
void attachFile(sqlite3* db, const QString& schema, const QString& path, bool create);

}  // namespace orvex::db::sqlite
