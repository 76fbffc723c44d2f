#pragma once

#include <QString>

#include <functional>

struct sqlite3;

namespace orvex::suite {

// Whether schema.table exists, and whether it has the column; false when the schema is not
// attached. What an upgrade's missing() asks.
bool hasTable(sqlite3* db, const char* schema, const char* table);
bool hasColumn(sqlite3* db, const char* schema, const char* table, const char* column);

// Replaces the views and triggers of the schema whose names begin with one of names ("a|b") by
// their definitions in script, in the script's order; nothing else of the script runs. Errors:
// orvex::DatabaseError.
void recreateFromScript(sqlite3* db, const QString& schema, const QString& names,
                        const QString& script);

// Runs apply() when missing() says a database made before a schema change lacks what it adds,
// in one transaction, or in the caller's when one is open; missing() is asked again under the
// write lock, since another connection may be doing the same. True when apply() ran. Errors of
// either propagate, with the transaction rolled back.
bool upgradeOnce(sqlite3* db, const std::function<bool()>& missing,
                 const std::function<void()>& apply);

// Adds the running balance of orvex_fin.saldo_conta to a database made before it (the column,
// filled from the daily totals, and the triggers that keep it) in one transaction, or in the
// caller's; true when it did. Nothing to do when it exists or the schema is not attached.
// Errors: orvex::DatabaseError, with nothing changed. Without it the bank balance routine sums
// the daily totals instead: same figures, slower.
bool addBankRunningBalance(sqlite3* db);

}  // namespace orvex::suite
