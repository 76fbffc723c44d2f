// The ODBC backend on the SQLite ODBC driver: markers, value round trips, errors and adoption.
#include "odbc_test_support.h"
#include "test_support.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/odbc_backend.h"
#include "db/odbc_markers.h"
#include "db/query.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <QFile>

#include <clocale>
#include <thread>

namespace orvex::db::test {
namespace {

TEST(OdbcMarkers, NamesBecomeQuestionMarksOutsideStringsCommentsAndAssignments) {
    struct Case {
        const char* sql;
        const char* expected;
        // Names come back in upper case with one entry per question mark, so ":a + :b + :A" gives
        // A, B, A. The position in this list is the position of the marker to bind.
        std::vector<QString> names;
    };
    const Case cases[] = {
        {"select :a + :b + :A from t", "select ? + ? + ? from t", {"A", "B", "A"}},
        {"select ':a', \":b\" -- :c\n/* :d */ from t where x = :e",
         "select ':a', \":b\" -- :c\n/* :d */ from t where x = ?",
         {"E"}},
        {"begin x := :valor; end;", "begin x := ?; end;", {"VALOR"}},
        {"select :1, :data_fim from dual", "select ?, ? from dual", {"1", "DATA_FIM"}},
        {"select 1 from dual", "select 1 from dual", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const odbc::MarkedText marked = odbc::toQuestionMarks(QString::fromUtf8(c.sql));
        EXPECT_EQ(marked.sql, QString::fromUtf8(c.expected));
        EXPECT_EQ(marked.names, c.names);
    }
}

// Every test gets its own database file and a connection set up for it. scalar and exec never
// receive connection_ as an argument; their queries reach it through the name Data_Base, so
// changing that name would cut the helpers off.
class OdbcBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running, so no test needs its own
        // check for the driver.
        if (sqliteOdbcDriver().isEmpty()) GTEST_SKIP() << "SQLite ODBC driver not installed";
        ASSERT_TRUE(dir_.isValid());
        // The file has to exist before the log-in, because the backend refuses a path that is not
        // there (see AMissingDatabaseFileIsNamedAndNotCreated).
        createDatabaseFile(dir_.filePath(QStringLiteral("t.db")), {});
        connectionString_ = sqliteOdbcConnectionString(dir_.filePath(QStringLiteral("t.db")),
                                                       {QStringLiteral(ORVEX_ORACLE_EXTENSION)});
        // These are the default log-in parameters. Tests of failing log-ins replace them with a
        // second setParams before anything has connected.
        connection_.setParams({QStringLiteral("DRIVER TYPE=ODBC"),
                               QStringLiteral("ODBC CONNECTION STRING=") + connectionString_});
    }

    // Returns the first field of the first row. Errors from open pass through to the caller, which
    // the EXPECT_THROW checks and try blocks below rely on.
    Value scalar(const QString& sql, const ParamMap& params = {}) {
        Query q;
        q.setSql({sql});
        for (const auto& [name, value] : params) q.setParam(name, value);
        q.open();
        return q.field(0);
    }
    void exec(const QString& sql, const ParamMap& params = {}) {
        Query q;
        q.setSql({sql});
        for (const auto& [name, value] : params) q.setParam(name, value);
        q.exec();
    }

    // Members are destroyed in reverse order, so connection_ goes before the directory that holds
    // its database file. Keep dir_ declared first.
    QTemporaryDir dir_;
    QString connectionString_;
    Connection connection_{QStringLiteral("Data_Base")};
};

TEST_F(OdbcBackendTest, OwnLogInTellsSqliteApartAndTranslatesThroughTheDialect) {
    // nvl and || only exist through the dialect and the built-ins extension.
    EXPECT_EQ(scalar(QStringLiteral("select nvl(null, 'a') || 'b' as v from dual")).toString(),
              QStringLiteral("ab"));
    EXPECT_FALSE(connection_.adopted());
    // The cast holds only because DRIVER TYPE=ODBC selects this backend class. The check comes
    // after a statement has run, when the log-in has already taken place.
    EXPECT_EQ(static_cast<OdbcBackend&>(connection_.backend()).dbms(), OdbcBackend::Dbms::Sqlite);
}

TEST_F(OdbcBackendTest, ARepeatedNameIsBoundAtEachPlace) {
    // Three markers share two values: A goes to the first and third place and B to the second, so
    // 1 + 10 + 1 = 12. Binding one value per name instead of one per marker would leave the third
    // place unfilled.
    EXPECT_EQ(scalar(QStringLiteral("select :a + :b + :a as s from dual"),
                     {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 10}})
                  .toInt(),
              12);
    // A name without a value raises an error instead of being bound as NULL.
    EXPECT_THROW(scalar(QStringLiteral("select :falta as s from dual")), Error);
}

