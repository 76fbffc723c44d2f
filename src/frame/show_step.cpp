#include "frame/show_step.h"

#include "frame/exception_handling.h"

#include <QEvent>
#include <QWidget>

namespace orvex::frame {

namespace {

class ShowStep : public QObject {
public:
    ShowStep(QWidget* window, std::function<void()> step)
        : QObject(window), window_(window), step_(std::move(step)) {}

protected:
    // A filter on the window sees its show event before the window's own handler does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            runGuarded(step_);
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> step_;
};

}  // namespace

void installShowStep(QWidget* window, std::function<void()> step) {
    window->installEventFilter(new ShowStep(window, std::move(step)));
}

}  // namespace orvex::frame
