// The plug-in's C interface and its load and unload handlers. Nothing may leave an export as an
// exception: every failure goes to the module's exception handling.

#include "frame/exception_handling.h"
#include "frame/export_guard.h"
#include "frame/module.h"
#include "frame/statement_launch.h"

#include <cstdint>
#include <mutex>

#define ORVEX_EXPORT extern "C" __attribute__((visibility("default")))

ORVEX_EXPORT void DBSync(std::uint32_t, void* handle, std::uint32_t) noexcept {
    if (!orvex::frame::onApplicationThread("DBSync")) return;
    orvex::frame::runGuarded([handle] { orvex::frame::DBSync(handle); });
}

ORVEX_EXPORT void Ex_F_RDemonstrativoResultadoExercicio(std::uint32_t, bool modal) noexcept {
    if (!orvex::frame::onApplicationThread("Ex_F_RDemonstrativoResultadoExercicio")) return;
    orvex::frame::runGuarded([modal] {
        orvex::frame::openStatement(orvex::frame::StatementKind::DemonstrativoResultadoExercicio,
                                    modal);
    });
}

ORVEX_EXPORT void Ex_F_RBalancoPatrimonialFinanceiro(std::uint32_t, bool modal) noexcept {
    if (!orvex::frame::onApplicationThread("Ex_F_RBalancoPatrimonialFinanceiro")) return;
    orvex::frame::runGuarded([modal] {
        orvex::frame::openStatement(orvex::frame::StatementKind::BalancoPatrimonialFinanceiro,
                                    modal);
    });
}

ORVEX_EXPORT void LibExit() noexcept {
    if (!orvex::frame::onApplicationThread("LibExit")) return;
    // Without an application object any thread may call it: two at once take turns, and the
    // second finds nothing left to destroy.
    static std::mutex exiting;
    const std::lock_guard<std::mutex> lock(exiting);
    orvex::frame::runGuarded([] { orvex::frame::LibExit(); });
}

namespace {

// At dlclose the library's destructor functions run before its static objects are destroyed; at
// the end of the process the static objects go first (exit handlers) and the destructor
// functions after. So this tells an unload, after which the host goes on and everything of the
// module must go, from the process's exit, where Qt's own globals may be gone already and no
// window may be touched (a host that exits without LibExit while its application object lives).
bool unloading = false;

__attribute__((destructor)) void markUnloading() {
    unloading = true;
}

// Start-up at load, clean-up at unload. A static object rather than constructor/destructor
// functions: the registries it touches while starting are constructed before it, so they are
// destroyed after it, both at dlclose and at process exit.
struct ModuleLifetime {
    ModuleLifetime() {
        orvex::frame::runGuarded([] { orvex::frame::startUp(); });
    }
    ~ModuleLifetime() {
        if (unloading) orvex::frame::unload();
    }
    ModuleLifetime(const ModuleLifetime&) = delete;
    ModuleLifetime& operator=(const ModuleLifetime&) = delete;
};

const ModuleLifetime lifetime;

}  // namespace
