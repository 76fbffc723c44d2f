#pragma once

class QAbstractButton;
class QAction;
class QDialog;

namespace orvex::frame {

// The keys every module window shares, by kind of window. Each window base sets them once.
enum class WindowKeys {
    // Enter moves from field to field (frame/enter_navigation.h); Esc clicks the exit button
    // from whatever control has the focus, before the control sees the key.
    Fields,
    // Esc as for Fields; Enter stays with the controls (the preview's page field).
    Viewer,
    // Enter as for Fields; Esc does nothing, so what was typed is never lost to a stray key:
    // the window is left through its exit button or its own close (report windows).
    Entries,
    // Enter and Esc belong to the window's menus: the dialog's own default button and Esc
    // rejecting are off.
    Menus,
};

// Sets the shared keys of `window`. For Fields and Viewer, Esc becomes the key of `exitAction`
// (a menu's exit item, which the window wires to its exit button), or, without one, of a new
// window action that clicks `exitButton`; the action is returned.
QAction* setWindowKeys(QDialog* window, WindowKeys keys, QAbstractButton* exitButton = nullptr,
                       QAction* exitAction = nullptr);

}  // namespace orvex::frame
