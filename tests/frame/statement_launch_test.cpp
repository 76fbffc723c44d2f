/*
 * Tests how a report window is opened, placed and destroyed, and how the statement windows are
 * made and remembered. Launch supplies fake clocks and a warning sink that count or record their
 * calls, and ProbeDialog counts how often it is shown. AbreRelatorio takes over the window it is
 * given, so the tests hold it through a QPointer, which turns null on destruction. The last test
 * goes through the registry of window factories on an adopted database session, and has to clear
 * its entry afterwards.
 */
#include "frame/statement_launch.h"

#include "db/error.h"
#include "session_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

using namespace orvex::frame;

namespace {

// Counts show events, which tells a window that was opened from one that was only created and
// destroyed.
class ProbeDialog : public QDialog {
public:
    int shows = 0;

protected:
    void showEvent(QShowEvent* e) override {
        ++shows;
        QDialog::showEvent(e);
    }
};

// Closes the modal window that is running once the event loop turns.
void cancelModalWindowSoon(int* showsSeen, QPointer<ProbeDialog>* window) {
    // A zero timer fires when events are next processed, which for a modal window is inside its
    // own loop, while the launch call is still blocked. The count is copied there because the
    // window is gone once the call returns. Both pointers are captured by value, so the variables
    // behind them must outlive the timer.
    QTimer::singleShot(0, [=] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            *showsSeen = (*window)->shows;
            d->reject();
        }
    });
}

constexpr double kLocal = 45000.5;  // 15/03/2023 12:00
constexpr double kSecond = 1.0 / 86400.0;

struct Launch {
    QStringList warnings;
    int serverReads = 0;
    int localReads = 0;

    // The callbacks capture this, so the Launch object must outlive the environment it returns.
    LaunchEnvironment environment(double server) {
        return {[this, server] {
                    ++serverReads;
                    return server;
                },
                [this] {
                    ++localReads;
                    return kLocal;
                },
                [this](const QString& text) { warnings << text; }};
    }
};

}  // namespace

