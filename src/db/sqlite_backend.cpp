/*
 * Runs Oracle-style statements on a SQLite connection that is either lent by the host or opened
 * here from a folder. compile() turns the text into SQLite statements and needs no connection;
 * open() and exec() then prepare, bind and step them in order, and open() turns the last one's
 * rows into typed values. db_ is the handle in use, while owned_ is filled only by a log-in, which
 * decides whether release() closes anything. The progress handler outlives a release and is
 * installed again on the next connection.
 */
#include "db/sqlite_backend.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "db/error.h"
#include "db/sql_tokenizer.h"
#include "db/sqlite_folder.h"
#include "db/sqlite_util.h"

#include <QSet>

#include <sqlite3.h>

namespace orvex::db {

namespace {

// A computed column has no declared type, so this mark on the value is how columnValue() tells its
// dates from plain numbers.
constexpr unsigned kDateSubtype = 'D';  // set by the dialect's date functions

struct SqliteText final : CompiledText {
    std::vector<QByteArray> statements;  // UTF-8, in order
    QSet<QString> quotedNames;           // names written in double quotes keep their case
};

// Dates are bound as their day number, the form columnValue() reads back.
void bindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            sqlite3_bind_null(stmt, index);
            break;
        case Value::Type::Integer:
            sqlite3_bind_int64(stmt, index, value.toInt());
            break;
        case Value::Type::Double:
        case Value::Type::DateTime:
            sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case Value::Type::Text: {
            const QByteArray utf8 = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, as utf8 dies at the
            // end of this case.
            sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        case Value::Type::Blob: {
            const QByteArray bytes = value.toBlob();
            sqlite3_bind_blob(stmt, index, bytes.constData(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        }
    }
}

// Every parameter of the statement takes the value of its name, matched ignoring case.
void bindParams(sqlite3_stmt* stmt, const ParamMap& params) {
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        // The name comes with its prefix, so :codigo is looked up as CODIGO. A name used twice has
        // one index and is bound once; a bare ? has no name and is refused.
        const char* raw = sqlite3_bind_parameter_name(stmt, i);
        if (!raw) throw Error(QStringLiteral("Parâmetro sem nome no comando SQL"));
        const QString name = QString::fromUtf8(raw + 1);  // without the ':'
        const auto it = params.find(name.toUpper());
        if (it == params.end()) {
            throw Error(QStringLiteral("Parâmetro '%1' sem valor").arg(name));
        }
        bindValue(stmt, i, it->second);
    }
}

// Gives one statement ready to step. Preparing the text after it yields null for blanks or
// comments, so "SELECT 1; " passes while "SELECT 1; SELECT 2" throws.
sqlite::StatementPtr prepareBound(sqlite3* db, const QByteArray& sql, const ParamMap& params) {
    int tail = 0;
    const dialect::StrictQuotes strict(db, sql);
    sqlite::StatementPtr stmt = sqlite::prepare(db, sql, &tail);
    if (!stmt) throw Error(QStringLiteral("Nenhum comando SQL para executar"));
    // Oracle refuses several statements outside a block; running only the first would hide the
    // rest, so they are refused here too.
    if (tail < sql.size() && sqlite::prepare(db, sql.mid(tail))) {
        throw Error(
            QStringLiteral("O texto SQL tem mais de um comando; use um bloco BEGIN ... END;"));
    }
    bindParams(stmt.get(), params);
    return stmt;
}

// How a column's numbers are to be read; Plain leaves it to each value's own storage type.
enum class ColumnKind { Plain, Date, Real };

// Virtual machine steps between two calls of a progress handler: often enough to answer a cancel
// within a few milliseconds, rare enough to cost nothing measurable.
constexpr int kProgressSteps = 10000;

// SQLite interrupts the statement on a nonzero return, so true from the handler means carry on. A
// handler that throws counts as a cancel.
int progressTrampoline(void* handler) noexcept {
    try {
        return (*static_cast<std::function<bool()>*>(handler))() ? 0 : 1;
    } catch (...) {
        return 1;  // nothing may unwind through SQLite
    }
}

// SQLite has no date type, so the declared one decides: DATE must open the name, TIMESTAMP may
// stand anywhere in it. REAL, FLOA and DOUB are the fragments by which SQLite itself gives a
// column REAL affinity. An expression has no declared type and is Plain.
ColumnKind columnKind(const char* declaredType) {
    if (!declaredType) return ColumnKind::Plain;
    const QByteArray decl = QByteArray(declaredType).toUpper();
    if (decl.startsWith("DATE") || decl.contains("TIMESTAMP")) return ColumnKind::Date;
    if (decl.contains("REAL") || decl.contains("FLOA") || decl.contains("DOUB")) {
        return ColumnKind::Real;
    }
    return ColumnKind::Plain;
}

Value columnValue(sqlite3_stmt* stmt, int column, ColumnKind kind) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            sqlite3_value* v = sqlite3_column_value(stmt, column);
            // A date without a time may be stored as an integer, so both numeric types come here:
            // 45000 in a DATE column becomes a date, in a FLOAT column a double, in a NUMBER
            // column an integer. Text in a DATE column stays text.
            if (kind == ColumnKind::Date || sqlite3_value_subtype(v) == kDateSubtype) {
                return Value::dateTime(sqlite3_value_double(v));
            }
            if (kind == ColumnKind::Real || sqlite3_value_type(v) == SQLITE_FLOAT) {
                return Value(sqlite3_value_double(v));
            }
            return Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
        }
        case SQLITE_TEXT: {
            // Fetched before its length, since this call may convert the value to UTF-8 and the
            // byte count must be that of the converted form.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            return Value(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
        }
        default: {
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt, column));
            return Value(QByteArray(blob, sqlite3_column_bytes(stmt, column)));
        }
    }
}

}  // namespace

