#pragma once

#include <functional>

class QWidget;

namespace orvex::frame {

// A window's show step (FormShow): runs each time the program shows the window, before the
// window's own show handling (so a step that sizes the window is placed by it), and never for
// the window system's shows (a minimised window restored). A failing step goes to the module's
// exception handling; the window shows all the same. The window owns what this installs.
void installShowStep(QWidget* window, std::function<void()> step);

}  // namespace orvex::frame
