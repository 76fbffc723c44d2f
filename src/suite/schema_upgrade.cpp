/*
 * Brings an SQLite database made before a schema change up to date in place. The bank balance
 * upgrade hands upgradeOnce a test, built from the two catalogue lookups, and a step that adds a
 * column, rebuilds the view and triggers from the schema script, then fills in the values. Nothing
 * is kept between calls: the database's own catalogue tells whether the work is still due.
 */
#include "suite/schema_upgrade.h"

#include "suite/sqlite_calls.h"
#include "suite/suite_database.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace orvex::suite {

namespace {

// saldo_conta's running balance: the column, the view and triggers that keep it, and its values,
// each day's credits - debits added to the days before it.
void addRunningBalance(sqlite3* db) {
    detail::execScript(db, QStringLiteral("ALTER TABLE orvex_fin.saldo_conta"
                                          " ADD COLUMN saldo_acumulado REAL NOT NULL DEFAULT 0"));
    const QString schema = QStringLiteral("orvex_fin");
    recreateFromScript(db, schema,
                       QStringLiteral("lancamento_saldo_conta|tr_lancamento_saldo_conta|"
                                      "tr_movimento_bancario_saldo"),
                       schemaScript(schema));
    // Account by account, daily nets of 100, -30 and 50 become 100, 70 and 120. The account's
    // saldo_inicial is left out, since the PreviousBalance statement adds it when reading.
    detail::execScript(
        db, QStringLiteral("UPDATE orvex_fin.saldo_conta SET saldo_acumulado = r.acumulado"
                           " FROM (SELECT rowid AS id, sum(valor_credito - valor_debito) OVER"
                           " (PARTITION BY sequencial_conta_corrente ORDER BY data) AS acumulado"
                           " FROM orvex_fin.saldo_conta) r"
                           " WHERE saldo_conta.rowid = r.id"));
}

}  // namespace

// The schema is escaped but names goes into the pattern as it is, so its "|" separates
// alternatives. SQLite drops a view's triggers along with the view, so names must cover those too.
void recreateFromScript(sqlite3* db, const QString& schema, const QString& names,
                        const QString& script) {
    // Anchored at the statement's start, past blanks and comments: a name in a body or a comment
    // makes nothing.
    const QRegularExpression made(
        QStringLiteral(R"(^(?:\s|--[^\n]*|/\*.*?\*/)*CREATE\s+(VIEW|TRIGGER)\s+%1\.((?:%2)\w*)\b)")
            .arg(QRegularExpression::escape(schema), names),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (const QString& statement : detail::scriptStatements(script)) {
        const QRegularExpressionMatch m = made.match(statement);
        if (!m.hasMatch()) continue;
        // One arg() call fills all four places in a single pass, so a "%1" inside the statement's
        // own text stays untouched.
        detail::execScript(db, QStringLiteral("DROP %1 IF EXISTS %2.%3; %4")
                                   .arg(m.captured(1).toUpper(), schema, m.captured(2), statement));
    }
}

bool hasColumn(sqlite3* db, const char* schema, const char* table, const char* column) {
    const detail::Statement stmt =
        detail::prepare(db, "SELECT 1 FROM pragma_table_info(?1, ?2) WHERE name = ?3");
    sqlite3_bind_text(stmt.get(), 1, table, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 2, schema, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 3, column, -1, SQLITE_STATIC);
    return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

bool hasTable(sqlite3* db, const char* schema, const char* table) {
    // The list of every attached schema: one that is not attached has no rows, where naming its
    // sqlite_master would fail.
    const detail::Statement stmt = detail::prepare(
        db, "SELECT 1 FROM pragma_table_list WHERE schema = ?1 AND name = ?2 AND type = 'table'");
    sqlite3_bind_text(stmt.get(), 1, schema, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 2, table, -1, SQLITE_STATIC);
    return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

bool upgradeOnce(sqlite3* db, const std::function<bool()>& missing,
                 const std::function<void()>& apply) {
    if (!missing()) return false;
    const bool own = sqlite3_get_autocommit(db) != 0;
    // IMMEDIATE takes the write lock now, so the second missing() sees a state no other connection
    // can change before the commit. A failure here leaves nothing to roll back, hence its place
    // before the try.
    if (own) detail::execScript(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        const bool made = missing();
        if (made) apply();
        if (own) detail::execScript(db, QStringLiteral("COMMIT"));
        return made;
    } catch (...) {
        // The result is ignored so that the first error reaches the caller. Inside a caller's
        // transaction, undoing partial work is left to the caller.
        if (own) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool addBankRunningBalance(sqlite3* db) {
    return upgradeOnce(
        db,
        [db] {
            // An absent table has no columns either, so without hasTable the upgrade would start
            // on a schema that is not attached.
            return hasTable(db, "orvex_fin", "saldo_conta") &&
                   !hasColumn(db, "orvex_fin", "saldo_conta", "saldo_acumulado");
        },
        [db] { addRunningBalance(db); });
}

}  // namespace orvex::suite
