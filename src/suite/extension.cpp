// Entry point of the loadable extension (liborvex_suite.so): a connection that names it in its
// parameters gets the suite routines without linking suite code.
#include "suite/routines.h"

#include <exception>

#include <sqlite3.h>

extern "C" __attribute__((visibility("default"))) int sqlite3_orvexsuite_init(
    sqlite3* db, char** errorMessage, const sqlite3_api_routines*) {
    try {
        orvex::suite::registerRoutines(db);
        return SQLITE_OK;
    } catch (const std::exception& e) {
        if (errorMessage) *errorMessage = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
}
