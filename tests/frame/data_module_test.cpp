/*
 * Covers how the data module gets its session: hand-off rows turned into parameter lines, the SET
 * ROLE text, its own log-in to a suite database, and the loading of grid texts. HandOff works on
 * an adopted connection and calls LeParametrosSessao directly. OwnLogin builds a module with
 * settings only, and the first query then connects and runs the steps after it, role before
 * default company. Localizer needs no database, because the texts file is read while the module is
 * constructed and problems go to the error box.
 */
#include "frame/data_module.h"

#include "db/error.h"
#include "db/query.h"
#include "frame/exception_handling.h"
#include "frame/query_routines.h"
#include "session_fixture.h"
#include "suite/accounts.h"

#include <QDir>
#include <QFile>

using namespace orvex::frame;
using orvex::test::SuiteDatabase;

namespace {
using HandOff = orvex::test::AdoptedSession;
}

TEST_F(HandOff, ReadInOrderWithThePrefixRemovedAndDeleted) {
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 2);
    suite.addHandOff(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 1);
    // The prefix goes wherever it occurs in the name, so this one becomes LANGX, while the value
    // keeps its own equals sign.
    suite.addHandOff(QStringLiteral("*BDE*LANG*BDE*X"), QStringLiteral("a=b"), 3);
    // Not hand-off rows: the prefix is case-sensitive and must begin the name.
    suite.addHandOff(QStringLiteral("*bde*LANGUAGE"), QStringLiteral("2"), 0);
    // The prefix occurs here too, but not at the start, so the row is neither read nor deleted.
    suite.addHandOff(QStringLiteral("X*BDE*LANGUAGE"), QStringLiteral("2"), 0);

    // Lines follow the third argument of addHandOff (1, 2, 3) and not the order of insertion,
    // which put LANGUAGE first.
    EXPECT_EQ(LeParametrosSessao(),
              QStringLiteral("DEFAULT COMPANY=7\r\nLANGUAGE=3\r\nLANGX=a=b\r\n"));
    const auto left =
        suite.rows(QStringLiteral("SELECT name FROM temp.orvex_session ORDER BY name"));
    // Only the rows that were read are deleted; the two that do not match stay in the table.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0][0].toString(), QStringLiteral("*bde*LANGUAGE"));
    EXPECT_EQ(left[1][0].toString(), QStringLiteral("X*BDE*LANGUAGE"));
}

TEST_F(HandOff, NoRowsGiveAnEmptyText) {
    EXPECT_EQ(LeParametrosSessao(), QString());
    // A null value gives an empty one.
    suite.addHandOff(QStringLiteral("*BDE*SERVER NAME"), QString(), 1);
    // Sets the column to NULL explicitly, so the case does not depend on how addHandOff binds a
    // null string.
    suite.exec(QStringLiteral("UPDATE temp.orvex_session SET c_value = NULL"));
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("SERVER NAME=\r\n"));
}

TEST_F(HandOff, ALineBreakIsRefusedNamingTheRowAndTheRowsAreConsumed) {
    struct Case {
        const char* name;
        const char* value;
        // What the message must contain: the name without its prefix and with a line break turned
        // into a space, as in DEFAULT COMPANY.
        const char* named;
    };
    // Each parameter is one line of text, so a break inside a value or a name would add a line of
    // its own, such as a second SERVER NAME.
    const Case cases[] = {
        {"*BDE*LANGUAGE", "2\r\nSERVER NAME=/outra/pasta", "LANGUAGE"},
        {"*BDE*USER NAME", "ANA\nPASSWORD=x", "USER NAME"},
        {"*BDE*DEFAULT\nCOMPANY", "7", "DEFAULT COMPANY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A well-formed row is read first, so the final check shows that it is consumed as well
        // and not just the refused one.
        suite.addHandOff(QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("/pasta"), 1);
        suite.addHandOff(QString::fromUtf8(c.name), QString::fromUtf8(c.value), 2);
        try {
            LeParametrosSessao();
            ADD_FAILURE() << "accepted";
        } catch (const orvex::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named)))
                << e.message().toStdString();
            // The message names the row but does not repeat its value; the first case carries this
            // path.
            EXPECT_FALSE(e.message().contains(QStringLiteral("/outra")))
                << e.message().toStdString();
        }
        EXPECT_TRUE(suite.rows(QStringLiteral("SELECT name FROM temp.orvex_session")).empty());
    }
}

