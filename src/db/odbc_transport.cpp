/*
 * Runs SQL over ODBC handles that free themselves, and turns driver return codes into
 * DatabaseError through check and throwDiagnostics. Link::connect builds an Environment and then a
 * connection on it, while Link::borrow wraps a handle that stays with its host. A Statement is
 * allocated on the connection handle, gets its values from bind, runs through execute, and is then
 * read with fetch and the field readers, which share SQLGetData. Values are bound by address, so
 * bind must come before execute and its buffers live as long as the Statement. A Canceller,
 * guarded by its mutex, lets another thread interrupt the statement registered with it.
 */
#include "db/odbc_transport.h"

#include "db/error.h"
#include "db/value.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

#include <sql.h>
#include <sqlext.h>

namespace orvex::db::odbc {

namespace {

// The pointer casts in wide and fromWide rest on this: with a 4-byte SQLWCHAR they would read two
// UTF-16 units as one character.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC wide characters are UTF-16");

// ODBC declares input text as non-const, hence the const_cast. The pointer leads into the
// QString's own storage, so the string must stay alive and unchanged until the call returns.
SQLWCHAR* wide(const QString& text) {
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

// The length counts UTF-16 units, not bytes; callers holding a byte count divide it by
// sizeof(SQLWCHAR) first.
QString fromWide(const SQLWCHAR* text, qsizetype length) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

// The pattern is anchored at the start and takes a whole run of bracketed groups, so "[a][b] no
// table [x]" becomes "no table [x]": brackets further on belong to the message and stay.
QString withoutPrefixes(QString message) {
    static const QRegularExpression prefixes(QStringLiteral("^(\\[[^\\]]*\\])+\\s*"));
    message.remove(prefixes);
    return message.trimmed();
}

// The caller's description goes into the message, not the text itself, so a parameter's content or
// the SQL is not echoed in the error.
void refuseNul(const QString& text, const QString& what) {
    if (text.contains(QChar(0))) {
        throw Error(QStringLiteral(
                        "%1 contém o caractere nulo (código 0), que a conexão ODBC não transmite")
                        .arg(what));
    }
}

}  // namespace

// Storage of one bound value; it stays where the driver was told it is until the statement goes.
struct BindBuffer {
    // One member is used per bind, chosen by the value's type. The indicator goes with each of
    // them: SQL_NULL_DATA for NULL, the length in bytes for text and blobs, and zero for
    // fixed-size types, where it only has to differ from SQL_NULL_DATA.
    std::int64_t integer = 0;
    double real = 0;
    SQL_TIMESTAMP_STRUCT timestamp{};
    QString text;
    QByteArray bytes;
    SQLLEN indicator = 0;
};

[[noreturn]] void throwDiagnostics(short handleType, void* handle, short rc) {
    // An invalid handle has no diagnostic records to ask for, so it gets a message of its own
    // before the loop.
    if (rc == SQL_INVALID_HANDLE) throw DatabaseError(QStringLiteral("Conexão ODBC inválida"));
    QStringList messages;
    SQLINTEGER firstCode = 0;
    // Records are numbered from 1, and the loop ends at the first number the driver manager has no
    // record for. The messages are joined line by line, while the error code is the native code of
    // record 1 alone.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[2048] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN diag = SQLGetDiagRecW(handleType, handle, record, state, &native, text,
                                              SQLSMALLINT(std::size(text)), &length);
        if (!SQL_SUCCEEDED(diag)) break;
        if (record == 1) firstCode = native;
        // For a message longer than the buffer the reported length is the full one, so it is
        // capped at the 2047 units that fit before the terminator.
        const QString message =
            withoutPrefixes(fromWide(text, std::min<qsizetype>(length, std::size(text) - 1)));
        if (!message.isEmpty()) messages << message;
    }
    if (messages.isEmpty()) messages << QStringLiteral("Erro ODBC sem diagnóstico");
    throw DatabaseError(messages.join(QLatin1Char('\n')), firstCode);
}

// SQL_NO_DATA passes because an UPDATE or DELETE that touches no row answers with it. A caller to
// whom it means something else, such as fetch, has to test for it before coming here.
void check(short rc, short handleType, void* handle) {
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA) return;
    throwDiagnostics(handleType, handle, rc);
}

