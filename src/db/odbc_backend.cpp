#include "odbc_backend.h"

#include "connection.h"
#include "dialect.h"
#include "error.h"
#include "odbc_markers.h"
#include "sql_tokenizer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <deque>

#include <sql.h>
#include <sqlext.h>

namespace orvex::db {

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC wide characters are UTF-16");

struct OdbcText final : CompiledText {
    OdbcBackend::Dbms dbms = OdbcBackend::Dbms::None;
    std::vector<odbc::MarkedText> statements;  // in order; the last one gives the rows
    QSet<QString> quotedNames;
};

const SQLWCHAR* wide(const QString& text) {
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

// Driver prefixes ("[unixODBC][SQLite]") go, so the database's own text (ORA-...) comes first.
QString withoutPrefixes(QString message) {
    static const QRegularExpression prefixes(QStringLiteral("^(\\[[^\\]]*\\])+\\s*"));
    message.remove(prefixes);
    return message.trimmed();
}

// Every diagnostic record of the handle, as the module's database error.
[[noreturn]] void throwDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc) {
    if (rc == SQL_INVALID_HANDLE) {
        throw DatabaseError(QStringLiteral("Conexão ODBC inválida"));
    }
    QStringList messages;
    SQLINTEGER firstCode = 0;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[2048] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN diag = SQLGetDiagRecW(handleType, handle, record, state, &native, text,
                                              SQLSMALLINT(std::size(text)), &length);
        if (!SQL_SUCCEEDED(diag)) break;
        if (record == 1) firstCode = native;
        const QString message =
            withoutPrefixes(QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                                               std::min<qsizetype>(length, std::size(text) - 1)));
        if (!message.isEmpty()) messages << message;
    }
    if (messages.isEmpty()) messages << QStringLiteral("Erro ODBC sem diagnóstico");
    throw DatabaseError(messages.join(QLatin1Char('\n')), firstCode);
}

void checkRc(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle) {
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA) return;
    throwDiagnostics(handleType, handle, rc);
}

class Statement {
public:
    explicit Statement(SQLHDBC dbc) {
        checkRc(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h_), SQL_HANDLE_DBC, dbc);
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, h_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT get() const { return h_; }
    void check(SQLRETURN rc) const { checkRc(rc, SQL_HANDLE_STMT, h_); }

private:
    SQLHSTMT h_ = nullptr;
};

// Storage of the bound values; a deque keeps each one where the driver was told it is.
struct BindBuffer {
    std::int64_t integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT timestamp{};
    QString text;
    QByteArray bytes;
    SQLLEN indicator = 0;
};

void bindParams(const Statement& stmt, const odbc::MarkedText& marked, const ParamMap& params,
                OdbcBackend::Dbms dbms, std::deque<BindBuffer>& buffers) {
    SQLUSMALLINT number = 0;
    for (const QString& name : marked.names) {
        ++number;
        const auto it = params.find(name);
        if (it == params.end()) throw Error(QStringLiteral("Parâmetro '%1' sem valor").arg(name));
        const Value& value = it->second;
        BindBuffer& b = buffers.emplace_back();
        SQLRETURN rc = SQL_SUCCESS;
        switch (value.type()) {
            case Value::Type::Null:
                b.indicator = SQL_NULL_DATA;
                rc = SQLBindParameter(stmt.get(), number, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                      SQL_WVARCHAR, 1, 0, nullptr, 0, &b.indicator);
                break;
            case Value::Type::Integer:
                b.integer = value.toInt();
                rc = SQLBindParameter(stmt.get(), number, SQL_PARAM_INPUT, SQL_C_SBIGINT,
                                      SQL_BIGINT, 0, 0, &b.integer, 0, &b.indicator);
                break;
            case Value::Type::DateTime:
                if (dbms != OdbcBackend::Dbms::Sqlite) {
                    // SQLite keeps dates as day numbers; a real database takes a timestamp.
                    const QDateTime dt = dateTimeFromDays(value.toDateTime());
                    const QDate d = dt.date();
                    const QTime t = dt.time();
                    b.timestamp = {SQLSMALLINT(d.year()),
                                   SQLUSMALLINT(d.month()),
                                   SQLUSMALLINT(d.day()),
                                   SQLUSMALLINT(t.hour()),
                                   SQLUSMALLINT(t.minute()),
                                   SQLUSMALLINT(t.second()),
                                   0};
                    rc = SQLBindParameter(stmt.get(), number, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP,
                                          SQL_TYPE_TIMESTAMP, 19, 0, &b.timestamp, 0, &b.indicator);
                    break;
                }
                [[fallthrough]];
            case Value::Type::Double:
                b.real = value.toDouble();
                rc = SQLBindParameter(stmt.get(), number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE,
                                      0, 0, &b.real, 0, &b.indicator);
                break;
            case Value::Type::Text:
                b.text = value.toString();
                b.indicator = SQLLEN(b.text.size() * sizeof(SQLWCHAR));
                rc = SQLBindParameter(stmt.get(), number, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                      SQL_WVARCHAR, SQLULEN(std::max<qsizetype>(b.text.size(), 1)),
                                      0, static_cast<SQLPOINTER>(b.text.data()), b.indicator,
                                      &b.indicator);
                break;
            case Value::Type::Blob:
                b.bytes = value.toBlob();
                b.indicator = SQLLEN(b.bytes.size());
                rc = SQLBindParameter(stmt.get(), number, SQL_PARAM_INPUT, SQL_C_BINARY,
                                      SQL_LONGVARBINARY,
                                      SQLULEN(std::max<qsizetype>(b.bytes.size(), 1)), 0,
                                      b.bytes.data(), b.indicator, &b.indicator);
                break;
        }
        stmt.check(rc);
    }
}

