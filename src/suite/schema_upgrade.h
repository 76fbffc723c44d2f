#pragma once

struct sqlite3;

namespace orvex::suite {

// Adds the running balance of orvex_fin.saldo_conta to a database made before it (the column,
// filled from the daily totals, and the triggers that keep it) in one transaction, or in the
// caller's; true when it did. Nothing to do when it exists or the schema is not attached.
// Errors: orvex::DatabaseError, with nothing changed. Without it the bank balance routine sums
// the daily totals instead: same figures, slower.
bool addBankRunningBalance(sqlite3* db);

}  // namespace orvex::suite
