/*
 * Edits and draws a number held as the text of a line edit, parsing it again whenever the value is
 * needed. A key press becomes a character, passes the OnKeyPress handler and the key rules, and
 * only what they let through reaches typeKey(). Pasted and dropped text takes a separate path
 * through insertAsTyped(). The inside_ flag tells a real entry or exit from a passing loss of
 * focus, and the range is checked only on a real exit.
 */
#include "reporting/num_edit.h"

#include "reporting/num_edit_rules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace orvex::reporting {

namespace {

// QLineEdit's own space between its contents rectangle and the text.
constexpr int kTextMargin = 2;

// One function shared by all fields, built on first use; while it is empty, beep() falls back to
// the application's bell.
std::function<void()>& beepFunction() {
    static std::function<void()> beep;
    return beep;
}

void beep() {
    if (beepFunction()) {
        beepFunction()();
    } else {
        QApplication::beep();
    }
}

// The character a key types, as the key rules see it; none for keys that only edit or move
// (arrows, Home, Delete, ...), which the line edit handles as usual.
std::optional<QChar> typedChar(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace:
            return QChar(8);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(13);
        default:
            break;
    }
    // Shift and the keypad flag are dropped, so keypad digits count as plain ones and Ctrl+Shift+V
    // gives the same character as Ctrl+V.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier | Qt::ShiftModifier);
    // Ctrl with a letter gives its control character, counted from A = 1: Ctrl+C is 3, Ctrl+V 22,
    // Ctrl+X 24 and Ctrl+Z 26.
    if (modifiers == Qt::ControlModifier) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return QChar(event->key() - Qt::Key_A + 1);
        return std::nullopt;
    }
    if (modifiers != Qt::NoModifier) return std::nullopt;
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint()) return text.at(0);
    return std::nullopt;
}

// The paste item of the line edit's standard context menu: named by newer Qt versions, known by
// its text (before the shortcut) in older ones.
QAction* contextMenuPaste(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) {
            return action;
        }
    }
    return nullptr;
}

