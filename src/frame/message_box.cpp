/*
 * Shows a modal message box for a set of button flags and returns the flag of the button that was
 * clicked. messageDlg walks kButtons, adds a button for each flag set and remembers which flag it
 * stands for. Titles and button texts are looked up in the translation at each call, so a box
 * follows the language active when it opens.
 */
#include "frame/message_box.h"

#include "frame/tr.h"

#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <map>

namespace orvex::frame {

namespace {

struct ButtonInfo {
    MsgButton button;
    QMessageBox::ButtonRole role;
};

// The order matters: the first entry whose flag is set becomes the default button, so Yes with No
// defaults to Yes, and No with Cancel to No. The role guides where the button is placed on screen.
constexpr std::array<ButtonInfo, 11> kButtons{{
    {MsgButton::Yes, QMessageBox::YesRole},
    {MsgButton::No, QMessageBox::NoRole},
    {MsgButton::OK, QMessageBox::AcceptRole},
    {MsgButton::Cancel, QMessageBox::RejectRole},
    {MsgButton::Abort, QMessageBox::RejectRole},
    {MsgButton::Retry, QMessageBox::AcceptRole},
    {MsgButton::Ignore, QMessageBox::AcceptRole},
    {MsgButton::All, QMessageBox::YesRole},
    {MsgButton::NoToAll, QMessageBox::NoRole},
    {MsgButton::YesToAll, QMessageBox::YesRole},
    {MsgButton::Help, QMessageBox::HelpRole},
}};

QMessageBox::Icon iconOf(MsgType type) {
    switch (type) {
        case MsgType::Warning:
            return QMessageBox::Warning;
        case MsgType::Error:
            return QMessageBox::Critical;
        case MsgType::Information:
            return QMessageBox::Information;
        case MsgType::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString msgTypeTitle(MsgType type) {
    switch (type) {
        case MsgType::Warning:
            return MessageBoxTr::tr("Warning");
        case MsgType::Error:
            return MessageBoxTr::tr("Error");
        case MsgType::Information:
            return MessageBoxTr::tr("Information");
        case MsgType::Confirmation:
            return MessageBoxTr::tr("Confirm");
    }
    return {};
}

QString msgButtonText(MsgButton button) {
    switch (button) {
        case MsgButton::Yes:
            return MessageBoxTr::tr("&Yes");
        case MsgButton::No:
            return MessageBoxTr::tr("&No");
        case MsgButton::OK:
            return MessageBoxTr::tr("OK");
        case MsgButton::Cancel:
            return MessageBoxTr::tr("Cancel");
        case MsgButton::Abort:
            return MessageBoxTr::tr("&Abort");
        case MsgButton::Retry:
            return MessageBoxTr::tr("&Retry");
        case MsgButton::Ignore:
            return MessageBoxTr::tr("&Ignore");
        case MsgButton::All:
            return MessageBoxTr::tr("&All");
        case MsgButton::NoToAll:
            return MessageBoxTr::tr("N&o to All");
        case MsgButton::YesToAll:
            return MessageBoxTr::tr("Yes to &All");
        case MsgButton::Help:
            return MessageBoxTr::tr("&Help");
        case MsgButton::None:
            break;
    }
    return {};
}

MsgButton messageDlg(const QString& text, MsgType type, MsgButtons buttons, QWidget* parent) {
    QMessageBox box(parent);
    box.setIcon(iconOf(type));
    box.setWindowTitle(msgTypeTitle(type));
    box.setText(text);
    // Keyed by the button object, since buttons added with their own text carry no standard-button
    // value that could be returned.
    std::map<QAbstractButton*, MsgButton> pressed;
    for (const ButtonInfo& entry : kButtons) {
        if (buttons.testFlag(entry.button)) {
            QPushButton* b = box.addButton(msgButtonText(entry.button), entry.role);
            pressed.emplace(b, entry.button);
            if (!box.defaultButton()) {
                box.setDefaultButton(b);
            }
        }
    }
    // Without a known flag the box would have no button from the table, so a lone OK is added and
    // can be returned.
    if (pressed.empty()) {
        QPushButton* b = box.addButton(msgButtonText(MsgButton::OK), QMessageBox::AcceptRole);
        pressed.emplace(b, MsgButton::OK);
        box.setDefaultButton(b);
    }
    box.exec();
    // When the box ends without a click on a mapped button the answer is Cancel, even if Cancel
    // was not among the buttons, so callers must expect it.
    const auto it = pressed.find(box.clickedButton());
    return it == pressed.end() ? MsgButton::Cancel : it->second;
}

}  // namespace orvex::frame
