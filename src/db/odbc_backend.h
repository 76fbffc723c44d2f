#pragma once

#include "db/backend.h"
#include "db/odbc_transport.h"

namespace orvex::db {

namespace odbc {
class FarSide;
}

// A database reached through the unixODBC driver manager. It adopts a host's connection handle
// (SQLHDBC), which it never disconnects nor reconfigures, or logs in by itself with
// SQLDriverConnect from these parameters:
//   ODBC CONNECTION STRING  DSN=... or DRIVER=...;... without user or password
//   SERVER NAME             appended as the value of ODBC SERVER KEY (default DBQ) when set
//   USER NAME, PASSWORD     appended as UID and PWD (on SQLite: logged on through the suite's
//                           routine, from UID and PWD of the connection string when not set)
// Each appended value is braced, so a ';' in it cannot add attributes of its own.
// The database is told apart by SQL_DBMS_NAME and its rules apply (odbc_oracle.h, odbc_sqlite.h);
// any other database is refused.
//
// Cancel: ODBC offers no callback from inside a running call, and the call can only be stopped
// from outside it (SQLCancel). With a progress handler set, each statement therefore runs on a
// worker thread while the calling thread asks the handler every few milliseconds; when it says
// stop, the running statement is cancelled, the call fails with a database error, and no later
// statement of the same query starts. The cancel restores nothing by itself: what the statements
// already wrote stays (the caller puts back what it must, as runCancellable does), the connection
// stays open and usable. Without a handler statements run on the calling thread.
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
    bool connected() const override { return link_.get() != nullptr; }
    bool adopted() const override { return connected() && !link_.owned(); }
    void* nativeHandle() const override { return link_.get(); }

    std::shared_ptr<const CompiledText> compile(const QString& text) const override;
    bool accepts(const CompiledText& compiled) const override;
    ResultSet open(const CompiledText& compiled, const ParamMap& params) override;
    void exec(const CompiledText& compiled, const ParamMap& params) override;
    // Asked on the calling thread while a statement runs; see the cancel above.
    void setProgressHandler(std::function<bool()> handler) override;

    Dbms dbms() const;

private:
    // Runs work where the progress handler, if any, can stop it.
    void watched(const std::function<void(odbc::Canceller*)>& work);

    odbc::Link link_;
    std::unique_ptr<odbc::FarSide> side_;
    std::function<bool()> progress_;
    bool running_ = false;
};

// The connection string of an own log-in, secrets included: never log or show it.
QString odbcConnectionString(const Connection& connection);

}  // namespace orvex::db
