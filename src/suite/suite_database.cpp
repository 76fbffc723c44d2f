#include "suite/suite_database.h"

#include "db/error.h"
#include "db/sqlite_folder.h"
#include "suite/schema_upgrade.h"
#include "suite/sqlite_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

namespace orvex::suite {

const QStringList& schemaNames() {
    static const QStringList names = {QStringLiteral("orvex"),     QStringLiteral("orvex_fis"),
                                      QStringLiteral("orvex_ger"), QStringLiteral("orvex_fin"),
                                      QStringLiteral("orvex_mat"), QStringLiteral("orvex_ven"),
                                      QStringLiteral("orvex_nfe")};
    return names;
}

namespace {

QString resourceScript(const QString& name) {
    QFile file(QStringLiteral(":/suite/schema/%1.sql").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Esquema desconhecido: %1").arg(name));
    }
    return QString::fromUtf8(file.readAll());
}

const QString kStockBalances = QStringLiteral("orvex_mat_saldo_estoque");
const QString kOpenValueTotals = QStringLiteral("orvex_fin_totais_titulo");

// Drops what a script adds to a schema (tables, views, triggers, added columns) in the reverse
// order, so that nothing left names what goes first.
void dropScriptObjects(sqlite3* db, const QString& script) {
    static const QRegularExpression made(
        QStringLiteral(R"(CREATE\s+(TABLE|VIEW|TRIGGER)\s+(\w+)\.(\w+))"
                       R"(|ALTER\s+TABLE\s+(\w+)\.(\w+)\s+ADD\s+COLUMN\s+(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList drops;
    for (auto it = made.globalMatch(resourceScript(script)); it.hasNext();) {
        const auto m = it.next();
        if (m.hasCaptured(1)) {
            drops.prepend(QStringLiteral("DROP %1 IF EXISTS %2.%3;")
                              .arg(m.captured(1).toUpper(), m.captured(2), m.captured(3)));
        } else if (hasColumn(db, m.captured(4).toUtf8().constData(),
                             m.captured(5).toUtf8().constData(),
                             m.captured(6).toUtf8().constData())) {
            drops.prepend(QStringLiteral("ALTER TABLE %1.%2 DROP COLUMN %3;")
                              .arg(m.captured(4), m.captured(5), m.captured(6)));
        }
    }
    detail::execScript(db, drops.join(QLatin1Char(' ')));
}

}  // namespace

QString schemaScript(const QString& schema) {
    QString script = resourceScript(schema);
    if (schema == QLatin1String("orvex_mat")) script += resourceScript(kStockBalances);
    if (schema == QLatin1String("orvex_fin")) script += resourceScript(kOpenValueTotals);
    return script;
}

bool addStockBalances(sqlite3* db) {
    const auto missing = [db] {
        return hasTable(db, "orvex_mat", "movimento_estoque") &&
               !hasTable(db, "orvex_mat", "saldo_estoque_empresa");
    };
    try {
        // Inside the caller's transaction when there is one (a bulk load).
        return upgradeOnce(db, missing,
                           [db] { detail::execScript(db, resourceScript(kStockBalances)); });
    } catch (const Error& e) {
        throw DatabaseError(
            QStringLiteral("Não foi possível criar os saldos de estoque que faltam ao banco da "
                           "suíte (abra-o uma vez com permissão de escrita ou recrie-o com "
                           "demo-db --force)"),
            e.message(), e.code());
    }
}

void dropStockBalances(sqlite3* db) {
    dropScriptObjects(db, kStockBalances);
}

bool addOpenValueTotals(sqlite3* db) {
    const auto missing = [db] {
        return hasTable(db, "orvex_fin", "titulo_receber") &&
               !hasColumn(db, "orvex_fin", "titulo_receber", "total_recebimento");
    };
    return upgradeOnce(db, missing,
                       [db] { detail::execScript(db, resourceScript(kOpenValueTotals)); });
}

void dropOpenValueTotals(sqlite3* db) {
    dropScriptObjects(db, kOpenValueTotals);
}

void createDatabase(const QString& folder) {
    const QDir dir(QFileInfo(folder).absoluteFilePath());
    for (const QString& schema : schemaNames()) {
        const QString path = dir.filePath(schema + QStringLiteral(".db"));
        if (QFileInfo::exists(path)) {
            throw Error(QStringLiteral("O banco de dados já existe: %1").arg(path));
        }
    }
    if (!QDir().mkpath(dir.path())) {
        throw Error(QStringLiteral("Não foi possível criar a pasta %1").arg(dir.path()));
    }

    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const db::sqlite::Database db(raw);
    if (rc != SQLITE_OK) db::sqlite::throwError(db);
    for (const QString& schema : schemaNames()) {
        db::sqlite::attachFile(db, schema, dir.filePath(schema + QStringLiteral(".db")), true);
    }
    // One transaction for all files: a failure leaves empty files rather than half a schema.
    detail::execScript(db, QStringLiteral("BEGIN"));
    try {
        for (const QString& schema : schemaNames()) {
            detail::execScript(db, schemaScript(schema));
        }
        detail::execScript(db, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

db::sqlite::Database openDatabase(const QString& folder, const QString& userName) {
    db::sqlite::Database db = db::sqlite::openFolder(folder);
    // Pages are read with read(), never through a memory map, whatever the library's default: a
    // file cut short by another program while a statement runs then gives the database's error,
    // where a mapped page past the new end would kill the process with SIGBUS. Measured at scale
    // 10, the map made a year's income statement 12 % faster (the copy out of the page cache)
    // and the balance sheet 8 % slower; a bigger page cache does not buy the copy back.
    for (const QString& schema : schemaNames()) {
        const QByteArray pragma = QStringLiteral("PRAGMA %1.mmap_size = 0").arg(schema).toUtf8();
        sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
    }
    addStockBalances(db);
    // A read-only or busy database goes without: the bank balance routine sums the daily
    // totals, the open value routines the settlements.
    try {
        addBankRunningBalance(db);
    } catch (const Error&) {
    }
    try {
        addOpenValueTotals(db);
    } catch (const Error&) {
    }
    registerRoutines(db, userName);
    return db;
}

}  // namespace orvex::suite
