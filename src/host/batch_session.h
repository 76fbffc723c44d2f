#pragma once

#include "db/connection.h"

#include <QString>

struct sqlite3;

namespace orvex::host {

// Opens a suite database folder the way the host does and hands the handle to a "Data_Base"
// connection, so statements run exactly as inside the plug-in.
class BatchSession {
public:
    BatchSession(const QString& folder, const QString& userName);
    ~BatchSession();
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    db::Connection& connection() { return connection_; }
    sqlite3* handle() const { return handle_; }

private:
    sqlite3* handle_ = nullptr;
    db::Connection connection_{QStringLiteral("Data_Base")};
};

}  // namespace orvex::host
