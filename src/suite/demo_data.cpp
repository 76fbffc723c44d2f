/*
 * Builds the demo database folder in stages. createDemoDatabase checks the options and the folder,
 * creates the schema files, and has generateDemoData fill them in one transaction. A second
 * transaction adds the passwords and the company grants, and the settings file comes last. The
 * clear passwords live in local variables until writeSettings stores them, so that file has to be
 * written in the same run that sets them. An exception after the schema files exist leads to one
 * cleanup that deletes the files by name.
 */
#include "suite/demo_data.h"

#include "db/error.h"
#include "db/sqlite_folder.h"
#include "suite/accounts.h"
#include "suite/demo_generator.h"
#include "suite/sqlite_calls.h"
#include "suite/suite_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

namespace orvex::suite {

namespace {

// The same user name is given its password and grants in the database and written to the settings
// file, so the two must stay equal.
const QString kDemoUser = QStringLiteral("DEMO");
const QString kRole = QStringLiteral("ORVEX_USER");

// Secrets are never built in: from the environment, or drawn from the system's generator.
QString secret(const char* variable, int length, const QString& alphabet) {
    // A value from the environment is returned as it stands: length and alphabet apply only to a
    // drawn secret. An empty variable counts as unset.
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    QString text;
    for (int i = 0; i < length; ++i) {
        // bounded(n) gives 0 to n - 1, so each index falls inside the alphabet, which must not be
        // empty.
        text += alphabet.at(static_cast<qsizetype>(
            QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size()))));
    }
    return text;
}

// The role password goes into SET ROLE ... IDENTIFIED BY, which takes no bound parameter: the
// module's log-in accepts only these characters there.
const QRegularExpression& rolePasswordRule() {
    // Compiled on the first call and reused. The + asks for at least one character, so an empty
    // value has to be sorted out before matching, as checkDemoPasswords does.
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_$#]+$"));
    return rule;
}

// The names that a forced replacement and the cleanup after a failure may delete. The journal, wal
// and shm files belong to SQLite and can outlive an interrupted run; a stale one must not be left
// beside a new database.
QStringList demoFiles() {
    QStringList files;
    for (const QString& schema : schemaNames()) {
        for (const char* suffix : {".db", ".db-journal", ".db-wal", ".db-shm"}) {
            files << schema + QString::fromLatin1(suffix);
        }
    }
    files << QStringLiteral("orvex_reports.conf");
    return files;
}

// The result of remove is ignored because most of these names need not exist, such as a -wal file
// when no WAL journal was used.
void removeDemoFiles(const QDir& dir) {
    for (const QString& name : demoFiles()) QFile::remove(dir.filePath(name));
}

// The module's log-in settings: written to a private temporary folder by QSettings (for its
// INI quoting), then copied into a file created with owner-only permissions, so that the
// passwords are never readable by others, not even for a moment.
void writeSettings(const QString& path, const QString& folder, const QString& password,
                   const QString& rolePassword) {
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Error(QStringLiteral("Não foi possível criar uma pasta temporária"));
    const QString draft = scratch.filePath(QStringLiteral("orvex_reports.conf"));
    {
        // The inner block destroys the QSettings object before the draft is read back, and sync()
        // inside it brings write errors out while status() can still be asked.
        QSettings ini(draft, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Database"));
        ini.setValue(QStringLiteral("ServerName"), folder);
        ini.setValue(QStringLiteral("UserName"), kDemoUser);
        ini.setValue(QStringLiteral("Password"), password);
        ini.setValue(QStringLiteral("Role"), kRole);
        ini.setValue(QStringLiteral("RolePassword"), rolePassword);
        ini.setValue(QStringLiteral("DefaultCompany"), 1);
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            throw Error(QStringLiteral("Não foi possível gravar as configurações em %1").arg(path));
        }
    }
    QFile source(draft);
    if (!source.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível gravar as configurações em %1").arg(path));
    }
    const QByteArray bytes = source.readAll();
    QFile target(path);
    // NewOnly makes the open fail when the file already exists, so an old file with wider
    // permissions is not reused; with force, it has to be removed earlier. A short write or a
    // failed flush is an error too.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        target.write(bytes) != bytes.size() || !target.flush()) {
        throw Error(QStringLiteral("Não foi possível gravar as configurações em %1: %2")
                        .arg(path, target.errorString()));
    }
}

void exec(sqlite3* db, const QString& sql) {
    detail::execScript(db, sql);
}

// Returns the first column of the first row, or DELETE, SQLite's usual journal mode, when there is
// no row. The text is copied before the statement goes away.
QString pragmaText(sqlite3* db, const QString& sql) {
    auto stmt = detail::prepare(db, sql.toUtf8().constData());
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return QStringLiteral("DELETE");
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
}

void checkScale(const DemoOptions& options) {
    // Written as a negated comparison so that NaN is refused as well as zero and negative numbers.
    // Exactly 1000 is still accepted.
    if (!(options.scale > 0) || options.scale > 1000) {
        throw Error(
            QStringLiteral("Escala inválida para o banco de demonstração: %1").arg(options.scale));
    }
}

}  // namespace

std::int64_t DemoSummary::totalRows() const {
    std::int64_t total = 0;
    for (const auto& [table, count] : rows) total += count;
    return total;
}

