/*
 * Loads a report library at run time and forwards calls to four C functions looked up in it by
 * name. The constructor resolves all four or throws, so an object that exists has no null pointer
 * among them. The destructor unloads the library, first calling the library's LibExit unless
 * exited_ says that it has already returned.
 */
#include "host/reports_plugin.h"

#include "db/error.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace orvex::host {

namespace {

template <typename Fn>
Fn resolve(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol)
        throw Error(QStringLiteral("O módulo de relatórios não exporta %1.")
                        .arg(QString::fromLatin1(name)));
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace

ReportsPlugin::ReportsPlugin(const QString& path) {
    // RTLD_NOW makes an unresolved symbol fail here, with a reason from dlerror, instead of at the
    // first call. RTLD_LOCAL keeps the library's symbols from being used to resolve libraries
    // loaded later.
    library_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        throw Error(QStringLiteral("Não foi possível carregar o módulo de relatórios %1: %2")
                        .arg(path, QString::fromLocal8Bit(dlerror())));
    }
    // The destructor does not run for a constructor that throws, so a missing export must unload
    // the library here. LibExit is not called on this path.
    try {
        dbSync_ = resolve<DBSyncFn>(library_, "DBSync");
        demonstrativo_ = resolve<StatementFn>(library_, "Ex_F_RDemonstrativoResultadoExercicio");
        balanco_ = resolve<StatementFn>(library_, "Ex_F_RBalancoPatrimonialFinanceiro");
        libExit_ = resolve<LibExitFn>(library_, "LibExit");
    } catch (...) {
        dlclose(library_);
        throw;
    }
}

ReportsPlugin::~ReportsPlugin() {
    if (!exited_) libExit_();
    dlclose(library_);
}

void ReportsPlugin::DBSync(void* handle) {
    dbSync_(0, handle, 0);
}

void ReportsPlugin::Ex_F_RDemonstrativoResultadoExercicio(bool modal) {
    demonstrativo_(0, modal);
}

void ReportsPlugin::Ex_F_RBalancoPatrimonialFinanceiro(bool modal) {
    balanco_(0, modal);
}

void ReportsPlugin::LibExit() {
    if (exited_) return;
    libExit_();
    exited_ = true;
}

QString ReportsPlugin::defaultPath(const QString& programDir) {
    // Installed, the module's libraries have a folder of their own; in the build tree they
    // share lib with everything else.
    const QString installed =
        QDir::cleanPath(programDir + QStringLiteral("/../lib/orvex/liborvex_reports.so"));
    if (QFileInfo::exists(installed)) return installed;
    return QDir::cleanPath(programDir + QStringLiteral("/../lib/liborvex_reports.so"));
}

}  // namespace orvex::host
