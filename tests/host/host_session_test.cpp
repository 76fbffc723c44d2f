// The host's own session: log-in from the folder's settings file, and the hand-off it writes.
#include "host/host_session.h"

#include "db/error.h"
#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace orvex::host {
namespace {

// Reads the first column of a query's first row. SQL that can't be prepared gives "?", which
// differs from the empty string of a query without rows or with a null.
QString scalar(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return QStringLiteral("?");
    QString value;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // The text SQLite returns lives only until the statement is finalized; by now fromUtf8 has
    // copied it.
    sqlite3_finalize(stmt);
    return value;
}

// A suite folder with user ANA (password "ana-senha-1"), role ORVEX_USER and companies 1 and 4.
class HostSessionTest : public ::testing::Test {
protected:
    // Leaves the settings file out on purpose: tests that log in write it themselves, and the one
    // about missing settings relies on its absence.
    void SetUp() override {
        folder = dir.path() + QStringLiteral("/db");
        suite::createDatabase(folder);
        auto db = suite::openDatabase(folder);
        suite::setUserPassword(db, QStringLiteral("ANA"), QStringLiteral("ana-senha-1"));
        suite::setRolePassword(db, QStringLiteral("ORVEX_USER"), QStringLiteral("papel-2"));
        sqlite3_exec(db,
                     "insert into orvex_fis.empresa (codigo_empresa, razao_social) values "
                     "(1, 'Alfa'), (4, 'Delta')",
                     nullptr, nullptr, nullptr);
        db.close();
    }
    // The password and company can vary, while the user is written in small letters, so the log-in
    // test also shows that "ana" becomes ANA.
    void writeSettings(const QString& password, const QString& company = QStringLiteral("4")) {
        QFile file(HostSession::settingsPath(folder));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The three values are filled in by one arg() call, so a %1 inside a folder name or
        // password would not be taken for a place marker.
        file.write(QStringLiteral("[Database]\nServerName=%1\nUserName=ana\nPassword=%2\n"
                                  "Role=ORVEX_USER\nRolePassword=papel-2\nDefaultCompany=%3\n")
                       .arg(folder, password, company)
                       .toUtf8());
    }
    QTemporaryDir dir;
    QString folder;
};

TEST_F(HostSessionTest, LogsInAsTheSettingsUserWithItsCompanyCurrent) {
    writeSettings(QStringLiteral("ana-senha-1"));
    HostSession session(folder);
    EXPECT_EQ(session.userName(), QStringLiteral("ANA"));
    // User and company are asked of the database through the session's own connection, which shows
    // that the log-in reached its SQL functions. Company 4 comes from DefaultCompany.
    EXPECT_EQ(scalar(session.handle(), "select ora_user()"), QStringLiteral("ANA"));
    EXPECT_EQ(scalar(session.handle(), "select orvex__pkg_orvex__get_empresa()"),
              QStringLiteral("4"));
}

TEST_F(HostSessionTest, WrongPasswordIsRefusedWithoutShowingIt) {
    writeSettings(QStringLiteral("errada-9"));
    try {
        HostSession session(folder);
        // Reached only if the constructor did not throw; without it a log-in that went through
        // would count as a pass.
        FAIL() << "logged in with a wrong password";
    } catch (const Error& e) {
        // ORA-01017 is Oracle's code for an invalid user name or password.
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-01017"))) << e.what();
        EXPECT_FALSE(e.message().contains(QStringLiteral("errada-9")));
    }
}

TEST_F(HostSessionTest, MissingFolderOrSettingsAreNamed) {
    EXPECT_THROW(HostSession(dir.path() + QStringLiteral("/nada")), Error);
    try {
        HostSession session(folder);  // no settings file yet
        FAIL();
    } catch (const Error& e) {
        // The message must name the settings file, so the user learns which one to supply.
        EXPECT_TRUE(e.message().contains(QStringLiteral("orvex_reports.conf"))) << e.what();
    }
}

TEST_F(HostSessionTest, HandOffRowsInTheOrderDBSyncReadsThem) {
    writeSettings(QStringLiteral("ana-senha-1"));
    HostSession session(folder);
    // The 3 handed over here comes back as the LANGUAGE row, while the other rows come from the
    // session itself.
    session.writeHandOff(3);
    sqlite3_stmt* stmt = nullptr;
    // The order is part of the check: n_value sorts the rows into server, user, company and
    // language, and the list is compared position by position.
    ASSERT_EQ(sqlite3_prepare_v2(session.handle(),
                                 "select name || '=' || c_value from temp.orvex_session "
                                 "order by n_value",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    QStringList rows;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("*BDE*SERVER NAME=") + session.folder(),
                                 QStringLiteral("*BDE*USER NAME=ANA"),
                                 QStringLiteral("*BDE*DEFAULT COMPANY=4"),
                                 QStringLiteral("*BDE*LANGUAGE=3")}));
}

}  // namespace
}  // namespace orvex::host
