#pragma once

// SQLite reached through the SQLite ODBC driver, for running the module's statements through the
// ODBC backend in tests.

#include <QString>
#include <QStringList>

namespace orvex::db::test {

// The driver's path; empty when the build found none.
inline QString sqliteOdbcDriver() {
#ifdef ORVEX_SQLITE_ODBC_DRIVER
    return QStringLiteral(ORVEX_SQLITE_ODBC_DRIVER);
#else
    return {};
#endif
}

// A connection string naming the driver by path (no odbcinst.ini needed), the database file and
// the SQLite extensions loaded into each connection.
inline QString sqliteOdbcConnectionString(const QString& databaseFile,
                                          const QStringList& extensions = {}) {
    QString text =
        QStringLiteral("DRIVER=%1;Database=%2;Timeout=10000").arg(sqliteOdbcDriver(), databaseFile);
    if (!extensions.isEmpty())
        text += QStringLiteral(";LoadExt=") + extensions.join(QLatin1Char(','));
    return text;
}

}  // namespace orvex::db::test
