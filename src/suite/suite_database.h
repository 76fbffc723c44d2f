#pragma once

#include "suite/accounts.h"
#include "suite/routines.h"

#include "db/sqlite_util.h"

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

// Adds the settlement totals of the receivable and payable titles to a database made before
// them (the columns, filled from the settlements, and the triggers that keep them) in one
// transaction, or in the caller's; true when it did. Nothing to do when they exist or the schema
// is not attached. Errors: orvex::DatabaseError, with nothing changed. Without them the open
// value routines add up the settlements instead: same figures, slower.
bool addOpenValueTotals(sqlite3* db);

// Drops the settlement totals and their triggers: a bulk load of titles and settlements writes
// faster without them and calls addOpenValueTotals at the end.
void dropOpenValueTotals(sqlite3* db);

// Opens a suite database folder (every schema attached, the Oracle dialect installed) with the
// suite routines registered for userName (may be empty); a database made before the stock
// balances gets them (addStockBalances), and before the bank running balance or the titles'
// settlement totals gets them when it can (addBankRunningBalance, addOpenValueTotals). The
// handle is closed with its owner, on every path.
db::sqlite::Database openDatabase(const QString& folder, const QString& userName = {});

}  // namespace orvex::suite
