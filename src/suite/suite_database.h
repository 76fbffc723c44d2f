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

// Builds the running stock balances from the movements of a database made before them (tables,
// fills and the triggers that keep them) in one transaction, or in the caller's; true when it
// did. Nothing to do when they exist. Errors: orvex::Error naming how to get a database that has
// them.
bool addStockBalances(sqlite3* db);

// Drops the running stock balances and their triggers: a bulk load of movements writes faster
// without them and calls addStockBalances at the end.
void dropStockBalances(sqlite3* db);

// Opens a suite database folder (every schema attached, the Oracle dialect installed) with the
// suite routines registered for userName (may be empty); a database made before the stock
// balances gets them (addStockBalances), and before the bank running balance gets it when it can
// (addBankRunningBalance). The caller owns the handle and closes
// it with db::sqlite::closeHandle.
sqlite3* openDatabase(const QString& folder, const QString& userName = {});

}  // namespace orvex::suite
