/*
 * Exercises a numeric line edit at two levels: through real key, clipboard, drop, mouse and focus
 * events on the widget, and through the numedit functions that work on plain text, caret and
 * value. The widget tests build a Field, which activates a window and counts beeps through a hook
 * shared by the whole class. Order matters in them: setting the decimals reformats the text, and
 * gaining the focus rewrites it and selects it, so text and caret are set last. Expected texts use
 * a comma for decimals and a dot for thousands.
 */
#include "reporting/num_edit.h"
#include "reporting/num_edit_rules.h"

#include "support/qt_printers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace orvex::reporting {
namespace {

// A field and a neighbour to move the focus to, shown and active; beeps are counted.
struct Field {
    // Parent of both edits and so their owner; it has to be declared first, because the
    // initialisers below use its address.
    QWidget window;
    TNumEdit* edit = new TNumEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    int beeps = 0;

    Field() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        // The hook is static and captures this Field, so two Fields alive at once would count into
        // the later one.
        TNumEdit::setBeep([this] { ++beeps; });
        window.resize(240, 80);
        // Starting elsewhere makes a later edit->setFocus() a real focus change, with the
        // rewriting and selecting that go with it.
        other->setFocus();  // the field starts unfocused
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Clears the static hook, which would otherwise keep a pointer to a destroyed Field and be
    // called by the next beep.
    ~Field() { TNumEdit::setBeep({}); }
};

// One key press: the field before it, the key, and the text, caret and beep expected after it.
// With a selLength above 0, caret is where the selection starts.
struct KeyCase {
    const char* text;
    int caret;
    int selLength;
    int decimals;
    int key;  // a character below 128, else a Qt::Key
    Qt::KeyboardModifiers modifiers;
    const char* expectedText;
    int expectedCaret;
    bool beep;
};

// Separators: "," decimal, "." thousands.
const KeyCase kKeyCases[] = {
    // FilterKey
    {"12", 2, 0, 2, '.', {}, "12,", 3, false},  // "." types the local separator
    {"12", 2, 0, 2, ',', {}, "12,", 3, false},
    {"12", 2, 0, 2, '3', {}, "123", 3, false},
    {"12", 1, 0, 2, 'a', {}, "12", 1, true},
    {"12", 1, 0, 2, ' ', {}, "12", 1, true},
    {"12", 2, 0, 2, Qt::Key_Return, {}, "12", 2, true},
    {"12", 2, 0, 2, Qt::Key_Z, Qt::ControlModifier, "12", 2, true},  // Ctrl+Z is no edit key
    {"12", 2, 0, 0, ',', {}, "12", 2, true},                         // no decimals
    {"-12", 0, 0, 2, '5', {}, "-12", 0, true},  // nothing in front of the minus sign
    {"-12", 1, 0, 2, '5', {}, "-512", 2, false},
    // ToggleSign
    {"12", 1, 0, 2, '-', {}, "-12", 2, false},
    {"-12", 2, 0, 2, '-', {}, "12", 1, false},
    {"-12", 0, 0, 2, '-', {}, "12", 0, false},
    {"0", 1, 0, 2, '-', {}, "0", 1, false},
    {"", 0, 0, 2, '-', {}, "-", 1, false},
    {"12", 0, 2, 2, '-', {}, "-", 1, false},  // over the whole text: typed
    {"123", 1, 1, 2, '-', {}, "-123", 2, false},
    // HandleDecimalSeparator
    {"1234", 1, 0, 2, ',', {}, "1,23", 2, false},
    {"12,5", 0, 0, 2, ',', {}, "12,5", 3, false},  // moves after the existing separator
    {"12,5", 4, 0, 2, '.', {}, "12,5", 3, false},
    {"12,5", 0, 4, 2, ',', {}, ",", 1, false},  // over the whole text: typed
    {"12", 0, 0, 2, ',', {}, ",12", 1, false},
    // LimitDecimals
    {"12,34", 4, 0, 2, '5', {}, "12,35", 5, false},  // replaces the last decimal
    {"12,34", 3, 0, 2, '5', {}, "12,53", 4, false},
    {"12,34", 5, 0, 2, '5', {}, "12,34", 5, true},  // full at the end
    {"12,34", 5, 0, 2, Qt::Key_Backspace, {}, "12,3", 4, false},
    {"12,34", 4, 0, 2, Qt::Key_Backspace, {}, "12,4", 3, false},  // no digit dropped for it
    {"12,34", 3, 1, 2, '5', {}, "12,54", 4, false},               // a selection is replaced
    {"1,2", 3, 0, 2, '5', {}, "1,25", 4, false},
    {"12,34", 2, 0, 2, '5', {}, "125,34", 3, false},  // integer part: free
};

class NumEditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumEditKeys, TypingFollowsTheRules) {
    const KeyCase& c = GetParam();
    Field f;
    // Decimals come before the text because setDecimals() reformats what is there: "12,5" would
    // turn into "12,50" before the key arrives.
    f.edit->setDecimals(c.decimals);
    f.edit->setFocus();
    // Set after the focus, since gaining it rewrites the text in the fixed format and selects all
    // of it.
    f.edit->setText(QString::fromUtf8(c.text));
    if (c.selLength > 0) {
        f.edit->setSelection(c.caret, c.selLength);
    } else {
        f.edit->setCursorPosition(c.caret);
    }
    // Chooses the keyClick() overload. Letters have Qt::Key values equal to their capital's ASCII
    // code, so Ctrl+Z (0x5A) takes the char one too, while Return and Backspace lie far above 128.
    if (c.key < 128) {
        QTest::keyClick(f.edit, char(c.key), c.modifiers);
    } else {
        QTest::keyClick(f.edit, Qt::Key(c.key), c.modifiers);
    }
    EXPECT_EQ(f.edit->text(), QString::fromUtf8(c.expectedText));
    EXPECT_EQ(f.edit->cursorPosition(), c.expectedCaret);
    // A refused key beeps exactly once, and an accepted one not at all.
    EXPECT_EQ(f.beeps, c.beep ? 1 : 0);
}

