/* A loadable extension standing in for the suite's: ora_logon checks a fixed test password and
   remembers the user, ora_user returns it. */
#include <sqlite3ext.h>
/* Declares the API pointer that the sqlite3_ calls below go through. */
SQLITE_EXTENSION_INIT1

#include <stdlib.h>
#include <string.h>

typedef struct {
    char user[64];
} Session;

static void logon(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Session* session = (Session*)sqlite3_user_data(ctx);
    const char* user = (const char*)sqlite3_value_text(argv[0]);
    const char* password = (const char*)sqlite3_value_text(argv[1]);
    (void)argc;
    /* An SQL NULL argument arrives as a null pointer, so both are tested before strcmp reads the
       password. */
    if (!user || !password || strcmp(password, "test-password") != 0) {
        sqlite3_result_error(ctx, "ORA-01017: invalid username/password; logon denied", -1);
        return;
    }
    /* Copies at most 63 bytes; the last byte keeps the zero set at creation, so the name stays
       terminated. */
    strncpy(session->user, user, sizeof session->user - 1);
    sqlite3_result_int(ctx, 1);
}

static void currentUser(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Session* session = (Session*)sqlite3_user_data(ctx);
    (void)argc;
    (void)argv;
    /* SQLite takes its own copy, since a later logon overwrites this buffer. */
    sqlite3_result_text(ctx, session->user, -1, SQLITE_TRANSIENT);
}

__attribute__((visibility("default"))) int sqlite3_orvexdbtestext_init(
    sqlite3* db, char** error, const sqlite3_api_routines* api) {
    /* Must run before any other sqlite3_ call, as it sets the API pointer. */
    SQLITE_EXTENSION_INIT2(api);
    (void)error;
    Session* session = (Session*)sqlite3_malloc(sizeof(Session));
    if (!session) return SQLITE_NOMEM;
    memset(session, 0, sizeof *session);
    /* This registration owns the session: SQLite calls sqlite3_free when the function goes, and
       also when registering fails. */
    int rc = sqlite3_create_function_v2(db, "ora_logon", 2, SQLITE_UTF8, session, logon, NULL, NULL,
                                        sqlite3_free);
    if (rc == SQLITE_OK) {
        /* Shares the session but passes no destructor, or it would be freed twice. */
        rc = sqlite3_create_function_v2(db, "ora_user", 0, SQLITE_UTF8, session, currentUser, NULL,
                                        NULL, NULL);
    }
    return rc;
}
