// Entry point of the loadable extension (liborvex_oracle.so): a SQLite connection the module does
// not open itself (through ODBC) gets the Oracle built-ins the dialect rewrites to.
#include "dialect.h"

#include <exception>

#include <sqlite3.h>

extern "C" __attribute__((visibility("default"))) int sqlite3_orvexoracle_init(
    sqlite3* db, char** errorMessage, const sqlite3_api_routines*) {
    try {
        orvex::db::dialect::install(db);
        return SQLITE_OK;
    } catch (const std::exception& e) {
        if (errorMessage) *errorMessage = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
}
