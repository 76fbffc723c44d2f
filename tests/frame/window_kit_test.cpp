// The window kit: the keys every window shares by kind, the show step, the slot guard, and the
// toolbar strip's buttons.
#include "frame/exception_handling.h"
#include "frame/show_step.h"
#include "frame/toolbar_strip.h"
#include "frame/window_keys.h"

#include "db/error.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace orvex::frame {
namespace {

// Captures what reaches the module's error handling instead of showing a box.
struct ErrorCapture {
    QStringList messages;
    ErrorCapture() {
        // The box handler keeps a pointer to this object, so the destructor has to take it out
        // again before messages goes away.
        setErrorBox([this](const QString& m) { messages << m; });
    }
    ~ErrorCapture() { setErrorBox({}); }
};

// Two fields and an exit button that closes the window, with the keys of one kind.
struct KeyWindow {
    // Declared first because the widgets below take it as their parent; it also deletes them.
    QDialog window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QToolButton* exit = new QToolButton(&window);

    // The exit button is passed to setWindowKeys, so a test can tell Esc acting through that
    // button from Esc closing the dialog directly.
    explicit KeyWindow(WindowKeys keys) {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(exit)}) {
            layout->addWidget(w);
        }
        QObject::connect(exit, &QToolButton::clicked, &window, [this] { window.close(); });
        setWindowKeys(&window, keys, exit);
    }
};

// Sends Enter and then Esc to a modal window of each kind and tells the outcomes apart by focus,
// clicks on exit and the dialog's result. For Viewer, Enter leaves the focus on first, and Esc
// clicks exit once and gives Rejected.
TEST(WindowKeys, EnterAndEscByKindOfWindow) {
    const struct {
        WindowKeys keys;
        const char* name;
        bool enterMovesOn;
        bool escExits;
    } kinds[] = {
        {WindowKeys::Fields, "fields", true, true},
        {WindowKeys::Viewer, "viewer", false, true},
        {WindowKeys::Entries, "entries", true, false},
        {WindowKeys::Menus, "menus", false, false},
    };
    for (const auto& kind : kinds) {
        KeyWindow w(kind.keys);
        QSignalSpy exits(w.exit, &QToolButton::clicked);
        QWidget* focusAfterEnter = nullptr;
        // exec() blocks, so the keys are sent from a timer that fires inside its event loop.
        QTimer::singleShot(0, &w.window, [&] {
            w.window.activateWindow();
            // A failed ASSERT here leaves only the lambda; the later timer then ends exec(), and
            // focusAfterEnter is still null, so the focus check fails too.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
            w.first->setFocus();
            QTest::keyClick(w.first, Qt::Key_Return);
            focusAfterEnter = QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Accepting marks the window as one Esc did not close: the exit button's close() gives
            // Rejected, this gives Accepted.
            if (w.window.isVisible()) w.window.accept();  // the keys left it open
        });
        // A window the keys left open is accepted, so the test cannot hang.
        QTimer::singleShot(2000, &w.window, [&] { w.window.accept(); });
        const int result = w.window.exec();
        EXPECT_EQ(focusAfterEnter, kind.enterMovesOn ? w.second : w.first) << kind.name;
        EXPECT_EQ(exits.count(), kind.escExits ? 1 : 0) << kind.name;
        // A plain QDialog rejects itself on Esc, so Accepted for Entries and Menus shows that the
        // key was held back.
        EXPECT_EQ(result, kind.escExits ? QDialog::Rejected : QDialog::Accepted) << kind.name;
    }
}

// Both the step and the window's own showEvent write to one list, which makes their order visible.
TEST(ShowStep, RunsBeforeTheWindowsOwnShowAndAFailureStillShowsIt) {
    struct Window : QDialog {
        QStringList* steps;
        explicit Window(QStringList* s) : steps(s) {}
        void showEvent(QShowEvent* event) override {
            *steps << QStringLiteral("showEvent");
            QDialog::showEvent(event);
        }
    };
    ErrorCapture errors;
    QStringList steps;
    Window w(&steps);
    installShowStep(&w, [&] {
        steps << QStringLiteral("FormShow");
        // The first show logs its step as entry 1 and passes. On the second show the step is entry
        // 3, so it throws after logging, and showEvent must still add entry 4.
        if (steps.size() > 2) throw Error(QStringLiteral("show failed"));
    });
    w.show();
    EXPECT_EQ(steps, (QStringList{"FormShow", "showEvent"}));
    w.hide();
    w.show();
    EXPECT_EQ(steps, (QStringList{"FormShow", "showEvent", "FormShow", "showEvent"}));
    EXPECT_EQ(errors.messages, QStringList{QStringLiteral("show failed")});
    EXPECT_TRUE(w.isVisible());
}

