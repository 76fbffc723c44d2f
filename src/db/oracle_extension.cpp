// Entry point of the loadable extension (liborvex_oracle.so): a SQLite connection the module does
// not open itself (through ODBC) gets the Oracle built-ins the dialect rewrites to, and the value
// tag the ODBC backend reads rows with.
#include "db/dialect.h"
#include "db/odbc_value_tags.h"

#include <exception>

#include <sqlite3.h>

extern "C" __attribute__((visibility("default"))) int sqlite3_orvexoracle_init(
    sqlite3* db, char** errorMessage, const sqlite3_api_routines*) {
    try {
        orvex::db::dialect::install(db);
        orvex::db::odbc::registerValueTag(db);
        return SQLITE_OK;
    } catch (const std::exception& e) {
        // SQLite unloads an extension that fails: nothing of it may stay registered.
        orvex::db::odbc::unregisterValueTag(db);
        orvex::db::dialect::uninstall(db);
        if (errorMessage) *errorMessage = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
}
