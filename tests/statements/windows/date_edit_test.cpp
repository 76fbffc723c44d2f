// The masked date field, driven by typed keys.
#include "statements/date_edit.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace orvex::statements {
namespace {

// A window with the date field and a field after it, the complaints recorded instead of shown.
struct Form {
    Form() {
        auto* layout = new QVBoxLayout(&window);
        date = new DateEdit(&window);
        next = new QLineEdit(&window);
        layout->addWidget(date);
        layout->addWidget(next);
        date->setComplaint([this](DateEdit&, const QString& message) { complaints << message; });
        window.show();
        window.activateWindow();
        date->setFocus();
        QApplication::processEvents();
    }
    // Types the keys from the start of the field, then leaves it with Tab.
    void typeAndLeave(const QString& keys, int cursor = 0) {
        date->setCursorPosition(cursor);
        QTest::keyClicks(date, keys);
        QTest::keyClick(date, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QWidget window;
    DateEdit* date;
    QLineEdit* next;
    QStringList complaints;
};

TEST(DateEdit, ShowsTheMaskAndStartsEmpty) {
    Form f;
    EXPECT_EQ(f.date->displayText(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(f.date->isAcceptable());
    EXPECT_FALSE(f.date->date().has_value());
}

TEST(DateEdit, CompleteDateIsTakenAndTheFocusMovesOn) {
    Form f;
    f.typeAndLeave(QStringLiteral("15032025"));
    EXPECT_EQ(f.date->displayText(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(f.date->date(), QDate(2025, 3, 15));
    EXPECT_TRUE(f.complaints.isEmpty());
    EXPECT_TRUE(f.next->hasFocus());
}

TEST(DateEdit, PartOrImpossibleDateIsRefusedWithTheFocusKept) {
    const struct {
        const char* keys;
        int cursor;
        const char* shown;
    } cases[] = {
        {"31022025", 0, "31/02/2025"},  // no 31st in February: never turned into 3 March
        {"12", 0, "12/__/____"},       {"2025", 6, "__/__/2025"},
        {"00012025", 0, "00/01/2025"}, {"29022025", 0, "29/02/2025"},  // 2025 is no leap year
        {"01132025", 0, "01/13/2025"},
    };
    for (const auto& c : cases) {
        Form f;
        f.typeAndLeave(QString::fromLatin1(c.keys), c.cursor);
        EXPECT_EQ(f.date->displayText(), QString::fromLatin1(c.shown));
        ASSERT_EQ(f.complaints.size(), 1) << c.keys;
        EXPECT_TRUE(f.complaints[0].contains(QString::fromLatin1(c.shown))) << c.keys;
        EXPECT_TRUE(f.date->hasFocus()) << c.keys;
        EXPECT_FALSE(f.date->date().has_value()) << c.keys;
        EXPECT_FALSE(f.date->commit());
        EXPECT_EQ(f.complaints.size(), 2) << "commit tells the user again";
    }
}

TEST(DateEdit, LeapDayAndErasedDateAreAccepted) {
    Form f;
    f.typeAndLeave(QStringLiteral("29022024"));
    EXPECT_EQ(f.date->date(), QDate(2024, 2, 29));
    // Erasing every digit gives back the empty field, which is a valid value.
    f.date->setFocus();
    f.date->setCursorPosition(10);
    for (int i = 0; i < 10; ++i) QTest::keyClick(f.date, Qt::Key_Backspace);
    QTest::keyClick(f.date, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f.date->displayText(), QStringLiteral("__/__/____"));
    EXPECT_FALSE(f.date->date().has_value());
    EXPECT_TRUE(f.complaints.isEmpty());
}

TEST(DateEdit, CommitAfterLeavingTellsTheUserOnce) {
    Form f;
    f.date->setCursorPosition(0);
    QTest::keyClicks(f.date, QStringLiteral("12"));
    f.next->setFocus();  // the field is left: the complaint waits for the event loop
    EXPECT_FALSE(f.date->commit());
    QApplication::processEvents();
    EXPECT_EQ(f.complaints.size(), 1);
    EXPECT_TRUE(f.date->hasFocus());
}

TEST(DateEdit, SetDateShowsItAndNothingClears) {
    Form f;
    f.date->setDate(QDate(2025, 12, 31));
    EXPECT_EQ(f.date->displayText(), QStringLiteral("31/12/2025"));
    f.date->setDate(std::nullopt);
    EXPECT_EQ(f.date->displayText(), QStringLiteral("__/__/____"));
}

}  // namespace
}  // namespace orvex::statements
