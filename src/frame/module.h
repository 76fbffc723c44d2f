#pragma once

#include <QWidget>

#include <functional>

namespace orvex::frame {

class TDataModule_Library;

// The start-up windows, each reached through its module-wide reference, in the order start-up
// creates them and LibExit destroys them; the data module follows them.
enum class StartupWindow {
    PesquisaGlobal,
    PesquisaGlobal2,
    PesquisaGlobal5,
    PesquisaGlobal5Report,
    Erro
};

// How a start-up window is made, registered by the plug-in's entry before start-up (frame cannot
// name the search windows). Start-up creates the registered windows, hidden and in the order
// above, as soon as an application object exists.
using StartupWindowFactory = std::function<QWidget*()>;
void registerStartupWindow(StartupWindow which, StartupWindowFactory factory);

// Module-wide references; null before creation and after LibExit.
QWidget* startupWindow(StartupWindow which);
TDataModule_Library* DataModule_Library();

// Start-up at load: the data module (connection closed), the start-up windows if an application
// object exists, the short date format dd/mm/yyyy. Nothing touches the database.
void startUp();
// Creates the start-up windows not yet created; needs an application object.
void createStartupWindows();

// DBSync: application object, exception hook, connection handed over, hand-off parameters,
// language. A failing step raises and leaves the earlier steps in force.
void DBSync(void* handle);

// Destroys the start-up objects in creation order; the host's connection stays open.
void LibExit();

// At unload: what is still alive (modeless windows, start-up objects if LibExit was not called,
// the module's own application object) is destroyed.
void unload() noexcept;

}  // namespace orvex::frame
