#include "suite_database.h"

#include "db/error.h"
#include "db/sqlite_folder.h"
#include "sqlite_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace orvex::suite {

namespace {

// SQLite caps it at its compile-time maximum (2 GiB on common builds).
constexpr qint64 kMapBytes = qint64(1) << 31;

}  // namespace

const QStringList& schemaNames() {
    static const QStringList names = {QStringLiteral("orvex"),     QStringLiteral("orvex_fis"),
                                      QStringLiteral("orvex_ger"), QStringLiteral("orvex_fin"),
                                      QStringLiteral("orvex_mat"), QStringLiteral("orvex_ven"),
                                      QStringLiteral("orvex_nfe")};
    return names;
}

QString schemaScript(const QString& schema) {
    QFile file(QStringLiteral(":/suite/schema/%1.sql").arg(schema));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Esquema desconhecido: %1").arg(schema));
    }
    return QString::fromUtf8(file.readAll());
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
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const QString message = QString::fromUtf8(raw ? sqlite3_errmsg(raw) : "out of memory");
        sqlite3_close(raw);
        throw DatabaseError(message);
    }
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    for (const QString& schema : schemaNames()) {
        db::sqlite::attachFile(db.get(), schema, dir.filePath(schema + QStringLiteral(".db")),
                               true);
    }
    // One transaction for all files: a failure leaves empty files rather than half a schema.
    detail::execScript(db.get(), QStringLiteral("BEGIN"));
    try {
        for (const QString& schema : schemaNames()) {
            detail::execScript(db.get(), schemaScript(schema));
        }
        detail::execScript(db.get(), QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3* openDatabase(const QString& folder, const QString& userName) {
    sqlite3* db = db::sqlite::openFolder(folder);
    try {
        // The statements seek all over the large files (titles, movements, items): reading pages
        // through a memory map spares a read call and a copy per page. Best effort.
        for (const QString& schema : schemaNames()) {
            const QByteArray pragma =
                QStringLiteral("PRAGMA %1.mmap_size = %2").arg(schema).arg(kMapBytes).toUtf8();
            sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
        }
        registerRoutines(db, userName);
    } catch (...) {
        db::sqlite::closeHandle(db);
        throw;
    }
    return db;
}

}  // namespace orvex::suite
