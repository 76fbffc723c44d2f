// The progress of a long run: appears after a moment, cancels from its button or Esc.
#include "statements/run_progress_dialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvex::statements {
namespace {

// Asks the dialog as the database would, until it is on screen (or a generous limit passes).
bool askUntilShown(RunProgressDialog& dialog) {
    // The wait runs no event loop and qSleep() handles no events, so the dialog has to come up
    // from within keepGoing() itself. An early false from keepGoing() ends the wait at once
    // instead of using up the ten seconds.
    QElapsedTimer limit;
    limit.start();
    while (!dialog.isVisible() && limit.elapsed() < 10000) {
        if (!dialog.keepGoing()) return false;
        QTest::qSleep(5);
    }
    return dialog.isVisible();
}

// A single question straight after stepStarted() comes before the delay is over: the run goes on
// and nothing is shown.
TEST(RunProgressDialog, ShortRunNeverShowsIt) {
    QWidget owner;
    RunProgressDialog dialog(QStringLiteral("Balanço Patrimonial (Financeiro)"), &owner);
    dialog.stepStarted(QStringLiteral("Saldos do balanço"));
    EXPECT_TRUE(dialog.keepGoing());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(RunProgressDialog, CancelButtonStopsTheRun) {
    QWidget owner;
    RunProgressDialog dialog(QStringLiteral("Demonstrativo do Resultado do Exercício"), &owner);
    dialog.stepStarted(QStringLiteral("Movimento de estoque por família e grupo"));
    ASSERT_TRUE(askUntilShown(dialog));
    EXPECT_TRUE(dialog.isModal());
    // Labels are found by type and compared by text, so their order and any further labels do not
    // matter.
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    QStringList texts;
    for (QLabel* l : labels) texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Demonstrativo do Resultado do Exercício")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Movimento de estoque por família e grupo")));
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("Cancelar"));

    // The click alone sets the flag; both questions after it must be answered with false.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_FALSE(dialog.keepGoing());
    EXPECT_FALSE(dialog.keepGoing()) << "a cancel stays a cancel";
}

TEST(RunProgressDialog, EscCancels) {
    QWidget owner;
    RunProgressDialog dialog(QStringLiteral("x"), &owner);
    // showNow() skips the delay, so this test needs no askUntilShown().
    dialog.showNow();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_FALSE(dialog.keepGoing());
}

}  // namespace
}  // namespace orvex::statements