// Makes every row a test of its own, with a fresh Field, so one failing row does not stop the
// others.
INSTANTIATE_TEST_SUITE_P(Table, NumEditKeys, ::testing::ValuesIn(kKeyCases));

TEST(NumEdit, PasteIsRejectedOnlyAtTheEndOfAFullDecimalPart) {
    Field f;
    QApplication::clipboard()->setText(QStringLiteral("7"));
    f.edit->setFocus();
    // setText() leaves the caret at the end, here after two decimals, the full count for a field
    // whose decimals were not set.
    f.edit->setText(QStringLiteral("12,34"));
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->text(), "12,34");
    EXPECT_EQ(f.beeps, 1);
    // With the caret after the 1, the pasted 7 goes into the integer part, which has no such
    // limit: "172,34", and the beep count stays at 1.
    f.edit->setCursorPosition(1);
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->text(), "172,34");
    EXPECT_EQ(f.beeps, 1);
}

// The inserted text goes through the typing rules one character at a time, each starting from the
// state the last one left. Into "12" at caret 2, "-5" first gives "-12" with caret 3, then "-125"
// with caret 4. A refused character is skipped and the rest still goes in; rejected is one flag
// for the whole insertion.
TEST(NumEditRules, InsertAsTypedKeepsWhatTypingAccepts) {
    const struct {
        const char* text;
        int caret;
        int selLength;
        int decimals;
        const char* inserted;
        const char* expectedText;
        int expectedCaret;
        bool rejected;
    } cases[] = {
        {"", 0, 0, 0, "123", "123", 3, false},
        {"", 0, 0, 0, "R$ 1.234", "1234", 4, true},  // no decimals: the separator goes too
        {"", 0, 0, 0, "12a3", "123", 3, true},
        {"", 0, 0, 0, "\t7\r\n", "7", 1, true},  // control characters never edit
        {"", 0, 0, 2, "12,5", "12,5", 4, false},
        {"", 0, 0, 2, "1.5", "1,5", 3, false},    // "." types the local separator
        {"", 0, 0, 2, "1,234", "1,23", 4, true},  // the decimal part is full at the end
        // The second separator puts the caret after the first, where the 3 then goes.
        {"", 0, 0, 2, "1,2,3", "1,32", 3, false},
        {"", 0, 0, 0, "-5", "-5", 2, false},
        {"12", 2, 0, 0, "-5", "-125", 4, false},    // "-" toggles the sign, as typed
        {"-12", 0, 0, 0, "3", "-12", 0, true},      // nothing in front of the minus sign
        {"12,34", 0, 2, 2, "9", "9,34", 1, false},  // over the selection
        {"12", 0, 2, 0, "abc", "12", 0, true},      // all rejected: the selection stays
        {"12", 1, 0, 0, "", "12", 1, false},
        // Not stopped by the field's width, so a number too long can be refused as typed.
        {"", 0, 0, 0, "12345678901234567890", "12345678901234567890", 20, false},
    };
    for (const auto& c : cases) {
        // Names the failing row in the output, as the loop shares its expectations between rows.
        SCOPED_TRACE(std::string(c.text) + " + " + c.inserted);
        numedit::EditState state{QString::fromUtf8(c.text), c.caret, c.selLength};
        bool rejected = false;
        state = numedit::insertAsTyped(state, QString::fromUtf8(c.inserted), c.decimals, &rejected);
        EXPECT_EQ(state.text, QString::fromUtf8(c.expectedText));
        EXPECT_EQ(state.caret, c.expectedCaret);
        EXPECT_EQ(rejected, c.rejected);
    }
}

