/*
 * Tests the life cycle of the module: startUp creates the data module and the start-up windows,
 * DBSync adopts a connection handle from the host, and LibExit takes everything down again. The
 * fixture wraps each of its tests in startUp and LibExit, and SuiteDatabase plays the host whose
 * handle and hand-off rows DBSync receives. The two tests without the fixture make those calls
 * themselves. The state is global to the process, so each test has to undo what it set.
 */
#include "frame/module.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "frame/data_module.h"
#include "frame/date_time.h"
#include "frame/exception_handling.h"
#include "frame/query_routines.h"
#include "frame/tr.h"
#include "suite_fixture.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace orvex::frame;
using orvex::test::SuiteDatabase;

namespace {

// Start-up as at load, with a configuration file that does not exist, and LibExit at the end.
class Module : public ::testing::Test {
protected:
    // The order matters: the variable must be set before startUp reads the configuration, and the
    // error box must be in place to record a message raised during startUp. If the data module is
    // missing, the fatal assertion keeps the test body from running.
    void SetUp() override {
        qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
        setErrorBox([this](const QString& m) { boxes << m; });
        startUp();
        ASSERT_NE(DataModule_Library(), nullptr);
    }
    // The error box callback captures this, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override {
        LibExit();
        setErrorBox(nullptr);
        qunsetenv("ORVEX_REPORTS_CONFIG");
    }

    // Valid between startUp and LibExit; outside that span DataModule_Library() is null.
    orvex::db::Connection& database1() { return DataModule_Library()->Database1(); }

    QTemporaryDir config;
    // Fixture members are destroyed after TearDown, so suite still exists while LibExit lets its
    // handle go.
    SuiteDatabase suite;
    QStringList boxes;
};

}  // namespace

TEST_F(Module, StartUpLeavesTheConnectionClosed) {
    EXPECT_FALSE(database1().connected());
    EXPECT_EQ(database1().databaseName(), QStringLiteral("Data_Base"));
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 1);
    EXPECT_EQ(shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
    // The hook is not installed by startUp; DBSync does that.
    EXPECT_FALSE(hasExceptionHook());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Module, DBSyncReplacesTheParametersAndSetsTheLanguage) {
    // LANGUAGE is added first but with the number 2, DEFAULT COMPANY second with 1. The expected
    // parameter list follows the numbers, not the order of adding, and drops the *BDE* prefix.
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 2);
    suite.addHandOff(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 1);
    DBSync(suite.handle());
    EXPECT_TRUE(hasExceptionHook());
    EXPECT_TRUE(database1().adopted());
    EXPECT_EQ(database1().params(),
              (QStringList{QStringLiteral("DEFAULT COMPANY=7"), QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 3);
    EXPECT_EQ(PrintFormTr::tr("&Visualiza"), QStringLiteral("&View"));
    // The host's session is the module's: same user, no own log-in.
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("TESTE"));
    // Hand-off rows are kept in this table, so its being empty shows that DBSync took away the two
    // rows it read. That is why the next DBSync finds none.
    EXPECT_TRUE(suite.rows(QStringLiteral("SELECT * FROM temp.orvex_session")).empty());

    // A second hand-off without rows empties the list; the language falls back to Portuguese.
    DBSync(suite.handle());
    EXPECT_TRUE(database1().params().isEmpty());
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 1);
    EXPECT_EQ(PrintFormTr::tr("&Visualiza"), QStringLiteral("&Visualiza"));
}

// The handle's kind is known before the hand-off can be read: the hand-off may not change it.
TEST_F(Module, AHandOffNamingAnotherDriverTypeIsRefused) {
    suite.addHandOff(QStringLiteral("*BDE*DRIVER TYPE"), QStringLiteral("odbc"), 1);
    EXPECT_THROW(DBSync(suite.handle()), orvex::Error);
    // The refusal comes after the handle is adopted but before the parameters are stored, so the
    // connection is in force without the offending entry.
    EXPECT_TRUE(database1().adopted());
    EXPECT_FALSE(database1().hasParam(QStringLiteral("DRIVER TYPE")));
    suite.addHandOff(QStringLiteral("*BDE*DRIVER TYPE"), QStringLiteral("SQLite"), 1);
    DBSync(suite.handle());
    EXPECT_TRUE(database1().adopted());
}

TEST_F(Module, LanguageThatIsNotAnIntegerIsPortuguese) {
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    DBSync(suite.handle());
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 2);
    // Language 2 is active at this point, so ending at 1 shows that bad text resets the language
    // instead of keeping the previous one.
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("espanhol"), 1);
    DBSync(suite.handle());
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 1);
}

TEST_F(Module, SecondDBSyncClosesOpenDataSets) {
    DBSync(suite.handle());
    orvex::db::Query statementQuery;
    statementQuery.setSql({QStringLiteral("select 1 UM from dual")});
    statementQuery.open();
    ASSERT_TRUE(statementQuery.isOpen());
    // The handle is the same as before, yet open queries are closed all the same.
    DBSync(suite.handle());
    EXPECT_FALSE(statementQuery.isOpen());
}

