// Drives the built plug-in through its C exports, as a host does: dlopen, DBSync with the host's
// open connection to a suite database, LibExit, dlclose.

#include "suite_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <dlfcn.h>

#include <cstdint>
#include <functional>

using orvex::test::SuiteDatabase;

namespace {

using DBSyncFn = void (*)(std::uint32_t, void*, std::uint32_t);
using StatementFn = void (*)(std::uint32_t, bool);
using LibExitFn = void (*)();

struct Box {
    QString title;
    QString text;
};

// Runs f and answers every modal message box and error dialog the module shows meanwhile,
// keeping its texts; the error dialog's title is its class name, its text that of its memo.
std::vector<Box> answeringBoxes(const std::function<void()>& f) {
    std::vector<Box> boxes;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&boxes] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.push_back({box->windowTitle(), box->text()});
            box->buttons().first()->click();
        } else if (modal && modal->objectName() == QLatin1String("F_Erro") && modal->isVisible()) {
            const auto* memo = modal->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            boxes.push_back({QString::fromLatin1(modal->metaObject()->className()),
                             memo ? memo->toPlainText() : QString()});
            QMetaObject::invokeMethod(modal, "accept");
        }
    });
    timer.start();
    f();
    timer.stop();
    return boxes;
}

// The texts a report window shows, looked up in the application's catalogues.
QString visualizaCaption() {
    return QCoreApplication::translate("TF_Print_Form5", "&Visualiza");
}

class Plugin : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
        library = dlopen(ORVEX_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
        demonstrativo =
            reinterpret_cast<StatementFn>(dlsym(library, "Ex_F_RDemonstrativoResultadoExercicio"));
        balanco =
            reinterpret_cast<StatementFn>(dlsym(library, "Ex_F_RBalancoPatrimonialFinanceiro"));
        libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
        ASSERT_TRUE(dbSync && demonstrativo && balanco && libExit);
    }

    void TearDown() override {
        if (library) {
            if (!exited) libExit();
            dlclose(library);
        }
        qunsetenv("ORVEX_REPORTS_CONFIG");
    }

    void exitAndUnload() {
        libExit();
        exited = true;
        dlclose(library);
        library = nullptr;
    }

    int handOffRows() {
        return suite.rows(QStringLiteral("SELECT count(*) FROM temp.orvex_session"))[0][0].toInt();
    }

    QTemporaryDir config;
    SuiteDatabase suite;
    void* library = nullptr;
    bool exited = false;
    DBSyncFn dbSync = nullptr;
    StatementFn demonstrativo = nullptr;
    StatementFn balanco = nullptr;
    LibExitFn libExit = nullptr;
};

}  // namespace

TEST_F(Plugin, HandOffIsReadDeletedAndItsLanguageApplied) {
    // The first LANGUAGE line counts. By n_value it is the one that loses both prefixes (3);
    // in insertion order it would be 2, and the lower-case row (0) would come first if it were
    // read.
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 5);
    suite.addHandOff(QStringLiteral("*BDE*LANG*BDE*UAGE"), QStringLiteral("3"), 2);
    suite.addHandOff(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 1);
    suite.addHandOff(QStringLiteral("*bde*LANGUAGE"), QStringLiteral("2"), 0);
    const auto boxes = answeringBoxes([&] { dbSync(0, suite.handle(), 0); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(visualizaCaption(), QStringLiteral("&View"));
    const auto left = suite.rows(QStringLiteral("SELECT name FROM temp.orvex_session"));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0][0].toString(), QStringLiteral("*bde*LANGUAGE"));
}

TEST_F(Plugin, EmptyHandOffGivesPortuguese) {
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    dbSync(0, suite.handle(), 0);
    EXPECT_EQ(visualizaCaption(), QStringLiteral("&Ver"));
    dbSync(0, suite.handle(), 0);
    EXPECT_EQ(visualizaCaption(), QStringLiteral("&Visualiza"));
    EXPECT_EQ(handOffRows(), 0);
}

TEST_F(Plugin, FailuresStayInsideTheExportsAndReachTheErrorBox) {
    // Before DBSync there is no hook: the plain error box.
    const auto early = answeringBoxes([&] {
        demonstrativo(0, false);
        dbSync(0, nullptr, 0);
    });
    ASSERT_EQ(early.size(), 2u);
    EXPECT_EQ(early[0].title, QStringLiteral("Error"));
    EXPECT_EQ(early[1].title, QStringLiteral("Error"));
    EXPECT_TRUE(early[1].text.contains(QStringLiteral("DBSync")));

    // After it the error dialog; a refused handle keeps the working connection, and no rule
    // matches, so the dialog shows the technical text.
    dbSync(0, suite.handle(), 0);
    const auto refused = answeringBoxes([&] { dbSync(0, nullptr, 0); });
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].title, QStringLiteral("orvex::frame::TF_Erro"));
    EXPECT_EQ(refused[0].text, QStringLiteral("DBSync: a conexão entregue ao módulo é nula."));
}

