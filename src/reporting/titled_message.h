#pragma once

#include "frame/message_box.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace orvex::reporting {

// A modal message box with a title of its own and the module's translated buttons; gives the
// button pressed (Cancel when the box is closed without one).
frame::MsgButton titledMessage(const QString& text, const QString& title, QMessageBox::Icon icon,
                               frame::MsgButtons buttons, QWidget* parent = nullptr);

}  // namespace orvex::reporting
