/*
 * Takes a database folder to a logged-in session in one constructor pass: check the folder, read
 * its settings file, open the database, then log on, set the role and choose the company. Those
 * last steps are SQL functions called through run(), so they act on the one connection in db_. A
 * failed check throws before the database is opened. writeHandOff() later puts the session's
 * details into a temp table on that same connection.
 */
#include "host/host_session.h"

#include "db/error.h"
#include "db/sqlite_util.h"
#include "suite/suite_database.h"

#include <QFileInfo>
#include <QSettings>

#include <sqlite3.h>

namespace orvex::host {

using db::sqlite::bindText;

QString HostSession::settingsPath(const QString& folder) {
    return folder + QStringLiteral("/orvex_reports.conf");
}

HostSession::HostSession(const QString& folder) : folder_(QFileInfo(folder).absoluteFilePath()) {
    if (!QFileInfo(folder_).isDir() || !QFileInfo::exists(folder_ + QStringLiteral("/orvex.db")))
        throw Error(QStringLiteral("Banco de dados não encontrado: %1").arg(folder_));
    const QString path = settingsPath(folder_);
    // QSettings does not throw for a file it cannot read but just yields defaults, so readability
    // is checked first to give a clear message.
    if (!QFileInfo(path).isReadable())
        throw Error(QStringLiteral("Configuração de acesso não encontrada: %1").arg(path));
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database"));
    userName_ = ini.value(QStringLiteral("UserName")).toString().trimmed().toUpper();
    if (userName_.isEmpty()) throw Error(QStringLiteral("UserName não informado em %1").arg(path));
    bool ok = false;
    company_ = ini.value(QStringLiteral("DefaultCompany"), 1).toLongLong(&ok);
    // A failed toLongLong leaves 0, so text such as "abc" falls back to company 1, as a missing
    // key does.
    if (!ok) company_ = 1;

    db_ = suite::openDatabase(folder_);
    run("SELECT ora_logon(?1, ?2)", userName_, ini.value(QStringLiteral("Password")).toString());
    const QString role = ini.value(QStringLiteral("Role")).toString();
    if (!role.isEmpty())
        run("SELECT ora_set_role(?1, ?2)", role,
            ini.value(QStringLiteral("RolePassword")).toString());
    run("SELECT orvex__pkg_orvex__set_empresa(?1)", QString::number(company_));
}

HostSession::~HostSession() = default;

void HostSession::run(const char* sql, const QString& first, const QString& second) {
    db::sqlite::StatementPtr stmt = db::sqlite::prepare(db_, QByteArray(sql));
    // Binding an index the statement lacks is an SQLite error, so the count decides: the company
    // call has ?1 alone and skips the second bind.
    if (sqlite3_bind_parameter_count(stmt.get()) >= 1) bindText(stmt.get(), 1, first);
    if (sqlite3_bind_parameter_count(stmt.get()) >= 2) bindText(stmt.get(), 2, second);
    db::sqlite::runToEnd(db_, stmt.get());
}

void HostSession::writeHandOff(int language) {
    const QString rows[][2] = {
        {QStringLiteral("SERVER NAME"), folder_},
        {QStringLiteral("USER NAME"), userName_},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(company_)},
        {QStringLiteral("LANGUAGE"), QString::number(language)},
    };
    // Becomes n_value 1 to 4, since a table keeps no row order of its own.
    double order = 1;
    for (const auto& row : rows) {
        db::sqlite::StatementPtr stmt = db::sqlite::prepare(
            db_,
            QByteArrayLiteral(
                "INSERT INTO temp.orvex_session (name, c_value, n_value) VALUES (?1, ?2, ?3)"));
        bindText(stmt.get(), 1, QStringLiteral("*BDE*") + row[0]);
        bindText(stmt.get(), 2, row[1]);
        sqlite3_bind_double(stmt.get(), 3, order++);
        db::sqlite::runToEnd(db_, stmt.get());
    }
}

}  // namespace orvex::host
