#include "support/message_guard.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace orvex::test {

// The live allowances, innermost last. Messages may come from any thread (a statement run's
// worker), so every access holds the mutex.
struct Allowances {
    QMutex mutex;
    std::vector<ExpectMessage*> active;

    static Allowances& instance() {
        static Allowances a;
        return a;
    }

    // Counts the message against the innermost allowance that matches it; false when none does.
    bool take(const QString& message) {
        const QMutexLocker lock(&mutex);
        for (auto it = active.rbegin(); it != active.rend(); ++it) {
            if (message.contains((*it)->pattern_)) {
                ++(*it)->count_;
                return true;
            }
        }
        return false;
    }
};

namespace {

QtMessageHandler previousHandler = nullptr;
std::atomic<int> outsideTests{0};

// What a platform plug-in says of features it lacks (the offscreen one has no clipboard, no
// session manager, no size hints); none of it is ours.
bool platformNotice(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void guard(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler) previousHandler(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg) return;
    if (platformNotice(message) || Allowances::instance().take(message)) return;
    const char* category = context.category ? context.category : "default";
    if (!::testing::UnitTest::GetInstance()->current_test_info()) {
        // No test to fail: the main's exit code says it.
        ++outsideTests;
        std::fprintf(stderr, "unexpected Qt message outside a test [%s]: %s\n", category,
                     qUtf8Printable(message));
        return;
    }
    ADD_FAILURE() << "unexpected Qt message [" << category << "]: " << message.toStdString()
                  << "\n(allow it with orvex::test::ExpectMessage where the test expects it)";
}

}  // namespace

void installMessageGuard() {
    previousHandler = qInstallMessageHandler(guard);
}

int unexpectedMessagesOutsideTests() {
    return outsideTests;
}

ExpectMessage::ExpectMessage(QString pattern, Occurs occurs)
    : pattern_(std::move(pattern)), occurs_(occurs) {
    Allowances& a = Allowances::instance();
    const QMutexLocker lock(&a.mutex);
    a.active.push_back(this);
}

ExpectMessage::~ExpectMessage() {
    Allowances& a = Allowances::instance();
    int seen = 0;
    {
        const QMutexLocker lock(&a.mutex);
        a.active.erase(std::remove(a.active.begin(), a.active.end(), this), a.active.end());
        seen = count_;
    }
    if (occurs_ == Occurs::AtLeastOnce && seen == 0) {
        ADD_FAILURE() << "expected a Qt message containing \"" << pattern_.toStdString()
                      << "\"; none came";
    }
}

int ExpectMessage::count() const {
    Allowances& a = Allowances::instance();
    const QMutexLocker lock(&a.mutex);
    return count_;
}

}  // namespace orvex::test
