#pragma once

#include <QFlags>
#include <QString>

class QWidget;

namespace orvex::frame {

enum class MsgType { Warning, Error, Information, Confirmation };

enum class MsgButton : unsigned {
    None = 0,
    Yes = 1u << 0,
    No = 1u << 1,
    OK = 1u << 2,
    Cancel = 1u << 3,
    Abort = 1u << 4,
    Retry = 1u << 5,
    Ignore = 1u << 6,
    All = 1u << 7,
    NoToAll = 1u << 8,
    YesToAll = 1u << 9,
    Help = 1u << 10,
};
Q_DECLARE_FLAGS(MsgButtons, MsgButton)

// Title and caption in the module's active language.
QString msgTypeTitle(MsgType type);
QString msgButtonText(MsgButton button);

// A modal message box with the module's translated title and buttons, in the order of MsgButton.
// Gives the button pressed; closing the box without one gives Cancel.
MsgButton messageDlg(const QString& text, MsgType type, MsgButtons buttons,
                     QWidget* parent = nullptr);

}  // namespace orvex::frame

Q_DECLARE_OPERATORS_FOR_FLAGS(orvex::frame::MsgButtons)
