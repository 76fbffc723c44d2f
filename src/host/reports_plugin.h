#pragma once

#include <QString>

#include <cstdint>

namespace orvex::host {

// The report plug-in as the suite's host sees it: a library loaded with dlopen and its four C
// exports, nothing else.
class ReportsPlugin {
public:
    // Loads the library and resolves the exports; orvex::Error naming what failed.
    explicit ReportsPlugin(const QString& path);
    // Unloads the library (after LibExit, when it was not called yet).
    ~ReportsPlugin();
    ReportsPlugin(const ReportsPlugin&) = delete;
    ReportsPlugin& operator=(const ReportsPlugin&) = delete;

    void DBSync(void* handle);
    void Ex_F_RDemonstrativoResultadoExercicio(bool modal);
    void Ex_F_RBalancoPatrimonialFinanceiro(bool modal);
    // Tears the module down; nothing may be called after it but unloading.
    void LibExit();
    bool exited() const { return exited_; }

    // The plug-in beside this program: ../lib/orvex/liborvex_reports.so from its folder where the
    // module is installed, else ../lib/liborvex_reports.so (the build tree).
    static QString defaultPath(const QString& programDir);

private:
    using DBSyncFn = void (*)(std::uint32_t, void*, std::uint32_t);
    using StatementFn = void (*)(std::uint32_t, bool);
    using LibExitFn = void (*)();

    void* library_ = nullptr;
    DBSyncFn dbSync_ = nullptr;
    StatementFn demonstrativo_ = nullptr;
    StatementFn balanco_ = nullptr;
    LibExitFn libExit_ = nullptr;
    bool exited_ = false;
};

}  // namespace orvex::host
