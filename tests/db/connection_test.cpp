/*
 * Checks how a Connection gets its SQLite handle, by adopting one that the caller owns or by
 * logging in from its parameters, and what it does to queries when it lets go. A Query here is
 * never handed a connection: it opens through the one registered as Data_Base, so that object has
 * to exist when open() is called. Setting parameters does no work by itself; the log-in happens on
 * the first open(), which is therefore where log-in errors surface. The later tests cover the ends
 * of life: closing queries, either side outliving the other, and a progress handler tied to the
 * handle.
 */
#include "db/error.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace orvex::db {
namespace {

// Goes through the raw SQLite API, so the result depends only on the handle and not on any
// Connection. A failed prepare or a step without a row gives -1, which no real count can equal.
int countRows(sqlite3* db, const char* table) {
    sqlite3_stmt* stmt = nullptr;
    // SQL has no bound parameters for table names, so the name is joined into the text. The named
    // variable keeps the bytes alive while constData() is in use.
    const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) return -1;
    const int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return n;
}

// A suite folder: two schemas with a table each, the others empty.
struct SuiteFolder {
    // The member dir already exists when this body runs, although it is declared further down. The
    // moeda value 1 matches codigo_empresa 1, so a join of the two files yields ALFA alone.
    SuiteFolder() {
        test::createDatabaseFile(dir.filePath("orvex.db"), {"CREATE TABLE config(moeda INTEGER)",
                                                            "INSERT INTO config VALUES (1)"});
        test::createDatabaseFile(dir.filePath("orvex_fis.db"),
                                 {"CREATE TABLE empresa(codigo_empresa INTEGER, razao_social TEXT)",
                                  "INSERT INTO empresa VALUES (1, 'ALFA'), (2, 'BETA')"});
        test::completeSchemaFiles(dir.path());
    }
    QStringList params(const QStringList& more = {}) const {
        return QStringList{"SERVER NAME=" + dir.path(), "DEFAULT COMPANY=1"} + more;
    }
    // QTemporaryDir deletes the folder in its destructor. Tests declare the folder before the
    // Connection, since locals are destroyed in reverse order and the files must outlast the
    // log-in.
    QTemporaryDir dir;
};

TEST(Connection, RegistryFindsByNameIgnoringCase) {
    EXPECT_EQ(Connection::find("Data_Base"), nullptr);
    {
        Connection c("Data_Base");
        EXPECT_EQ(Connection::find("data_base"), &c);
        EXPECT_EQ(Connection::find("DATA_BASE"), &c);
        EXPECT_EQ(Connection::find("outra"), nullptr);
    }
    // The destructor takes the name out of the registry, so find() cannot return a dangling
    // pointer.
    EXPECT_EQ(Connection::find("data_base"), nullptr);
}

TEST(Connection, ParamsAreNameValueLinesWithNamesIgnoringCase) {
    Connection c("Data_Base");
    // Only the first equals sign splits a line: PASSWORD=a=b gives the value a=b. A missing name
    // reads as an empty string, so hasParam() is what tells missing from empty.
    c.setParams({"SERVER NAME=/dados/suite", "LANGUAGE=2", "PASSWORD=a=b"});
    EXPECT_TRUE(c.hasParam("server name"));
    EXPECT_EQ(c.param("Server Name"), "/dados/suite");
    EXPECT_EQ(c.param("PASSWORD"), "a=b");
    EXPECT_FALSE(c.hasParam("USER NAME"));
    EXPECT_EQ(c.param("USER NAME"), "");
}

TEST(Connection, AdoptedHandleIsNeverClosed) {
    test::MemoryDb db;
    db.exec("CREATE TABLE t(x INTEGER); INSERT INTO t VALUES (1);");
    {
        Connection c("Data_Base");
        c.adopt(db.handle());
        EXPECT_TRUE(c.adopted());
        EXPECT_EQ(c.nativeHandle(), db.handle());
        Query q;
        q.sql() << "select x from t";
        q.open();
        // The query is still open at this point; release() has to close it before giving the
        // handle back.
        c.release();
        EXPECT_FALSE(c.connected());
        EXPECT_FALSE(q.isOpen());
        EXPECT_EQ(countRows(db.handle(), "t"), 1);
        // A released connection can adopt again. This time the end of the scope, not release(),
        // ends the hold.
        c.adopt(db.handle());
    }
    // Destroyed while holding the handle: still open.
    EXPECT_EQ(countRows(db.handle(), "t"), 1);
}

