#pragma once

#include "db/result_set.h"
#include "db/value.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace orvex::db {

class Connection;

// A statement text made ready for one backend (for SQLite: its translation from Oracle SQL).
// Query keeps it until its text changes, so a statement run on a year of data is translated once.
class CompiledText {
public:
    virtual ~CompiledText() = default;
};

// Parameter values by upper-case name.
using ParamMap = std::map<QString, Value>;

// What Connection and Query need from a database client library.
class Backend {
public:
    virtual ~Backend() = default;

    virtual void adopt(void* nativeHandle) = 0;  // never closes it
    virtual void logIn(const Connection& connection) = 0;
    virtual void release() = 0;  // lets an adopted handle go, closes an own one
    virtual bool connected() const = 0;
    virtual bool adopted() const = 0;
    virtual void* nativeHandle() const = 0;

    virtual std::shared_ptr<const CompiledText> compile(const QString& text) const = 0;
    // False for a text compiled by another kind of backend.
    virtual bool accepts(const CompiledText& compiled) const = 0;
    virtual ResultSet open(const CompiledText& compiled, const ParamMap& params) = 0;
    virtual void exec(const CompiledText& compiled, const ParamMap& params) = 0;

    // Called every so often on the calling thread while a statement runs; returning false stops
    // the statement, which then fails with a database error, and the connection stays usable.
    // The stop undoes nothing the query's earlier statements wrote. SQLite calls it from inside
    // the running statement; an ODBC call can only be stopped from outside, so the ODBC backend
    // runs the statement on a worker thread meanwhile (odbc_backend.h). An empty function
    // removes it.
    virtual void setProgressHandler(std::function<bool()> handler) { (void)handler; }
};

}  // namespace orvex::db
