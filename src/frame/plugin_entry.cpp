// The plug-in's C interface and its load and unload handlers. Nothing may leave an export as an
// exception: every failure goes to the module's exception handling.

#include "frame/exception_handling.h"
#include "frame/module.h"
#include "frame/statement_launch.h"

#include <cstdint>

#define ORVEX_EXPORT extern "C" __attribute__((visibility("default")))

ORVEX_EXPORT void DBSync(std::uint32_t, void* handle, std::uint32_t) noexcept {
    orvex::frame::runGuarded([handle] { orvex::frame::DBSync(handle); });
}

ORVEX_EXPORT void Ex_F_RDemonstrativoResultadoExercicio(std::uint32_t, bool modal) noexcept {
    orvex::frame::runGuarded([modal] {
        orvex::frame::openStatement(orvex::frame::StatementKind::DemonstrativoResultadoExercicio,
                                    modal);
    });
}

ORVEX_EXPORT void Ex_F_RBalancoPatrimonialFinanceiro(std::uint32_t, bool modal) noexcept {
    orvex::frame::runGuarded([modal] {
        orvex::frame::openStatement(orvex::frame::StatementKind::BalancoPatrimonialFinanceiro,
                                    modal);
    });
}

ORVEX_EXPORT void LibExit() noexcept {
    orvex::frame::runGuarded([] { orvex::frame::LibExit(); });
}

namespace {

// Start-up at load, clean-up at unload. A static object rather than constructor/destructor
// functions: the registries it touches while starting are constructed before it, so they are
// destroyed after it, both at dlclose and at process exit.
struct ModuleLifetime {
    ModuleLifetime() {
        orvex::frame::runGuarded([] { orvex::frame::startUp(); });
    }
    ~ModuleLifetime() { orvex::frame::unload(); }
    ModuleLifetime(const ModuleLifetime&) = delete;
    ModuleLifetime& operator=(const ModuleLifetime&) = delete;
};

const ModuleLifetime lifetime;

}  // namespace
