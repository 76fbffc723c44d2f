#pragma once

struct sqlite3;

namespace orvex::suite {

// Brings a suite database made by an earlier version up to the current schema, in one
// transaction, on a connection with every schema attached (openDatabase): the running balance
// of orvex_fin.saldo_conta (its column filled from the daily totals, and the triggers that keep
// it). Does nothing on a current database. Returns whether it changed anything. Errors:
// orvex::DatabaseError, with nothing changed.
bool upgradeDatabase(sqlite3* db);

}  // namespace orvex::suite