TEST(AbreRelatorio, ModalClockRuleIsStrictAtThreeHours) {
    // 45000.5 and 0.125 are both exact in binary, so the difference at the limit is exactly 0.125
    // with no rounding. That makes the limit cases a true test of the comparison, and one second
    // is enough to cross it.
    struct Case {
        const char* name;
        double server;
        bool opens;
    };
    // 0.125 day is exactly three hours; both comparisons are strict.
    const Case cases[] = {
        {"same time", kLocal, true},
        {"three hours ahead", kLocal + 0.125, true},
        {"three hours behind", kLocal - 0.125, true},
        {"a second more ahead", kLocal + 0.125 + kSecond, false},
        {"a second more behind", kLocal - 0.125 - kSecond, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch launch;
        QPointer<ProbeDialog> window = new ProbeDialog;
        int showsWhileRunning = 0;
        cancelModalWindowSoon(&showsWhileRunning, &window);
        AbreRelatorio(window, true, launch.environment(c.server));
        // The window is destroyed in the refused cases too, so a caller must not touch it after a
        // modal launch.
        EXPECT_TRUE(window.isNull()) << "destroyed before returning";
        EXPECT_EQ(launch.serverReads, 1);
        EXPECT_EQ(launch.localReads, 1);
        if (c.opens) {
            EXPECT_EQ(showsWhileRunning, 1);
            EXPECT_TRUE(launch.warnings.isEmpty());
        } else {
            EXPECT_EQ(showsWhileRunning, 0);
            EXPECT_EQ(launch.warnings,
                      QStringList{QStringLiteral(
                          "Data/hora do servidor é muito diferente do computador local.")});
        }
        QCoreApplication::processEvents();  // drop the pending close when nothing ran
    }
}

TEST(AbreRelatorio, ModelessOpensWhateverTheClocksSay) {
    Launch launch;
    QPointer<ProbeDialog> window = new ProbeDialog;
    AbreRelatorio(window, false, launch.environment(kLocal + 1.0));
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->shows, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(launch.warnings.isEmpty());
    EXPECT_EQ(launch.serverReads, 1);  // read even though nothing compares it
    window->close();
    // Closing only schedules the deletion, and no event loop is running here to carry it out, so
    // the test delivers the deferred delete itself before looking at the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "a closed modeless window is destroyed";
}

TEST(AbreRelatorio, ModelessWindowsOpenOffsetFromTheOneStillOpen) {
    Launch launch;
    QPointer<ProbeDialog> first = new ProbeDialog;
    first->resize(300, 200);
    AbreRelatorio(first, false, launch.environment(kLocal));
    QPointer<ProbeDialog> second = new ProbeDialog;
    second->resize(300, 200);
    AbreRelatorio(second, false, launch.environment(kLocal));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->frameGeometry().topLeft() - first->frameGeometry().topLeft(), QPoint(32, 32));

    // Once the second is closed, a third steps from the first again.
    second->close();
    // The second window is closed, but its deferred delete has not been delivered by the test.
    // Stepping from it would put the third at an offset of (64, 64) from the first.
    QPointer<ProbeDialog> third = new ProbeDialog;
    third->resize(300, 200);
    AbreRelatorio(third, false, launch.environment(kLocal));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->frameGeometry().topLeft() - first->frameGeometry().topLeft(), QPoint(32, 32));
    first->close();
    third->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CascadePosition, StepsDownRightAndWrapsWithinTheScreen) {
    const QRect screen(0, 0, 1000, 800);
    const QSize size(600, 400);
    // From 368 a step of 32 leads to 400, and 400 + 600 and 400 + 400 just reach the 1000 by 800
    // edges. From 369 one side ends a pixel beyond, and then both coordinates go back to the
    // corner, not only the one that overran.
    const struct {
        const char* name;
        QPoint previous;
        QPoint expected;
    } cases[] = {
        {"a step on", {100, 100}, {132, 132}},
        {"just fits", {368, 368}, {400, 400}},
        {"past the right edge", {369, 100}, {0, 0}},
        {"past the bottom", {100, 369}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cascadePosition(QRect(c.previous, size), size, screen, 32), c.expected) << c.name;
    // A second screen's area starts where it stands.
    EXPECT_EQ(cascadePosition(QRect(1900, 700, 600, 400), size, QRect(1000, 0, 1000, 800), 32),
              QPoint(1000, 0));
}

TEST(AbreRelatorio, FailingServerClockRaisesAndDestroysTheWindowUnseen) {
    for (bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        QPointer<ProbeDialog> window = new ProbeDialog;
        LaunchEnvironment environment{
            []() -> double { throw orvex::DatabaseError(QStringLiteral("ORA-03113")); },
            [] { return kLocal; }, [](const QString&) {}};
        // Ownership passes with the call even when it throws, in both modes, so the caller must
        // not delete the window after catching the error.
        EXPECT_THROW(AbreRelatorio(window, modal, environment), orvex::DatabaseError);
        EXPECT_TRUE(window.isNull());
    }
}

TEST(OpenStatement, WithoutItsWindowRaisesNamingIt) {
    try {
        openStatement(StatementKind::DemonstrativoResultadoExercicio, true);
        // Reached only when nothing was thrown; without it the test would pass silently, since the
        // check of the message sits in the handler.
        ADD_FAILURE() << "no error";
    } catch (const orvex::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("TF_RDemonstrativoResultadoExercicio")));
    }
}

namespace {
using StatementExport = orvex::test::AdoptedSession;
}

TEST_F(StatementExport, EveryCallMakesANewWindowAndRemembersTheLast) {
    int made = 0;
    registerStatementWindow(StatementKind::BalancoPatrimonialFinanceiro, [&made] {
        ++made;
        return new ProbeDialog;
    });
    openStatement(StatementKind::BalancoPatrimonialFinanceiro, false);
    // Has to be fetched before the next openStatement, because the lookup then returns the newer
    // window.
    QPointer<QDialog> first = statementWindow(StatementKind::BalancoPatrimonialFinanceiro);
    openStatement(StatementKind::BalancoPatrimonialFinanceiro, false);
    QPointer<QDialog> second = statementWindow(StatementKind::BalancoPatrimonialFinanceiro);
    EXPECT_EQ(made, 2);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first.data(), second.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());

    // Both windows must go, including the first one, which the lookup no longer returns.
    destroyOpenStatementWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    // The registry outlives this test, while the factory holds a reference to the local counter,
    // so the entry is cleared before the counter goes out of scope.
    registerStatementWindow(StatementKind::BalancoPatrimonialFinanceiro, nullptr);
}
