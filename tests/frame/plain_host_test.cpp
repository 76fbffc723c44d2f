// A host that is not a Qt program: the plug-in makes its own application object when it needs
// one and deletes it when it is unloaded.

#include "suite_fixture.h"

#include "support/message_guard.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>

using orvex::test::SuiteDatabase;

TEST(PlainHost, PluginBringsItsOwnApplicationObject) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir config;
    qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
    SuiteDatabase suite;
    suite.addHandOff(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    ASSERT_EQ(QCoreApplication::instance(), nullptr);

    void* library = dlopen(ORVEX_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // Loading alone creates nothing that needs an application object.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);

    auto dbSync =
        reinterpret_cast<void (*)(std::uint32_t, void*, std::uint32_t)>(dlsym(library, "DBSync"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"));
    ASSERT_TRUE(dbSync && libExit);
    dbSync(0, suite.handle(), 0);
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_TRUE(QCoreApplication::instance()->inherits("QApplication"));
    EXPECT_EQ(QCoreApplication::translate("TF_Print_Form5", "&Visualiza"), QStringLiteral("&Ver"));

    libExit();
    dlclose(library);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(suite.rows(QStringLiteral("SELECT count(*) FROM temp.orvex_session"))[0][0].toInt(),
              0);
    qunsetenv("ORVEX_REPORTS_CONFIG");
}

// No display at all (no X, no Wayland, no platform asked for): Qt would abort the process while
// creating the application object. The host gets the error on stderr and goes on.
TEST(PlainHost, WithoutAnyDisplayDBSyncFailsWithoutEndingTheHost) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) qunsetenv(name);
    QTemporaryDir config;
    qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
    SuiteDatabase suite;
    void* library = dlopen(ORVEX_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto dbSync =
        reinterpret_cast<void (*)(std::uint32_t, void*, std::uint32_t)>(dlsym(library, "DBSync"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"));
    ASSERT_TRUE(dbSync && libExit);

    testing::internal::CaptureStderr();
    const orvex::test::ExpectMessage noDisplay("DISPLAY",
                                               orvex::test::ExpectMessage::Occurs::AtLeastOnce);
    dbSync(0, suite.handle(), 0);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find("DISPLAY"), std::string::npos) << stderrText;
    EXPECT_EQ(QCoreApplication::instance(), nullptr);

    libExit();
    dlclose(library);
    // Still here, and the host's connection works.
    EXPECT_EQ(suite.rows(QStringLiteral("SELECT count(*) FROM orvex.dual"))[0][0].toInt(), 1);
    qunsetenv("ORVEX_REPORTS_CONFIG");
}