TEST(Connection, OwnLogInAttachesTheFolder) {
    SuiteFolder folder;
    Connection c("Data_Base");
    c.setParams(folder.params());
    int afterConnect = 0;
    c.setAfterConnect([&](Connection& sender) {
        EXPECT_EQ(&sender, &c);
        ++afterConnect;
    });
    Query q;
    q.sql() << "select e.razao_social from orvex_fis.empresa e, orvex.config k"
            << " where e.codigo_empresa = k.moeda";
    // Nothing before this line has logged in. The join reaches two attached files under their
    // schema names, and k.moeda = 1 picks company 1.
    q.open();
    EXPECT_EQ(q.field("RAZAO_SOCIAL"), "ALFA");
    EXPECT_TRUE(c.connected());
    EXPECT_FALSE(c.adopted());
    EXPECT_EQ(afterConnect, 1);
    // Later queries use the same log-in.
    Query again;
    again.sql() << "select count(*) from orvex_fis.empresa";
    again.open();
    EXPECT_EQ(again.field(0), 2);
    EXPECT_EQ(afterConnect, 1);
}

TEST(Connection, AfterConnectRunsOnlyAfterOwnLogInAndItsErrorsRise) {
    SuiteFolder folder;
    Connection c("Data_Base");
    c.setParams(folder.params());
    c.setAfterConnect([](Connection&) {
        // An error thrown by the callback travels out through the open() that caused the log-in.
        throw DatabaseError("ORA-01979: missing or invalid password for role");
    });
    Query q;
    q.sql() << "select 1 from dual";
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_TRUE(c.connected());  // stays logged in
    // Succeeds because the log-in was kept and the callback is not run a second time; it would
    // throw again.
    q.open();
    EXPECT_EQ(q.field(0), 1);

    test::MemoryDb db;
    bool ran = false;
    // This callback would set ran if adopting a handle, or the next open() on it, counted as a
    // log-in.
    c.setAfterConnect([&](Connection&) { ran = true; });
    c.adopt(db.handle());
    q.close();
    q.open();
    EXPECT_FALSE(ran);
}

TEST(Connection, OwnLogInErrorsNameThePath) {
    SuiteFolder folder;
    struct Failure {
        QStringList params;
        QString named;
    };
    const QString missing = folder.dir.filePath("nao_existe");
    const QString extension = folder.dir.filePath("sem_extensao.so");
    // Each row pairs parameters with the text its message must contain. With no parameters at all,
    // that is the name of the missing one.
    const Failure failures[] = {
        {{"SERVER NAME=" + missing}, missing},
        {folder.params({"SQLITE EXTENSION=" + extension}), extension},
        {{}, "SERVER NAME"},
    };
    for (const Failure& f : failures) {
        // A new connection for each row keeps one failed log-in from influencing the next.
        Connection c("Data_Base");
        c.setParams(f.params);
        Query q;
        q.sql() << "select 1 from dual";
        try {
            q.open();
            ADD_FAILURE() << "logged in with " << f.params.join(';').toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(f.named)) << e.message().toStdString();
        }
        EXPECT_FALSE(c.connected());
    }
}

TEST(Connection, OwnLogInLoadsTheExtensionAndLogsOn) {
    SuiteFolder folder;
    Connection c("Data_Base");
    // The macro is a string literal that the compiler joins to the text before it, forming one
    // parameter line.
    c.setParams(folder.params(
        {"SQLITE EXTENSION=" ORVEX_DB_TEST_EXTENSION, "USER NAME=ana", "PASSWORD=test-password"}));
    Query q;
    q.sql() << "select user \"USER\" from dual";
    q.open();
    EXPECT_EQ(q.field("USER"), "ana");
}

