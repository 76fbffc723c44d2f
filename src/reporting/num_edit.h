#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>

namespace orvex::reporting {

// A one-line field for a signed number with a fixed count of decimals. The text is the only store
// of the number. While focused it shows the plain number and its key rules (num_edit_rules.h)
// admit only a well-formed number; unfocused it draws the number, with thousands separators when
// asked, aligned left, right or centred. A range, when set, is checked as the focus leaves.
//
// Text pasted (Ctrl+V, Shift+Insert, the middle button, the context menu) or dropped keeps only
// what typing would accept; Ctrl+A selects all.
//
// Entering and leaving are the field's own: switching to another application or opening a popup
// does not count, so entered() and exited() pair up as the user moves between controls.
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);
    ~TNumEdit() override;

    double value() const;
    // Writes the fixed format; selects all text when focused.
    void setValue(double value);

    int decimals() const { return decimals_; }
    // Rewrites the text from the current value with the new count (0 to 255).
    void setDecimals(int decimals);

    Qt::Alignment alignment() const { return QLineEdit::alignment(); }
    // Horizontal alignment of the text, focused or not; selects all text when focused.
    void setAlignment(Qt::Alignment alignment);

    bool showSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);

    // Both 0: no range. Otherwise minValue <= value <= maxValue, both bounds applying.
    double minValue() const { return minValue_; }
    double maxValue() const { return maxValue_; }
    void setMinValue(double value) { minValue_ = value; }
    void setMaxValue(double value) { maxValue_ = value; }

    // OnOutOfRange: runs when the range check fails; without it the field beeps.
    void setOnOutOfRange(std::function<void(TNumEdit*)> handler);
    // OnKeyPress: sees each typed character first and may change it or clear it (swallow).
    void setOnKeyPress(std::function<void(QChar& key)> handler);

    // What the field draws when it has no focus.
    QString paintedText() const;

    // The rejection beep; tests replace it to count beeps. An empty function restores the bell.
    static void setBeep(std::function<void()> beep);

signals:
    // OnEnter: after the text is rewritten in the fixed format, before all of it is selected.
    void entered();
    // OnExit: the focus left with the value in range.
    void exited();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool inRange() const;
    void typeKey(QChar key);
    // Pasted or dropped text goes in as if typed at the caret (numedit::insertAsTyped).
    void insertAsTyped(const QString& inserted);
    void pasteAsTyped(QClipboard::Mode mode);

    int decimals_ = 2;
    bool showSeparator_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
    std::function<void(TNumEdit*)> onOutOfRange_;
    std::function<void(QChar&)> onKeyPress_;
    bool inside_ = false;              // between the field's own entry and exit
    bool selectOnMousePress_ = false;  // a click gave the focus: select all after it
};

}  // namespace orvex::reporting
