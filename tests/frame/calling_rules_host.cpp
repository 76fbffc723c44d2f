// A host that breaks the plug-in's calling rules in one of the ways a real host can, named by its
// argument; the calling-rules test runs it and reads how it ended.
//   exit-with-application  DBSync, a modeless statement window, then exit() while the host's
//                          application object still lives, without LibExit
//   return-from-main       the same, but main returns and its application object goes first
//   other-thread           the exports called from a thread other than the application's
//   libexit-twice-at-once  LibExit from two threads at once, with and without an application

#include "suite_fixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <thread>

namespace {

using DBSyncFn = void (*)(std::uint32_t, void*, std::uint32_t);
using StatementFn = void (*)(std::uint32_t, bool);
using LibExitFn = void (*)();

struct Plugin {
    void* library = dlopen(ORVEX_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    DBSyncFn dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    StatementFn balanco =
        reinterpret_cast<StatementFn>(dlsym(library, "Ex_F_RBalancoPatrimonialFinanceiro"));
    LibExitFn libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
};

int argcFor = 1;
char nameFor[] = "calling_rules_host";
char* argvFor[] = {nameFor, nullptr};

// Both threads call LibExit together.
void libExitTwiceAtOnce(LibExitFn libExit) {
    std::latch start(2);
    std::thread other([&] {
        start.arrive_and_wait();
        libExit();
    });
    start.arrive_and_wait();
    libExit();
    other.join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 64;
    const char* mode = argv[1];
    QTemporaryDir config;
    qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
    orvex::test::SuiteDatabase suite;

    if (std::strcmp(mode, "libexit-twice-at-once") == 0) {
        {
            // No application object: any thread may call; the calls take turns.
            Plugin plugin;
            if (!plugin.library) return 65;
            libExitTwiceAtOnce(plugin.libExit);
            dlclose(plugin.library);
        }
        QApplication app(argcFor, argvFor);
        Plugin plugin;
        plugin.dbSync(0, suite.handle(), 0);
        libExitTwiceAtOnce(plugin.libExit);
        dlclose(plugin.library);
        std::puts("done");
        return 0;
    }

    if (std::strcmp(mode, "other-thread") == 0) {
        QApplication app(argcFor, argvFor);
        Plugin plugin;
        if (!plugin.library) return 65;
        std::thread other([&] {
            plugin.dbSync(0, suite.handle(), 0);
            plugin.balanco(0, false);
        });
        other.join();
        int shown = 0;
        for (const QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible();
        plugin.libExit();
        dlclose(plugin.library);
        std::printf("windows shown: %d\n", shown);
        return 0;
    }

    const bool exitWithApplication = std::strcmp(mode, "exit-with-application") == 0;
    if (!exitWithApplication && std::strcmp(mode, "return-from-main") != 0) return 64;
    QApplication app(argcFor, argvFor);
    Plugin plugin;
    if (!plugin.library) return 65;
    plugin.dbSync(0, suite.handle(), 0);
    plugin.balanco(0, false);
    QApplication::processEvents();
    std::puts("done");
    std::fflush(stdout);
    if (exitWithApplication) std::exit(0);
    return 0;
}
