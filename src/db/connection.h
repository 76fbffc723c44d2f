#pragma once

#include "db/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace orvex::db {

class Backend;
class Query;

// The module's one database connection, reached by name (the alias "Data_Base"). It either adopts
// a native handle that it never closes (sqlite3* for the SQLite backend) or logs in by itself
// from its parameter list of NAME=value lines. DRIVER TYPE chooses the backend, for an adopted
// handle and an own log-in alike: SQLITE (the default, sqlite3*) or ODBC (SQLHDBC; its own log-in
// parameters are in odbc_backend.h). SQLite parameters of an own log-in:
//   SERVER NAME       folder of the suite database; each schema file (orvex.db, ...) is attached
//   USER NAME, PASSWORD   checked by the suite's log-on routine
//   SQLITE EXTENSION  path of the loadable extension with the suite routines (optional)
class Connection {
public:
    explicit Connection(const QString& databaseName);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& databaseName() const { return databaseName_; }

    const QStringList& params() const { return params_; }
    void setParams(const QStringList& nameValueLines) { params_ = nameValueLines; }
    bool hasParam(const QString& name) const;  // name ignores case
    QString param(const QString& name) const;  // empty when missing

    // Runs after every own log-in, never after adopting a handle; an exception leaves the
    // connection logged in and rises to whatever triggered the log-in.
    void setAfterConnect(std::function<void(Connection&)> handler) {
        afterConnect_ = std::move(handler);
    }

    void adopt(void* nativeHandle);
    // Lets an adopted handle go (never closing it) or logs an own log-in out.
    void release();
    bool connected() const;
    bool adopted() const;
    // The native handle in use (sqlite3* for the SQLite backend), adopted or own; null when closed.
    void* nativeHandle() const;
    // Logs in by itself from the parameter list when neither logged in nor holding a handle.
    void ensureConnected();

    // Calls `handler` every so often while a statement of this connection runs (on the thread
    // that called the query); when it returns false the statement stops and fails with a
    // database error (Backend::setProgressHandler). An empty function removes it. Kept across
    // log-ins and changes of backend; a handle that is let go keeps none.
    void setProgressHandler(std::function<bool()> handler);

    // Closes every open query bound to this connection.
    void closeDataSets();

    // The registry of connections by database name, ignoring case.
    static Connection* find(const QString& databaseName);
    // True when a connection other than the one of backend holds the native handle.
    static bool heldByAnother(const void* nativeHandle, const Backend* backend);

    // For Query and the backends.
    Backend& backend();
    void attach(Query* q);
    void detach(Query* q);

private:
    // The backend DRIVER TYPE names; a change lets the former one go first.
    void chooseBackend();

    QString databaseName_;
    QStringList params_;
    std::function<void(Connection&)> afterConnect_;
    std::unique_ptr<Backend> backend_;
    std::function<bool()> progress_;
    std::vector<Query*> queries_;
};

}  // namespace orvex::db