Environment Environment::create() {
    Environment env;
    // Without an environment there is no handle to read diagnostics from, so this failure gets a
    // fixed message instead of going through check.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env.h_))) {
        env.h_ = nullptr;
        throw DatabaseError(QStringLiteral("Não foi possível iniciar o gerenciador ODBC"));
    }
    // The version has to be set before a connection is allocated on the environment. If this
    // throws, env already owns the handle and its destructor frees it.
    check(
        SQLSetEnvAttr(env.h_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
        SQL_HANDLE_ENV, env.h_);
    return env;
}

Environment::~Environment() {
    if (h_) SQLFreeHandle(SQL_HANDLE_ENV, h_);
}

Environment::Environment(Environment&& other) noexcept : h_(std::exchange(other.h_, nullptr)) {}

// The handle held so far is freed before the other one is taken over; the self-assignment test
// keeps that from freeing the very handle to be kept.
Environment& Environment::operator=(Environment&& other) noexcept {
    if (this != &other) {
        if (h_) SQLFreeHandle(SQL_HANDLE_ENV, h_);
        h_ = std::exchange(other.h_, nullptr);
    }
    return *this;
}

Link Link::connect(const QString& connectionString) {
    Link link;
    link.env_ = Environment::create();
    // The connection handle does not exist yet if this fails, so the diagnostics are read from its
    // parent, the environment.
    check(SQLAllocHandle(SQL_HANDLE_DBC, link.env_.get(), &link.dbc_), SQL_HANDLE_ENV,
          link.env_.get());
    QString text = connectionString;
    SQLSMALLINT outLength = 0;
    // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a dialog.
    // The completed string the driver could hand back is not asked for, hence the null buffer.
    const SQLRETURN rc = SQLDriverConnectW(link.dbc_, nullptr, wide(text), SQLSMALLINT(text.size()),
                                           nullptr, 0, &outLength, SQL_DRIVER_NOPROMPT);
    text.fill(QLatin1Char(' '));
    if (!SQL_SUCCEEDED(rc)) {
        // The link is not owned_ yet, so its destructor would leave this handle alone. It is freed
        // here without SQLDisconnect, as it never connected, and only after throwDiagnostics has
        // read the records that go away with it.
        try {
            throwDiagnostics(SQL_HANDLE_DBC, link.dbc_, rc);
        } catch (...) {
            SQLFreeHandle(SQL_HANDLE_DBC, std::exchange(link.dbc_, nullptr));
            throw;
        }
    }
    // Set only once the connection stands, because owned_ makes the destructor disconnect as well
    // as free.
    link.owned_ = true;
    return link;
}

Link Link::borrow(void* dbc) {
    Link link;
    link.dbc_ = dbc;
    return link;
}

// The connection is released in the body, before the member env_ is destroyed, since ODBC wants
// connections freed before their environment. A borrowed handle is left as it is.
Link::~Link() {
    if (dbc_ && owned_) {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    }
}

Link::Link(Link&& other) noexcept
    : env_(std::move(other.env_)),
      dbc_(std::exchange(other.dbc_, nullptr)),
      owned_(std::exchange(other.owned_, false)) {}

Link& Link::operator=(Link&& other) noexcept {
    if (this != &other) {
        // The old connection moves into a local that disconnects and frees it, together with its
        // environment, at the end of this block. Overwriting env_ directly would free the old
        // environment while its connection was still allocated.
        Link gone(std::move(*this));
        env_ = std::move(other.env_);
        dbc_ = std::exchange(other.dbc_, nullptr);
        owned_ = std::exchange(other.owned_, false);
    }
    return *this;
}

QString Link::dbmsName() const {
    SQLWCHAR name[128] = {};
    SQLSMALLINT length = 0;
    // SQLGetInfoW counts in bytes both ways: the buffer is passed as sizeof name, and the length
    // that comes back is halved into UTF-16 units below, with room kept for the terminator.
    const SQLRETURN rc = SQLGetInfoW(dbc_, SQL_DBMS_NAME, name, sizeof name, &length);
    if (rc == SQL_INVALID_HANDLE) {
        throw DatabaseError(QStringLiteral("A conexão entregue não é uma conexão ODBC válida"));
    }
    check(rc, SQL_HANDLE_DBC, dbc_);
    return fromWide(name, std::min<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), 127));
}

