#include "frame/window_keys.h"

#include "frame/enter_navigation.h"
#include "frame/exception_handling.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QKeyEvent>

namespace orvex::frame {

namespace {

// Swallows the Enter and Esc that reach the window itself, so QDialog neither presses a default
// button nor rejects: the window's menus have had their turn at the keys by then.
class MenuOwnedKeys : public QObject {
public:
    explicit MenuOwnedKeys(QDialog* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                event->accept();
                return true;
            default:
                return false;
        }
    }

private:
    QDialog* window_;
};

}  // namespace

QAction* setWindowKeys(QDialog* window, WindowKeys keys, QAbstractButton* exitButton,
                       QAction* exitAction) {
    if (keys == WindowKeys::Menus) {
        window->installEventFilter(new MenuOwnedKeys(window));
        return nullptr;
    }
    if (!exitAction) {
        exitAction = new QAction(window);
        exitAction->setObjectName(QStringLiteral("Sair1"));
        QObject::connect(exitAction, &QAction::triggered, window,
                         guarded([exitButton] { exitButton->click(); }));
    }
    exitAction->setShortcut(QKeySequence(Qt::Key_Escape));
    // Held by the window too, so the key works from any control, before the control sees it.
    exitAction->setShortcutContext(Qt::WindowShortcut);
    if (!window->actions().contains(exitAction)) window->addAction(exitAction);
    if (keys == WindowKeys::Fields) EnterNavigation::install(window);
    return exitAction;
}

}  // namespace orvex::frame
