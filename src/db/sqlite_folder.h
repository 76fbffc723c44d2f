#pragma once

#include <QString>

struct sqlite3;

namespace orvex::db::sqlite {

// Opens a suite database folder: a fresh in-memory main database with every "*.db" file of the
// folder attached read-write under its base name (orvex.db -> orvex), and the Oracle dialect
// installed. The folder must hold orvex.db. The caller owns the handle (closeHandle) and may hand
// it to Connection::adopt. Errors: orvex::DatabaseError naming the path.
sqlite3* openFolder(const QString& folder);

// Closes a handle from openFolder; null is ignored.
void closeHandle(sqlite3* db);

// Attaches the database file at path under the schema name. Without create the file must exist
// (ATTACH would otherwise create an empty one); with create a missing file is created.
void attachFile(sqlite3* db, const QString& schema, const QString& path, bool create);

}  // namespace orvex::db::sqlite
