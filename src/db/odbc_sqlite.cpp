#include "db/odbc_sqlite.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "db/error.h"
#include "db/odbc_value_tags.h"
#include "db/sql_tokenizer.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include <sql.h>
#include <sqlext.h>

namespace orvex::db::odbc {

namespace {

// How a column's values are read from the driver's text.
enum class Read {
    Binary,    // bytes
    Text,      // always text
    Real,      // numbers as reals (a column declared REAL)
    Date,      // numbers as date-times (declared DATE or TIMESTAMP)
    PerValue,  // each value by its form
    Guessed,   // computed, first value text or NULL: decided once all rows are in
};

bool isNumberType(short sqlType) {
    switch (sqlType) {
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
        case SQL_BIT:
        case SQL_NUMERIC:
        case SQL_DECIMAL:
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return true;
        default:
            return false;
    }
}

Read readOf(const Column& column) {
    if (column.binary()) return Read::Binary;
    if (column.table.isEmpty()) {
        // The driver's type is SQLite's type of the first row's value.
        return isNumberType(column.sqlType) ? Read::PerValue : Read::Guessed;
    }
    // The declared type, read as the embedded backend and SQLite's affinity rules read it.
    const QString decl = column.typeName.toUpper();
    if (decl.startsWith(QLatin1String("DATE")) || decl.contains(QLatin1String("TIMESTAMP")))
        return Read::Date;
    if (decl.contains(QLatin1String("REAL")) || decl.contains(QLatin1String("FLOA")) ||
        decl.contains(QLatin1String("DOUB")))
        return Read::Real;
    if (decl.contains(QLatin1String("INT"))) return Read::PerValue;
    if (decl.contains(QLatin1String("CHAR")) || decl.contains(QLatin1String("CLOB")) ||
        decl.contains(QLatin1String("TEXT")))
        return Read::Text;
    return Read::PerValue;
}

struct Number {
    enum Shape { None, Integer, Real } shape = None;
    std::int64_t integer = 0;
    double real = 0;
};

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number a text is SQLite's writing of, if any: an integer as -?digits without a leading zero,
// within 64 bits; a real as "%!.15g" writes it, -?digits.digits with an optional e+NN/e-NNN, no
// trailing zero in the fraction beyond a lone 0; "Inf" and "-Inf".
Number sqliteNumber(const QString& text) {
    Number n;
    const qsizetype size = text.size();
    if (size == 0 || size > 40) return n;
    if (text == QLatin1String("Inf") || text == QLatin1String("-Inf")) {
        n.shape = Number::Real;
        n.real = (text[0] == QLatin1Char('-') ? -1 : 1) * std::numeric_limits<double>::infinity();
        return n;
    }
    qsizetype i = text[0] == QLatin1Char('-') ? 1 : 0;
    const qsizetype whole = i;
    while (i < size && isDigit(text[i])) ++i;
    const qsizetype wholeDigits = i - whole;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[whole] == QLatin1Char('0'))) return n;
    const QByteArray latin = text.toLatin1();
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    if (i == size) {
        if (whole == 1 && text[1] == QLatin1Char('0')) return n;  // "-0"
        const auto [ptr, ec] = std::from_chars(begin, end, n.integer);
        if (ec != std::errc() || ptr != end) return n;
        n.shape = Number::Integer;
        return n;
    }
    if (text[i] != QLatin1Char('.')) return n;
    const qsizetype fraction = ++i;
    while (i < size && isDigit(text[i])) ++i;
    const qsizetype fractionDigits = i - fraction;
    if (fractionDigits == 0) return n;
    if (fractionDigits > 1 && text[i - 1] == QLatin1Char('0')) return n;
    if (i < size) {
        // Exponent form: one digit before the point.
        if (wholeDigits != 1 || text[whole] == QLatin1Char('0')) return n;
        if (text[i] != QLatin1Char('e') || i + 1 >= size) return n;
        if (text[i + 1] != QLatin1Char('+') && text[i + 1] != QLatin1Char('-')) return n;
        const qsizetype exponent = i += 2;
        while (i < size && isDigit(text[i])) ++i;
        if (i != size || i - exponent < 2 || i - exponent > 3) return n;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, n.real);
    // A subnormal comes back as out of range with its value set.
    if ((ec != std::errc() && ec != std::errc::result_out_of_range) || ptr != end) return n;
    n.shape = Number::Real;
    return n;
}

Value valueOf(Value&& value, Read how) {
    if (value.type() != Value::Type::Text || how == Read::Text || how == Read::Binary)
        return std::move(value);
    const Number n = sqliteNumber(value.toString());
    switch (n.shape) {
        case Number::None:
            return std::move(value);
        case Number::Integer:
            if (how == Read::Date) return Value::dateTime(double(n.integer));
            if (how == Read::Real) return Value(double(n.integer));
            return Value(n.integer);
        case Number::Real:
            return how == Read::Date ? Value::dateTime(n.real) : Value(n.real);
    }
    return std::move(value);
}

