#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace orvex::test {

// While alive, hands every modal window that comes up to `onShown` once, after it is active.
// `onShown` must close it. A window left open is rejected after a while so no test can hang.
class ModalWatch : public QObject {
public:
    explicit ModalWatch(std::function<void(QWidget*)> onShown) : onShown_(std::move(onShown)) {
        qApp->installEventFilter(this);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    int shown() const { return shown_; }

protected:
    // A window closed and shown again counts as a new showing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            std::erase_if(seen_, [&](const QPointer<QWidget>& s) { return !s || s == watched; });
        }
        return false;
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        for (const QPointer<QWidget>& s : seen_) {
            if (s == modal) {
                if (++ticks_ > 400) QMetaObject::invokeMethod(modal, "reject");
                return;
            }
        }
        if (QApplication::activeWindow() != modal) {
            modal->activateWindow();
            return;
        }
        seen_.emplace_back(modal);
        ++shown_;
        ticks_ = 0;
        onShown_(modal);
    }

    std::function<void(QWidget*)> onShown_;
    std::vector<QPointer<QWidget>> seen_;
    QTimer timer_;
    int ticks_ = 0;
    int shown_ = 0;
};

}  // namespace orvex::test
