/*
 * Reuses or creates the QApplication that the module's windows need, and finds the folders of the
 * host program and of the module. ownApplication is set only when ensureApplication creates the
 * object, so ownsApplication can tell the two cases apart and releaseOwnApplication leaves a
 * host's object alone.
 */
#include "frame/application.h"

#include "db/error.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace orvex::frame {

namespace {

QApplication* ownApplication = nullptr;

}  // namespace

bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ensureApplication() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return;
    }
    if (QCoreApplication::instance()) {
        throw Error(
            QStringLiteral("O programa hospedeiro não oferece suporte a janelas (QApplication)."));
    }
    // Without any display Qt's platform plug-in aborts the whole process; the host must only
    // get an error.
    if (!displayAvailable()) {
        throw Error(QStringLiteral(
            "Não há tela disponível para as janelas do módulo de relatórios (nem DISPLAY, nem "
            "WAYLAND_DISPLAY, nem QT_QPA_PLATFORM definidos)."));
    }
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    // An array rather than a literal, because argv needs pointers to writable characters.
    static char name[] = "orvex_reports";
    static char* argv[] = {name, nullptr};
    ownApplication = new QApplication(argc, argv);
}

bool ownsApplication() {
    return ownApplication != nullptr;
}

void releaseOwnApplication() {
    delete ownApplication;
    // Cleared so that a second release deletes nothing.
    ownApplication = nullptr;
}

QString hostExecutableDir() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString moduleDir() {
    Dl_info info{};
    // The function's own address tells the loader which file it came from; without an answer the
    // host's folder stands in.
    if (dladdr(reinterpret_cast<const void*>(&moduleDir), &info) == 0 || !info.dli_fname) {
        return hostExecutableDir();
    }
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

}  // namespace orvex::frame