TEST(RoleStatement, RefusesWhatCannotBeAPlainIdentifierWithoutEchoingThePassword) {
    // Role and password go into the statement without quotes, so blanks, quotes, dashes and empty
    // texts are refused instead of escaped.
    EXPECT_EQ(roleStatement(QStringLiteral("ORVEX_USER"), QStringLiteral("ABC123")),
              QStringLiteral("SET ROLE ORVEX_USER IDENTIFIED BY ABC123"));
    struct Case {
        const char* role;
        const char* password;
    };
    const Case refused[] = {
        {"", "ABC123"},     {"ORVEX USER", "ABC123"}, {"R'--", "ABC123"},
        {"ORVEX_USER", ""}, {"ORVEX_USER", "AB'C1"},  {"ORVEX_USER", "AB C1"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.role);
        try {
            roleStatement(QString::fromLatin1(c.role), QString::fromLatin1(c.password));
            ADD_FAILURE() << "accepted";
        } catch (const orvex::Error& e) {
            // Every string contains the empty one, so the check would fail for the case with an
            // empty password.
            if (*c.password) {
                EXPECT_FALSE(e.message().contains(QString::fromLatin1(c.password)));
            }
        }
    }
}

namespace {

const QString kUser = QStringLiteral("TESTE");
const QString kUserPassword = QStringLiteral("abc1234");
const QString kRole = QStringLiteral("ORVEX_USER");
const QString kRolePassword = QStringLiteral("R0RJUWIBH6FQ46OXRKVHWETOADL04");

// The module logs in by itself to a suite database when a query opens with no handle adopted.
class OwnLogin : public ::testing::Test {
protected:
    void SetUp() override {
        // Few rounds keep the many log-ins of these tests fast.
        orvex::suite::setUserPassword(suite.handle(), kUser, kUserPassword, 1000);
        orvex::suite::setRolePassword(suite.handle(), kRole, kRolePassword, 1000);
        // Company 1 is the fallback and 7 the configured default, so a test can tell by the number
        // which of them was chosen.
        suite.addCompany(1, QStringLiteral("Matriz"));
        suite.addCompany(7, QStringLiteral("Filial Sete"));
    }

    // Complete, valid settings; a test changes the one field it is about, so a failure can be
    // traced to that field.
    LoginSettings settings() const {
        LoginSettings s;
        s.serverName = suite.folder();
        s.userName = kUser;
        s.password = kUserPassword;
        s.role = kRole;
        s.rolePassword = kRolePassword;
        s.extension = QStringLiteral(ORVEX_SUITE_EXTENSION);
        s.defaultCompany = QStringLiteral("7");
        return s;
    }

    SuiteDatabase suite;
    QTemporaryDir hostDir;
};

}  // namespace

TEST_F(OwnLogin, RunsTheConnectStepsWithTheDefaultCompany) {
    TDataModule_Library module(hostDir.path(), settings());
    // Constructing the module does not connect. The EmpresaAtual call below opens the first query,
    // and that triggers the log-in and its steps.
    EXPECT_FALSE(module.Database1().connected());
    EXPECT_EQ(EmpresaAtual().toInt64(), 7);
    EXPECT_TRUE(module.Database1().connected());
    // This connection was opened by the module itself, unlike one handed over by a host.
    EXPECT_FALSE(module.Database1().adopted());
    EXPECT_EQ(UsuarioBanco(), kUser);
}

TEST_F(OwnLogin, DefaultCompanyMissingOrNotANumberIsOne) {
    struct Case {
        const char* line;  // the DEFAULT COMPANY line, or nothing
        qint64 expected;
    };
    // The number is read with a decimal comma: 7,0 is company 7, while 7.0 counts as no number and
    // falls back to 1 like a missing line.
    const Case cases[] = {{nullptr, 1},
                          {"DEFAULT COMPANY=abc", 1},
                          {"DEFAULT COMPANY=7.0", 1},
                          {"DEFAULT COMPANY=7,0", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "missing");
        TDataModule_Library module(hostDir.path(), settings());
        QStringList params = module.Database1().params();
        // The settings already brought a line for company 7. It has to go first, or the missing
        // case would still find it and the others would have two.
        params.removeIf([](const QString& l) { return l.startsWith(u"DEFAULT COMPANY="); });
        if (c.line) {
            params << QString::fromLatin1(c.line);
        }
        // Must come before EmpresaAtual, whose query connects and uses the parameters.
        module.Database1().setParams(params);
        EXPECT_EQ(EmpresaAtual().toInt64(), c.expected);
    }
}