// The flag is tested and the handle stored under one lock, so a concurrent cancel either finds the
// handle in running_ or makes this call throw; it cannot slip between the two. The flag is not
// reset, so a cancelled Canceller refuses later statements too. There is one slot: an enter before
// the previous leave replaces the handle.
void Canceller::enter(void* stmt) {
    const std::lock_guard lock(mutex_);
    if (cancelled_) throw DatabaseError(QStringLiteral("Comando cancelado"));
    running_ = stmt;
}

void Canceller::leave() {
    const std::lock_guard lock(mutex_);
    running_ = nullptr;
}

// SQLCancel is called with the mutex held, so leave, and with it the freeing of the handle, waits
// until the call is over.
void Canceller::cancel() {
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
    // The handle stays allocated while it is running_: leave() comes before it is freed.
    if (running_) SQLCancel(running_);
}

bool Canceller::cancelled() const {
    const std::lock_guard lock(mutex_);
    return cancelled_;
}

bool Column::binary() const {
    return sqlType == SQL_BINARY || sqlType == SQL_VARBINARY || sqlType == SQL_LONGVARBINARY;
}

Statement::Statement(void* dbc, Canceller* canceller) : canceller_(canceller) {
    check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h_), SQL_HANDLE_DBC, dbc);
    if (canceller_) {
        // A destructor does not run for an object whose constructor threw, so the handle has to be
        // freed here when the canceller refuses the statement.
        try {
            canceller_->enter(h_);
        } catch (...) {
            SQLFreeHandle(SQL_HANDLE_STMT, h_);
            throw;
        }
    }
}

// A moved-from statement has a null handle and returns at once; going on to leave would unregister
// the handle its successor is running. Otherwise leave comes first, so that cancel cannot reach a
// freed handle.
Statement::~Statement() {
    if (!h_) return;
    if (canceller_) canceller_->leave();
    SQLFreeHandle(SQL_HANDLE_STMT, h_);
}

// The driver holds addresses of the bound buffers. They stay valid because binds_ holds pointers:
// moving the vector moves those, not the buffers. The canceller needs no new entry, as it knows
// the ODBC handle and not this object.
Statement::Statement(Statement&& other) noexcept
    : h_(std::exchange(other.h_, nullptr)),
      canceller_(std::exchange(other.canceller_, nullptr)),
      binds_(std::move(other.binds_)) {}

// The driver reads the values at execution, not here, so each one is copied into a heap-allocated
// BindBuffer that binds_ keeps. Markers are numbered from 1 in the order of marked.names. A name
// missing from params throws, leaving the earlier markers bound.
void Statement::bind(const MarkedText& marked, const ParamMap& params, bool datesAsDays) {
    SQLUSMALLINT number = 0;
    for (const QString& name : marked.names) {
        ++number;
        const auto it = params.find(name);
        if (it == params.end()) throw Error(QStringLiteral("Parâmetro '%1' sem valor").arg(name));
        const Value& value = it->second;
        BindBuffer& b = *binds_.emplace_back(std::make_unique<BindBuffer>());
        SQLRETURN rc = SQL_SUCCESS;
        switch (value.type()) {
            case Value::Type::Null:
                // NULL carries no type of its own, so it is declared as wide text of size 1; the
                // indicator alone tells the driver there is no value.
                b.indicator = SQL_NULL_DATA;
                rc = SQLBindParameter(h_, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0,
                                      nullptr, 0, &b.indicator);
                break;
            case Value::Type::Integer:
                b.integer = value.toInt();
                rc = SQLBindParameter(h_, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                      &b.integer, 0, &b.indicator);
                break;
            case Value::Type::DateTime:
                // Fractions of a second are dropped: the struct gets a zero fraction, and 19 is
                // the length of "yyyy-mm-dd hh:mm:ss". With datesAsDays the case falls through and
                // the day number is bound as a double.
                if (!datesAsDays) {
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
                    rc = SQLBindParameter(h_, number, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP,
                                          SQL_TYPE_TIMESTAMP, 19, 0, &b.timestamp, 0, &b.indicator);
                    break;
                }
                [[fallthrough]];
            case Value::Type::Double:
                b.real = value.toDouble();
                rc = SQLBindParameter(h_, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                      &b.real, 0, &b.indicator);
                break;
            case Value::Type::Text:
                b.text = value.toString();
                refuseNul(b.text, QStringLiteral("O parâmetro '%1'").arg(name));
                // The indicator counts bytes and the column size counts UTF-16 units: "abc" gives
                // 6 and 3. An empty text gives 0 and 1, because a column size of zero can be
                // refused as an invalid precision.
                b.indicator = SQLLEN(b.text.size() * qsizetype(sizeof(SQLWCHAR)));
                rc = SQLBindParameter(h_, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                      SQLULEN(std::max<qsizetype>(b.text.size(), 1)), 0,
                                      static_cast<SQLPOINTER>(b.text.data()), b.indicator,
                                      &b.indicator);
                break;
            case Value::Type::Blob:
                b.bytes = value.toBlob();
                b.indicator = SQLLEN(b.bytes.size());
                rc = SQLBindParameter(h_, number, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                      SQLULEN(std::max<qsizetype>(b.bytes.size(), 1)), 0,
                                      b.bytes.data(), b.indicator, &b.indicator);
                break;
        }
        check(rc, SQL_HANDLE_STMT, h_);
    }
}