TEST_F(Module, FailingStepLeavesTheEarlierOnesInForce) {
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    DBSync(suite.handle());
    // Cleared so that finding the hook again below proves the failing call installed it.
    clearExceptionHook();

    // A connection without the suite's tables: the hand-off cannot be read.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &other), SQLITE_OK);
    // DBSync works in steps: it installs the hook, adopts the handle, then reads the hand-off,
    // which fails here. The parameters and the language come after that, so they keep the values
    // of the first call.
    EXPECT_THROW(DBSync(other), orvex::DatabaseError);
    EXPECT_TRUE(hasExceptionHook());
    EXPECT_TRUE(database1().adopted());
    // The new handle is the adopted one: it has no suite routines.
    EXPECT_THROW(UsuarioBanco(), orvex::DatabaseError);
    EXPECT_EQ(database1().params(), QStringList{QStringLiteral("LANGUAGE=2")});
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 2);
    // The module still holds this handle. It must let go before the close, or LibExit in TearDown
    // would meet a closed connection.
    database1().release();
    sqlite3_close(other);
}

TEST_F(Module, NullHandleIsRefusedBeforeTheWorkingConnectionIsLetGo) {
    EXPECT_THROW(DBSync(nullptr), orvex::Error);
    EXPECT_FALSE(database1().adopted());
    DBSync(suite.handle());
    orvex::db::Query open;
    open.setSql({QStringLiteral("select 1 UM from dual")});
    open.open();
    // The null check has to come before the old connection is released and its queries closed; the
    // lines below show that handle, open query and session all survive.
    EXPECT_THROW(DBSync(nullptr), orvex::Error);
    EXPECT_EQ(database1().nativeHandle(), suite.handle());
    EXPECT_TRUE(open.isOpen());
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("TESTE"));
}

TEST_F(Module, LibExitLetsTheHostConnectionGo) {
    DBSync(suite.handle());
    // A QPointer becomes null when its object is deleted, so it shows real destruction and not
    // just a cleared global.
    QPointer<TDataModule_Library> dataModule = DataModule_Library();
    LibExit();
    EXPECT_TRUE(dataModule.isNull());
    EXPECT_EQ(DataModule_Library(), nullptr);
    EXPECT_FALSE(hasExceptionHook());
    // The host's handle is still open and usable.
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1"), 1);
    EXPECT_EQ(suite.rows(QStringLiteral("SELECT count(*) FROM temp.orvex_session"))[0][0].toInt(),
              1);
    startUp();  // for TearDown
}

TEST(StartupWindows, CreatedHiddenInOrderAndDestroyedInOrderBeforeTheDataModule) {
    QTemporaryDir config;
    qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
    // The sequence the module must follow; the index of each entry is the number logged in events.
    const StartupWindow order[] = {StartupWindow::PesquisaGlobal, StartupWindow::PesquisaGlobal2,
                                   StartupWindow::PesquisaGlobal5,
                                   StartupWindow::PesquisaGlobal5Report, StartupWindow::Erro};
    // The callbacks hold this list by reference, so it must live until LibExit has destroyed the
    // windows.
    QStringList events;
    // Registered out of order, as static initialisers may run.
    for (int i = 4; i >= 0; --i) {
        // Registering just stores the factory. If it ran at once, the log would begin with create
        // 4; instead startUp calls the factories in the fixed order.
        registerStartupWindow(order[i], [i, &events] {
            auto* w = new QWidget;
            w->setObjectName(QString::number(i));
            events << QStringLiteral("create %1").arg(i);
            QObject::connect(w, &QObject::destroyed,
                             [i, &events] { events << QStringLiteral("destroy %1").arg(i); });
            return w;
        });
    }
    startUp();
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(startupWindow(order[i]), nullptr);
        EXPECT_FALSE(startupWindow(order[i])->isVisible());
    }
    QObject::connect(DataModule_Library(), &QObject::destroyed,
                     [&events] { events << QStringLiteral("destroy data module"); });
    LibExit();
    EXPECT_EQ(events, (QStringList{"create 0", "create 1", "create 2", "create 3", "create 4",
                                   "destroy 0", "destroy 1", "destroy 2", "destroy 3", "destroy 4",
                                   "destroy data module"}));
    EXPECT_EQ(startupWindow(StartupWindow::Erro), nullptr);
    // Replaces the factories, which refer to the local events list, so that a later startUp cannot
    // call them after this test ends.
    for (StartupWindow w : order) {
        registerStartupWindow(w, nullptr);
    }
    qunsetenv("ORVEX_REPORTS_CONFIG");
}

TEST(StartUpConfiguration, OwnLogInUsesTheConfiguredSettings) {
    SuiteDatabase suite;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvex_reports.conf"));
    {
        // The inner block closes the file, so its content is complete before startUp reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Database]\nServerName=%1\nUserName=\nRole=\nExtension=%2\n")
                    .arg(suite.folder(), QStringLiteral(ORVEX_SUITE_EXTENSION))
                    .toUtf8());
    }
    qputenv("ORVEX_REPORTS_CONFIG", path.toUtf8());
    startUp();
    EXPECT_TRUE(DataModule_Library()->Database1().param(QStringLiteral("SERVER NAME")) ==
                suite.folder());
    // The first query logs in by itself; without a configured role the connect steps refuse.
    try {
        UsuarioBanco();
        // A non-fatal failure, so the checks and the clean-up below still run.
        ADD_FAILURE() << "no error";
    } catch (const orvex::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Database/Role")))
            << e.message().toStdString();
    }
    // The log-in itself worked; the refusal came from the steps that follow it, and the connection
    // stays open.
    EXPECT_TRUE(DataModule_Library()->Database1().connected());
    LibExit();
    qunsetenv("ORVEX_REPORTS_CONFIG");
}
