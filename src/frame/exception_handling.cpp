#include "frame/exception_handling.h"

#include "frame/message_box.h"

#include <QApplication>
#include <QtGlobal>

namespace orvex::frame {

namespace {

struct Handlers {
    ExceptionHook hook;
    ErrorBox box;
};

Handlers& handlers() {
    static Handlers h;
    return h;
}

void realErrorBox(const QString& message) {
    // At load, or in a host without widgets, no box can be shown.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCritical("%s", qUtf8Printable(message));
        return;
    }
    messageDlg(message, MsgType::Error, MsgButton::OK);
}

}  // namespace

void setExceptionHook(ExceptionHook hook) {
    handlers().hook = std::move(hook);
}
void clearExceptionHook() {
    handlers().hook = nullptr;
}
bool hasExceptionHook() {
    return static_cast<bool>(handlers().hook);
}

void setErrorBox(ErrorBox box) {
    handlers().box = std::move(box);
}

void showErrorBox(const QString& message) {
    if (handlers().box) {
        handlers().box(message);
    } else {
        realErrorBox(message);
    }
}

Error errorOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e;
    } catch (const std::exception& e) {
        return Error(QString::fromUtf8(e.what()));
    } catch (...) {
        return Error(QStringLiteral("Erro desconhecido."));
    }
}

QString errorMessage(const std::exception_ptr& error) {
    return errorOf(error).message();
}

void handleException(const std::exception_ptr& error) noexcept {
    if (!error) {
        return;
    }
    try {
        try {
            std::rethrow_exception(error);
        } catch (const SilentAbort&) {
            return;
        } catch (...) {
        }
        // A copy: the hook may install another hook while it runs.
        const ExceptionHook hook = handlers().hook;
        if (hook) {
            hook(error);
        } else {
            showErrorBox(errorMessage(error));
        }
    } catch (...) {
        // The handling itself failed (the hook or the box threw); nothing may leave this function.
        qCritical("orvex_reports: %s", qUtf8Printable(errorMessage(error)));
    }
}

}  // namespace orvex::frame