TEST_F(OwnLogin, WrongRolePasswordRaisesAndStopsTheLaterSteps) {
    LoginSettings s = settings();
    s.rolePassword = QStringLiteral("WRONGPASSWORD1");
    // Construction succeeds even with the wrong password; the error comes from the query that
    // UsuarioBanco opens.
    TDataModule_Library module(hostDir.path(), s);
    try {
        UsuarioBanco();
        ADD_FAILURE() << "logged in with a wrong role password";
    } catch (const orvex::DatabaseError& e) {
        // The message names the role, but neither the password that was tried nor the right one.
        EXPECT_TRUE(e.message().contains(kRole)) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(s.rolePassword));
        EXPECT_FALSE(e.message().contains(kRolePassword));
    }
    // The log-in itself stays; the default company was never set.
    EXPECT_TRUE(module.Database1().connected());
    // 7 is the configured default, so any other number shows that the step after the role did not
    // run.
    EXPECT_NE(EmpresaAtual().toInt64(), 7);
}

TEST_F(OwnLogin, RoleNotConfiguredRaisesAClearError) {
    LoginSettings s = settings();
    s.role.clear();
    TDataModule_Library module(hostDir.path(), s);
    try {
        UsuarioBanco();
        ADD_FAILURE() << "logged in without a role";
    } catch (const orvex::Error& e) {
        // The message points to the setting to fill in, not to a failed statement.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Database/Role")));
    }
}

namespace {

// Redirects the error box into a list, so that a test can count the messages and no window waits
// for a click.
class Localizer : public ::testing::Test {
protected:
    void SetUp() override {
        setErrorBox([this](const QString& m) { shown << m; });
    }
    // The handler captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { setErrorBox(nullptr); }

    void writeFile(const QByteArray& content) {
        QFile f(QDir(hostDir.path()).filePath(QStringLiteral("traducaodevexpress.ini")));
        // A failed ASSERT leaves only this helper; the calling test goes on, but is marked as
        // failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir hostDir;
    QStringList shown;
};

}  // namespace

TEST_F(Localizer, MissingFileKeepsBuiltInTextsSilently) {
    // Empty settings are enough, because these tests open no query and so never log in.
    TDataModule_Library module(hostDir.path(), LoginSettings{});
    EXPECT_FALSE(module.cxLocalizer().active());
    // The second argument is the built-in text, returned when no language is active.
    EXPECT_EQ(module.cxLocalizer().text(QStringLiteral("cxSFilterBoxAllCaption"),
                                        QStringLiteral("(All)")),
              QStringLiteral("(All)"));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Localizer, SelectsTheSecondLanguageOfTheFile) {
    // The three sections give the same key different texts, so the result shows which one was
    // chosen: the second by position, neither the first nor the last.
    writeFile(
        "; grid texts\n[English]\ncxSFilterBoxAllCaption=(All)\n"
        "[Portuguese (Brazil)]\ncxSFilterBoxAllCaption=(Todos)\n[Spanish]\n"
        "cxSFilterBoxAllCaption=(Todo)\n");
    TDataModule_Library module(hostDir.path(), LoginSettings{});
    EXPECT_EQ(module.cxLocalizer().activeLanguage(), QStringLiteral("Portuguese (Brazil)"));
    EXPECT_EQ(module.cxLocalizer().text(QStringLiteral("cxSFilterBoxAllCaption"),
                                        QStringLiteral("(All)")),
              QStringLiteral("(Todos)"));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Localizer, UnreadableFileIsReportedAndCreationGoesOn) {
    // A folder where the file should be cannot be read as a file; a line outside any language
    // and a file with one language cannot be used either.
    const std::pair<const char*, QByteArray> cases[] = {
        {"folder", QByteArray()},
        {"line outside a language", QByteArray("text=orphan\n[English]\n[Spanish]\n")},
        {"one language", QByteArray("[English]\na=b\n")},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Cleared for each case, so that the size check below means one message per module
        // created.
        shown.clear();
        const QString path =
            QDir(hostDir.path()).filePath(QStringLiteral("traducaodevexpress.ini"));
        // The previous case left either a file or a folder under this name. Each call removes just
        // its own kind and fails harmlessly on the other, so together they clear both.
        QFile::remove(path);
        QDir(hostDir.path()).rmdir(QStringLiteral("traducaodevexpress.ini"));
        // Only a default-constructed QByteArray is null, which marks the folder case; the others
        // carry text to write.
        if (content.isNull()) {
            ASSERT_TRUE(QDir(hostDir.path()).mkdir(QStringLiteral("traducaodevexpress.ini")));
        } else {
            writeFile(content);
        }
        TDataModule_Library module(hostDir.path(), LoginSettings{});
        EXPECT_FALSE(module.cxLocalizer().active());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QStringLiteral("traducaodevexpress.ini")))
            << shown[0].toStdString();
    }
}