std::int64_t DemoSummary::count(const std::string& table) const {
    const auto it = rows.find(table);
    // A table without an entry counts as 0 instead of being an error.
    return it == rows.end() ? 0 : it->second;
}

QString demoSettingsPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("orvex_reports.conf"));
}

DemoSummary generateDemoData(sqlite3* db, const DemoOptions& options) {
    checkScale(options);
    // SQLite does not nest BEGIN, so the caller must not have a transaction open on this
    // connection.
    exec(db, QStringLiteral("BEGIN"));
    try {
        // One fill of the running stock balances and of the titles' settlement totals at the
        // end costs a fraction of keeping them movement by movement.
        dropStockBalances(db);
        // Both drops must come before the generator runs and both additions after it, all inside
        // the transaction, so that a commit includes the totals.
        dropOpenValueTotals(db);
        demo::Generator generator(db, options);
        DemoSummary summary = generator.run();
        addStockBalances(db);
        addOpenValueTotals(db);
        exec(db, QStringLiteral("COMMIT"));
        return summary;
    } catch (...) {
        // Called directly, with its result ignored, so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void checkDemoPasswords() {
    const QString role = qEnvironmentVariable("ORVEX_ROLE_PASSWORD");
    if (!role.isEmpty() && !rolePasswordRule().match(role).hasMatch()) {
        throw Error(
            QStringLiteral("ORVEX_ROLE_PASSWORD: a senha do papel só pode ter letras, "
                           "dígitos, _, $ e # (o log-in do módulo recusa outras)"));
    }
}

DemoSummary createDemoDatabase(const QString& folderIn, const DemoOptions& options) {
    // The scale and the role password are checked before the folder is touched, so a bad value
    // leaves an earlier demo in place even with force.
    checkScale(options);
    checkDemoPasswords();
    const QFileInfo info(folderIn);
    const QString folder = info.absoluteFilePath();
    if (info.exists() && !info.isDir()) {
        throw Error(QStringLiteral("%1 não é uma pasta").arg(folder));
    }
    const QDir dir(folder);
    // Remembered before anything is created: the cleanup may remove only a folder that this call
    // made.
    const bool existed = info.exists();
    if (existed) {
        const bool empty =
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty();
        if (!empty && !options.force) {
            throw Error(QStringLiteral("A pasta %1 não está vazia; o banco de demonstração só "
                                       "substitui um anterior quando pedido")
                            .arg(folder));
        }
        if (options.force) removeDemoFiles(dir);
    }

    createDatabase(folder);
    try {
        DemoSummary summary;
        {
            // The connection lives in this inner block, so it is destroyed before the function
            // returns and, on an exception, before the handler deletes the files.
            const db::sqlite::Database db = openDatabase(folder);
            // Nothing to recover while the demo is written: a failure removes the files. The
            // journal the suite opens its files with is put back at the end.
            QStringList journals;
            for (const QString& schema : schemaNames()) {
                // Modes are collected in the order of schemaNames(), and the loop at the end
                // matches them by index.
                journals << pragmaText(db.get(),
                                       QStringLiteral("PRAGMA %1.journal_mode").arg(schema));
                exec(db.get(), QStringLiteral("PRAGMA %1.journal_mode = OFF").arg(schema));
                exec(db.get(), QStringLiteral("PRAGMA %1.synchronous = OFF").arg(schema));
                // A negative cache_size is in KiB, so this is 64 MiB for each schema.
                exec(db.get(), QStringLiteral("PRAGMA %1.cache_size = -65536").arg(schema));
            }
            summary = generateDemoData(db.get(), options);

            const QString password = secret(
                "ORVEX_DEMO_PASSWORD", 20,
                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"));
            const QString rolePassword = secret(
                "ORVEX_ROLE_PASSWORD", 29, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
            // The accounts need their own transaction after the data, since the grants are read
            // from the companies just written.
            exec(db.get(), QStringLiteral("BEGIN"));
            setUserPassword(db.get(), kDemoUser, password);
            setRolePassword(db.get(), kRole, rolePassword);
            auto companies = detail::prepare(
                db.get(), "SELECT codigo_empresa FROM orvex_fis.empresa ORDER BY codigo_empresa");
            while (sqlite3_step(companies.get()) == SQLITE_ROW) {
                grantCompany(db.get(), kDemoUser, sqlite3_column_int64(companies.get(), 0));
            }
            // Ends the query before the commit, so no statement is still reading when the journal
            // modes change below; SQLite does not change them inside a transaction.
            companies.reset();
            exec(db.get(), QStringLiteral("COMMIT"));
            // Statistics for the planner: the statements join a dozen tables.
            for (qsizetype i = 0; i < schemaNames().size(); ++i) {
                const QString& schema = schemaNames()[i];
                exec(db.get(), QStringLiteral("ANALYZE %1").arg(schema));
                exec(db.get(),
                     QStringLiteral("PRAGMA %1.journal_mode = %2").arg(schema, journals[i]));
            }
            writeSettings(demoSettingsPath(folder), folder, password, rolePassword);
        }
        return summary;
    } catch (...) {
        removeDemoFiles(dir);
        // rmdir removes only an empty folder, so anything else that has appeared in it keeps it in
        // place.
        if (!existed) QDir().rmdir(folder);
        throw;
    }
}

}  // namespace orvex::suite