// A computed column whose first value was NULL or a text: numbers only when the first value was
// NULL and every value has a number's form.
Read settle(const std::vector<std::vector<Value>>& rows, size_t column) {
    if (rows.empty() || !rows.front()[column].isNull()) return Read::Text;
    for (const std::vector<Value>& row : rows) {
        const Value& v = row[column];
        if (v.type() == Value::Type::Text && sqliteNumber(v.toString()).shape == Number::None)
            return Read::Text;
    }
    return Read::PerValue;
}

DeclaredKind declaredKind(const Column& column) {
    if (column.table.isEmpty()) return DeclaredKind::Plain;
    switch (readOf(column)) {
        case Read::Date:
            return DeclaredKind::Date;
        case Read::Real:
            return DeclaredKind::Real;
        default:
            return DeclaredKind::Plain;
    }
}

// The statement without its trailing semicolon and comments when it is a query a common table
// expression can hold (SELECT, WITH, VALUES); nothing for anything else (PRAGMA, ...).
std::optional<QString> rowQueryBody(const QString& sql) {
    std::vector<dialect::Token> tokens = dialect::tokenize(sql);
    while (!tokens.empty() && (tokens.back().isTrivia() || tokens.back().isSymbol(";")))
        tokens.pop_back();
    const auto first = std::find_if(tokens.begin(), tokens.end(),
                                    [](const dialect::Token& t) { return !t.isTrivia(); });
    if (first == tokens.end() ||
        !(first->isWord("SELECT") || first->isWord("WITH") || first->isWord("VALUES"))) {
        return std::nullopt;
    }
    return dialect::render(tokens);
}

QString quotedName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The query's rows as tagged texts, each column under its own name again. The body stays as it
// was, markers included, so the same values bind; its order is kept (SQLite runs such a body as
// a co-routine or flattens it into the outer query).
QString taggedQuery(const QString& body, const std::vector<Column>& columns) {
    QStringList inner;
    QStringList outer;
    for (size_t c = 0; c < columns.size(); ++c) {
        const QString column = QStringLiteral("c%1").arg(c + 1);
        inner << column;
        outer << QStringLiteral("%1(%2) AS %3")
                     .arg(QLatin1String(kValueTagFunction), column, quotedName(columns[c].name));
    }
    return QStringLiteral("WITH orvex__rows(%1) AS (\n%2\n)\nSELECT %3 FROM orvex__rows")
        .arg(inner.join(QStringLiteral(", ")), body, outer.join(QStringLiteral(", ")));
}

QStringList fieldNames(const std::vector<Column>& columns, const QSet<QString>& quotedNames) {
    QStringList names;
    for (const Column& column : columns)
        names << (quotedNames.contains(column.name) ? column.name : column.name.toUpper());
    return names;
}

// Rows of a statement that cannot be tagged (PRAGMA, ...), read from the driver's text of each
// value: SQLite writes an integer as plain digits and a real always with a point or an exponent,
// so "0012845" or "1E5" was never a number.
ResultSet rowsByText(Statement& stmt, const QSet<QString>& quotedNames) {
    const std::vector<Column> columns = stmt.describe();
    std::vector<Read> reads;
    for (const Column& column : columns) reads.push_back(readOf(column));
    // The driver's text of every value first: a guessed column is settled on all of them.
    std::vector<std::vector<Value>> rows;
    while (stmt.fetch()) {
        std::vector<Value> row;
        row.reserve(columns.size());
        for (int c = 1; c <= int(columns.size()); ++c) {
            if (reads[size_t(c - 1)] == Read::Binary) {
                std::optional<QByteArray> bytes = stmt.bytes(c);
                row.push_back(bytes ? Value(*bytes) : Value());
            } else {
                std::optional<QString> text = stmt.text(c);
                row.push_back(text ? Value(*text) : Value());
            }
        }
        rows.push_back(std::move(row));
    }
    for (size_t c = 0; c < reads.size(); ++c) {
        if (reads[c] == Read::Guessed) reads[c] = settle(rows, c);
    }
    for (std::vector<Value>& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) row[c] = valueOf(std::move(row[c]), reads[c]);
    }
    return ResultSet(fieldNames(columns, quotedNames), std::move(rows));
}

void runDirect(const Link& link, const QString& sql, const ParamMap& params) {
    Statement stmt(link.get());
    const MarkedText marked = toQuestionMarks(sql);
    stmt.bind(marked, params, true);
    stmt.execute(marked.sql, TextCall::Utf8);
}

