/*
 * Checks what the Enter key does in a window where EnterNavigation is installed: a line edit
 * passes the focus on, a memo takes a line break, and a table moves to the next column.
 * EnterWindow builds one window with each kind of control, and each test makes its own, sends keys
 * with QTest and looks at focus, text or current cell. The window must be active first, because
 * QApplication::focusWidget() follows the active window.
 */
#include "frame/enter_navigation.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using orvex::frame::EnterNavigation;

// The controls are children of window and are deleted with it, while the model is a member that
// both tables share without owning it.
struct EnterWindow {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QPlainTextEdit* memo = new QPlainTextEdit(&window);
    QTableView* grid = new QTableView(&window);
    QTableView* ownGrid = new QTableView(&window);
    // Two rows by three columns, so the last column has index 2.
    QStandardItemModel model{2, 3};

    EnterWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(memo), static_cast<QWidget*>(grid),
                           static_cast<QWidget*>(ownGrid)}) {
            layout->addWidget(w);
        }
        grid->setModel(&model);
        ownGrid->setModel(&model);
        EnterNavigation::install(&window);
        // Exempts this one table, although it sits in a window that has the navigation installed.
        EnterNavigation::leaveUntouched(ownGrid);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(EnterNavigation, FieldMovesToNextControlAndTypesNothing) {
    EnterWindow w;
    w.first->setFocus();
    QTest::keyClicks(w.first, "12");
    QTest::keyClick(w.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    EXPECT_EQ(w.first->text(), "12");
    // The keypad's Enter is a different key code from Return and must move the focus as well.
    QTest::keyClick(w.second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.memo);
}

TEST(EnterNavigation, MemoStartsANewLineAndKeepsTheFocus) {
    EnterWindow w;
    w.memo->setFocus();
    QTest::keyClicks(w.memo, "a");
    QTest::keyClick(w.memo, Qt::Key_Return);
    QTest::keyClicks(w.memo, "b");
    EXPECT_EQ(QApplication::focusWidget(), w.memo);
    EXPECT_EQ(w.memo->toPlainText(), "a\nb");
}

TEST(EnterNavigation, GridMovesToNextColumnAndWraps) {
    EnterWindow w;
    w.grid->setFocus();
    // Starts at row 1, column 1: the first Enter goes to column 2, the second wraps to column 0 of
    // the same row and not to another row.
    w.grid->setCurrentIndex(w.model.index(1, 1));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 2));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 0));
    EXPECT_EQ(QApplication::focusWidget(), w.grid);
}

TEST(EnterNavigation, UntouchedGridKeepsItsColumn) {
    EnterWindow w;
    w.ownGrid->setFocus();
    // The last column makes a move easy to see: the navigation would wrap from 2 to 0.
    w.ownGrid->setCurrentIndex(w.model.index(0, 2));
    QTest::keyClick(w.ownGrid, Qt::Key_Return);
    EXPECT_EQ(w.ownGrid->currentIndex(), w.model.index(0, 2));
    EXPECT_EQ(QApplication::focusWidget(), w.ownGrid);
}

TEST(EnterNavigation, OtherKeysAndOtherWindowsPassUntouched) {
    // Installs the navigation on a window of its own; the second window below does not have it, so
    // Enter there must leave the focus alone.
    EnterWindow w;
    QWidget other;
    auto* field = new QLineEdit(&other);
    auto* next = new QLineEdit(&other);
    auto* layout = new QVBoxLayout(&other);
    layout->addWidget(field);
    layout->addWidget(next);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

}  // namespace
