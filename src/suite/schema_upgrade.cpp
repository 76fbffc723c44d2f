#include "schema_upgrade.h"

#include "sqlite_calls.h"
#include "suite_database.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace orvex::suite {

namespace {

// Replaces the views and triggers of the schema whose names match the pattern by the script's,
// in the script's order.
void recreateFromScript(sqlite3* db, const QString& schema, const QString& names) {
    const QRegularExpression made(
        QStringLiteral(
            R"(CREATE\s+(?:VIEW\s+%1\.((?:%2)\w*)\b[^;]*;|TRIGGER\s+%1\.((?:%2)\w*)\b.*?\bEND;))")
            .arg(QRegularExpression::escape(schema), names),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (auto it = made.globalMatch(schemaScript(schema)); it.hasNext();) {
        const auto m = it.next();
        const bool view = m.hasCaptured(1);
        detail::execScript(db, QStringLiteral("DROP %1 IF EXISTS %2.%3; %4")
                                   .arg(view ? QStringLiteral("VIEW") : QStringLiteral("TRIGGER"),
                                        schema, m.captured(view ? 1 : 2), m.captured(0)));
    }
}

// saldo_conta's running balance: the column, the view and triggers that keep it, and its values,
// each day's credits - debits added to the days before it.
void addRunningBalance(sqlite3* db) {
    detail::execScript(db, QStringLiteral("ALTER TABLE orvex_fin.saldo_conta"
                                          " ADD COLUMN saldo_acumulado REAL NOT NULL DEFAULT 0"));
    recreateFromScript(db, QStringLiteral("orvex_fin"),
                       QStringLiteral("lancamento_saldo_conta|tr_lancamento_saldo_conta|"
                                      "tr_movimento_bancario_saldo"));
    detail::execScript(
        db, QStringLiteral("UPDATE orvex_fin.saldo_conta SET saldo_acumulado = r.acumulado"
                           " FROM (SELECT rowid AS id, sum(valor_credito - valor_debito) OVER"
                           " (PARTITION BY sequencial_conta_corrente ORDER BY data) AS acumulado"
                           " FROM orvex_fin.saldo_conta) r"
                           " WHERE saldo_conta.rowid = r.id"));
}

}  // namespace

bool hasColumn(sqlite3* db, const char* schema, const char* table, const char* column) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_info(?1, ?2) WHERE name = ?3", -1, &raw,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    const detail::Statement stmt(raw);
    sqlite3_bind_text(raw, 1, table, -1, SQLITE_STATIC);
    sqlite3_bind_text(raw, 2, schema, -1, SQLITE_STATIC);
    sqlite3_bind_text(raw, 3, column, -1, SQLITE_STATIC);
    return sqlite3_step(raw) == SQLITE_ROW;
}

bool hasTable(sqlite3* db, const char* schema, const char* table) {
    const QByteArray sql =
        QByteArray("SELECT 1 FROM ") + schema + ".sqlite_master WHERE type = 'table' AND name = ?1";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;  // schema not attached
    }
    const detail::Statement stmt(raw);
    sqlite3_bind_text(raw, 1, table, -1, SQLITE_STATIC);
    return sqlite3_step(raw) == SQLITE_ROW;
}

bool upgradeOnce(sqlite3* db, const std::function<bool()>& missing,
                 const std::function<void()>& apply) {
    if (!missing()) return false;
    const bool own = sqlite3_get_autocommit(db) != 0;
    if (own) detail::execScript(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        const bool made = missing();
        if (made) apply();
        if (own) detail::execScript(db, QStringLiteral("COMMIT"));
        return made;
    } catch (...) {
        if (own) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool addBankRunningBalance(sqlite3* db) {
    return upgradeOnce(
        db,
        [db] {
            return hasTable(db, "orvex_fin", "saldo_conta") &&
                   !hasColumn(db, "orvex_fin", "saldo_conta", "saldo_acumulado");
        },
        [db] { addRunningBalance(db); });
}

}  // namespace orvex::suite