// The second click shows that the connection outlives the first exception: the counter goes on to
// 2 and both messages arrive in order.
TEST(Guarded, AClickedHandlerThatThrowsReachesTheErrorHandlingAndTheButtonStaysUsable) {
    ErrorCapture errors;
    QToolButton button;
    int clicks = 0;
    QObject::connect(&button, &QToolButton::clicked, &button, guarded([&] {
        ++clicks;
        throw Error(QStringLiteral("clicked %1").arg(clicks));
    }));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(errors.messages, (QStringList{"clicked 1", "clicked 2"}));
}

TEST(Guarded, AHandlerGetsTheLeadingArgumentsItTakes) {
    ErrorCapture errors;
    QLineEdit edit(QStringLiteral("abcd"));
    int from = -1;
    // Moved before connecting, so the handler sees only the later move from 3 to 1. The start
    // value -1 would remain if the handler never ran.
    edit.setCursorPosition(3);
    // cursorPositionChanged(int oldPos, int newPos): the handler takes only the first.
    QObject::connect(&edit, &QLineEdit::cursorPositionChanged, &edit, guarded([&](int oldPos) {
        from = oldPos;
        throw Error(QStringLiteral("moved"));
    }));
    edit.setCursorPosition(1);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(errors.messages, QStringList{QStringLiteral("moved")});
}

// Pixels of the toolbar's navy in a button's picture.
int navyPixels(QToolButton* button) {
    // grab() renders the button even though its window has not been shown.
    const QImage image = button->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only the exact colour counts; pixels blended at the edges of letters are left out.
            if (image.pixelColor(x, y) == QColor(0, 0, 128)) ++count;
        }
    }
    return count;
}

// Navy stands for the enabled look: each button must have some of it while enabled and none once
// disabled, for both ways of adding a button and for each look listed.
TEST(ToolbarStrip, ButtonsLookDisabledWhenDisabledOnEveryStrip) {
    const struct {
        StripLook look;
        const char* name;
    } looks[] = {{StripLook::baseWindow(), "base"},
                 {StripLook::reportWindow(), "report"},
                 {StripLook::searchWindow(), "search"},
                 {StripLook::preview(), "preview"}};
    for (const auto& l : looks) {
        QWidget window;
        ToolbarStrip strip(&window, l.look);
        QToolButton* fixed = strip.addButton(QStringLiteral("B_Fixo"), QSize(70, 26));
        QToolButton* fitted = strip.addFittedButton(QStringLiteral("B_Ajustado"), QSize(70, 26));
        for (QToolButton* button : {fixed, fitted}) {
            // The caption is set before the first count, so that there is text to draw.
            button->setText(QStringLiteral("&Localizar"));
            EXPECT_GT(navyPixels(button), 0) << l.name;
            button->setEnabled(false);
            EXPECT_EQ(navyPixels(button), 0) << l.name;
        }
        // Checked for the fixed-size button only: Tab must not stop on it.
        EXPECT_FALSE(fixed->focusPolicy() & Qt::TabFocus) << l.name;
    }
}

// The width passed to addFittedButton acts as a minimum: "OK" stays at 70 pixels, while the long
// caption pushes the button beyond it.
TEST(ToolbarStrip, AFittedButtonGrowsWithItsCaptionAndAHiddenItemTakesNoRoom) {
    QWidget window;
    ToolbarStrip strip(&window, StripLook::searchWindow());
    QToolButton* first = strip.addFittedButton(QStringLiteral("B_Um"), QSize(70, 26));
    QToolButton* second = strip.addButton(QStringLiteral("B_Dois"), QSize(65, 26));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(strip.panel());
    window.resize(500, 60);
    first->setText(QStringLiteral("OK"));
    window.show();
    // Layout changes are applied through posted events, so they must be processed before widths
    // and positions are read, here and after each later change.
    QApplication::processEvents();
    EXPECT_EQ(first->width(), 70);
    first->setText(QStringLiteral("Uma legenda bem mais longa"));
    QApplication::processEvents();
    EXPECT_GT(first->width(), 70);
    // The neighbour must move along with the growth, starting exactly at the first button's right
    // edge.
    EXPECT_EQ(second->x(), first->x() + first->width());

    // Inside a QToolBar a widget's visibility follows its action, so the item is hidden through
    // the strip's helper and not with hide() on the button.
    ToolbarStrip::setItemVisible(strip.toolBar(), first, false);
    QApplication::processEvents();
    EXPECT_FALSE(first->isVisible());
    // With the first button gone, the second starts right where the leading widget ends, with no
    // gap left behind.
    EXPECT_EQ(second->x(), strip.leading()->width());
}

}  // namespace
}  // namespace orvex::frame
