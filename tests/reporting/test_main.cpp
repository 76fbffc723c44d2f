#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Any Qt warning fails the test that caused it, except what the offscreen platform says about
// features it lacks.
void failOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (message.contains(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    ADD_FAILURE() << "Qt message: " << message.toStdString();
}

}  // namespace

// Widgets need an application object; the tests run it offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(failOnWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
