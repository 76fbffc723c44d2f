/*
 * Runs Query against SQLite databases through the adopted-connection helper and checks the whole
 * path of a statement: its lines are joined, Oracle syntax is translated, parameters are bound by
 * name, and rows come back with typed fields. Where a statement calls a package routine, the test
 * first registers an SQLite function that plays its part, named schema, package and routine joined
 * by double underscores. Each test builds its own database, so the order of the tests does not
 * matter.
 */
#include "db/error.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace orvex::db {
namespace {

// Stand-ins for the suite's company context: SET_EMPRESA stores, GET_EMPRESA reads.
void registerCompanyContext(sqlite3* db, long long* company) {
    // Both functions get the same company pointer as user data, which is how a value stored by one
    // is seen by the other. The caller owns the variable and must keep it alive while either
    // function can be called.
    sqlite3_create_function_v2(
        db, "orvex__pkg_orvex__set_empresa", 1, SQLITE_UTF8, company,
        [](sqlite3_context* ctx, int, sqlite3_value** v) {
            *static_cast<long long*>(sqlite3_user_data(ctx)) = sqlite3_value_int64(v[0]);
            // A procedure has no result, but the block runs it as an SQLite function, so it
            // answers NULL.
            sqlite3_result_null(ctx);
        },
        nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        db, "orvex__pkg_orvex__get_empresa", 0, SQLITE_UTF8, company,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            sqlite3_result_int64(ctx, *static_cast<long long*>(sqlite3_user_data(ctx)));
        },
        nullptr, nullptr, nullptr);
}

TEST(Query, TextIsEveryLineFollowedByCrLf) {
    Query q;
    q.sql() << "SELECT 1"
            << " FROM DUAL";
    EXPECT_EQ(q.text(), "SELECT 1\r\n FROM DUAL\r\n");
}

TEST(Query, BindsByNameIgnoringCaseOneValuePerName) {
    test::AdoptedDb db;
    // One name four times, in two spellings: 2 + 2 + 2 * 2 = 8.
    EXPECT_EQ(db.scalar("select :valor + :VALOR + :Valor * :valor from dual", {{"VALOR", 2}}), 8);
    // Here the text uses lower case and the parameter upper case, so the match ignores case in
    // both directions.
    EXPECT_EQ(db.scalar("select :data_inicial from dual", {{"DATA_INICIAL", "x"}}), "x");
    // The parameter named 1 of the error-message statement.
    EXPECT_EQ(db.scalar("select :1 || '!' from dual", {{"1", "erro"}}), "erro!");
}

TEST(Query, ParameterWithoutValueIsAnErrorNamingIt) {
    test::AdoptedDb db;
    Query q;
    q.sql() << "select :a, :b_sem_valor from dual";
    q.setParam("a", 1);
    try {
        q.open();
        FAIL() << "opened without a value for b_sem_valor";
    } catch (const Error& e) {
        // The message gives the name as it is spelled in the statement, not folded to upper case.
        EXPECT_TRUE(e.message().contains("b_sem_valor")) << e.message().toStdString();
    }
    // The failed open must leave the query closed, so that it can be opened again once the value
    // is set.
    EXPECT_FALSE(q.isOpen());
}

TEST(Query, DateTimeParameterBindsAsRealDays) {
    test::AdoptedDb db;
    Query q;
    q.sql() << "select typeof(:d) tipo, :d + 1 amanha from dual";
    q.setParam("d", Value::dateTime(45000.5));
    q.open();
    // SQLite has no date type, so a date is bound as its day count. Being a real, it allows date
    // arithmetic: 45000.5 + 1 is noon of the next day.
    EXPECT_EQ(q.field("tipo"), "real");
    EXPECT_EQ(q.field("amanha"), 45001.5);
}

TEST(Query, FieldsAreTypedByDeclaredTypeAndValue) {
    test::AdoptedDb db;
    // The values are stored as plain numbers, text and bytes. Only the declared type DATE tells
    // 45000.25 in column d apart from an ordinary real.
    db.db.exec(
        "CREATE TABLE t(d DATE, r REAL, i INTEGER, s TEXT, b BLOB, n INTEGER);"
        "INSERT INTO t VALUES (45000.25, 2, 3, 'x', x'00ff', NULL);");
    Query q;
    q.sql() << "select d, r, i, s, b, n from t";
    q.open();
    EXPECT_EQ(q.field("d"), Value::dateTime(45000.25));
    EXPECT_EQ(q.field("r"), Value(2.0));
    EXPECT_EQ(q.field("i"), Value(3));
    EXPECT_EQ(q.field("s"), Value("x"));
    // The explicit length of 2 is needed because the data starts with a zero byte, which would
    // otherwise end the literal at once.
    EXPECT_EQ(q.field("b"), Value(QByteArray("\x00\xff", 2)));
    // A NULL gives an empty Value even though the column is declared INTEGER.
    EXPECT_EQ(q.field("n"), Value());
    // A date column read through a sub-select keeps its type.
    Query wrapped;
    wrapped.sql() << "SELECT * FROM ("
                  << "select d from t"
                  << ")";
    wrapped.open();
    EXPECT_EQ(wrapped.field("D").type(), Value::Type::DateTime);
}