SqliteBackend::~SqliteBackend() {
    release();
}

// Leaves owned_ empty, so a later release() does not close the handle. A null handle leaves the
// backend disconnected.
void SqliteBackend::adopt(void* nativeHandle) {
    release();
    auto* db = static_cast<sqlite3*>(nativeHandle);
    if (!db) return;
    // Only functions under names of our own: the host's statements keep their meaning, and
    // the last holder's release() takes them away again.
    if (!Connection::heldByAnother(db, this)) dialect::install(db);
    db_ = db;
    installProgressHandler();
}

// The new connection stays in a local owner until every step has succeeded; after a failure the
// backend is disconnected, as the former connection has already been released.
void SqliteBackend::logIn(const Connection& connection) {
    release();
    const QString folder = connection.param(QStringLiteral("SERVER NAME"));
    if (folder.trimmed().isEmpty()) {
        throw DatabaseError(
            QStringLiteral(
                "Parâmetro SERVER NAME (pasta do banco de dados) não informado na conexão %1")
                .arg(connection.databaseName()));
    }
    sqlite::Database db = sqlite::openFolder(folder);
    try {
        dialect::install(db);
        const QString extension = connection.param(QStringLiteral("SQLITE EXTENSION"));
        if (!extension.isEmpty()) {
            // Loading is enabled for the C call only, never for SQL's load_extension().
            sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr);
            char* message = nullptr;
            const int rc =
                sqlite3_load_extension(db, extension.toUtf8().constData(), nullptr, &message);
            // Switched off before the result is looked at, so a failed load leaves it off too.
            sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
            if (rc != SQLITE_OK) {
                const QString text =
                    message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
                sqlite3_free(message);
                throw DatabaseError(
                    QStringLiteral("Não foi possível carregar a extensão %1").arg(extension), text,
                    rc);
            }
        }
        // ora_logon is no SQLite built-in, so this has to follow the steps that add functions to
        // the connection.
        const QString user = connection.param(QStringLiteral("USER NAME"));
        if (!user.isEmpty()) {
            sqlite::StatementPtr logon =
                sqlite::prepare(db, QByteArrayLiteral("SELECT ora_logon(?1, ?2)"));
            sqlite::bindText(logon.get(), 1, user);
            QByteArray password = connection.param(QStringLiteral("PASSWORD")).toUtf8();
            sqlite3_bind_text(logon.get(), 2, password.constData(),
                              static_cast<int>(password.size()), SQLITE_TRANSIENT);
            // SQLite took its own copy when binding, so this buffer can be overwritten before the
            // statement runs.
            password.fill('\0');
            sqlite::runToEnd(db, logon.get());
        }
    } catch (...) {
        // Done while the handle is still open; unwinding closes it afterwards.
        dialect::uninstall(db);
        throw;
    }
    owned_ = std::move(db);
    db_ = owned_.get();
    installProgressHandler();
}

