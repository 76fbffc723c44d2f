#pragma once

namespace orvex::frame {

// The host's calling rules, checked where its calls enter the plug-in.

// True when the calling thread may run an export: the application object's thread, or any
// thread while there is none (the module then makes it on the caller's). Otherwise the refusal is
// told on stderr, since no window may be shown from another thread, and the export does nothing.
bool onApplicationThread(const char* exportName) noexcept;

}  // namespace orvex::frame
