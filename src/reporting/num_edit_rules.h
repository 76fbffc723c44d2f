#pragma once

#include <QChar>
#include <QRect>
#include <QString>

#include <optional>

namespace orvex::reporting::numedit {

// The number field's rules, free of widgets. Separators are the module's local ones
// (bands::separators()).

// The text's number: its digits and first decimal separator, anything else skipped; negative
// when the text begins with "-".
double textToValue(const QString& text);

// The value with exactly `decimals` decimals and the local decimal separator, without grouping.
QString fixedFormat(double value, int decimals);
// The same with the local thousands separator between groups of three digits.
QString numberFormat(double value, int decimals);

// The field's editing state before a typed character acts. `caret` is where the character goes:
// the start of the selection when there is one.
struct EditState {
    QString text;
    int caret = 0;
    int selLength = 0;

    bool wholeSelected() const { return selLength == text.size(); }
};

// What the edit receives after the rules: `key` null means swallowed.
struct KeyOutcome {
    QChar key;
    bool beep = false;
};

// Runs FilterKey, ToggleSign, HandleDecimalSeparator and LimitDecimals on a typed character
// (Backspace is 8, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Enter 13), changing `state` where a rule
// rewrites the text or moves the caret.
KeyOutcome applyKeyRules(EditState& state, QChar key, int decimals);

// Pasted or dropped text at the field's caret (over its selection), character by character as if
// typed: what the key rules reject is left out, and so is any control character. `rejected`
// tells whether anything was left out. Unlike typing, the field's visible width does not stop it.
EditState insertAsTyped(EditState state, const QString& inserted, int decimals, bool* rejected);

// The value as a whole number (a page, say); nullopt when it has a fraction or lies beyond int.
std::optional<int> wholeNumber(double value);

// Where the unfocused drawing puts a text of `textWidth` pixels in `area`.
int alignedTextX(Qt::Alignment alignment, const QRect& area, int textWidth, int leftMargin);

}  // namespace orvex::reporting::numedit