void execute(const Statement& stmt, const odbc::MarkedText& marked, const ParamMap& params,
             OdbcBackend::Dbms dbms) {
    std::deque<BindBuffer> buffers;
    bindParams(stmt, marked, params, dbms, buffers);
    const SQLRETURN rc = SQLExecDirectW(stmt.get(), const_cast<SQLWCHAR*>(wide(marked.sql)),
                                        SQLINTEGER(marked.sql.size()));
    stmt.check(rc);
}

enum class Fetch { Integer, Double, Date, Timestamp, Text, Binary };

Fetch fetchKind(SQLSMALLINT type, SQLULEN size, SQLSMALLINT scale, OdbcBackend::Dbms dbms) {
    switch (type) {
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
        case SQL_BIT:
            return Fetch::Integer;
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            return scale == 0 && size > 0 && size <= 18 ? Fetch::Integer : Fetch::Double;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return Fetch::Double;
        // ODBC 3 and ODBC 2 codes: a driver may answer with either.
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIMESTAMP:
        case SQL_TYPE_TIME:
        case SQL_DATE:
        case SQL_TIMESTAMP:
        case SQL_TIME:
            // A SQLite date is a day number; fetched as a timestamp it would come back NULL.
            return dbms == OdbcBackend::Dbms::Sqlite ? Fetch::Date : Fetch::Timestamp;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            return Fetch::Binary;
        default:
            return Fetch::Text;
    }
}

// Long values arrive in pieces; the driver ends each piece of text with a terminator.
QByteArray fetchChunks(const Statement& stmt, SQLUSMALLINT column, SQLSMALLINT cType,
                       bool& isNull) {
    constexpr SQLLEN kChunk = 8192;
    const int terminator = cType == SQL_C_WCHAR ? int(sizeof(SQLWCHAR)) : 0;
    QByteArray out;
    char buffer[kChunk];
    isNull = false;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(stmt.get(), column, cType, buffer, kChunk, &indicator);
        if (rc == SQL_NO_DATA) break;
        stmt.check(rc);
        if (indicator == SQL_NULL_DATA) {
            isNull = true;
            return {};
        }
        const SQLLEN room = kChunk - terminator;
        const bool truncated = indicator == SQL_NO_TOTAL || indicator > room;
        out.append(buffer, truncated ? room : indicator);
        if (!truncated) break;
    }
    return out;
}

Value fetchValue(const Statement& stmt, SQLUSMALLINT column, Fetch kind) {
    SQLLEN indicator = 0;
    switch (kind) {
        case Fetch::Integer: {
            std::int64_t v = 0;
            stmt.check(SQLGetData(stmt.get(), column, SQL_C_SBIGINT, &v, 0, &indicator));
            return indicator == SQL_NULL_DATA ? Value() : Value(v);
        }
        case Fetch::Double:
        case Fetch::Date: {
            double v = 0;
            stmt.check(SQLGetData(stmt.get(), column, SQL_C_DOUBLE, &v, 0, &indicator));
            if (indicator == SQL_NULL_DATA) return {};
            return kind == Fetch::Date ? Value::dateTime(v) : Value(v);
        }
        case Fetch::Timestamp: {
            SQL_TIMESTAMP_STRUCT ts{};
            stmt.check(
                SQLGetData(stmt.get(), column, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator));
            if (indicator == SQL_NULL_DATA) return {};
            const QDateTime dt(QDate(ts.year, ts.month, ts.day),
                               QTime(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000)));
            return Value::dateTime(daysFromDateTime(dt));
        }
        case Fetch::Text: {
            bool isNull = false;
            const QByteArray raw = fetchChunks(stmt, column, SQL_C_WCHAR, isNull);
            if (isNull) return {};
            return Value(QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.constData()),
                                            raw.size() / qsizetype(sizeof(SQLWCHAR))));
        }
        case Fetch::Binary: {
            bool isNull = false;
            const QByteArray raw = fetchChunks(stmt, column, SQL_C_BINARY, isNull);
            return isNull ? Value() : Value(raw);
        }
    }
    return {};
}

