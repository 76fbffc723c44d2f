/*
 * Routes key presses in a window to the items of its pop-up menus. The event filter normalises the
 * key, and dispatch searches the attached menus from the focused control outwards. Menus are held
 * by plain pointer, so carriers and menus must outlive their use here.
 */
#include "lookup/menu_keys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace orvex::lookup {

MenuKeys::MenuKeys(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void MenuKeys::attach(QWidget* carrier, QMenu* menu) {
    // Attachments are searched in this order, so of two menus on one carrier the earlier wins a
    // shared key.
    attachments_.push_back({carrier, menu});
    // The items' keys are ours to dispatch; Qt must not act on them as window shortcuts.
    for (QAction* action : menu->actions()) {
        // Set once per item: one added to the menu after this call keeps its own shortcut context,
        // though dispatch would still find it.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    carrier->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(carrier, &QWidget::customContextMenuRequested, menu,
            [carrier, menu](const QPoint& pos) { menu->popup(carrier->mapToGlobal(pos)); });
}

bool MenuKeys::dispatch(QWidget* from, const QKeySequence& key) {
    for (QWidget* w = from; w; w = w->parentWidget()) {
        for (const Attachment& a : attachments_) {
            if (a.carrier != w) continue;
            for (QAction* action : a.menu->actions()) {
                if (action->isSeparator() || action->shortcut() != key) continue;
                if (action->isEnabled()) action->trigger();
                // Also reached for a disabled item, so the key goes neither to an outer menu nor
                // to the control.
                return true;
            }
        }
        if (w == window_) break;
    }
    return false;
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the event go on to the control; true stops it here.
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Pop-up lists of the window's drop-downs are windows of their own and keep their keys.
    if (!widget || widget->window() != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int code = key->key();
    // The keypad's Enter counts as Return. The mask below drops the keypad modifier too, which
    // would otherwise keep the sequence from matching.
    if (code == Qt::Key_Enter) code = Qt::Key_Return;
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return dispatch(widget, QKeySequence(QKeyCombination(modifiers, Qt::Key(code))));
}

}  // namespace orvex::lookup
