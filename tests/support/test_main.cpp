// The main of every test program. Built twice: with a QApplication for programs that show
// widgets or measure text, and without any application object (ORVEX_TEST_NO_APPLICATION) for
// those whose code needs none, such as a host that is not a Qt program.

#include "support/message_guard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#ifndef ORVEX_TEST_NO_APPLICATION
#include <QApplication>
#endif

#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv) {
    // Tests never need a display; one can still be asked for, to watch a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The guard turns warnings into test failures; Qt aborting on them would also end the tests
    // that allow one.
    qunsetenv("QT_FATAL_WARNINGS");
    qunsetenv("QT_FATAL_CRITICALS");
    // Qt warns without a private runtime folder (CI, containers); the tests get one of their own.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    // Nor may they read or write the user's own settings (the statement windows remember their
    // parameters there).
    const QTemporaryDir config;
    if (config.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    orvex::test::installMessageGuard();
    int status = 0;
    {
#ifndef ORVEX_TEST_NO_APPLICATION
        QApplication app(argc, argv);
#endif
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    // A message outside any test (the application object's start or end) fails the program.
    return orvex::test::unexpectedMessagesOutsideTests() > 0 ? 1 : status;
}