ResultSet fetchAll(const Statement& stmt, const OdbcText& text) {
    SQLSMALLINT columns = 0;
    stmt.check(SQLNumResultCols(stmt.get(), &columns));
    QStringList names;
    std::vector<Fetch> kinds;
    std::vector<bool> guessed;  // a number column the driver may have called text
    for (SQLUSMALLINT c = 1; c <= columns; ++c) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, scale = 0, nullable = 0;
        SQLULEN size = 0;
        stmt.check(SQLDescribeColW(stmt.get(), c, name, SQLSMALLINT(std::size(name)), &nameLength,
                                   &type, &size, &scale, &nullable));
        QString fieldName = QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                               std::min<qsizetype>(nameLength, 255));
        // Oracle already reports unquoted names in upper case; SQLite as they were written.
        if (text.dbms != OdbcBackend::Dbms::Oracle && !text.quotedNames.contains(fieldName)) {
            fieldName = fieldName.toUpper();
        }
        names << fieldName;
        kinds.push_back(fetchKind(type, size, scale, text.dbms));
        // The SQLite driver types a computed column from its first row: after a NULL there it
        // says text whatever the column holds.
        SQLWCHAR table[128] = {};
        SQLSMALLINT tableLength = 0;
        const bool computed =
            SQL_SUCCEEDED(SQLColAttributeW(stmt.get(), c, SQL_DESC_TABLE_NAME, table, sizeof table,
                                           &tableLength, nullptr)) &&
            tableLength == 0;
        guessed.push_back(text.dbms == OdbcBackend::Dbms::Sqlite && computed &&
                          kinds.back() == Fetch::Text);
    }
    static const QRegularExpression number(
        QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    std::vector<std::vector<Value>> rows;
    for (;;) {
        const SQLRETURN rc = SQLFetch(stmt.get());
        if (rc == SQL_NO_DATA) break;
        stmt.check(rc);
        std::vector<Value> row;
        row.reserve(size_t(columns));
        for (SQLUSMALLINT c = 1; c <= columns; ++c) {
            Value value = fetchValue(stmt, c, kinds[c - 1u]);
            if (rows.empty() && guessed[c - 1u] && !value.isNull()) guessed[c - 1u] = false;
            if (guessed[c - 1u] && value.type() == Value::Type::Text &&
                number.match(value.toString()).hasMatch()) {
                const QString digits = value.toString();
                value = digits.contains(QLatin1Char('.')) || digits.contains(QLatin1Char('e')) ||
                                digits.contains(QLatin1Char('E'))
                            ? Value(digits.toDouble())
                            : Value(static_cast<std::int64_t>(digits.toLongLong()));
            }
            row.push_back(std::move(value));
        }
        rows.push_back(std::move(row));
    }
    return ResultSet(std::move(names), std::move(rows));
}

OdbcBackend::Dbms identify(SQLHDBC dbc) {
    SQLWCHAR name[128] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetInfoW(dbc, SQL_DBMS_NAME, name, sizeof name, &length);
    if (rc == SQL_INVALID_HANDLE) {
        throw DatabaseError(QStringLiteral("A conexão entregue não é uma conexão ODBC válida"));
    }
    checkRc(rc, SQL_HANDLE_DBC, dbc);
    const QString dbms =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                           std::min<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), 127));
    if (dbms.startsWith(QLatin1String("Oracle"), Qt::CaseInsensitive))
        return OdbcBackend::Dbms::Oracle;
    if (dbms.startsWith(QLatin1String("SQLite"), Qt::CaseInsensitive))
        return OdbcBackend::Dbms::Sqlite;
    throw DatabaseError(
        QStringLiteral("Banco de dados '%1' não suportado pela conexão ODBC (só Oracle ou SQLite)")
            .arg(dbms));
}

QString braced(const QString& value) {
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) +
           QLatin1Char('}');
}

