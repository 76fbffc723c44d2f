// The plug-in's C interface, its load and unload handlers, and the windows it carries. Nothing
// may leave an export as an exception: every failure goes to the module's exception handling.

#include "frame/error_dialog.h"
#include "frame/exception_handling.h"
#include "frame/export_guard.h"
#include "frame/module.h"
#include "frame/statement_launch.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "statements/balance_sheet_window.h"
#include "statements/income_statement_window.h"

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

// How each window of the module is made, listed before start-up creates any. The start-up windows
// in the order start-up creates them and LibExit destroys them.
void registerWindows() {
    using namespace orvex;
    using frame::registerStartupWindow;
    using frame::StartupWindow;
    registerStartupWindow(StartupWindow::PesquisaGlobal,
                          [] { return new lookup::TF_PesquisaGlobal; });
    registerStartupWindow(StartupWindow::PesquisaGlobal2,
                          [] { return new lookup::TF_PesquisaGlobal2; });
    registerStartupWindow(StartupWindow::PesquisaGlobal5,
                          [] { return new lookup::TF_PesquisaGlobal5; });
    registerStartupWindow(StartupWindow::PesquisaGlobal5Report,
                          [] { return new lookup::TF_PesquisaGlobal5Report; });
    registerStartupWindow(StartupWindow::Erro, [] { return new frame::TF_Erro; });
    // A new one per call of its export.
    frame::registerStatementWindow(frame::StatementKind::DemonstrativoResultadoExercicio, [] {
        return new statements::TF_RDemonstrativoResultadoExercicio;
    });
    frame::registerStatementWindow(frame::StatementKind::BalancoPatrimonialFinanceiro,
                                   [] { return new statements::TF_RBalancoPatrimonialFinanceiro; });
}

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
        orvex::frame::runGuarded([] {
            registerWindows();
            orvex::frame::startUp();
        });
    }
    ~ModuleLifetime() {
        if (unloading) orvex::frame::unload();
    }
    ModuleLifetime(const ModuleLifetime&) = delete;
    ModuleLifetime& operator=(const ModuleLifetime&) = delete;
};

const ModuleLifetime lifetime;

}  // namespace