TEST(Query, FieldNamesFollowOraclesRule) {
    test::AdoptedDb db;
    test::registerConstant(db.db.handle(), "ora_user", 0, 0);
    Query user;
    user.sql() << "select user \"USER\" from dual";
    user.open();
    EXPECT_EQ(user.rows().fieldNames(), QStringList{"USER"});

    Query now;
    now.sql() << "SELECT SYSDATE \"Data\" FROM DUAL";
    now.open();
    EXPECT_EQ(now.rows().fieldNames(), QStringList{"Data"});
    // The column is called Data but is asked for as DATA: the lookup ignores case, while
    // fieldNames keeps the quoted spelling. The value is a date although no table column declares
    // it.
    EXPECT_EQ(now.field("DATA").type(), Value::Type::DateTime);

    Query message;
    message.sql() << "select 1 mensagem, 'a' \"mixed\", 2 \"Quoted\" from dual";
    message.open();
    // An unquoted alias is folded to upper case, and a quoted one keeps its spelling.
    EXPECT_EQ(message.rows().fieldNames(), (QStringList{"MENSAGEM", "mixed", "Quoted"}));
    EXPECT_EQ(message.field("Mensagem"), 1);
    try {
        message.field("nenhum");
        FAIL() << "found an unknown field";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Campo 'nenhum' não encontrado");
    }
}

TEST(Query, RunsTheSessionStatementsOfTheModule) {
    test::AdoptedDb db;
    long long company = 0;
    registerCompanyContext(db.db.handle(), &company);
    // The session tables are created in temp, yet the statements below address them as
    // orvex.orvex_session and ORVEX.CLAUSULA_IN, so the translation has to lead those names to the
    // temp tables.
    db.db.exec(
        "ATTACH ':memory:' AS orvex; ATTACH ':memory:' AS orvex_fis;"
        "CREATE TEMP TABLE orvex_session(name TEXT, c_value TEXT, n_value REAL);"
        "INSERT INTO temp.orvex_session VALUES ('*BDE*LANGUAGE', '3', 1),"
        " ('*bde*OUTRA', 'x', 2), ('*BDE*DEFAULT COMPANY', '7', 3);"
        "CREATE TABLE orvex_fis.empresa(codigo_empresa INTEGER, logotipo BLOB);"
        "INSERT INTO orvex_fis.empresa VALUES (7, x'424d'), (8, NULL);"
        "CREATE TEMP TABLE clausula_in(chave INTEGER, numero REAL, data DATE, caracter TEXT);");

    Query set;
    set.sql() << "BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;";
    set.setParam("empresa", 7.0);
    set.exec();
    EXPECT_EQ(company, 7);
    // The getter is called without parentheses, as Oracle allows, and returns the 7 that the block
    // above stored.
    EXPECT_EQ(db.scalar("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual"), 7);

    Query logo;
    // This depends on the SET_EMPRESA block having run first: with company 7 the where clause
    // picks the row that has a logo, not the one for company 8, where it is NULL.
    logo.sql() << "SELECT LOGOTIPO FROM ORVEX_FIS.EMPRESA"
               << " WHERE CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA";
    logo.open();
    EXPECT_EQ(logo.field("LOGOTIPO"), Value(QByteArray("BM")));

    Query handOff;
    handOff.sql() << "select * from orvex.orvex_session where name like '*BDE*%' order by n_value";
    handOff.open();
    // Three rows are stored, but '*bde*OUTRA' must not match. SQLite's LIKE ignores ASCII case by
    // default and would give 3, so the count of 2 shows Oracle's case-sensitive comparison.
    EXPECT_EQ(handOff.rows().rowCount(), 2);
    // The query is closed before its text is replaced, since an open query does not take up new
    // text.
    handOff.close();
    handOff.sql().clear();
    // Oracle allows delete without from and SQLite does not, so the translation has to supply it.
    // The one row left afterwards is the lower-case one.
    handOff.sql() << "delete orvex.orvex_session where name like '*BDE*%'";
    handOff.exec();
    EXPECT_EQ(db.scalar("select count(*) from orvex.orvex_session"), 1);

    Query insert;
    insert.sql() << "INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , "
                 << "NUMERO ) "
                 << "VALUES ( :CHAVE , :DADOS )";
    insert.setParam("CHAVE", 1);
    // The value is bound as text, and the REAL type of the column turns "5" into 5.0 on insert.
    insert.setParam("DADOS", "5");
    insert.exec();
    EXPECT_EQ(db.scalar("select numero from orvex.clausula_in c where c.chave = 1"), 5.0);
}

