/*
 * Manages one named database connection and forwards its work to a backend that can be swapped
 * between SQLite and ODBC. Connection objects sit in a shared list while they live, which serves
 * the lookup by name and the check for a native handle held twice. Log-in is lazy: ensureConnected
 * picks the backend from the parameters, logs in, then runs the after-connect handler. Open
 * queries are tracked as plain pointers and closed before the backend lets its handle go.
 */
#include "db/connection.h"

#include "db/backend.h"
#include "db/error.h"
#include "db/odbc_backend.h"
#include "db/query.h"
#include "db/sqlite_backend.h"

#include <algorithm>

namespace orvex::db {

namespace {

// Built on first use, so a Connection with static storage can register whatever the initialisation
// order. The pointers are not owned.
std::vector<Connection*>& registry() {
    static std::vector<Connection*> connections;
    return connections;
}

// The value of NAME=value in the list, the name matched ignoring case and surrounding blanks.
const QString* findParam(const QStringList& lines, const QString& name, QString& value) {
    // The first matching line wins. Only line ends are cut from the value: " user name = ab "
    // gives " ab " with its blanks.
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        if (line.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            value = line.mid(eq + 1);
            while (value.endsWith(QLatin1Char('\r')) || value.endsWith(QLatin1Char('\n'))) {
                value.chop(1);
            }
            return &line;
        }
    }
    return nullptr;
}

}  // namespace

// Starting with a backend keeps backend_ non-null, so connected() and release() work before any
// log-in.
Connection::Connection(const QString& databaseName)
    : databaseName_(databaseName), backend_(std::make_unique<SqliteBackend>()) {
    registry().push_back(this);
}

Connection::~Connection() {
    // Leaving the registry first keeps find() from returning an object under destruction.
    auto& connections = registry();
    connections.erase(std::remove(connections.begin(), connections.end(), this), connections.end());
    closeDataSets();
    backend_->release();
}

bool Connection::hasParam(const QString& name) const {
    QString value;
    // Tests the returned pointer, not the value, so "NAME=" counts as present though param() gives
    // an empty text.
    return findParam(params_, name, value) != nullptr;
}

QString Connection::param(const QString& name) const {
    QString value;
    findParam(params_, name, value);
    return value;
}

void Connection::chooseBackend() {
    const QString type = param(QStringLiteral("DRIVER TYPE")).trimmed().toUpper();
    const bool odbc = type == QLatin1String("ODBC");
    if (!odbc && !type.isEmpty() && type != QLatin1String("SQLITE")) {
        throw Error(QStringLiteral("DRIVER TYPE desconhecido: %1 (use SQLITE ou ODBC)").arg(type));
    }
    // The same kind of backend is kept. With no DRIVER TYPE and a SqliteBackend both sides are
    // false, so nothing is replaced.
    if (odbc == (dynamic_cast<OdbcBackend*>(backend_.get()) != nullptr)) return;
    backend_->release();
    if (odbc) {
        backend_ = std::make_unique<OdbcBackend>();
    } else {
        backend_ = std::make_unique<SqliteBackend>();
    }
    // A new backend knows no handler yet, so the stored one is passed on.
    if (progress_) backend_->setProgressHandler(progress_);
}

void Connection::adopt(void* nativeHandle) {
    // Queries close first, because chooseBackend may destroy the backend they use.
    closeDataSets();
    backend_->release();
    chooseBackend();
    backend_->adopt(nativeHandle);
}

void Connection::release() {
    closeDataSets();
    backend_->release();
}

bool Connection::connected() const {
    return backend_->connected();
}

bool Connection::adopted() const {
    return backend_->adopted();
}

void* Connection::nativeHandle() const {
    return backend_->nativeHandle();
}

void Connection::ensureConnected() {
    if (backend_->connected()) return;
    chooseBackend();
    backend_->logIn(*this);
    if (afterConnect_) afterConnect_(*this);
}

void Connection::setProgressHandler(std::function<bool()> handler) {
    progress_ = std::move(handler);
    backend_->setProgressHandler(progress_);
}

void Connection::closeDataSets() {
    // close() detaches the query, so work on a copy.
    const std::vector<Query*> open = queries_;
    for (Query* q : open) q->close();
    queries_.clear();
}

Connection* Connection::find(const QString& databaseName) {
    for (Connection* c : registry()) {
        if (c->databaseName_.compare(databaseName, Qt::CaseInsensitive) == 0) return c;
    }
    return nullptr;
}

bool Connection::heldByAnother(const void* nativeHandle, const Backend* backend) {
    return std::any_of(registry().begin(), registry().end(), [&](const Connection* c) {
        return c->backend_.get() != backend && c->backend_->nativeHandle() == nativeHandle;
    });
}

Backend& Connection::backend() {
    return *backend_;
}

void Connection::attach(Query* q) {
    if (std::find(queries_.begin(), queries_.end(), q) == queries_.end()) queries_.push_back(q);
}

void Connection::detach(Query* q) {
    queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end());
}

}  // namespace orvex::db
