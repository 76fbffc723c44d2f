/*
 * Exercises the guard that keeps exceptions from escaping a callable, with the message box
 * replaced by a list. An error goes to the hook if one is set and otherwise to the box, while
 * SilentAbort reaches neither. The hook and the box outlive a single call, so the fixture installs
 * its box before a test and takes both away after it.
 */
#include "frame/exception_handling.h"

#include "db/error.h"
#include "support/message_guard.h"

#include <QStringList>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvex::frame;

namespace {

class ExceptionHandling : public ::testing::Test {
protected:
    // The lambda writes to this fixture's list, and gtest builds a new fixture for the next test,
    // so TearDown must remove it before the object dies.
    void SetUp() override {
        setErrorBox([this](const QString& m) { boxes << m; });
    }
    void TearDown() override {
        clearExceptionHook();
        setErrorBox(nullptr);
    }
    QStringList boxes;
};

}  // namespace

TEST_F(ExceptionHandling, WithoutAHookTheErrorBoxShowsTheMessage) {
    runGuarded(
        [] { throw orvex::DatabaseError(QStringLiteral("ORA-00942: tabela inexistente"), 942); });
    runGuarded([] { throw std::runtime_error("falhou"); });
    // An int carries no text, so the box shows the fixed message, the third one expected below.
    runGuarded([] { throw 42; });
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("ORA-00942: tabela inexistente"),
                                  QStringLiteral("falhou"), QStringLiteral("Erro desconhecido.")}));
}

TEST_F(ExceptionHandling, SilentAbortIsDroppedEvenWithAHook) {
    int hooked = 0;
    setExceptionHook([&](const std::exception_ptr&) { ++hooked; });
    runGuarded([] { throw orvex::SilentAbort(); });
    EXPECT_EQ(hooked, 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ExceptionHandling, TheHookReceivesTheErrorItself) {
    int code = 0;
    setExceptionHook([&](const std::exception_ptr& e) {
        try {
            // An exception_ptr can't be inspected directly; rethrowing it recovers the concrete
            // type, so code 1017 shows that the DatabaseError arrived unsliced.
            std::rethrow_exception(e);
        } catch (const orvex::DatabaseError& d) {
            code = d.code();
        }
    });
    runGuarded([] { throw orvex::DatabaseError(QStringLiteral("ORA-01017"), 1017); });
    EXPECT_EQ(code, 1017);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ExceptionHandling, AFailingHookDoesNotEscape) {
    setExceptionHook([](const std::exception_ptr&) { throw std::runtime_error("hook"); });
    // The handling's last resort: the error as a critical message.
    const orvex::test::ExpectMessage critical("orvex_reports: x",
                                              orvex::test::ExpectMessage::Occurs::AtLeastOnce);
    // The expected log text is "x", from the guarded error, not "hook", from the exception the
    // hook itself threw.
    EXPECT_NO_THROW(runGuarded([] { throw orvex::Error(QStringLiteral("x")); }));
}

TEST_F(ExceptionHandling, GuardedSlotsPassTheirArguments) {
    int received = 0;
    // The value is stored before the throw, so 5 proves the argument got through and the box
    // proves the error was caught.
    auto slot = guarded([&](int value) {
        received = value;
        throw orvex::Error(QStringLiteral("no slot"));
    });
    slot(5);
    EXPECT_EQ(received, 5);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("no slot")});
}

TEST_F(ExceptionHandling, AClickHandlerWithoutArgumentsTakesAButtonsClickedSignal) {
    QToolButton button;
    // clicked carries a bool, which the wrapped handler doesn't take; the connection must still
    // compile and run it.
    QObject::connect(&button, &QToolButton::clicked, &button,
                     guarded([] { throw orvex::Error(QStringLiteral("clicked")); }));
    button.click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("clicked")});
}
