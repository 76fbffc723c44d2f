/*
 * Raises Qt messages on purpose and catches the failures they cause with EXPECT_NONFATAL_FAILURE,
 * which passes only on exactly one failure containing the given text. The handler must already be
 * installed when these tests run. A warning raised outside that macro needs a matching allowance,
 * or it fails its own test.
 */
#include "support/message_guard.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

namespace orvex::test {
namespace {

Q_LOGGING_CATEGORY(sample, "orvex.sample")

TEST(MessageGuard, WarningsAndCriticalsFailTheTest) {
    EXPECT_NONFATAL_FAILURE(qWarning("a stray warning"), "a stray warning");
    EXPECT_NONFATAL_FAILURE(qCritical("orvex_reports: lost"), "orvex_reports: lost");
    EXPECT_NONFATAL_FAILURE(qCWarning(sample) << "by category", "[orvex.sample]");
}

TEST(MessageGuard, DebugAndInfoPass) {
    qDebug("a debug line");
    qInfo("an info line");
}

TEST(MessageGuard, AWarningFromAnotherThreadFailsTheTest) {
    // The plain macro sees only failures of the current thread; join() makes the worker's failure
    // arrive before interception ends.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([] { qWarning("from a worker"); }).join(),
                                           "from a worker");
}

TEST(ExpectMessage, AllowsMatchingMessagesOnlyWhileInScope) {
    {
        ExpectMessage allow("Database file locked");
        qWarning("QSqlite: Database file locked, retrying");
        qCritical("Database file locked");
        EXPECT_EQ(allow.count(), 2);
        // Another text is not covered by the allowance.
        EXPECT_NONFATAL_FAILURE(qWarning("disk full"), "disk full");
        EXPECT_EQ(allow.count(), 2);
    }
    EXPECT_NONFATAL_FAILURE(qWarning("Database file locked"), "Database file locked");
}

TEST(ExpectMessage, TheInnermostMatchingAllowanceCounts) {
    ExpectMessage outer("locked");
    {
        ExpectMessage inner("file locked");
        qWarning("file locked");
        // Contains "locked" but not "file locked", so it skips inner and counts for outer: one
        // each.
        qWarning("row locked");
        EXPECT_EQ(inner.count(), 1);
    }
    EXPECT_EQ(outer.count(), 1);
}

TEST(ExpectMessage, AtLeastOnceFailsWhenNoneCame) {
    // The inner braces destroy the allowance within the macro's statement, so the failure is
    // caught there.
    EXPECT_NONFATAL_FAILURE(
        { ExpectMessage expect("never said", ExpectMessage::Occurs::AtLeastOnce); }, "never said");
    ExpectMessage expect("said once", ExpectMessage::Occurs::AtLeastOnce);
    qWarning("said once");
}

}  // namespace
}  // namespace orvex::test