// Gives a value only for a whole number that fits an int. 2147483647 is the largest one and a
// double holds it exactly; one more must give nullopt. The range has to be tested before any cast,
// since converting a double outside it to int is undefined.
TEST(NumEditRules, WholeNumber) {
    EXPECT_EQ(numedit::wholeNumber(3), 3);
    EXPECT_EQ(numedit::wholeNumber(-2), -2);
    EXPECT_EQ(numedit::wholeNumber(2147483647.0), 2147483647);
    EXPECT_EQ(numedit::wholeNumber(2.5), std::nullopt);
    EXPECT_EQ(numedit::wholeNumber(2147483648.0), std::nullopt);
    EXPECT_EQ(numedit::wholeNumber(12345678901234567890.0), std::nullopt);
    // NaN compares false with any bound, so a test written as "too small or too large" alone would
    // let it through.
    EXPECT_EQ(numedit::wholeNumber(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

// Keyboard, menu and drop must all end in the same rules. With no decimals, "1.2a3" after "9"
// loses the dot and the letter and gives "9123", with one beep for the whole paste although two
// characters were refused.
TEST(NumEdit, EveryWayOfPastingOrDroppingKeepsWhatTypingAccepts) {
    const std::function<void(Field&)> ways[] = {
        [](Field& f) { QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier); },
        [](Field& f) { QTest::keyClick(f.edit, Qt::Key_Insert, Qt::ShiftModifier); },
        [](Field& f) {
            // The context menu's paste, triggered as the user would pick it.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                    f.edit->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(f.edit, &event);
            // The menu has to be still open when the event returns; a menu that blocked in its own
            // loop would never let the test get here.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A failed ASSERT leaves just this lambda; the test body goes on and its own checks
            // then fail as well.
            ASSERT_NE(menu, nullptr);
            const QList<QAction*> items = menu->actions();
            // Compares the beginning of the caption, because Qt appends the shortcut to it after a
            // tab.
            const auto paste = std::find_if(items.begin(), items.end(), [](QAction* a) {
                return a->text().startsWith(QLineEdit::tr("&Paste"));
            });
            ASSERT_NE(paste, items.end());
            (*paste)->trigger();
            // Triggering the action from code does not close the popup, which would stay active
            // over the next field.
            menu->close();
        },
        [](Field& f) {
            QMimeData data;
            data.setText(QApplication::clipboard()->text());
            // Near the right edge, where the right-aligned text ends, so the drop lands after the
            // 9 like the other ways.
            const QPoint end(f.edit->width() - 4, f.edit->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            // A drop is preceded by a drag enter, as in a real drag, so that the field can accept
            // the data first.
            QApplication::sendEvent(f.edit, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(f.edit, &drop);
            EXPECT_TRUE(drop.isAccepted());
        },
    };
    int way = 0;
    for (const auto& paste : ways) {
        SCOPED_TRACE(way++);
        Field f;
        f.edit->setDecimals(0);
        f.edit->setFocus();
        f.edit->setText(QStringLiteral("9"));
        f.edit->setCursorPosition(1);
        QApplication::clipboard()->setText(QStringLiteral("1.2a3"));
        paste(f);
        EXPECT_EQ(f.edit->text(), "9123");
        EXPECT_EQ(f.beeps, 1);
    }
}

// Ctrl+A gets past the key filter without a beep, unlike Ctrl+Z in the table above.
TEST(NumEdit, CtrlASelectsAll) {
    Field f;
    f.edit->setFocus();
    f.edit->setText(QStringLiteral("1234"));
    f.edit->setCursorPosition(2);
    QTest::keyClick(f.edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.edit->selectedText(), "1234");
    EXPECT_EQ(f.beeps, 0);
}

// The callback gets the key by reference before the filter sees it. An x becomes 9 and is
// accepted, where a letter would beep; a 0 becomes a null character and is dropped silently. So
// "x0x" gives "99".
TEST(NumEdit, OnKeyPressRunsFirstAndMayChangeOrClearTheKey) {
    Field f;
    f.edit->setFocus();
    f.edit->setText(QString());
    f.edit->setOnKeyPress([](QChar& key) {
        if (key == u'x') key = u'9';
        if (key == u'0') key = QChar();
    });
    QTest::keyClicks(f.edit, "x0x");
    EXPECT_EQ(f.edit->text(), "99");
    EXPECT_EQ(f.beeps, 0);
}

// Reading never fails: what cannot belong to a number is skipped, and text without digits gives 0.
// The first comma is the decimal one and later ones are skipped, so "1,2,3" is 1.23. A minus
// counts only as the very first character: "5-" is 5, and " -7 " is 7 because a space precedes it.
TEST(NumEdit, TextToValue) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"-", 0},    {"abc", 0},          {"1,2,3", 1.23},
        {"-0,5", -0.5}, {"12", 12},  {"1.234,5", 1234.5}, {",5", 0.5},
        {"5-", 5},      {" -7 ", 7}, {"-1a2", -12},       {"-0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(numedit::textToValue(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign is checked apart; a negative zero
    // could be printed with a minus.
    EXPECT_FALSE(std::signbit(numedit::textToValue(QStringLiteral("-0"))));
}

// The two formats differ by the thousands dots alone. The rows sit at the edges of grouping: 999
// gets no dot, 1000 gets one, and -100 must not count its sign as a digit and become "-.100".
TEST(NumEdit, FormatsForTheFieldAndForItsDrawing) {
    const struct {
        double value;
        int decimals;
        const char* fixed;
        const char* number;
    } cases[] = {
        {1234567.8, 2, "1234567,80", "1.234.567,80"},
        {-1234567.8, 2, "-1234567,80", "-1.234.567,80"},
        {999, 2, "999,00", "999,00"},
        {1000, 0, "1000", "1.000"},
        {-100, 0, "-100", "-100"},
        {0.125, 3, "0,125", "0,125"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numedit::fixedFormat(c.value, c.decimals), c.fixed);
        EXPECT_EQ(numedit::numberFormat(c.value, c.decimals), c.number);
    }
    const QRect area(0, 0, 100, 20);
    EXPECT_EQ(numedit::alignedTextX(Qt::AlignLeft, area, 30, 2), 2);
    // The last pixel of a 100 wide area is 99, so 99 - 30 - 2 = 67. Centred text ignores the
    // margin: (100 - 30) / 2 = 35.
    EXPECT_EQ(numedit::alignedTextX(Qt::AlignRight, area, 30, 2), 67);
    EXPECT_EQ(numedit::alignedTextX(Qt::AlignHCenter, area, 30, 2), 35);
}

// text() is what is edited and paintedText() what is drawn. Without the focus the drawing may add
// thousands dots, but text() never holds them.
TEST(NumEdit, DrawsTheNumberFormatUnfocusedAndTheFixedOneFocused) {
    Field f;
    QSignalSpy entered(f.edit, &TNumEdit::entered);
    f.edit->setValue(1234567.8);
    EXPECT_EQ(f.edit->text(), "1234567,80");
    EXPECT_EQ(f.edit->paintedText(), "1.234.567,80");
    f.edit->setShowSeparator(false);
    EXPECT_EQ(f.edit->paintedText(), "1234567,80");
    f.edit->setShowSeparator(true);

    // Leaving keeps what was typed; entering rewrites it in the fixed format, all selected.
    f.edit->setFocus();
    EXPECT_EQ(entered.count(), 1);
    f.edit->setText(QStringLiteral("12,5"));
    f.other->setFocus();
    EXPECT_EQ(f.edit->text(), "12,5");
    // The drawing is formatted from the value, so it shows two decimals while the text is still
    // "12,5" as typed.
    EXPECT_EQ(f.edit->paintedText(), "12,50");
    f.edit->setFocus();
    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(f.edit->text(), "12,50");
    EXPECT_EQ(f.edit->selectedText(), "12,50");

    // The unfocused drawing differs from the focused one only by the grouping.
    f.edit->setValue(1234567.8);
    f.other->setFocus();
    // Both pictures are taken without the focus and with the same value, so the missing dots are
    // what has to change the pixels.
    const QImage unfocused = f.edit->grab().toImage();
    f.edit->setShowSeparator(false);
    EXPECT_NE(f.edit->grab().toImage(), unfocused);
}

TEST(NumEdit, DecimalsAlignmentAndClickSelection) {
    Field f;
    f.edit->setText(QStringLiteral("12,5"));
    f.edit->setDecimals(3);
    EXPECT_EQ(f.edit->text(), "12,500");
    f.edit->setDecimals(0);
    // 12.5 rounds away from zero to 13; rounding half to even would give 12.
    EXPECT_EQ(f.edit->text(), "13");  // rounded to the new count
    // Right is the alignment of a field on which none was set.
    EXPECT_EQ(f.edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // A click that gives the focus selects all; a click in the focused field places the caret.
    QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(5, f.edit->height() / 2));
    EXPECT_TRUE(f.edit->hasFocus());
    EXPECT_EQ(f.edit->selectedText(), "13");
    QTest::mouseClick(f.edit, Qt::LeftButton, {},
                      QPoint(f.edit->width() - 4, f.edit->height() / 2));
    EXPECT_FALSE(f.edit->hasSelectedText());

    f.edit->setAlignment(Qt::AlignHCenter);
    EXPECT_EQ(f.edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The last click removed the selection and no focus change followed, so it is setAlignment()
    // that selects the text again.
    EXPECT_EQ(f.edit->selectedText(), "13");
}

// With both bounds at 0 there is no range. Once either is set both apply, so with a minimum of 1
// and the maximum left at 0, a 5 is refused for being above 0.
TEST(NumEdit, RangeCheckedOnLeaving) {
    const struct {
        double min, max, value;
        bool inRange;
    } cases[] = {
        {0, 0, -5, true},   // no range
        {1, 10, 10, true},  // both bounds apply
        {1, 10, 1, true},  {1, 10, 11, false},
        {1, 10, 0, false}, {1, 0, 5, false},  // a minimum alone: no positive value is in range
    };
    for (const auto& c : cases) {
        // A new field per case starts the beep count at 0 and puts the focus back on the
        // neighbour.
        Field f;
        f.edit->setMinValue(c.min);
        f.edit->setMaxValue(c.max);
        f.edit->setValue(c.value);
        QSignalSpy exited(f.edit, &TNumEdit::exited);
        f.edit->setFocus();
        f.other->setFocus();
        // Lets events posted by the focus change run before the outcome is read.
        QApplication::processEvents();
        // Leaving with a value out of range is undone: exited is not emitted, the focus returns to
        // the field and it beeps once.
        EXPECT_EQ(exited.count(), c.inRange ? 1 : 0) << c.min << ' ' << c.max << ' ' << c.value;
        EXPECT_EQ(f.edit->hasFocus(), !c.inRange);
        EXPECT_EQ(f.beeps, c.inRange ? 0 : 1);
    }

    // With OnOutOfRange assigned it runs instead of the beep.
    Field f;
    int calls = 0;
    f.edit->setOnOutOfRange([&](TNumEdit* sender) {
        EXPECT_EQ(sender, f.edit);
        ++calls;
    });
    f.edit->setMinValue(1);
    f.edit->setMaxValue(10);
    f.edit->setValue(20);
    f.edit->setFocus();
    f.other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.beeps, 0);
    // The callback replaces the beep and nothing else; the focus still comes back. As on any
    // entry, the text is then in the fixed format and selected, hence "20,00" below.
    EXPECT_TRUE(f.edit->hasFocus());
    EXPECT_EQ(f.edit->selectedText(), "20,00");
}

}  // namespace
}  // namespace orvex::reporting
