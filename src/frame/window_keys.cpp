#include "frame/window_keys.h"

#include "frame/enter_navigation.h"
#include "frame/exception_handling.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QKeyEvent>

namespace orvex::frame {

namespace {

// Swallows the keys that reach the window itself unused by its controls, so QDialog neither
// presses a default button (Enter) nor rejects (Esc): the window's menus or fields have had
// their turn at the keys by then.
class SwallowedKeys : public QObject {
public:
    SwallowedKeys(QDialog* window, bool enterToo)
        : QObject(window), window_(window), enterToo_(enterToo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
                event->accept();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!enterToo_) return false;
                event->accept();
                return true;
            default:
                return false;
        }
    }

private:
    QDialog* window_;
    bool enterToo_;
};

}  // namespace

QAction* setWindowKeys(QDialog* window, WindowKeys keys, QAbstractButton* exitButton,
                       QAction* exitAction) {
    if (keys == WindowKeys::Menus) {
        window->installEventFilter(new SwallowedKeys(window, true));
        return nullptr;
    }
    if (keys == WindowKeys::Entries) {
        EnterNavigation::install(window);
        window->installEventFilter(new SwallowedKeys(window, false));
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
