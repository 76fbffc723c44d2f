#include "frame/login_settings.h"

#include "db/error.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orvex::frame {

QString LoginSettings::configPath(const QString& hostExecutableDir) {
    const QString fromEnvironment = qEnvironmentVariable("ORVEX_REPORTS_CONFIG");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString besideHost =
        QDir(hostExecutableDir).filePath(QStringLiteral("orvex_reports.conf"));
    if (QFileInfo::exists(besideHost)) {
        return besideHost;
    }
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty()) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir(configHome).filePath(QStringLiteral("orvex/orvex_reports.conf"));
}

LoginSettings LoginSettings::load(const QString& path, const QString& defaultExtension) {
    LoginSettings s;
    s.extension = defaultExtension;
    s.defaultCompany = QStringLiteral("1");
    if (!QFileInfo::exists(path)) {
        return s;
    }
    if (!QFileInfo(path).isReadable() || QFileInfo(path).isDir()) {
        throw Error(QStringLiteral("Não foi possível ler a configuração do módulo: %1").arg(path));
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        throw Error(QStringLiteral("Configuração do módulo inválida: %1").arg(path));
    }
    ini.beginGroup(QStringLiteral("Database"));
    s.serverName = ini.value(QStringLiteral("ServerName")).toString();
    s.userName = ini.value(QStringLiteral("UserName")).toString();
    s.password = ini.value(QStringLiteral("Password")).toString();
    s.role = ini.value(QStringLiteral("Role")).toString();
    s.rolePassword = ini.value(QStringLiteral("RolePassword")).toString();
    s.extension = ini.value(QStringLiteral("Extension"), defaultExtension).toString();
    s.defaultCompany = ini.value(QStringLiteral("DefaultCompany"), s.defaultCompany).toString();
    s.driverType = ini.value(QStringLiteral("DriverType")).toString();
    s.odbcConnection = ini.value(QStringLiteral("OdbcConnection")).toString();
    return s;
}

QStringList LoginSettings::parameterList() const {
    QStringList lines{
        QStringLiteral("SERVER NAME=") + serverName,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + userName,
        QStringLiteral("PASSWORD=") + password,
        QStringLiteral("DEFAULT COMPANY=") + defaultCompany,
    };
    if (!extension.isEmpty()) {
        lines << QStringLiteral("SQLITE EXTENSION=") + extension;
    }
    if (!driverType.isEmpty()) {
        lines << QStringLiteral("DRIVER TYPE=") + driverType;
    }
    if (!odbcConnection.isEmpty()) {
        lines << QStringLiteral("ODBC CONNECTION STRING=") + odbcConnection;
    }
    return lines;
}

}  // namespace orvex::frame
