/*
 * Checks the SQL functions that give a SQLite connection an Oracle-like session: logon, roles,
 * current company and company permission. The user and the company belong to one connection; a
 * successful logon replaces the user, and permissions then follow the new one. Refusals come back
 * as SQL errors, and the tests check that they leave the session as it was. Most tests call the
 * functions directly, while two send Oracle statements through db::Query on a connection that has
 * adopted the same handle.
 */
#include "suite_fixture.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

namespace orvex::suite::test {

// Companies 1 and 7 are the ones these tests register; 99 serves as the unknown code.
class SessionRoutines : public SuiteDatabase {
protected:
    void SetUp() override {
        SuiteDatabase::SetUp();
        exec(
            "INSERT INTO orvex_fis.empresa (codigo_empresa, razao_social) VALUES"
            " (1, 'Matriz'), (7, 'Filial Sul')");
    }
};

TEST_F(SessionRoutines, UserIsTheOpeningUserInUpperCase) {
    EXPECT_EQ(text("SELECT ora_user()"), QStringLiteral("ANA"));
}

TEST_F(SessionRoutines, LogonChecksTheSaltedHashAndSetsTheUser) {
    setUserPassword(db_, QStringLiteral("bruno"), QStringLiteral("s3gredo"));
    // Only the salt and the hash are stored; the same password hashes differently each time.
    EXPECT_EQ(number("SELECT count(*) FROM orvex.usuario WHERE nome = 'BRUNO'"
                     " AND instr(senha_hash || senha_sal, 's3gredo') = 0"),
              1);
    const QString firstSalt = text("SELECT senha_sal FROM orvex.usuario WHERE nome = 'BRUNO'");
    // User names are folded to upper case, so "bruno" above and "BRUNO" here address the same
    // user. Only the salt tells the two calls apart, as the password is unchanged.
    setUserPassword(db_, QStringLiteral("BRUNO"), QStringLiteral("s3gredo"));
    EXPECT_NE(text("SELECT senha_sal FROM orvex.usuario WHERE nome = 'BRUNO'"), firstSalt);

    // Kept as the reference answer: the unknown user and the NULL password below must give exactly
    // this text.
    const QString wrong = error("SELECT ora_logon('bruno', 'errada')");
    EXPECT_TRUE(wrong.startsWith(QStringLiteral("ORA-01017"))) << wrong.toStdString();
    EXPECT_FALSE(wrong.contains(QStringLiteral("errada")));
    // An unknown user gets the same answer: the message does not tell which part was wrong.
    EXPECT_EQ(error("SELECT ora_logon('carla', 's3gredo')"), wrong);
    EXPECT_EQ(error("SELECT ora_logon('bruno', NULL)"), wrong);
    // None of the three failed logons changed the session's user.
    EXPECT_EQ(text("SELECT ora_user()"), QStringLiteral("ANA"));

    // The name matches in any case, and success returns 1 and switches the session to the new
    // user.
    EXPECT_EQ(number("SELECT ora_logon('Bruno', 's3gredo')"), 1);
    EXPECT_EQ(text("SELECT ora_user()"), QStringLiteral("BRUNO"));
}

TEST_F(SessionRoutines, SetRoleRefusesAWrongPasswordNamingTheRoleOnly) {
    // Set under the lower-case name and asked for in upper case: role names ignore case, their
    // passwords do not.
    setRolePassword(db_, QStringLiteral("orvex_user"), QStringLiteral("K9X2"));
    EXPECT_EQ(number("SELECT ora_set_role('ORVEX_USER', 'K9X2')"), 1);

    const QString wrong = error("SELECT ora_set_role('ORVEX_USER', 'K9X3')");
    EXPECT_TRUE(wrong.startsWith(QStringLiteral("ORA-01979"))) << wrong.toStdString();
    EXPECT_TRUE(wrong.contains(QStringLiteral("ORVEX_USER")));
    EXPECT_FALSE(wrong.contains(QStringLiteral("K9X3")));
    // Passwords are case-sensitive.
    EXPECT_FALSE(error("SELECT ora_set_role('orvex_user', 'k9x2')").isEmpty());
    // Unlike a logon, an unknown role has its own error code, different from that of a wrong
    // password.
    const QString unknown = error("SELECT ora_set_role('OUTRA', 'K9X2')");
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("ORA-01919"))) << unknown.toStdString();
}

TEST_F(SessionRoutines, SetRoleThroughTheOracleStatement) {
    setRolePassword(db_, QStringLiteral("ORVEX_USER"), QStringLiteral("K9X2"));
    db::Connection connection(QStringLiteral("Suite_SetRole"));
    // The query finds this connection by the name both are given. The handle remains the
    // fixture's, so the connection releases it before the test ends.
    connection.adopt(db_);
    db::Query query(QStringLiteral("Suite_SetRole"));
    query.setSql({QStringLiteral("SET ROLE ORVEX_USER IDENTIFIED BY K9X2")});
    EXPECT_NO_THROW(query.exec());
    query.setSql({QStringLiteral("SET ROLE ORVEX_USER IDENTIFIED BY NOPE")});
    // A try block instead of EXPECT_THROW, because the message has to be read: it must name the
    // role and must not repeat the password.
    try {
        query.exec();
        FAIL() << "wrong role password accepted";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORVEX_USER")));
        EXPECT_FALSE(e.message().contains(QStringLiteral("NOPE")));
    }
    connection.release();
}