// The length is passed explicitly, in UTF-16 units for the wide call and in bytes for the narrow
// one: "ç" counts 1 in the first and 2 in the second. A statement that changes no row returns
// normally, as check accepts SQL_NO_DATA.
void Statement::execute(const QString& sql, TextCall call) {
    refuseNul(sql, QStringLiteral("O texto do comando SQL"));
    SQLRETURN rc;
    if (call == TextCall::Utf8) {
        QByteArray utf8 = sql.toUtf8();
        rc = SQLExecDirect(h_, reinterpret_cast<SQLCHAR*>(utf8.data()), SQLINTEGER(utf8.size()));
    } else {
        rc = SQLExecDirectW(h_, wide(sql), SQLINTEGER(sql.size()));
    }
    check(rc, SQL_HANDLE_STMT, h_);
}

void Statement::prepare(const QString& sql, TextCall call) {
    refuseNul(sql, QStringLiteral("O texto do comando SQL"));
    SQLRETURN rc;
    if (call == TextCall::Utf8) {
        QByteArray utf8 = sql.toUtf8();
        rc = SQLPrepare(h_, reinterpret_cast<SQLCHAR*>(utf8.data()), SQLINTEGER(utf8.size()));
    } else {
        rc = SQLPrepareW(h_, wide(sql), SQLINTEGER(sql.size()));
    }
    check(rc, SQL_HANDLE_STMT, h_);
}

// Needs a prepared or executed statement. One that yields no result set reports zero columns and
// gives an empty vector.
std::vector<Column> Statement::describe() const {
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(h_, &count), SQL_HANDLE_STMT, h_);
    std::vector<Column> columns;
    columns.reserve(size_t(count));
    for (SQLUSMALLINT c = 1; c <= count; ++c) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, scale = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeColW(h_, c, name, SQLSMALLINT(std::size(name)), &nameLength, &type, &size,
                              &scale, &nullable),
              SQL_HANDLE_STMT, h_);
        Column column;
        // SQLDescribeColW reports the name's length in characters, unlike SQLColAttributeW in
        // textAttribute, which reports bytes. Names are cut at 255 units.
        column.name = fromWide(name, std::min<qsizetype>(nameLength, std::size(name) - 1));
        column.sqlType = type;
        column.size = size;
        column.scale = scale;
        column.typeName = textAttribute(c, SQL_DESC_TYPE_NAME);
        column.table = textAttribute(c, SQL_DESC_TABLE_NAME);
        columns.push_back(std::move(column));
    }
    return columns;
}

// A driver that cannot supply an attribute yields an empty string, not an error, so describe still
// works when only the type or table name is unavailable.
QString Statement::textAttribute(int column, int field) const {
    SQLWCHAR text[256] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLColAttributeW(h_, SQLUSMALLINT(column), SQLUSMALLINT(field), text,
                                        sizeof text, &length, nullptr))) {
        return {};
    }
    return fromWide(text,
                    std::min<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), std::size(text) - 1));
}

bool Statement::fetch() {
    const SQLRETURN rc = SQLFetch(h_);
    // This has to come before check, which treats SQL_NO_DATA as success and would make the end of
    // the rows look like another row.
    if (rc == SQL_NO_DATA) return false;
    check(rc, SQL_HANDLE_STMT, h_);
    return true;
}

