#pragma once

#include <QString>

namespace orvex::frame {

// Makes sure a QApplication exists for the module's windows: a Qt host's is reused, otherwise the
// module creates its own. Raises when the host runs a Qt application object without widgets, or
// when there is no display to create one on.
void ensureApplication();
// True when Qt has somewhere to show windows: a platform asked for (QT_QPA_PLATFORM), an X
// display or a Wayland one.
bool displayAvailable();
// True when the module created the application object itself.
bool ownsApplication();
// Deletes the module's own application object, if it created one.
void releaseOwnApplication();

// The folder of the process's main program (not of this library).
QString hostExecutableDir();
// The folder of the file this code was loaded from (the plug-in, or a program it is linked into).
QString moduleDir();

}  // namespace orvex::frame