// The other schema files of the main file's folder attached under their names, as the embedded
// backend does.
void attachSchemaFiles(const Link& link) {
    Statement list(link.get());
    list.execute(QStringLiteral("PRAGMA database_list"), TextCall::Utf8);
    QSet<QString> names;
    QString mainFile;
    while (list.fetch()) {
        const QString name = list.text(2).value_or(QString()).toLower();
        names.insert(name);
        if (name == QLatin1String("main")) mainFile = list.text(3).value_or(QString());
    }
    if (mainFile.isEmpty()) return;
    const QDir folder = QFileInfo(mainFile).absoluteDir();
    for (const QString& schema : dialect::schemas()) {
        const QString file = folder.filePath(schema.toLower() + QStringLiteral(".db"));
        if (names.contains(schema.toLower()) || !QFileInfo::exists(file)) continue;
        runDirect(link, QStringLiteral("ATTACH DATABASE :file AS :schema"),
                  {{QStringLiteral("FILE"), file}, {QStringLiteral("SCHEMA"), schema.toLower()}});
    }
}

}  // namespace

void SqliteSide::checkBeforeConnect(QString& connectionString) {
    if (!attribute(connectionString, QStringLiteral("DRIVER"))
             .contains(QLatin1String("sqlite"), Qt::CaseInsensitive)) {
        return;
    }
    const QString file = attribute(connectionString, QStringLiteral("Database"));
    if (!file.isEmpty() && file != QLatin1String(":memory:") && !QFileInfo::exists(file)) {
        throw DatabaseError(QStringLiteral("O arquivo do banco de dados %1 não existe").arg(file));
    }
    // Without it the driver would create an empty database in place of a missing file.
    if (!connectionString.endsWith(QLatin1Char(';'))) connectionString += QLatin1Char(';');
    connectionString += QStringLiteral("NoCreat=1");
}

std::shared_ptr<const PreparedText> SqliteSide::prepare(const QString& oracleText) const {
    auto prepared = std::make_shared<PreparedText>();
    prepared->side = kind();
    for (const QString& statement : dialect::toSqlite(oracleText))
        prepared->statements.push_back(toQuestionMarks(statement));
    for (const dialect::Token& token : dialect::tokenize(oracleText)) {
        if (token.kind == dialect::Token::Kind::QuotedName)
            prepared->quotedNames.insert(token.name());
    }
    return prepared;
}

void SqliteSide::afterLogIn(const Link& link, const Connection& connection) const {
    attachSchemaFiles(link);
    // The suite's log-on stands in for the server's: the user of the parameters, else the one
    // the connection string names.
    QString user = connection.param(QStringLiteral("USER NAME"));
    QString password = connection.param(QStringLiteral("PASSWORD"));
    if (user.isEmpty()) {
        const QString given = connection.param(QStringLiteral("ODBC CONNECTION STRING"));
        user = attribute(given, QStringLiteral("UID"));
        password = attribute(given, QStringLiteral("PWD"));
    }
    if (!user.isEmpty()) {
        runDirect(link, QStringLiteral("SELECT ora_logon(:u, :p)"),
                  {{QStringLiteral("U"), user}, {QStringLiteral("P"), password}});
    }
    password.fill(QLatin1Char(' '));
}

void SqliteSide::check(const Link& link) const {
    try {
        // Reading the schema refuses a file that is no database before anything else runs.
        Statement probe(link.get());
        probe.execute(QStringLiteral("SELECT %1(count(*)) FROM sqlite_master")
                          .arg(QLatin1String(kValueTagFunction)),
                      TextCall::Utf8);
    } catch (const DatabaseError& e) {
        if (!e.message().contains(QLatin1String("no such function"))) throw;
        throw DatabaseError(
            QStringLiteral("A conexão ODBC ao SQLite não carregou a extensão das funções Oracle "
                           "(liborvex_oracle, opção LoadExt do driver)"),
            e.code());
    }
}

ResultSet SqliteSide::rows(void* dbc, Canceller* canceller, const MarkedText& marked,
                           const ParamMap& params, const QSet<QString>& quotedNames) const {
    const std::optional<QString> body = rowQueryBody(marked.sql);
    std::vector<Column> columns;
    if (body) {
        Statement probe(dbc, canceller);
        probe.prepare(*body, TextCall::Utf8);
        columns = probe.describe();
    }
    if (columns.empty()) {
        Statement stmt = execute(dbc, canceller, marked, params);
        return rowsByText(stmt, quotedNames);
    }
    Statement stmt =
        execute(dbc, canceller, MarkedText{taggedQuery(*body, columns), marked.names}, params);
    std::vector<DeclaredKind> kinds;
    for (const Column& column : columns) kinds.push_back(declaredKind(column));
    std::vector<std::vector<Value>> all;
    while (stmt.fetch()) {
        std::vector<Value> row;
        row.reserve(columns.size());
        for (int c = 1; c <= int(columns.size()); ++c) {
            const std::optional<QString> tagged = stmt.text(c);
            row.push_back(tagged ? untagged(*tagged, kinds[size_t(c - 1)]) : Value());
        }
        all.push_back(std::move(row));
    }
    return ResultSet(fieldNames(columns, quotedNames), std::move(all));
}

}  // namespace orvex::db::odbc
