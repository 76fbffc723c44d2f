#include "frame/module.h"

#include "db/error.h"
#include "frame/application.h"
#include "frame/data_module.h"
#include "frame/date_time.h"
#include "frame/error_dialog.h"
#include "frame/exception_handling.h"
#include "frame/statement_launch.h"

#include <QApplication>
#include <QPointer>

#include <array>

namespace orvex::frame {

namespace {

constexpr int kStartupWindowCount = static_cast<int>(StartupWindow::Erro) + 1;

struct ModuleState {
    std::array<StartupWindowFactory, kStartupWindowCount> factories;
    std::array<QPointer<QWidget>, kStartupWindowCount> windows;
    QPointer<TDataModule_Library> dataModule;
};

// Constructed on first use, by the first registration.
ModuleState& state() {
    static ModuleState s;
    return s;
}

TDataModule_Library& requireDataModule() {
    TDataModule_Library* dm = state().dataModule.data();
    if (!dm) {
        throw Error(QStringLiteral("O módulo de relatórios não está iniciado."));
    }
    return *dm;
}

// What DBSync installs: Translate of the start-up error dialog (the plain box only while that
// dialog does not exist).
ExceptionHook errorDialogHook() {
    return [](const std::exception_ptr& error) {
        if (TF_Erro* dialog = F_Erro()) {
            dialog->Translate(nullptr, error);
        } else {
            showErrorBox(errorMessage(error));
        }
    };
}

int languageOf(const db::Connection& connection) {
    bool ok = false;
    const int language = connection.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    return ok ? language : 1;
}

void destroyStartupObjects(bool withWindows) {
    ModuleState& s = state();
    for (QPointer<QWidget>& w : s.windows) {
        if (withWindows) {
            delete w.data();
        }
        w = nullptr;
    }
    delete s.dataModule.data();
    s.dataModule = nullptr;
}

}  // namespace

void registerStartupWindow(StartupWindow which, StartupWindowFactory factory) {
    state().factories[static_cast<size_t>(which)] = std::move(factory);
}

QWidget* startupWindow(StartupWindow which) {
    return state().windows[static_cast<size_t>(which)].data();
}

TDataModule_Library* DataModule_Library() {
    return state().dataModule.data();
}

void createStartupWindows() {
    ModuleState& s = state();
    for (int i = 0; i < kStartupWindowCount; ++i) {
        if (s.factories[i] && !s.windows[i]) {
            QWidget* w = s.factories[i]();
            w->hide();
            s.windows[i] = w;
        }
    }
}

void startUp() {
    // unload() may run from a static destructor: the registries it uses must be constructed
    // before that object, so that they are destroyed after it.
    hasExceptionHook();
    statementWindow(StatementKind::DemonstrativoResultadoExercicio);
    ModuleState& s = state();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        createStartupWindows();
    }
    if (!s.dataModule) {
        s.dataModule = TDataModule_Library::create();
    }
    setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
}

void DBSync(void* handle) {
    // Refused before anything changes: the working connection is kept.
    if (!handle) {
        throw Error(QStringLiteral("DBSync: a conexão entregue ao módulo é nula."));
    }
    // 1. An application object for the windows.
    ensureApplication();
    createStartupWindows();
    // 2. The exception hook, installed again on every call.
    setExceptionHook(errorDialogHook());
    // 3. Open data sets closed; an own log-in logged out, an adopted handle let go.
    TDataModule_Library& dm = requireDataModule();
    db::Connection& database1 = dm.Database1();
    database1.closeDataSets();
    database1.release();
    // 4. The host's connection adopted (never closed by the module).
    database1.adopt(handle);
    // 5. The hand-off read and deleted.
    const QString handOff = LeParametrosSessao();
    // 6. The whole parameter list replaced by the hand-off. The handle is of the kind it was
    // adopted as: a hand-off naming another DRIVER TYPE is refused, one naming none keeps it.
    // Refused before the list changes, so the connection stays as it was adopted.
    auto kindOf = [](QString type) {
        type = type.trimmed().toUpper();
        return type.isEmpty() ? QStringLiteral("SQLITE") : type;
    };
    const QString adoptedAs = kindOf(database1.param(QStringLiteral("DRIVER TYPE")));
    QStringList handOffLines = handOff.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    bool named = false;
    for (const QString& line : handOffLines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed().compare(QLatin1String("DRIVER TYPE"),
                                                      Qt::CaseInsensitive) != 0) {
            continue;
        }
        named = true;
        if (kindOf(line.mid(eq + 1)) != adoptedAs) {
            throw Error(QStringLiteral("DBSync: o DRIVER TYPE %1 dos parâmetros de sessão difere "
                                       "do tipo %2 com que a conexão foi recebida.")
                            .arg(kindOf(line.mid(eq + 1)), adoptedAs));
        }
        break;
    }
    if (!named && adoptedAs != QLatin1String("SQLITE")) {
        handOffLines << QStringLiteral("DRIVER TYPE=") + adoptedAs;
    }
    database1.release();
    database1.setParams(handOffLines);
    database1.adopt(handle);
    // 7. The user-interface language; 1 when missing or not an integer.
    dm.siLangDispatcher_Main().setActiveLanguage(languageOf(database1));
}

void LibExit() {
    destroyStartupObjects(true);
    // The hook may refer to the error dialog just destroyed.
    clearExceptionHook();
}

void unload() noexcept {
    try {
        // Widgets can only be destroyed while an application object exists; otherwise they leak.
        const bool withWindows = QCoreApplication::instance() != nullptr;
        if (withWindows) {
            destroyOpenStatementWindows();
        }
        destroyStartupObjects(withWindows);
        clearExceptionHook();
        releaseOwnApplication();
    } catch (...) {
    }
}

}  // namespace orvex::frame
