#pragma once

// Qt's warnings and criticals, the module's own messages among them, fail the test that caused
// them unless an ExpectMessage in scope allows them. Every message is still printed as Qt would
// print it.

#include <QString>

namespace orvex::test {

// Installs the handler; the test main calls it once, before the application object exists.
void installMessageGuard();

// Messages that no allowance matched outside any test (the application object's start or end,
// a test suite's set-up), where no test can fail for them.
int unexpectedMessagesOutsideTests();

// A scoped allowance: while it lives, warnings and criticals whose text contains `pattern` do not
// fail the test. With Occurs::AtLeastOnce the test fails when none came before it is destroyed.
// Allowances nest; the innermost that matches counts the message.
class ExpectMessage {
public:
    enum class Occurs { Maybe, AtLeastOnce };

    explicit ExpectMessage(QString pattern, Occurs occurs = Occurs::Maybe);
    ~ExpectMessage();
    ExpectMessage(const ExpectMessage&) = delete;
    ExpectMessage& operator=(const ExpectMessage&) = delete;

    // Messages this allowance matched so far.
    int count() const;

private:
    friend struct Allowances;
    QString pattern_;
    Occurs occurs_;
    int count_ = 0;
};

}  // namespace orvex::test
