/*
 * Converts number text to values and back, and decides what a typed or pasted character does to a
 * numeric field. applyKeyRules passes a KeyOutcome through filterKey, toggleSign,
 * handleDecimalSeparator and limitDecimals in that order; once a rule nulls the key, the later
 * ones are skipped. The rules change text and caret in EditState but leave the insertion itself to
 * the caller, as insertAsTyped shows.
 */
#include "reporting/num_edit_rules.h"

#include "bands/display_format.h"

#include <cmath>
#include <limits>

namespace orvex::reporting::numedit {

namespace {

constexpr QChar kBackspace(8);

QChar decimalSeparator() {
    return bands::separators().decimal;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isControl(QChar c) {
    return c.unicode() < 32;
}

void filterKey(const EditState& s, KeyOutcome& out, int decimals) {
    const QChar dec = decimalSeparator();
    if (out.key == u',' || out.key == u'.') out.key = dec;
    const char16_t k = out.key.unicode();
    const bool allowed = k == 3 || k == 8 || k == 22 || k == 24 || k == u',' || k == u'-' ||
                         k == u'.' || isAsciiDigit(out.key);
    // Nothing may be typed in front of a minus sign.
    const bool beforeSign =
        textToValue(s.text) < 0 && s.caret == 0 && s.selLength == 0 && out.key != u'-';
    if (!allowed || beforeSign || (out.key == dec && decimals == 0)) out = {QChar(), true};
}

// Edits the text itself and swallows the key: "12" with the caret at 1 becomes "-12" with the
// caret at 2.
void toggleSign(EditState& s, KeyOutcome& out) {
    // An empty text also counts as wholly selected (0 == 0), so a first "-" passes through and is
    // typed.
    if (s.wholeSelected()) return;  // the "-" replaces the selection as typed
    const int length = int(s.text.size());
    const double value = textToValue(s.text);
    if (value > 0) {
        s.text.prepend(u'-');
    } else if (value < 0) {
        s.text.remove(0, 1);
    }
    // The caret stays next to the same digit.
    s.caret = std::max(0, s.caret + int(s.text.size()) - length);
    s.selLength = 0;
    out.key = QChar();
}

// With 2 decimals, a separator typed at caret 2 of "12345" cuts the text to "1234", so the
// insertion then gives "12,34" where the comma is the separator.
void handleDecimalSeparator(EditState& s, KeyOutcome& out, int decimals) {
    const qsizetype existing = s.text.indexOf(decimalSeparator());
    if (s.wholeSelected()) return;
    if (existing >= 0) {
        s.caret = int(existing) + 1;
        s.selLength = 0;
        out.key = QChar();
    } else if (s.caret + decimals < s.text.size()) {
        // The separator goes in at the caret with exactly `decimals` digits after it.
        s.text.truncate(s.caret + decimals);
        s.selLength = 0;
    }
}

void limitDecimals(EditState& s, KeyOutcome& out, int decimals) {
    const int p = int(s.text.indexOf(decimalSeparator())) + 1;  // counted from 1; 0 = none
    const int length = int(s.text.size());
    if (p == 0 || s.caret < p || length - p < decimals || s.selLength != 0) return;
    // With 2 decimals, a 7 typed at caret 2 of "1,25" first drops the 5 and then yields "1,72".
    if (s.caret != length) {
        // A digit replaces the last decimal in effect. Backspace and the clipboard keys act as
        // usual: dropping a digit for them would lose what the user did not ask to change.
        if (!isControl(out.key)) s.text.chop(1);
    } else if (out.key != kBackspace) {
        out = {QChar(), true};
    }
}

}  // namespace

double textToValue(const QString& text) {
    const QChar dec = decimalSeparator();
    // The leading 0 makes an empty text or a lone "-" convert to 0 instead of failing.
    QString digits = QStringLiteral("0");
    bool separator = false;
    for (const QChar c : text) {
        if (c == dec && !separator) {
            digits += u'.';
            separator = true;
        } else if (isAsciiDigit(c)) {
            digits += c;
        }
    }
    double value = digits.toDouble();
    if (digits != QLatin1String("0") && text.startsWith(u'-')) value = -value;
    return value + 0.0;  // no negative zero
}

QString fixedFormat(double value, int decimals) {
    // Precision of 20 digits: beyond it the number is written with an exponent.
    QString text = std::abs(value) >= 1e20 ? QString::number(value, 'E', 19)
                                           : QString::number(value, 'f', decimals);
    text.replace(u'.', decimalSeparator());
    return text;
}

QString numberFormat(double value, int decimals) {
    QString text = fixedFormat(value, decimals);
    if (text.contains(u'E')) return text;
    const int start = text.startsWith(u'-') ? 1 : 0;
    qsizetype end = text.indexOf(decimalSeparator());
    if (end < 0) end = text.size();
    // Goes from right to left so that the positions still to come stay valid: "1234567" gets
    // separators at 4 and then at 1. Stopping at start keeps "-123" from becoming "-,123".
    for (qsizetype i = end - 3; i > start; i -= 3) text.insert(i, bands::separators().thousands);
    return text;
}

KeyOutcome applyKeyRules(EditState& state, QChar key, int decimals) {
    KeyOutcome out{key, false};
    if (!out.key.isNull()) filterKey(state, out, decimals);
    if (out.key == u'-') toggleSign(state, out);
    if (!out.key.isNull() && out.key == decimalSeparator())
        handleDecimalSeparator(state, out, decimals);
    if (!out.key.isNull()) limitDecimals(state, out, decimals);
    return out;
}

EditState insertAsTyped(EditState state, const QString& inserted, int decimals, bool* rejected) {
    bool dropped = false;
    for (const QChar c : inserted) {
        if (isControl(c)) {
            dropped = true;
            continue;
        }
        // The rules may move the caret or shorten the text, so the insertion below must use the
        // state they leave.
        const KeyOutcome out = applyKeyRules(state, c, decimals);
        dropped = dropped || out.beep;
        if (out.key.isNull()) continue;
        state.text.replace(state.caret, state.selLength, out.key);
        state.caret += 1;
        state.selLength = 0;
    }
    if (rejected) *rejected = dropped;
    return state;
}

std::optional<int> wholeNumber(double value) {
    // NaN is caught by the first test, being unequal to itself. The range is checked before the
    // cast, which is undefined for values outside int.
    if (std::trunc(value) != value || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// For an area starting at 0 with width 100, a 40 pixel text and a margin of 2, the result is 30
// centred, 57 right-aligned and 2 otherwise.
int alignedTextX(Qt::Alignment alignment, const QRect& area, int textWidth, int leftMargin) {
    const int right = area.left() + area.width();  // exclusive
    if (alignment & Qt::AlignHCenter) return (area.left() + right - textWidth) / 2;
    if (alignment & Qt::AlignRight) return right - textWidth - leftMargin - 1;
    return area.left() + leftMargin;
}

}  // namespace orvex::reporting::numedit
