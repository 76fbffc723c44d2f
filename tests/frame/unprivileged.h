#pragma once

#include <QString>
#include <QStringList>

#include <unistd.h>

namespace orvex::test {

// The user "nobody", for checks that the permissions of files must stop: root's rights would
// let it write anything, so where the tests run as root the checks run as nobody.
constexpr uid_t kNobody = 65534;

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// A scope run with nobody's effective ids where the tests run as root; elsewhere nothing changes
// (the test's own files without write bits stop its user already). Whatever nobody must reach
// (folders on the way, files to read) must let others in.
class Unprivileged {
public:
    Unprivileged() {
        if (!runningAsRoot()) return;
        if (::setegid(kNobody) != 0) return;
        if (::seteuid(kNobody) != 0) {
            [[maybe_unused]] const int group = ::setegid(0);
            return;
        }
        switched_ = true;
    }
    ~Unprivileged() {
        if (!switched_) return;
        // The user first: only root may take its group back.
        [[maybe_unused]] const int user = ::seteuid(0);
        [[maybe_unused]] const int group = ::setegid(0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // False where the switch was needed and failed: the check cannot be made.
    bool ok() const { return !runningAsRoot() || switched_; }

private:
    bool switched_ = false;
};

// A program and its arguments as they run as nobody where the tests run as root (through
// setpriv), unchanged elsewhere; empty when that is needed and setpriv is missing.
inline QStringList unprivilegedCommand(const QString& program, const QStringList& args) {
    if (!runningAsRoot()) return QStringList{program} + args;
    const QString setpriv = QStringLiteral("/usr/bin/setpriv");
    if (::access("/usr/bin/setpriv", X_OK) != 0) return {};
    return QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups"), program} +
           args;
}

}  // namespace orvex::test
