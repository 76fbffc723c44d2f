#include "schema_upgrade.h"

#include "sqlite_calls.h"
#include "suite_database.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace orvex::suite {

namespace {

bool hasColumn(sqlite3* db, const char* schema, const char* table, const char* column) {
    const detail::Statement stmt =
        detail::prepare(db, "SELECT 1 FROM pragma_table_info(?1, ?2) WHERE name = ?3");
    sqlite3_bind_text(stmt.get(), 1, table, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 2, schema, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 3, column, -1, SQLITE_STATIC);
    return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

// Replaces the triggers of the schema whose names start with the prefix by the script's.
void recreateTriggers(sqlite3* db, const QString& schema, const QString& prefix) {
    const QRegularExpression trigger(
        QStringLiteral(R"(CREATE\s+TRIGGER\s+%1\.(%2\w*)\b.*?\bEND;)")
            .arg(QRegularExpression::escape(schema), QRegularExpression::escape(prefix)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (auto it = trigger.globalMatch(schemaScript(schema)); it.hasNext();) {
        const auto m = it.next();
        detail::execScript(db, QStringLiteral("DROP TRIGGER IF EXISTS %1.%2; %3")
                                   .arg(schema, m.captured(1), m.captured(0)));
    }
}

// saldo_conta's running balance: the column, the triggers that keep it, and its values, each
// day's credits - debits added to the days before it.
void addRunningBalance(sqlite3* db) {
    detail::execScript(db, QStringLiteral("ALTER TABLE orvex_fin.saldo_conta"
                                          " ADD COLUMN saldo_acumulado REAL NOT NULL DEFAULT 0"));
    recreateTriggers(db, QStringLiteral("orvex_fin"),
                     QStringLiteral("tr_movimento_bancario_saldo"));
    detail::execScript(
        db, QStringLiteral("UPDATE orvex_fin.saldo_conta SET saldo_acumulado = r.acumulado"
                           " FROM (SELECT rowid AS id, sum(valor_credito - valor_debito) OVER"
                           " (PARTITION BY sequencial_conta_corrente ORDER BY data) AS acumulado"
                           " FROM orvex_fin.saldo_conta) r"
                           " WHERE saldo_conta.rowid = r.id"));
}

}  // namespace

bool upgradeDatabase(sqlite3* db) {
    if (hasColumn(db, "orvex_fin", "saldo_conta", "saldo_acumulado")) return false;
    detail::execScript(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        addRunningBalance(db);
        detail::execScript(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return true;
}

}  // namespace orvex::suite
