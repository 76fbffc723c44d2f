#pragma once

#include <QString>

#include <stdexcept>

namespace orvex {

// The error every failure of the module is reported with: the text the user should see, and for
// database errors the database's own message and code.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

class DatabaseError : public Error {
public:
    DatabaseError(const QString& message, int code = 0) : Error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// A command that stops quietly; the exception handling drops it without a message.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

}  // namespace orvex
