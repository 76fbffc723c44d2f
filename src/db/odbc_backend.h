#pragma once

#include "backend.h"

namespace orvex::db {

// A database reached through the unixODBC driver manager. It adopts a host's connection handle
// (SQLHDBC), which it never disconnects nor reconfigures, or logs in by itself with
// SQLDriverConnect from these parameters:
//   ODBC CONNECTION STRING  DSN=... or DRIVER=...;... without user or password
//   SERVER NAME             appended as the value of ODBC SERVER KEY (default DBQ) when set
//   USER NAME, PASSWORD     appended as UID and PWD (on SQLite: logged on through the suite's
//                           routine, from UID and PWD of the connection string when not set)
// Each appended value is braced, so a ';' in it cannot add attributes of its own.
// The database is told apart by SQL_DBMS_NAME: Oracle gets the statements as written, SQLite their
// dialect translation (its suite schema files attached from the main file's folder and the user
// logged on through the suite's routine); any other database is refused.
class OdbcBackend final : public Backend {
public:
    enum class Dbms { None, Oracle, Sqlite };

    OdbcBackend();
    ~OdbcBackend() override;
    OdbcBackend(const OdbcBackend&) = delete;
    OdbcBackend& operator=(const OdbcBackend&) = delete;

    void adopt(void* nativeHandle) override;
    void logIn(const Connection& connection) override;
    void release() override;
    bool connected() const override { return dbc_ != nullptr; }
    bool adopted() const override { return dbc_ != nullptr && adopted_; }
    void* nativeHandle() const override { return dbc_; }

    std::shared_ptr<const CompiledText> compile(const QString& text) const override;
    bool accepts(const CompiledText& compiled) const override;
    ResultSet open(const CompiledText& compiled, const ParamMap& params) override;
    void exec(const CompiledText& compiled, const ParamMap& params) override;

    Dbms dbms() const { return dbms_; }

private:
    void* env_ = nullptr;  // own log-in only
    void* dbc_ = nullptr;
    bool adopted_ = false;
    Dbms dbms_ = Dbms::None;
};

// The connection string of an own log-in, secrets included: never log or show it.
QString odbcConnectionString(const Connection& connection);

}  // namespace orvex::db