TEST(Query, BlockRunsItsStatementsInOrder) {
    test::AdoptedDb db;
    db.db.exec(
        "ATTACH ':memory:' AS orvex_fis;"
        "CREATE TEMP TABLE inconsistencia_contabilizacao(x INTEGER);"
        "INSERT INTO temp.inconsistencia_contabilizacao VALUES (1), (2);"
        "CREATE TABLE chamadas(quando INTEGER);");
    // The stand-in records how many rows the table had when it ran: before the DELETE.
    sqlite3_create_function_v2(
        db.db.handle(), "orvex_fis__pkg_inconsistencia_contabil__zera_inconsistencia", 0,
        SQLITE_UTF8, db.db.handle(),
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            // The connection itself is the user data, so the function can run its own insert on it
            // while the block is still in progress.
            auto* handle = static_cast<sqlite3*>(sqlite3_user_data(ctx));
            sqlite3_exec(handle,
                         "INSERT INTO chamadas SELECT count(*) FROM "
                         "temp.inconsistencia_contabilizacao",
                         nullptr, nullptr, nullptr);
            sqlite3_result_null(ctx);
        },
        nullptr, nullptr, nullptr);
    Query q;
    q.sql() << "BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
               "ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
    q.exec();
    EXPECT_EQ(db.scalar("select quando from chamadas"), 2);
    EXPECT_EQ(db.scalar("select count(*) from orvex_fis.inconsistencia_contabilizacao"), 0);
}

TEST(Query, DatabaseErrorsCarrySqlitesMessage) {
    test::AdoptedDb db;
    Query q;
    q.sql() << "select * from nao_existe";
    try {
        q.open();
        FAIL() << "opened a missing table";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "no such table: nao_existe");
        // The code is SQLite's own result code, passed on unchanged.
        EXPECT_EQ(e.code(), SQLITE_ERROR);
    }
    // A message set by an application function arrives as it was set.
    sqlite3_create_function_v2(
        db.db.handle(), "orvex__pkg_erro__falha", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            sqlite3_result_error(ctx, "ORA-20001: Empresa bloqueada", -1);
        },
        nullptr, nullptr, nullptr);
    Query failing;
    failing.sql() << "BEGIN orvex.pkg_erro.falha; END;";
    try {
        failing.exec();
        FAIL() << "no error from the function";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "ORA-20001: Empresa bloqueada");
    }
}

TEST(Query, UnknownQuotedNameIsAnErrorNotAText) {
    test::AdoptedDb db;
    Query q;
    q.sql() << "select \"NAO_EXISTE\" from dual";
    // SQLite may take an unknown name in double quotes for a string, in which case this select
    // would quietly return the text NAO_EXISTE.
    EXPECT_THROW(q.open(), DatabaseError);
}

// The connection's other prepared statements (the suite routines' own) stay valid: changing the
// quoting setting around a prepare would expire them all, to be prepared again on next use.
TEST(Query, OpeningLeavesOtherPreparedStatementsValid) {
    test::AdoptedDb db;
    sqlite3_stmt* other = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.db.handle(), "SELECT 1", -1, &other, nullptr), SQLITE_OK);
    Query q;
    q.sql() << "select 'a' x from dual";
    q.open();
    // The step has to come before the counter is read, because SQLite prepares an expired
    // statement again only when it is next run.
    EXPECT_EQ(sqlite3_step(other), SQLITE_ROW);
    EXPECT_EQ(sqlite3_stmt_status(other, SQLITE_STMTSTATUS_REPREPARE, 0), 0);
    // The statement belongs to this test and must be finalized before the database is closed.
    sqlite3_finalize(other);
}

TEST(Query, SeveralStatementsOutsideABlockAreRefused) {
    test::AdoptedDb db;
    db.db.exec("CREATE TABLE t(x INTEGER)");
    Query q;
    q.sql() << "insert into t values (1); insert into t values (2)";
    EXPECT_THROW(q.exec(), Error);
    // A count of 0 shows that the text is refused as a whole, before its first insert runs.
    EXPECT_EQ(db.scalar("select count(*) from t"), 0);
}

TEST(Query, NewTextIsTranslatedAgain) {
    test::AdoptedDb db;
    Query q;
    q.sql() << "select 1 from dual";
    q.open();
    EXPECT_EQ(q.field(0), 1);
    q.close();
    // The line is changed in place through the reference that sql() returns, and the next open
    // must notice the new text instead of reusing the earlier translation.
    q.sql()[0] = "select 2 from dual";
    q.open();
    EXPECT_EQ(q.field(0), 2);
    // Open does nothing while open.
    q.sql()[0] = "select 3 from dual";
    q.open();
    EXPECT_EQ(q.field(0), 2);
}

TEST(Query, UnknownDatabaseNameIsAnError) {
    // The constructor accepts any name; the lookup, and with it the error, comes at open.
    Query q("Outra_Base");
    q.sql() << "select 1 from dual";
    EXPECT_THROW(q.open(), Error);
}

}  // namespace
}  // namespace orvex::db