// The value of one attribute of a connection string (KEY=value or KEY={value with ; and }}}),
// the key matched ignoring case; empty when absent.
QString attribute(const QString& text, const QString& key) {
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        if (eq < 0) break;
        const QString name = text.mid(i, eq - i).trimmed();
        QString value;
        qsizetype j = eq + 1;
        if (j < text.size() && text[j] == QLatin1Char('{')) {
            for (++j; j < text.size(); ++j) {
                if (text[j] == QLatin1Char('}')) {
                    if (j + 1 < text.size() && text[j + 1] == QLatin1Char('}')) {
                        value += QLatin1Char('}');
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j];
            }
            const qsizetype semi = text.indexOf(QLatin1Char(';'), j);
            j = semi < 0 ? text.size() : semi;
        } else {
            const qsizetype semi = text.indexOf(QLatin1Char(';'), j);
            const qsizetype end = semi < 0 ? text.size() : semi;
            value = text.mid(j, end - j).trimmed();
            j = end;
        }
        if (name.compare(key, Qt::CaseInsensitive) == 0) return value;
        i = j + 1;
    }
    return {};
}

void runDirect(SQLHDBC dbc, const QString& sql, const ParamMap& params) {
    const Statement stmt(dbc);
    execute(stmt, odbc::toQuestionMarks(sql), params, OdbcBackend::Dbms::Sqlite);
}

// A SQLite suite database reached through ODBC: the other schema files of the main file's folder
// attached under their names, as the embedded backend does.
void attachSchemaFiles(SQLHDBC dbc) {
    const Statement list(dbc);
    list.check(SQLExecDirectW(
        list.get(), const_cast<SQLWCHAR*>(wide(QStringLiteral("PRAGMA database_list"))), SQL_NTS));
    OdbcText plain;
    plain.dbms = OdbcBackend::Dbms::Sqlite;
    const ResultSet attached = fetchAll(list, plain);
    QSet<QString> names;
    QString mainFile;
    for (int r = 0; r < attached.rowCount(); ++r) {
        const QString name = attached.row(r)[1].toString().toLower();
        names.insert(name);
        if (name == QLatin1String("main")) mainFile = attached.row(r)[2].toString();
    }
    if (mainFile.isEmpty()) return;
    const QDir folder = QFileInfo(mainFile).absoluteDir();
    for (const QString& schema : dialect::schemas()) {
        const QString file = folder.filePath(schema.toLower() + QStringLiteral(".db"));
        if (names.contains(schema.toLower()) || !QFileInfo::exists(file)) continue;
        runDirect(dbc, QStringLiteral("ATTACH DATABASE :file AS :schema"),
                  {{QStringLiteral("FILE"), file}, {QStringLiteral("SCHEMA"), schema.toLower()}});
    }
}

}  // namespace

QString odbcConnectionString(const Connection& connection) {
    QString text = connection.param(QStringLiteral("ODBC CONNECTION STRING")).trimmed();
    auto append = [&text](const QString& key, const QString& value) {
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(';'))) text += QLatin1Char(';');
        text += key + QLatin1Char('=') + braced(value);
    };
    const QString server = connection.param(QStringLiteral("SERVER NAME"));
    if (!server.isEmpty()) {
        QString key = connection.param(QStringLiteral("ODBC SERVER KEY")).trimmed();
        append(key.isEmpty() ? QStringLiteral("DBQ") : key, server);
    }
    const QString user = connection.param(QStringLiteral("USER NAME"));
    if (!user.isEmpty()) {
        append(QStringLiteral("UID"), user);
        append(QStringLiteral("PWD"), connection.param(QStringLiteral("PASSWORD")));
    }
    return text;
}

OdbcBackend::OdbcBackend() = default;

OdbcBackend::~OdbcBackend() {
    release();
}

void OdbcBackend::adopt(void* nativeHandle) {
    release();
    if (!nativeHandle) return;
    // Refused before it is kept: an unknown pointer, an unconnected handle or another database.
    dbms_ = identify(static_cast<SQLHDBC>(nativeHandle));
    dbc_ = nativeHandle;
    adopted_ = true;
}

