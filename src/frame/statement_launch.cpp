/*
 * Opens statement windows from factories registered by kind and manages their lifetime.
 * openStatement finds the factory, creates the window, remembers it and hands it to AbreRelatorio,
 * which either runs it modally and deletes it or leaves it open to delete itself on close. A
 * single registry holds the factories, the last window of each kind and the open modeless windows.
 * It refers to windows through QPointer, so a window deleted elsewhere reads as null instead of
 * dangling.
 */
#include "frame/statement_launch.h"

#include "db/error.h"
#include "frame/application.h"
#include "frame/date_time.h"
#include "frame/message_box.h"
#include "frame/module.h"
#include "frame/query_routines.h"

#include <QPointer>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>
#include <map>
#include <vector>

namespace orvex::frame {

namespace {

struct Registry {
    std::map<StatementKind, StatementWindowFactory> factories;
    std::map<StatementKind, QPointer<QDialog>> lastWindow;
    std::vector<QPointer<QDialog>> modeless;
};

// Constructed on first use, by start-up at the latest (see startUp).
Registry& registry() {
    static Registry r;
    return r;
}

const QString kClockWarning =
    QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

// Moves a window not yet shown a step away from one that is open.
void placeBeside(QDialog* window, const QDialog* previous) {
    // The new window has no screen position yet, so the screen of the earlier one sets the limits.
    QScreen* screen = previous->screen();
    if (!screen) return;
    // Before the first show, size() means something only if a size was set explicitly, which
    // WA_Resized records; otherwise the size hint is the better estimate.
    const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    // Not yet shown, the window has no frame of its own: it will get one like the other's.
    const QSize frame = previous->frameGeometry().size() - previous->geometry().size();
    window->move(
        cascadePosition(previous->frameGeometry(), size + frame, screen->availableGeometry()));
}

}  // namespace

// QRect::right() is left + width - 1, so a frame that ends exactly on the last available pixel
// still fits. With an available area of 1920x1040 at (0, 0) and an 800x600 frame, a previous
// corner of (100, 100) gives (132, 132), while (1200, 100) would end at x = 2031 and gives (0, 0).
QPoint cascadePosition(const QRect& previousFrame, const QSize& frameSize, const QRect& available,
                       int step) {
    const QPoint next = previousFrame.topLeft() + QPoint(step, step);
    if (QRect(next, frameSize).right() <= available.right() &&
        QRect(next, frameSize).bottom() <= available.bottom())
        return next;
    return available.topLeft();
}

QString statementClassName(StatementKind kind) {
    switch (kind) {
        case StatementKind::DemonstrativoResultadoExercicio:
            return QStringLiteral("TF_RDemonstrativoResultadoExercicio");
        case StatementKind::BalancoPatrimonialFinanceiro:
            return QStringLiteral("TF_RBalancoPatrimonialFinanceiro");
    }
    return {};
}

void registerStatementWindow(StatementKind kind, StatementWindowFactory factory) {
    registry().factories[kind] = std::move(factory);
}

// Null both when the kind was never opened and when its last window has since been deleted, as
// happens after a modal run.
QDialog* statementWindow(StatementKind kind) {
    const auto it = registry().lastWindow.find(kind);
    return it == registry().lastWindow.end() ? nullptr : it->second.data();
}

LaunchEnvironment defaultLaunchEnvironment() {
    return {
        [] { return DataHoraServidor(); },
        [] { return nowDays(); },
        [](const QString& text) { messageDlg(text, MsgType::Warning, MsgButton::OK); },
    };
}

void AbreRelatorio(QDialog* window, bool modal, const LaunchEnvironment& environment) {
    // Deleted on every path unless it is left open modelessly; QPointer in case the window
    // deletes itself while it runs.
    QPointer<QDialog> guard(window);
    // Reads the guard only when the scope ends, so a window already gone makes this a delete of
    // null. It also covers a clock reading that throws.
    auto cleanup = qScopeGuard([&guard] { delete guard.data(); });

    const double server = environment.serverTime();
    const double local = environment.localTime();

    if (!modal) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto& modeless = registry().modeless;
        // Must precede the search below, which calls isVisible() through each pointer without a
        // null test.
        std::erase_if(modeless, [](const QPointer<QDialog>& w) { return w.isNull(); });
        // Searches from the newest entry back; a window that is closed but not yet deleted is
        // hidden and so is passed over.
        const auto previous =
            std::find_if(modeless.rbegin(), modeless.rend(),
                         [](const QPointer<QDialog>& w) { return w->isVisible(); });
        if (previous != modeless.rend()) placeBeside(window, *previous);
        modeless.emplace_back(window);
        // From here WA_DeleteOnClose is responsible for the deletion.
        cleanup.dismiss();
        window->show();
        return;
    }
    // With the server at 46000.5, a local 46000.375 passes because the difference is exactly
    // 0.125, while 46000.25 brings the warning.
    if (server - 0.125 > local || server + 0.125 < local) {
        environment.warn(kClockWarning);
        return;
    }
    window->exec();
}

void openStatement(StatementKind kind, bool modal) {
    ensureApplication();
    createStartupWindows();
    const auto it = registry().factories.find(kind);
    // An empty std::function counts as not registered, since calling it would throw
    // std::bad_function_call.
    if (it == registry().factories.end() || !it->second) {
        throw Error(QStringLiteral("A janela %1 não está disponível neste módulo.")
                        .arg(statementClassName(kind)));
    }
    QDialog* window = it->second();
    // Stored before the launch because a modal run blocks there, and statementWindow has to find
    // the window meanwhile.
    registry().lastWindow[kind] = window;
    AbreRelatorio(window, modal);
}

void destroyOpenStatementWindows() {
    std::vector<QPointer<QDialog>> open;
    // Emptying the shared list first keeps this loop valid even if a destructor reaches the
    // registry; a window deleted along with an earlier one is null by its turn.
    open.swap(registry().modeless);
    for (const QPointer<QDialog>& w : open) {
        delete w.data();
    }
}

}  // namespace orvex::frame
