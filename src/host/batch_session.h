#pragma once

#include "db/connection.h"
#include "db/sqlite_util.h"

#include <QString>

struct sqlite3;

namespace orvex::host {

// Opens a suite database folder the way the host does and hands the handle to a "Data_Base"
// connection, so statements run exactly as inside the plug-in. With an ODBC connection string
// instead (folder empty) the connection logs in by itself through ODBC as the user the string
// names.
class BatchSession {
public:
    BatchSession(const QString& folder, const QString& odbcConnection, const QString& userName);
    ~BatchSession();
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    db::Connection& connection() { return connection_; }
    sqlite3* handle() const { return handle_; }    // null with ODBC
    const QString& user() const { return user_; }  // the session's database user

private:
    db::sqlite::Database handle_;  // declared before the connection, which goes first
    QString user_;
    db::Connection connection_{QStringLiteral("Data_Base")};
};

}  // namespace orvex::host
