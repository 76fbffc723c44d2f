#pragma once

#include "db/error.h"

#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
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

namespace detail {

// True when f takes the first N of the arguments held in Args (a tuple of references).
template <class F, class Args, std::size_t... I>
constexpr bool takesLeading(std::index_sequence<I...>) {
    return std::is_invocable_v<const F&, std::tuple_element_t<I, Args>...>;
}

// Calls f with the longest leading run of the arguments it takes.
template <std::size_t N, class F, class Args>
void callWithLeading(const F& f, Args&& args) {
    if constexpr (takesLeading<F, std::remove_reference_t<Args>>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            f(std::get<I>(std::move(args))...);
        }(std::make_index_sequence<N>{});
    } else if constexpr (N > 0) {
        callWithLeading<N - 1>(f, std::forward<Args>(args));
    } else {
        static_assert(N > 0, "the handler takes none of the leading arguments of the signal");
    }
}

}  // namespace detail

// Wraps a slot so that no exception reaches Qt's event loop: the one way a window connects its
// handlers. The handler gets as many of the signal's leading arguments as it takes, so a click
// handler without arguments connects to QAbstractButton::clicked(bool).
template <class F>
auto guarded(F f) {
    return [f = std::move(f)](auto&&... args) {
        runGuarded([&] {
            detail::callWithLeading<sizeof...(args)>(
                f, std::forward_as_tuple(std::forward<decltype(args)>(args)...));
        });
    };
}

}  // namespace orvex::frame