// Does nothing when not connected. The functions are removed before owned_ closes the handle, and
// progress_ is kept for the next connection.
void SqliteBackend::release() {
    if (db_) {
        // A handle that goes back to the host keeps no handler of ours.
        if (progress_) sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        if (!Connection::heldByAnother(db_, this)) dialect::uninstall(db_);
    }
    // An adopted handle goes back to its owner open; our own log-in is closed.
    owned_.close();
    db_ = nullptr;
}

// A block yields several statements. Quoted names are gathered from the original text, not from
// its translation.
std::shared_ptr<const CompiledText> SqliteBackend::compile(const QString& text) const {
    auto compiled = std::make_shared<SqliteText>();
    for (const QString& statement : dialect::toSqlite(text)) {
        compiled->statements.push_back(statement.toUtf8());
    }
    for (const dialect::Token& token : dialect::tokenize(text)) {
        if (token.kind == dialect::Token::Kind::QuotedName)
            compiled->quotedNames.insert(token.name());
    }
    return compiled;
}

void SqliteBackend::setProgressHandler(std::function<bool()> handler) {
    progress_ = std::move(handler);
    installProgressHandler();
}

// SQLite keeps the address of progress_, not a copy, so the member must stay in place until
// release() clears the callback.
void SqliteBackend::installProgressHandler() {
    if (!db_) return;
    if (progress_)
        sqlite3_progress_handler(db_, kProgressSteps, progressTrampoline, &progress_);
    else
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

// open() and exec() cast without testing, so a text compiled by another backend must be turned
// away through this check first.
bool SqliteBackend::accepts(const CompiledText& compiled) const {
    return dynamic_cast<const SqliteText*>(&compiled) != nullptr;
}

ResultSet SqliteBackend::open(const CompiledText& compiled, const ParamMap& params) {
    const auto& text = static_cast<const SqliteText&>(compiled);
    if (!db_) throw DatabaseError(QStringLiteral("Banco de dados não conectado"));
    if (text.statements.empty()) throw Error(QStringLiteral("Nenhum comando SQL para executar"));
    // A block runs its leading statements; the last one gives the rows.
    for (size_t i = 0; i + 1 < text.statements.size(); ++i) {
        // Prepared only when its turn comes, so it can refer to what the statements before it
        // created. Values in params that it does not name are ignored.
        sqlite::StatementPtr stmt = prepareBound(db_, text.statements[i], params);
        sqlite::runToEnd(db_, stmt.get());
    }
    sqlite::StatementPtr stmt = prepareBound(db_, text.statements.back(), params);
    const int columns = sqlite3_column_count(stmt.get());
    QStringList names;
    std::vector<ColumnKind> kinds;
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt.get(), c));
        // With SELECT id AS "Total", nome the headings are Total and NOME; the match with the
        // quoted name is exact, case included.
        names.append(text.quotedNames.contains(name) ? name : name.toUpper());
        kinds.push_back(columnKind(sqlite3_column_decltype(stmt.get(), c)));
    }
    std::vector<std::vector<Value>> rows;
    int rc;
    // The rows are all copied out before returning, so the result needs neither the statement nor
    // the connection.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(columnValue(stmt.get(), c, kinds[static_cast<size_t>(c)]));
        rows.push_back(std::move(row));
    }
    // A cancel from the progress handler also ends up here, and the rows read so far are dropped.
    if (rc != SQLITE_DONE) sqlite::throwError(db_);
    return ResultSet(std::move(names), std::move(rows));
}

// The first statement that fails throws, and those after it are not run.
void SqliteBackend::exec(const CompiledText& compiled, const ParamMap& params) {
    const auto& text = static_cast<const SqliteText&>(compiled);
    if (!db_) throw DatabaseError(QStringLiteral("Banco de dados não conectado"));
    if (text.statements.empty()) throw Error(QStringLiteral("Nenhum comando SQL para executar"));
    for (const QByteArray& statement : text.statements) {
        sqlite::StatementPtr stmt = prepareBound(db_, statement, params);
        sqlite::runToEnd(db_, stmt.get());
    }
}

}  // namespace orvex::db
