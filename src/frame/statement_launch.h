#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace orvex::frame {

enum class StatementKind { DemonstrativoResultadoExercicio, BalancoPatrimonialFinanceiro };

// The class name of a statement's window, as messages name it.
QString statementClassName(StatementKind kind);

// How a statement window is made, registered by the plug-in's entry; the exports create one per
// call.
using StatementWindowFactory = std::function<QDialog*()>;
void registerStatementWindow(StatementKind kind, StatementWindowFactory factory);

// The window that the statement's export created last (module-wide reference), or null.
QDialog* statementWindow(StatementKind kind);

// What AbreRelatorio consults, injectable for tests.
struct LaunchEnvironment {
    std::function<double()> serverTime;        // DataHoraServidor
    std::function<double()> localTime;         // the workstation's clock
    std::function<void(const QString&)> warn;  // modal warning box with a single OK
};
LaunchEnvironment defaultLaunchEnvironment();

// Where a new modeless window's frame goes: a step right and down from the frame of the one
// opened before it that is still open, so that neither hides the other; back to the top left of
// the screen's available area when it would leave it.
QPoint cascadePosition(const QRect& previousFrame, const QSize& frameSize, const QRect& available,
                       int step = 32);

// Launches a new statement window and takes ownership of it. Both clocks are read first. Modal:
// when the server's clock is more than 0.125 day (three hours) ahead of or behind the local one
// (strict comparisons) the warning is shown and the window is destroyed unseen; otherwise it runs
// modally and is destroyed when closed. Modeless: shown and left open, destroyed when closed,
// placed by cascadePosition when another modeless window is open.
// When reading a clock fails the window is destroyed unseen and the error rises.
void AbreRelatorio(QDialog* window, bool modal,
                   const LaunchEnvironment& environment = defaultLaunchEnvironment());

// The statement exports: a new window of the kind, remembered, then AbreRelatorio.
void openStatement(StatementKind kind, bool modal);

// Deletes the modeless statement windows still open (at unload; the application must exist).
void destroyOpenStatementWindows();

}  // namespace orvex::frame