// For a wide text of 20000 bytes the first call offers 8192, of which 8190 are data and 2 the
// terminator. The indicator says 20000, so 11810 are left; the buffer grows to 20002 and the
// second call fills it. For binary data the terminator is 0 and a value of exactly 8192 bytes fits
// at once.
QByteArray Statement::pieces(int column, short cType, int terminator, bool& isNull) {
    // The length the driver reports with each piece is what is left before that call: the rest is
    // fetched in one more call into room of that size. Many small pieces would make a driver that
    // converts the whole value for every piece take quadratic time.
    constexpr SQLLEN kFirst = 8192;
    QByteArray out(kFirst, Qt::Uninitialized);
    qsizetype have = 0;
    isNull = false;
    for (;;) {
        const SQLLEN length = SQLLEN(out.size() - have);
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(h_, SQLUSMALLINT(column), cType, out.data() + have, length, &indicator);
        // After a piece of unknown total length the driver may have nothing more to give; what has
        // been collected so far is then the whole value.
        if (rc == SQL_NO_DATA) break;
        check(rc, SQL_HANDLE_STMT, h_);
        if (indicator == SQL_NULL_DATA) {
            isNull = true;
            return {};
        }
        // The driver ends each text piece with a terminator, so that much of the buffer is not
        // data. The next piece is written over it, which is why have advances by room and not by
        // length.
        const SQLLEN room = length - terminator;
        if (indicator != SQL_NO_TOTAL && indicator <= room) {
            have += indicator;
            break;
        }
        have += room;
        // Unknown rest: double the room, which keeps the whole fetch linear.
        const qsizetype rest = indicator == SQL_NO_TOTAL ? have : qsizetype(indicator - room);
        out.resize(have + rest + terminator);
    }
    // Cuts off the terminator and the unused room, so the size of the result is exactly the
    // value's length in bytes.
    out.truncate(have);
    return out;
}

std::optional<QString> Statement::text(int column) {
    bool isNull = false;
    const QByteArray raw = pieces(column, SQL_C_WCHAR, int(sizeof(SQLWCHAR)), isNull);
    if (isNull) return std::nullopt;
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.constData()),
                              raw.size() / qsizetype(sizeof(SQLWCHAR)));
}

std::optional<QByteArray> Statement::bytes(int column) {
    bool isNull = false;
    QByteArray raw = pieces(column, SQL_C_BINARY, 0, isNull);
    if (isNull) return std::nullopt;
    return raw;
}

// The buffer length is passed as 0 because ODBC ignores it for fixed-size C types. For NULL the
// driver sets just the indicator, so v must not be used before that is tested.
std::optional<std::int64_t> Statement::integer(int column) {
    std::int64_t v = 0;
    SQLLEN indicator = 0;
    check(SQLGetData(h_, SQLUSMALLINT(column), SQL_C_SBIGINT, &v, 0, &indicator), SQL_HANDLE_STMT,
          h_);
    if (indicator == SQL_NULL_DATA) return std::nullopt;
    return v;
}

std::optional<double> Statement::real(int column) {
    double v = 0;
    SQLLEN indicator = 0;
    check(SQLGetData(h_, SQLUSMALLINT(column), SQL_C_DOUBLE, &v, 0, &indicator), SQL_HANDLE_STMT,
          h_);
    if (indicator == SQL_NULL_DATA) return std::nullopt;
    return v;
}

std::optional<double> Statement::timestampDays(int column) {
    SQL_TIMESTAMP_STRUCT ts{};
    SQLLEN indicator = 0;
    check(SQLGetData(h_, SQLUSMALLINT(column), SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator),
          SQL_HANDLE_STMT, h_);
    if (indicator == SQL_NULL_DATA) return std::nullopt;
    // ODBC gives the fraction in nanoseconds and QTime takes milliseconds: 250000000 becomes 250,
    // and anything finer is dropped.
    const QDateTime dt(QDate(ts.year, ts.month, ts.day),
                       QTime(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000)));
    return daysFromDateTime(dt);
}

// Closing braces are doubled so that the first single one ends the value: "a}b;c" becomes
// "{a}}b;c}", which attribute reads back as "a}b;c".
QString braced(const QString& value) {
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) +
           QLatin1Char('}');
}

// Walks the pairs from the left, and the first matching key wins. In "UID=x;PWD={a;b}}c}" the
// semicolon inside the braces does not end the value, so PWD gives "a;b}c". A braced value keeps
// its spaces, a plain one is trimmed.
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
            // Whatever stands between the closing brace and the next semicolon is skipped, so the
            // scan goes on at the start of the next pair.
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

}  // namespace orvex::db::odbc
