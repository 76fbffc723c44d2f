/*
 * Shows a modal box with its own title and maps the clicked Qt button back to the flag it was made
 * from.
 */
#include "reporting/titled_message.h"

#include <QPushButton>

#include <map>

namespace orvex::reporting {

frame::MsgButton titledMessage(const QString& text, const QString& title, QMessageBox::Icon icon,
                               frame::MsgButtons buttons, QWidget* parent) {
    QMessageBox box(parent);
    box.setIcon(icon);
    box.setWindowTitle(title);
    box.setText(text);
    std::map<QAbstractButton*, frame::MsgButton> pressed;
    for (const auto& [button, role] : {std::pair{frame::MsgButton::Yes, QMessageBox::YesRole},
                                       std::pair{frame::MsgButton::No, QMessageBox::NoRole},
                                       std::pair{frame::MsgButton::OK, QMessageBox::AcceptRole}}) {
        if (!buttons.testFlag(button)) continue;
        QPushButton* b = box.addButton(frame::msgButtonText(button), role);
        pressed.emplace(b, button);
        // The first button added becomes the default, so with Yes and No it is Yes.
        if (!box.defaultButton()) box.setDefaultButton(b);
    }
    box.exec();
    const auto it = pressed.find(box.clickedButton());
    // If no flag matched, Qt adds an OK button itself; it is not in the map, so clicking it gives
    // Cancel.
    return it == pressed.end() ? frame::MsgButton::Cancel : it->second;
}

}  // namespace orvex::reporting