void OdbcBackend::logIn(const Connection& connection) {
    release();
    if (connection.param(QStringLiteral("ODBC CONNECTION STRING")).trimmed().isEmpty()) {
        throw DatabaseError(
            QStringLiteral("Parâmetro ODBC CONNECTION STRING não informado na conexão %1")
                .arg(connection.databaseName()));
    }
    SQLHENV env = nullptr;
    SQLHDBC dbc = nullptr;
    auto cleanUp = [&](bool disconnect) {
        if (disconnect) SQLDisconnect(dbc);
        if (dbc) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env) SQLFreeHandle(SQL_HANDLE_ENV, env);
    };
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        throw DatabaseError(QStringLiteral("Não foi possível iniciar o gerenciador ODBC"));
    }
    bool linked = false;
    try {
        checkRc(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION,
                              reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
                SQL_HANDLE_ENV, env);
        checkRc(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env);
        QString text = odbcConnectionString(connection);
        SQLSMALLINT outLength = 0;
        const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, const_cast<SQLWCHAR*>(wide(text)),
                                               SQLSMALLINT(text.size()), nullptr, 0, &outLength,
                                               SQL_DRIVER_NOPROMPT);
        text.fill(QLatin1Char(' '));
        checkRc(rc, SQL_HANDLE_DBC, dbc);
        linked = true;
        const Dbms dbms = identify(dbc);
        if (dbms == Dbms::Sqlite) {
            attachSchemaFiles(dbc);
            // The suite's log-on stands in for the server's: the user of the parameters, else the
            // one the connection string names.
            QString user = connection.param(QStringLiteral("USER NAME"));
            QString password = connection.param(QStringLiteral("PASSWORD"));
            if (user.isEmpty()) {
                const QString given = connection.param(QStringLiteral("ODBC CONNECTION STRING"));
                user = attribute(given, QStringLiteral("UID"));
                password = attribute(given, QStringLiteral("PWD"));
            }
            if (!user.isEmpty()) {
                runDirect(dbc, QStringLiteral("SELECT ora_logon(:u, :p)"),
                          {{QStringLiteral("U"), user}, {QStringLiteral("P"), password}});
            }
            password.fill(QLatin1Char(' '));
        }
        dbms_ = dbms;
    } catch (...) {
        cleanUp(linked);
        throw;
    }
    env_ = env;
    dbc_ = dbc;
    adopted_ = false;
}

void OdbcBackend::release() {
    if (dbc_ && !adopted_) {
        SQLDisconnect(static_cast<SQLHDBC>(dbc_));
        SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(env_));
    }
    env_ = nullptr;
    dbc_ = nullptr;
    adopted_ = false;
    dbms_ = Dbms::None;
}

std::shared_ptr<const CompiledText> OdbcBackend::compile(const QString& text) const {
    if (dbms_ == Dbms::None) throw DatabaseError(QStringLiteral("Banco de dados não conectado"));
    auto compiled = std::make_shared<OdbcText>();
    compiled->dbms = dbms_;
    if (dbms_ == Dbms::Oracle) {
        compiled->statements.push_back(odbc::toQuestionMarks(text));
    } else {
        for (const QString& statement : dialect::toSqlite(text)) {
            compiled->statements.push_back(odbc::toQuestionMarks(statement));
        }
        for (const dialect::Token& token : dialect::tokenize(text)) {
            if (token.kind == dialect::Token::Kind::QuotedName)
                compiled->quotedNames.insert(token.name());
        }
    }
    return compiled;
}

bool OdbcBackend::accepts(const CompiledText& compiled) const {
    const auto* text = dynamic_cast<const OdbcText*>(&compiled);
    return text && text->dbms == dbms_;
}

ResultSet OdbcBackend::open(const CompiledText& compiled, const ParamMap& params) {
    const auto& text = static_cast<const OdbcText&>(compiled);
    if (!dbc_) throw DatabaseError(QStringLiteral("Banco de dados não conectado"));
    if (text.statements.empty()) throw Error(QStringLiteral("Nenhum comando SQL para executar"));
    auto dbc = static_cast<SQLHDBC>(dbc_);
    for (size_t i = 0; i + 1 < text.statements.size(); ++i) {
        const Statement stmt(dbc);
        execute(stmt, text.statements[i], params, text.dbms);
    }
    const Statement stmt(dbc);
    execute(stmt, text.statements.back(), params, text.dbms);
    return fetchAll(stmt, text);
}

void OdbcBackend::exec(const CompiledText& compiled, const ParamMap& params) {
    const auto& text = static_cast<const OdbcText&>(compiled);
    if (!dbc_) throw DatabaseError(QStringLiteral("Banco de dados não conectado"));
    if (text.statements.empty()) throw Error(QStringLiteral("Nenhum comando SQL para executar"));
    for (const odbc::MarkedText& statement : text.statements) {
        const Statement stmt(static_cast<SQLHDBC>(dbc_));
        execute(stmt, statement, params, text.dbms);
    }
}

}  // namespace orvex::db
