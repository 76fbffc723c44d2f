/*
 * Runs kept SQL lines with named parameters against a connection found by database name. Opening
 * or executing looks up the connection, gets the compiled form of the current text and hands it to
 * the backend with the parameters; opening also stores the rows and attaches the query to the
 * connection until it closes.
 */
#include "db/query.h"

#include "db/backend.h"
#include "db/connection.h"
#include "db/error.h"

namespace orvex::db {

Query::Query(const QString& databaseName) : databaseName_(databaseName) {}

Query::~Query() {
    close();
}

QString Query::text() const {
    QString text;
    for (const QString& line : sql_) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

void Query::setDatabaseName(const QString& name) {
    close();
    databaseName_ = name;
}

void Query::setParam(const QString& name, const Value& value) {
    // Trimming, dropping one leading colon and upper-casing make " :id" and "ID" the same key;
    // param() must normalise names identically to find them.
    QString key = name.trimmed();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    params_[key.toUpper()] = value;
}

Value Query::param(const QString& name) const {
    QString key = name.trimmed();
    if (key.startsWith(QLatin1Char(':'))) key.remove(0, 1);
    const auto it = params_.find(key.toUpper());
    return it == params_.end() ? Value() : it->second;
}

Connection& Query::resolveConnection() {
    Connection* connection = Connection::find(databaseName_);
    if (!connection) {
        throw Error(QStringLiteral("Banco de dados '%1' não encontrado").arg(databaseName_));
    }
    connection->ensureConnected();
    return *connection;
}

const CompiledText& Query::compiled(Connection& connection) {
    const QString current = text();
    Backend& backend = connection.backend();
    // The backend is asked too, because setDatabaseName() can lead to another connection while
    // compiled_ is kept.
    if (!compiled_ || current != compiledFrom_ || !backend.accepts(*compiled_)) {
        compiled_ = backend.compile(current);
        compiledFrom_ = current;
    }
    return *compiled_;
}

void Query::open() {
    if (open_) return;
    Connection& connection = resolveConnection();
    // The open state is set only after the backend returns, so a throw leaves the query closed and
    // unattached.
    rows_ = connection.backend().open(compiled(connection), params_);
    open_ = true;
    connection_ = &connection;
    connection.attach(this);
}

void Query::exec() {
    Connection& connection = resolveConnection();
    connection.backend().exec(compiled(connection), params_);
}

void Query::close() {
    rows_ = ResultSet();
    open_ = false;
    if (connection_) {
        connection_->detach(this);
        connection_ = nullptr;
    }
}

}  // namespace orvex::db