TEST_F(Plugin, AfterDBSyncErrorsShowTheSuitesMessageInTheErrorDialog) {
    dbSync(0, suite.handle(), 0);
    // Every technical text maps to one message, and the statement cannot read its companies.
    suite.exec(
        QStringLiteral("INSERT INTO orvex.mensagem_erro (id_mensagem_erro, ordem, padrao, "
                       "mensagem) VALUES (900, 0, '.', 'Mensagem da suíte.')"));
    suite.exec(QStringLiteral("DROP TABLE orvex_fis.empresa"));
    const auto shown = answeringBoxes([&] { balanco(0, false); });
    ASSERT_FALSE(shown.empty());
    for (const Box& b : shown) {
        EXPECT_EQ(b.title, QStringLiteral("orvex::frame::TF_Erro"));
        EXPECT_EQ(b.text, QStringLiteral("Mensagem da suíte."));
    }
}

TEST_F(Plugin, SynchronisedStatementExportsOpenTheirWindowsWithoutABox) {
    dbSync(0, suite.handle(), 0);
    const auto none = answeringBoxes([&] {
        demonstrativo(0, false);
        balanco(0, false);
    });
    EXPECT_TRUE(none.empty());
}

TEST_F(Plugin, LoadMakesTheStartUpWindowsHiddenAndLibExitDestroysThemInOrder) {
    const QStringList order{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                            "F_PesquisaGlobal5Report", "F_Erro"};
    QStringList destroyed;
    for (const QString& name : order) {
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != name) continue;
            EXPECT_EQ(window, nullptr) << name.toStdString() << " made twice";
            window = w;
        }
        ASSERT_NE(window, nullptr) << name.toStdString();
        EXPECT_FALSE(window->isVisible());
        QObject::connect(window, &QObject::destroyed, [&destroyed, name] { destroyed << name; });
    }
    exitAndUnload();
    EXPECT_EQ(destroyed, order);
}

// What the host's own statements give on its connection, one text per statement.
// How many of the module's functions the host's connection has.
int moduleFunctions(SuiteDatabase& suite) {
    return suite
        .rows(QStringLiteral("SELECT count(*) FROM pragma_function_list WHERE name GLOB "
                             "'ora_[a-z]*' AND name NOT IN ('ora_user', 'ora_logon', "
                             "'ora_set_role', 'ora_nls_number', 'ora_nls_date')"))[0][0]
        .toInt();
}

QStringList hostResults(SuiteDatabase& suite) {
    static const char* const probes[] = {
        "SELECT 'ABC' LIKE 'abc'",   "SELECT 'ABC' LIKE 'ABC'",      "SELECT round(2.5)",
        "SELECT round(2.675, 2)",    "SELECT upper('ação')",         "SELECT lower('ÀÉ')",
        "SELECT typeof(round(2.0))", "SELECT \"texto entre aspas\"",
    };
    QStringList out;
    for (const char* sql : probes) {
        const auto rows = suite.rows(QString::fromUtf8(sql));  // an error fails the test
        out << (rows.empty() ? QStringLiteral("no row") : rows[0][0].toString());
    }
    return out;
}

TEST_F(Plugin, HostStatementsGiveTheSameResultsBeforeWhileSyncedAndAfterUnload) {
    const QStringList before = hostResults(suite);
    EXPECT_EQ(before[0], QStringLiteral("1"));  // SQLite's LIKE ignores case
    EXPECT_EQ(moduleFunctions(suite), 0);
    dbSync(0, suite.handle(), 0);
    EXPECT_EQ(hostResults(suite), before);
    // A refused second DBSync keeps the working connection and changes nothing either.
    answeringBoxes([&] { dbSync(0, nullptr, 0); });
    EXPECT_EQ(hostResults(suite), before);
    dbSync(0, suite.handle(), 0);
    EXPECT_EQ(hostResults(suite), before);
    exitAndUnload();
    // After the unload the functions would point into unmapped code: none may be left.
    EXPECT_EQ(moduleFunctions(suite), 0);
    EXPECT_EQ(hostResults(suite), before);
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1"), 1);
    EXPECT_EQ(handOffRows(), 1);
}

TEST_F(Plugin, UnloadWithoutLibExitLetsTheConnectionGoToo) {
    const QStringList before = hostResults(suite);
    dbSync(0, suite.handle(), 0);
    dlclose(library);
    library = nullptr;
    EXPECT_EQ(moduleFunctions(suite), 0);
    EXPECT_EQ(hostResults(suite), before);
}

TEST_F(Plugin, LibExitLeavesTheHostConnectionOpenAndUsable) {
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    dbSync(0, suite.handle(), 0);
    exitAndUnload();
    // Nothing pins the library in memory: a host can load it afresh.
    EXPECT_EQ(dlopen(ORVEX_PLUGIN, RTLD_NOW | RTLD_NOLOAD), nullptr);
    // Writing and reading through the host's handle still work.
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1"), 1);
    EXPECT_EQ(handOffRows(), 1);
    // The module's catalogues left with it.
    EXPECT_EQ(visualizaCaption(), QStringLiteral("&Visualiza"));
}
