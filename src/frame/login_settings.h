#pragma once

#include <QString>
#include <QStringList>

namespace orvex::frame {

// Settings of the module's own log-in, from an INI file (group [Database]):
//   ServerName      the suite database (for the embedded backend: its folder)
//   UserName, Password
//   Role, RolePassword   the role the connect steps set; no built-in value
//   Extension       the suite routines as a SQLite extension; default: liborvex_suite.so in the
//                   plug-in's own folder
//   DefaultCompany  the company made current after the log-in; default 1
//   DriverType      SQLITE (default) or ODBC: the backend of the own log-in and of the handle
//                   DBSync hands over (the connection's DRIVER TYPE)
//   OdbcConnection  for ODBC: DSN=... or DRIVER=...;... without user or password (which come
//                   from UserName and Password)
// The module only reads this file and never logs, shows or writes a password.
struct LoginSettings {
    QString serverName;
    QString userName;
    QString password;
    QString role;
    QString rolePassword;
    QString extension;
    QString defaultCompany;
    QString driverType;
    QString odbcConnection;
    // Set by load when the file holds a password and others may read it (also said once on
    // stderr); the settings are still used.
    QString warning;

    // ORVEX_REPORTS_CONFIG when set; else orvex_reports.conf in the host executable's folder when
    // it exists; else $XDG_CONFIG_HOME/orvex/orvex_reports.conf (XDG_CONFIG_HOME defaulting to
    // ~/.config).
    static QString configPath(const QString& hostExecutableDir);
    // A missing file gives empty settings (with the defaults above). Only a regular text file of
    // at most 64 KiB is read: anything else (a FIFO, a device, a larger or binary file) raises,
    // as does an unreadable or malformed one.
    static LoginSettings load(const QString& path, const QString& defaultExtension);

    // The default parameter list of the connection (NAME=value lines) for an own log-in.
    QStringList parameterList() const;
};

}  // namespace orvex::frame
