/*
 * Refuses calls that arrive on a thread other than the application object's; the export must test
 * the result and return at once on false.
 */
#include "frame/export_guard.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace orvex::frame {

namespace {

struct ExportsTr {
    Q_DECLARE_TR_FUNCTIONS(Exports)
};

}  // namespace

bool onApplicationThread(const char* exportName) noexcept {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread()) return true;
    // Building the text allocates and may throw, which inside a noexcept function would end the
    // process.
    try {
        const QString message =
            ExportsTr::tr("%1 foi chamada fora da thread da aplicação e foi recusada.")
                .arg(QString::fromLatin1(exportName));
        std::fprintf(stderr, "orvex_reports: %s\n", message.toLocal8Bit().constData());
    } catch (...) {
    }
    return false;
}

}  // namespace orvex::frame