TEST_F(OdbcBackendTest, ValuesRoundTrip) {
    exec(QStringLiteral("create table t (n integer, r real, s varchar(4000), d date, b blob)"));
    // Each of these characters takes two bytes in UTF-8, so 20000 characters are 40000 bytes. A
    // piece boundary that splits a character, or a length counted in the wrong unit, would change
    // the text.
    const QString longText = QString(20000, QChar(0x00C7));  // more than one fetch piece
    QByteArray longBlob(20000, '\0');
    // The pattern repeats every 251 bytes, which does not divide a power-of-two buffer size, so a
    // lost or repeated piece shifts the bytes and shows up. It also puts a zero byte at 0, 251,
    // 502 and so on, where a read that stops at NUL would end early.
    for (int i = 0; i < longBlob.size(); ++i) longBlob[i] = char(i % 251);
    struct Case {
        const char* column;
        Value value;
    };
    // The integer 9007199254740 does not fit in 32 bits, so a narrower bind or fetch would change
    // it. The first case sends a NULL through the same path.
    const Case cases[] = {
        {"n", Value()},         {"n", Value(std::int64_t{9007199254740})},
        {"r", Value(-1234.56)}, {"s", Value(QStringLiteral("COMPENSAÇÕES"))},
        {"s", Value(longText)}, {"d", Value::dateTime(45747.5)},  // 31/03/2025 12:00
        {"b", Value(longBlob)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // The select below has no where clause, so the table may hold only the row of the current
        // case.
        exec(QStringLiteral("delete from t"));
        // A column name cannot be a bound parameter, so it is put into the text, while the value
        // itself goes through the marker.
        exec(QStringLiteral("insert into t (%1) values (:v)").arg(QLatin1String(c.column)),
             {{QStringLiteral("V"), c.value}});
        EXPECT_EQ(scalar(QStringLiteral("select %1 from t").arg(QLatin1String(c.column))), c.value);
    }
    // Accented text written in the statement itself arrives as written.
    EXPECT_EQ(scalar(QStringLiteral("select 'COMPENSAÇÕES' as s from dual")).toString(),
              QStringLiteral("COMPENSAÇÕES"));
}

TEST_F(OdbcBackendTest, ANumberColumnWhoseFirstRowIsNullStaysANumber) {
    exec(QStringLiteral("create table v (k integer, x real)"));
    exec(QStringLiteral("insert into v values (1, null)"));
    exec(QStringLiteral("insert into v values (2, 2.5)"));
    Query q;
    // The order by matters here: it puts the row with the NULL first, before the driver has seen a
    // number in that column.
    q.setSql({QStringLiteral("select k, x from v order by k")});
    q.open();
    EXPECT_TRUE(q.field(QStringLiteral("X")).isNull());
    q.next();
    EXPECT_EQ(q.field(QStringLiteral("x")), Value(2.5));
    // A computed column is typed by the driver from its first row, text after a NULL.
    Query computed;
    // The first row gives NULL and the second 2.5 * 2 = 5.0. The value must come back as a number
    // even if the driver describes the column as text.
    computed.setSql(
        {QStringLiteral("select case when k = 1 then null else x * 2 end as y from v order by k")});
    computed.open();
    // open stands on the first row, so one next reaches the row with k = 2.
    computed.next();
    EXPECT_EQ(computed.field(QStringLiteral("Y")), Value(5.0));
}

TEST_F(OdbcBackendTest, ErrorsCarryTheDatabaseTextWithoutDriverPrefixes) {
    try {
        scalar(QStringLiteral("select * from nao_existe"));
        FAIL() << "ran";
    } catch (const DatabaseError& e) {
        // startsWith is stricter than contains: any driver or manager prefix left before the
        // database's own text fails the check. Text after it is allowed.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("no such table: nao_existe")))
            << e.message().toStdString();
        EXPECT_NE(e.code(), 0);
    }
}

TEST_F(OdbcBackendTest, AFailedLogInNamesNeitherTheConnectionStringNorThePassword) {
    // The password contains a semicolon, and the check below looks for the part before it, so a
    // message that quotes the password whole or cut at the semicolon is caught.
    connection_.setParams({QStringLiteral("DRIVER TYPE=ODBC"),
                           QStringLiteral("ODBC CONNECTION STRING=DRIVER=/nao/existe.so"),
                           QStringLiteral("USER NAME=U"), QStringLiteral("PASSWORD=segredo;x=1")});
    try {
        connection_.ensureConnected();
        FAIL() << "connected";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("segredo"))) << e.message().toStdString();
    }
    // A failed log-in must not leave the connection marked as connected.
    EXPECT_FALSE(connection_.connected());
}

