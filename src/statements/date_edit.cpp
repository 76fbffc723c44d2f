#include "statements/date_edit.h"

#include "statements/tr.h"

#include "frame/message_box.h"

#include <QFocusEvent>

namespace orvex::statements {

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");
constexpr QChar kBlank = QLatin1Char('_');

}  // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999;_"));
    // Wide enough for the mask in the window's font, with the frame.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    // Leaving the field must not open a box inside the focus change itself, which would then
    // see its own focus events; the complaint follows at once from the event loop.
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, [this] {
        if (!isAcceptable()) complain();
    });
    complaint_ = [](DateEdit& field, const QString& message) {
        frame::messageDlg(message, frame::MsgType::Warning, frame::MsgButton::OK, field.window());
    };
}

QString DateEdit::invalidDateMessage(const QString& shown) {
    return StatementsTr::tr(
               "\"%1\" não é uma data válida. Informe a data no formato dd/mm/aaaa "
               "ou deixe o campo vazio.")
        .arg(shown);
}

bool DateEdit::isAcceptable() const {
    const QString shown = displayText();
    if (!shown.contains(kBlank)) return QDate::fromString(shown, kFormat).isValid();
    // Empty: every digit place still blank.
    return shown.count(kBlank) == 8;
}

FieldDate DateEdit::date() const {
    const QDate d = QDate::fromString(displayText(), kFormat);
    if (!d.isValid()) return std::nullopt;
    return d;
}

void DateEdit::setDate(const FieldDate& date) {
    pending_.stop();
    if (date && date->isValid())
        setText(date->toString(kFormat));
    else
        clear();
}

bool DateEdit::commit() {
    pending_.stop();
    if (isAcceptable()) return true;
    complain();
    return false;
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The window losing the focus (another window, a message box, a menu) is not leaving the
    // field.
    if (complaining_ || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    if (!isAcceptable()) pending_.start();
}

void DateEdit::complain() {
    if (complaining_) return;
    complaining_ = true;
    complaint_(*this, invalidDateMessage(displayText()));
    complaining_ = false;
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(0);
}

}  // namespace orvex::statements