TEST_F(SessionRoutines, CompanyContextRefusesAnUnknownCompany) {
    // 0 means that no company has been chosen yet in this session.
    EXPECT_EQ(number("SELECT orvex__pkg_orvex__get_empresa()"), 0);
    // A real number with a whole value is accepted as the code, and the procedure, having no
    // result, yields NULL.
    EXPECT_TRUE(isNull("SELECT orvex__pkg_orvex__set_empresa(7.0)"));
    EXPECT_EQ(number("SELECT orvex__pkg_orvex__get_empresa()"), 7);

    EXPECT_EQ(error("SELECT orvex__pkg_orvex__set_empresa(99)"),
              QStringLiteral("ORA-20001: Empresa 99 não cadastrada."));
    EXPECT_FALSE(error("SELECT orvex__pkg_orvex__set_empresa(NULL)").isEmpty());
    // The two refused calls, with 99 and with NULL, left company 7 in place.
    EXPECT_EQ(number("SELECT orvex__pkg_orvex__get_empresa()"), 7);
}

TEST_F(SessionRoutines, EachConnectionKeepsItsOwnCompanyAndUser) {
    // Same folder, second connection: the data is shared, the company and the user are not.
    auto other = openDatabase(folder(), QStringLiteral("bruno"));
    exec("SELECT orvex__pkg_orvex__set_empresa(1)");
    exec(other, "SELECT orvex__pkg_orvex__set_empresa(7)");
    EXPECT_EQ(number("SELECT orvex__pkg_orvex__get_empresa()"), 1);
    EXPECT_EQ(number(other, "SELECT orvex__pkg_orvex__get_empresa()"), 7);
    EXPECT_EQ(text(other, "SELECT ora_user()"), QStringLiteral("BRUNO"));
    EXPECT_EQ(text("SELECT ora_user()"), QStringLiteral("ANA"));
    other.close();
}

TEST_F(SessionRoutines, CompanyPermissionFollowsTheGrantsOfTheSessionUser) {
    // Granted to "ana" in lower case, found for the session user ANA.
    grantCompany(db_, QStringLiteral("ana"), 1);
    grantCompany(db_, QStringLiteral("ana"), 1);  // harmless twice
    EXPECT_EQ(number("SELECT orvex__permissao_empresa(1)"), 1);
    EXPECT_EQ(number("SELECT orvex__permissao_empresa(7)"), 0);
    // A NULL company gives 0 and not NULL.
    EXPECT_EQ(number("SELECT orvex__permissao_empresa(NULL)"), 0);
    // The company list of the statements: only what the user may see.
    EXPECT_EQ(number("SELECT count(*) FROM orvex_fis.empresa"
                     " WHERE orvex__permissao_empresa(empresa.codigo_empresa) = 1"),
              1);

    // Company 1 was granted to ana only. After the logon the same connection must answer for
    // BRUNO, so an answer found for the earlier user may not be reused.
    setUserPassword(db_, QStringLiteral("bruno"), QStringLiteral("x"));
    exec("SELECT ora_logon('bruno', 'x')");
    EXPECT_EQ(number("SELECT orvex__permissao_empresa(1)"), 0);
}

TEST_F(SessionRoutines, OracleSessionStatementsRunThroughTheDialect) {
    // Starts from 7 so that reading 1 further down proves the translated block with its :empresa
    // parameter really ran.
    exec("SELECT orvex__pkg_orvex__set_empresa(7)");
    db::Connection connection(QStringLiteral("Suite_Session"));
    connection.adopt(db_);
    db::Query query(QStringLiteral("Suite_Session"));
    query.setSql({QStringLiteral("BEGIN ORVEX.SET_NLS_PARAMETERS; END;")});
    EXPECT_NO_THROW(query.exec());
    query.setSql({QStringLiteral("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;")});
    query.setParam(QStringLiteral("empresa"), 1.0);
    query.exec();
    // Oracle lets a function without arguments be called without parentheses, and selects single
    // values from dual; the dialect has to handle both, in mixed case too.
    query.setSql({QStringLiteral("select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual")});
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("EMPRESA")).toInt(), 1);
    query.close();
    query.setSql({QStringLiteral("select user \"USER\" from dual")});
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("USER")).toString(), QStringLiteral("ANA"));
    query.close();
    connection.release();
}

// The statements are finalized when the connection closes: a plain sqlite3_close succeeds
// after every kind of routine ran, also after registering the routines a second time.
TEST_F(SessionRoutines, ConnectionClosesAfterTheRoutinesRan) {
    // A connection of its own, since the test closes it by hand.
    auto db = openDatabase(folder(), QStringLiteral("ana"));
    exec(db,
         "SELECT orvex__pkg_orvex__set_empresa(1), orvex__permissao_empresa(1),"
         " orvex_fin__saldo_anterior(1, 45000), orvex__pkg_erro__mensagem_erro('x')");
    exec(db,
         "SELECT quantidade FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 2, 3, "
         "45000)");
    // Registers again after the routines above have run on this connection, then calls another one
    // to show that the new registration works.
    registerRoutines(db, QStringLiteral("ana"));
    exec(db, "SELECT orvex_fin__valor_indice(1, 45000)");
    // sqlite3_close returns SQLITE_BUSY while a prepared statement is left on the connection, so
    // SQLITE_OK proves that none is. release() hands over the raw handle, which keeps the wrapper
    // from closing it a second time.
    EXPECT_EQ(sqlite3_close(db.release()), SQLITE_OK);
}

}  // namespace orvex::suite::test