TEST_F(OdbcBackendTest, AMissingDatabaseFileIsNamedAndNotCreated) {
    const QString missing = dir_.filePath(QStringLiteral("nao_existe.db"));
    // SQLite normally creates a missing file when it opens one, so without a check of its own the
    // backend would log in to a new, empty database. The test therefore also looks for the file
    // afterwards.
    connection_.setParams(
        {QStringLiteral("DRIVER TYPE=ODBC"),
         QStringLiteral("ODBC CONNECTION STRING=") + sqliteOdbcConnectionString(missing)});
    try {
        connection_.ensureConnected();
        FAIL() << "connected";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(missing)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("não existe")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(connection_.connected());
}

TEST_F(OdbcBackendTest, AFileThatIsNotADatabaseIsRefusedWithTheSuiteExtensionLoaded) {
    const QString file = dir_.filePath(QStringLiteral("texto.db"));
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The content must not be empty, since SQLite takes a zero-length file for a new database.
    // These bytes lack the SQLite header, which is noticed only when the file is first read, not
    // when it is opened.
    text.write(QByteArray(8192, 'x'));
    text.close();
    connection_.setParams(
        {QStringLiteral("DRIVER TYPE=ODBC"),
         QStringLiteral("ODBC CONNECTION STRING=") +
             sqliteOdbcConnectionString(file, {QStringLiteral(ORVEX_SUITE_EXTENSION),
                                               QStringLiteral(ORVEX_ORACLE_EXTENSION)}),
         QStringLiteral("USER NAME=U"), QStringLiteral("PASSWORD=P")});
    try {
        connection_.ensureConnected();
        FAIL() << "connected";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("not a database")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(connection_.connected());
}

// The statement runs while the calling thread keeps asking the handler, and a "stop" reaches the
// running statement through the driver's cancel.
TEST_F(OdbcBackendTest, ProgressHandlerStopsARunningStatementAndTheConnectionGoesOn) {
    // Counting to a thousand million takes far longer than three calls of the handler, so the
    // statement is still running when the stop arrives.
    const QString endless = QStringLiteral(
        "with recursive n(i) as (select 1 from dual union all select i + 1 from n "
        "where i < 1000000000) select count(*) as c from n");
    const auto caller = std::this_thread::get_id();
    int calls = 0;
    bool onCaller = true;
    connection_.setProgressHandler([&] {
        // Once false, onCaller stays false, so a single call from another thread is enough to fail
        // the check after the statement.
        onCaller = onCaller && std::this_thread::get_id() == caller;
        // True means go on and false means stop. Calls 1 and 2 give 1 < 3 and 2 < 3, and call 3
        // gives 3 < 3, which is false, so the count of exactly 3 also shows that the handler is
        // not asked again after a stop.
        return ++calls < 3;
    });
    EXPECT_THROW(scalar(endless), DatabaseError);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(onCaller);

    // The connection runs the next statements, watched or not.
    connection_.setProgressHandler([] { return true; });
    // The same statement with a smaller limit runs to its end: i goes from 1 to 100000, so the
    // count is 100000. This shows that the earlier cancel does not carry over to later statements.
    EXPECT_EQ(
        scalar(QString(endless).replace(QStringLiteral("1000000000"), QStringLiteral("100000")))
            .toInt(),
        100000);
    // An empty handler takes the watching off again.
    connection_.setProgressHandler({});
    EXPECT_EQ(scalar(QStringLiteral("select 8 as v from dual")).toInt(), 8);
}

TEST(OdbcConnectionString, ValuesAreBracedSoASemicolonAddsNoAttribute) {
    Connection c(QStringLiteral("cs"));
    c.setParams({QStringLiteral("ODBC CONNECTION STRING=DSN=suite"),
                 QStringLiteral("SERVER NAME=prod"), QStringLiteral("USER NAME=ana"),
                 QStringLiteral("PASSWORD=a;b}c")});
    // Only the text is built here; nothing connects. The base string stays as it is and each added
    // value is put in braces, with a closing brace inside it doubled: a;b}c becomes {a;b}}c}.
    // Unbraced, the semicolon would end PWD and start another attribute.
    EXPECT_EQ(odbcConnectionString(c),
              QStringLiteral("DSN=suite;DBQ={prod};UID={ana};PWD={a;b}}c}"));
}

// A connection the "host" owns, through the driver manager's C API.
struct HostHandle {
    // With connect set to false the handle is allocated but has no connection behind it, which
    // ABadHandleIsRefusedAndNothingIsKept needs.
    explicit HostHandle(const QString& connectionString, bool connect = true) {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        // The driver manager requires the ODBC version on the environment before it allocates a
        // connection handle from it.
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
        if (connect) {
            // The bytes need a named variable that lives through the call, since the driver reads
            // them by pointer up to the terminating NUL.
            const QByteArray text = connectionString.toUtf8();
            connected = SQL_SUCCEEDED(SQLDriverConnect(
                dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData())),
                SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
        }
    }
    // The order is fixed by ODBC: a handle must be disconnected before it is freed, and the
    // environment may go only after its connections.
    ~HostHandle() {
        if (connected) SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
    // The database's name can only be asked for over an open connection, so success shows that
    // nobody has disconnected the handle.
    bool stillConnected() const {
        SQLCHAR name[64];
        SQLSMALLINT length = 0;
        return SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_DBMS_NAME, name, sizeof name, &length));
    }
    SQLHENV env = nullptr;
    SQLHDBC dbc = nullptr;
    bool connected = false;
};

TEST_F(OdbcBackendTest, AnAdoptedHandleIsUsedAndNeverClosed) {
    // A host that connected through the narrow calls has its text converted with the process's
    // locale; the application object makes that UTF-8, as done here.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    HostHandle host(connectionString_);
    ASSERT_TRUE(host.connected);
    connection_.adopt(host.dbc);
    EXPECT_TRUE(connection_.adopted());
    // SQLite's own upper changes ASCII letters only, so this result depends on the extension that
    // the host's connection string loaded.
    EXPECT_EQ(scalar(QStringLiteral("select upper('ção') as v from dual")).toString(),
              QStringLiteral("ÇÃO"));
    // The release must come before host goes out of scope, as the host's destructor disconnects
    // and frees the handle.
    connection_.release();
    EXPECT_FALSE(connection_.connected());
    EXPECT_TRUE(host.stillConnected());
}

TEST_F(OdbcBackendTest, ABadHandleIsRefusedAndNothingIsKept) {
    HostHandle unconnected(connectionString_, false);
    int notAHandle = 0;
    // One pointer is no ODBC handle at all, the other is a real handle that was never connected.
    // Both go to the same connection_, so the first refusal must leave it fit to refuse the
    // second.
    for (void* handle : {static_cast<void*>(&notAHandle), static_cast<void*>(unconnected.dbc)}) {
        EXPECT_THROW(connection_.adopt(handle), DatabaseError);
        EXPECT_FALSE(connection_.connected());
    }
}

}  // namespace
}  // namespace orvex::db::test
