#include "db/sqlite_folder.h"

#include "db/dialect.h"
#include "db/error.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace orvex::db::sqlite {

namespace {

QString quotedIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

void attachFile(sqlite3* db, const QString& schema, const QString& path, bool create) {
    const QFileInfo file(path);
    const QString absolute = file.absoluteFilePath();
    // ATTACH creates a missing file, so existence is checked first.
    if (!create && !file.isFile()) {
        throw DatabaseError(
            QStringLiteral("Arquivo de banco de dados não encontrado: %1").arg(absolute), QString(),
            SQLITE_CANTOPEN);
    }
    const QString context =
        QStringLiteral("Não foi possível abrir o banco de dados %1").arg(absolute);
    {
        StatementPtr attach = prepare(db, QByteArrayLiteral("ATTACH DATABASE ?1 AS ?2"));
        bindText(attach.get(), 1, absolute);
        bindText(attach.get(), 2, schema);
        if (sqlite3_step(attach.get()) != SQLITE_DONE) throwError(db, context);
    }
    // SQLite reads the file lazily: reading its schema now turns a file that is not a database
    // into an error here rather than at the first query.
    const QByteArray probe = QStringLiteral("SELECT count(*) FROM %1.sqlite_master")
                                 .arg(quotedIdentifier(schema))
                                 .toUtf8();
    try {
        StatementPtr stmt = prepare(db, probe);
        if (sqlite3_step(stmt.get()) != SQLITE_ROW) throwError(db, context);
    } catch (const DatabaseError& e) {
        const QByteArray detach =
            QStringLiteral("DETACH DATABASE %1").arg(quotedIdentifier(schema)).toUtf8();
        sqlite3_exec(db, detach.constData(), nullptr, nullptr, nullptr);
        throw DatabaseError(context, e.databaseText(), e.code());
    }
}

Database openFolder(const QString& folder) {
    const QFileInfo folderInfo(folder);
    const QString absolute = folderInfo.absoluteFilePath();
    if (!folderInfo.isDir()) {
        throw DatabaseError(
            QStringLiteral("Pasta do banco de dados não encontrada: %1").arg(absolute), QString(),
            SQLITE_CANTOPEN);
    }
    // Only the suite's own schema files: anything else in the folder (a copy, main.db,
    // temp.db) is no schema of the suite and must not shadow one.
    const QDir dir(absolute);
    QStringList files;
    for (const QString& schema : dialect::schemas()) {
        const QString name = schema.toLower() + QStringLiteral(".db");
        if (!QFileInfo(dir.filePath(name)).isFile()) {
            throw DatabaseError(
                QStringLiteral("Arquivo %1 não encontrado na pasta %2").arg(name, absolute),
                QString(), SQLITE_CANTOPEN);
        }
        files << name;
    }

    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a handle even when the open fails (null only without memory).
    Database db(raw);
    if (rc != SQLITE_OK) throwError(db);
    sqlite3_extended_result_codes(db, 1);
    // Another session writing the files makes us wait for it rather than fail.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    for (const QString& name : files) {
        attachFile(db, QFileInfo(name).completeBaseName(), dir.filePath(name), false);
    }
    return db;
}

}  // namespace orvex::db::sqlite
