/*
 * Runs the suite's SQL routines from the shared library that SQLite loads at run time. The fixture
 * writes a user and a second company through its own connection db_. One test then attaches the
 * same files to a bare SQLite handle and loads the library by hand, and another hands the library
 * to db::Connection as a parameter and lets it log in. The last case, outside the fixture, makes
 * the library's initialisation fail on a file that is no database and then closes the connection.
 */
#include "suite_fixture.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "suite/suite_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace orvex::suite::test {

// A connection without any suite code of its own: the routines come from liborvex_suite.so.
class SuiteExtension : public SuiteDatabase {
protected:
    void SetUp() override {
        SuiteDatabase::SetUp();
        exec("INSERT INTO orvex_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'Filial')");
        setUserPassword(db_, QStringLiteral("bruno"), QStringLiteral("pw-7"), 1000);
        grantCompany(db_, QStringLiteral("bruno"), 3);
    }
};

TEST_F(SuiteExtension, LoadsIntoAPlainConnection) {
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    // The routines and tables are addressed by schema, as in orvex_fis.empresa, so each file is
    // attached under its own schema name: orvex_fis.db becomes orvex_fis.
    for (const QString& schema : schemaNames()) {
        const QByteArray attach =
            QStringLiteral("ATTACH '%1' AS %2")
                .arg(QDir(folder()).filePath(schema + QStringLiteral(".db")), schema)
                .toUtf8();
        exec(plain, attach.constData());
    }
    // SQLite refuses sqlite3_load_extension until this is switched on for the connection. The
    // setting leaves the SQL function load_extension() disabled.
    ASSERT_EQ(sqlite3_db_config(plain, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr),
              SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_load_extension(plain, ORVEX_SUITE_EXTENSION, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);

    EXPECT_EQ(number(plain, "SELECT ora_logon('bruno', 'pw-7')"), 1);
    EXPECT_EQ(text(plain, "SELECT ora_user()"), QStringLiteral("BRUNO"));
    EXPECT_EQ(number(plain, "SELECT orvex__permissao_empresa(3)"), 1);
    exec(plain, "SELECT orvex__pkg_orvex__set_empresa(3)");
    EXPECT_EQ(number(plain, "SELECT orvex__pkg_orvex__get_empresa()"), 3);
    // A routine used in FROM is a virtual table to SQLite, not a scalar function, so this covers
    // the library's other kind of registration.
    EXPECT_EQ(number(plain,
                     "SELECT quantidade FROM"
                     " orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(3, 1, 1, 45000)"),
              0);
    // The connection that opened the database keeps its own session.
    EXPECT_EQ(number("SELECT orvex__pkg_orvex__get_empresa()"), 0);
    // sqlite3_close returns SQLITE_BUSY while a prepared statement is open, so SQLITE_OK also
    // shows that the routines left none behind.
    EXPECT_EQ(sqlite3_close(plain), SQLITE_OK);
}

// SQLite unloads an extension whose initialisation fails: nothing of it may stay registered, or
// the next call or the connection's close runs code that is gone.
TEST(SuiteExtensionInit, AFailedInitialisationLeavesNothingRegistered) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texto.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    sqlite3* db = nullptr;
    // Opening succeeds even on 8192 letters x, because SQLite does not read the file header until
    // the first access.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr);
    char* message = nullptr;
    EXPECT_NE(sqlite3_load_extension(db, ORVEX_SUITE_EXTENSION, nullptr, &message), SQLITE_OK);
    // The text ties the failure to the file's content; a library that could not be found would
    // also return an error.
    EXPECT_NE(QString::fromUtf8(message ? message : "").indexOf(QStringLiteral("not a database")),
              -1)
        << (message ? message : "");
    sqlite3_free(message);
    // Closing calls the destructors of whatever is still registered.
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

TEST_F(SuiteExtension, OwnLogInOfTheModuleLoadsItAndChecksThePassword) {
    db::Connection connection(QStringLiteral("Suite_OwnLogIn"));
    connection.setParams(
        {QStringLiteral("SERVER NAME=") + folder(), QStringLiteral("USER NAME=bruno"),
         QStringLiteral("PASSWORD=pw-7"),
         QStringLiteral("SQLITE EXTENSION=") + QStringLiteral(ORVEX_SUITE_EXTENSION)});
    db::Query query(QStringLiteral("Suite_OwnLogIn"));
    query.setSql({QStringLiteral("select user \"USER\" from dual")});
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("USER")).toString(), QStringLiteral("BRUNO"));
    query.close();
    // Released before the parameters change, so that the next open() has to log in again with the
    // wrong password.
    connection.release();

    connection.setParams(
        {QStringLiteral("SERVER NAME=") + folder(), QStringLiteral("USER NAME=bruno"),
         QStringLiteral("PASSWORD=errada"),
         QStringLiteral("SQLITE EXTENSION=") + QStringLiteral(ORVEX_SUITE_EXTENSION)});
    try {
        query.open();
        FAIL() << "wrong password accepted";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01017"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("errada")));
    }
    connection.release();
}

}  // namespace orvex::suite::test