TEST(Connection, WrongPasswordFailsWithTheLogOnMessageAndNoPassword) {
    SuiteFolder folder;
    Connection c("Data_Base");
    c.setParams(folder.params(
        {"SQLITE EXTENSION=" ORVEX_DB_TEST_EXTENSION, "USER NAME=ana", "PASSWORD=errada123"}));
    Query q;
    q.sql() << "select 1 from dual";
    try {
        q.open();
        FAIL() << "logged on with a wrong password";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "ORA-01017: invalid username/password; logon denied");
        EXPECT_FALSE(e.message().contains("errada123"));
    }
    // A refused log-on leaves the connection logged out, unlike an error from the after-connect
    // callback.
    EXPECT_FALSE(c.connected());
}

TEST(Connection, CloseDataSetsClosesEveryOpenQuery) {
    test::AdoptedDb db;
    Query a;
    Query b;
    // Has no SQL and is never opened: closeDataSets() must cope with queries that have nothing to
    // close.
    Query idle;
    a.sql() << "select 1 from dual";
    b.sql() << "select 2 from dual";
    a.open();
    b.open();
    db.connection.closeDataSets();
    EXPECT_FALSE(a.isOpen());
    EXPECT_FALSE(b.isOpen());
    EXPECT_TRUE(a.rows().isEmpty());
    // Closed queries open again.
    b.open();
    EXPECT_EQ(b.field(0), 2);
}

TEST(Connection, QueryMayOutliveItsConnection) {
    test::MemoryDb db;
    auto q = std::make_unique<Query>();
    q->sql() << "select 1 from dual";
    {
        Connection c("Data_Base");
        c.adopt(db.handle());
        q->open();
    }
    EXPECT_FALSE(q->isOpen());
    EXPECT_THROW(q->open(), Error);  // no connection of that name any more
    // Destroying the query now must not reach for the connection it was opened on, which is gone.
    q.reset();
    // And the other way round: a connection outliving its queries.
    Connection c("Data_Base");
    c.adopt(db.handle());
    {
        Query shortLived;
        shortLived.sql() << "select 1 from dual";
        shortLived.open();
    }
    // The query opened above no longer exists, so the connection must have forgotten it by now.
    c.closeDataSets();
}

TEST(Connection, ProgressHandlerCanStopARunningStatementAndIsGoneWithTheHandle) {
    test::AdoptedDb db;
    const QString endless = QStringLiteral(
        "with recursive n(i) as (select 1 from dual union all select i + 1 from n "
        "where i < 100000000) select count(*) from n");
    db.db.exec("CREATE TABLE dual (dummy TEXT); INSERT INTO dual VALUES ('X')");
    int calls = 0;
    // Returning true lets the statement go on: calls 1 and 2 do, call 3 returns false and the
    // statement ends with SQLITE_INTERRUPT. SQLite's own callback has the opposite sense, where
    // nonzero interrupts.
    db.connection.setProgressHandler([&calls] { return ++calls < 3; });
    try {
        db.scalar(endless);
        FAIL() << "the statement was not stopped";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), SQLITE_INTERRUPT);
    }
    EXPECT_EQ(calls, 3);

    // Let go, the host's handle runs its statements uninterrupted.
    db.connection.release();
    calls = 0;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.db.handle(),
                                 "with recursive n(i) as (select 1 union all select i + 1 from n "
                                 "where i < 100000) select count(*) from n",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 100000);
    sqlite3_finalize(stmt);
    // The counter was reset after release(), so any call here would come from a handler left on
    // the handle.
    EXPECT_EQ(calls, 0);

    // Removed, statements run to their end again.
    db.connection.adopt(db.db.handle());
    db.connection.setProgressHandler({});
    EXPECT_EQ(db.scalar(QStringLiteral("select 7 from dual")).toInt(), 7);
}

}  // namespace
}  // namespace orvex::db
