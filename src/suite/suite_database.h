#pragma once

#include "accounts.h"
#include "routines.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace orvex::suite {

// The schemas of a suite database, each a file <schema>.db in the database folder.
const QStringList& schemaNames();

// The DDL of one schema (tables, indexes, triggers, fixed rows), written against the attached
// schema name; "session" gives the connection's own temp tables.
QString schemaScript(const QString& schema);

// Creates the folder (if needed) and the seven schema files with their DDL. Refuses a folder
// that already holds any of them. Errors: orvex::Error / orvex::DatabaseError.
void createDatabase(const QString& folder);

// Opens a suite database folder (every schema attached, the Oracle dialect installed) with the
// suite routines registered for userName (may be empty). The caller owns the handle and closes
// it with db::sqlite::closeHandle.
sqlite3* openDatabase(const QString& folder, const QString& userName = {});

}  // namespace orvex::suite