// Copy (3), backspace (8), paste (22) and cut (24): the control characters typeKey() acts on.
bool isClipboardOrBackspace(QChar c) {
    return c == QChar(3) || c == QChar(8) || c == QChar(22) || c == QChar(24);
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TNumEdit::~TNumEdit() = default;

void TNumEdit::setBeep(std::function<void()> beep) {
    beepFunction() = std::move(beep);
}

double TNumEdit::value() const {
    return numedit::textToValue(text());
}

// Whatever the fixed format drops is lost, since value() reads the number back from this text.
void TNumEdit::setValue(double value) {
    setText(numedit::fixedFormat(value, decimals_));
    if (hasFocus()) selectAll();
    update();
}

// value() still parses the text written with the old count. Going from 2 decimals to 0 and back
// therefore does not bring the dropped digits back.
void TNumEdit::setDecimals(int decimals) {
    decimals_ = std::clamp(decimals, 0, 255);
    setValue(value());
}

// The vertical part is forced to centred before the comparison, so a call that differs only
// vertically changes nothing.
void TNumEdit::setAlignment(Qt::Alignment alignment) {
    alignment = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    if (alignment == QLineEdit::alignment()) return;
    QLineEdit::setAlignment(alignment);
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::setShowSeparator(bool show) {
    if (show == showSeparator_) return;
    showSeparator_ = show;
    update();
}

void TNumEdit::setOnOutOfRange(std::function<void(TNumEdit*)> handler) {
    onOutOfRange_ = std::move(handler);
}

void TNumEdit::setOnKeyPress(std::function<void(QChar&)> handler) {
    onKeyPress_ = std::move(handler);
}

QString TNumEdit::paintedText() const {
    return showSeparator_ ? numedit::numberFormat(value(), decimals_)
                          : numedit::fixedFormat(value(), decimals_);
}

// A single bound left at 0 still applies once the other is set: with 0 and 100, -5 is out of
// range.
bool TNumEdit::inRange() const {
    if (minValue_ == 0 && maxValue_ == 0) return true;
    const double v = value();
    return minValue_ <= v && v <= maxValue_;
}

bool TNumEdit::event(QEvent* event) {
    // A control character the rules reject (Ctrl+Z, ...) does not edit here, so the window's
    // shortcuts get it, as menu shortcuts came before the field.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<QChar> c = typedChar(key);
        // Ctrl+Z (26) passes every test here and is left to the shortcuts; the clipboard keys,
        // backspace, Enter and select-all stay with the field.
        if (c && c->unicode() < 32 && !isClipboardOrBackspace(*c) && *c != QChar(13) &&
            !key->matches(QKeySequence::SelectAll)) {
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        selectAll();
        return;
    }
    // Shift+Insert pastes as Ctrl+V does, through the rules.
    const std::optional<QChar> typed =
        event->matches(QKeySequence::Paste) ? QChar(22) : typedChar(event);
    // Navigation keys have no character, and a read-only field has nothing for the rules to check,
    // so both keep the line edit's own handling.
    if (!typed || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    QChar key = *typed;
    // The handler runs before the rules, so a character it substitutes is checked like a typed
    // one.
    if (onKeyPress_) onKeyPress_(key);

    numedit::EditState state;
    state.text = text();
    // With a selection the caret is taken as its start, the point where a typed character would go
    // in.
    state.caret = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    state.selLength = int(selectedText().size());
    const numedit::EditState before = state;
    const numedit::KeyOutcome out = numedit::applyKeyRules(state, key, decimals_);
    if (out.beep) beep();
    // The rules may change the text or caret and still leave a key to type. Their changes go in
    // first because typeKey() reads the field's current text and selection; setText() moves the
    // caret to the end, so it is placed again.
    if (state.text != before.text) {
        setText(state.text);
        setCursorPosition(state.caret);
    } else if (state.caret != before.caret || state.selLength != before.selLength) {
        setCursorPosition(state.caret);
    }
    if (!out.key.isNull()) typeKey(out.key);
}

void TNumEdit::typeKey(QChar key) {
    switch (key.unicode()) {
        case 3:
            copy();
            return;
        case 8:
            backspace();
            return;
        case 22:
            pasteAsTyped(QClipboard::Clipboard);
            return;
        case 24:
            cut();
            return;
        default:
            break;
    }
    // Enter (13) ends here: in an editable field it never reaches the line edit's key handling,
    // which is what emits returnPressed.
    if (key.unicode() < 32) return;
    // No horizontal scrolling: typing stops when the text fills the visible width.
    QString result = text();
    const int at = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    // Measures the text as it would be with the selection replaced. In a contents area 100 wide,
    // 96 remain after the margin on both sides, and a result of 97 is refused without a beep.
    // Pasted text is not held to this width.
    result.replace(at, selectedText().size(), key);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins());
    if (fontMetrics().horizontalAdvance(result) > area.width() - 2 * kTextMargin) return;
    insert(QString(key));
}

void TNumEdit::insertAsTyped(const QString& inserted) {
    numedit::EditState state;
    state.text = text();
    state.caret = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    state.selLength = int(selectedText().size());
    bool rejected = false;
    state = numedit::insertAsTyped(std::move(state), inserted, decimals_, &rejected);
    // One beep at most for the whole insertion, however many characters were refused.
    if (rejected) beep();
    if (state.text != text()) setText(state.text);
    setCursorPosition(state.caret);
}

void TNumEdit::pasteAsTyped(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    insertAsTyped(QGuiApplication::clipboard()->text(mode));
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (inside_) return;  // back from another application or a popup
    inside_ = true;
    // A number typed with fewer decimals regains them.
    setText(numedit::fixedFormat(value(), decimals_));
    emit entered();
    // Selecting after entered() also covers text that a connected slot has just written.
    selectAll();
    // Qt gives the focus before it delivers the mouse press, and that press would place the caret
    // and undo the selection, so mousePressEvent() has to select again.
    selectOnMousePress_ = event->reason() == Qt::MouseFocusReason;
    update();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Cleared before the range check, so when a failed check brings the focus back, focusInEvent()
    // treats it as a new entry and emits entered() again.
    inside_ = false;
    selectOnMousePress_ = false;
    if (inRange()) {
        update();
        emit exited();
        return;
    }
    // The focus comes back even if the handler corrects the value, since the range is not tested
    // again afterwards.
    if (onOutOfRange_) {
        onOutOfRange_(this);
    } else {
        beep();
    }
    selectAll();
    // Taking the focus back while it is being handed over would fight the move; right after it.
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires, as the field may have been hidden or disabled meanwhile; a
        // destroyed field cancels the call.
        if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
    });
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The click that gave the focus selects all, after the edit placed its caret.
    if (selectOnMousePress_ && event->button() == Qt::LeftButton) selectAll();
    selectOnMousePress_ = false;
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the press put the caret.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        // Without this the pasted text would replace the selection instead of going in at the
        // caret.
        deselect();
        pasteAsTyped(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = contextMenuPaste(menu)) {
        // The item's own connection would paste straight into the line edit, past the rules.
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteAsTyped(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void TNumEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    deselect();
    // The text goes in at the drop point, not where the caret was.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertAsTyped(event->mimeData()->text());
}

void TNumEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    // A window closed with the focus here: its next show enters the field again.
    inside_ = false;
}

// Without the focus the field draws itself, because the separators in paintedText() are not part
// of the text the line edit would paint.
void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins());
    const QString shown = paintedText();
    painter.setFont(font());
    // An enabled field uses the active colours even when its window is inactive.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const int width = painter.fontMetrics().horizontalAdvance(shown);
    const int x = numedit::alignedTextX(alignment(), area, width, kTextMargin);
    // A number wider than the field is cut at the contents area instead of running over the frame.
    painter.setClipRect(area);
    painter.drawText(QRect(x, area.top(), width + 1, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace orvex::reporting
