#pragma once

#include "db/error.h"

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace orvex::frame {

// What an installed hook receives: any failure but a silent abort.
using ExceptionHook = std::function<void(const std::exception_ptr&)>;
using ErrorBox = std::function<void(const QString& message)>;

// The hook that DBSync installs; until then failures go to the standard error box.
void setExceptionHook(ExceptionHook hook);
void clearExceptionHook();
bool hasExceptionHook();

// The plain error box (module message box, "Error" title, OK). Tests replace it to capture the
// messages without a modal box; an empty function restores the real one.
void setErrorBox(ErrorBox box);
void showErrorBox(const QString& message);

// A failure as the module's error, whatever was thrown: an orvex::Error with all its parts, a
// standard exception with its what() as the message, anything else as an unknown error.
Error errorOf(const std::exception_ptr& error);
// The text a user sees for a failure: errorOf(error).message().
QString errorMessage(const std::exception_ptr& error);

// The module's exception handling: silent aborts are dropped, everything else goes to the hook or,
// without one, to the standard error box. Never throws, whatever the hook does.
void handleException(const std::exception_ptr& error) noexcept;

// Runs f and hands whatever it throws to handleException; the one way slots and exports run code.
template <class F>
void runGuarded(F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (...) {
        handleException(std::current_exception());
    }
}

// Wraps a slot so that no exception reaches Qt's event loop. A handler that takes none of the
// signal's arguments (a click handler on QAbstractButton::clicked(bool)) is called without them.
template <class F>
auto guarded(F f) {
    return [f = std::move(f)](auto&&... args) {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>) {
                f(std::forward<decltype(args)>(args)...);
            } else {
                f();
            }
        });
    };
}

}  // namespace orvex::frame
