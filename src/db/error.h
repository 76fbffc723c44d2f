#pragma once

#include <QString>

#include <stdexcept>

namespace orvex {

// The error every failure of the module is reported with. Its parts stay apart, so that each
// reader takes the one it needs: our context (what failed, or what we were doing, in the user's
// words), the database's own text and code (what the suite's message routine reads), and the
// kind (whether what was asked is refused). message() is the text a user reads, composed from
// them: "<context>: <database text>", or whichever of the two there is.
class Error : public std::runtime_error {
public:
    enum class Kind {
        Failure,   // something failed while doing what was asked
        BadInput,  // what was asked is refused: bad arguments, a value that cannot be used
    };

    explicit Error(const QString& message, Kind kind = Kind::Failure)
        : Error(message, QString(), 0, kind) {}

    Kind kind() const { return kind_; }
    const QString& context() const { return context_; }
    const QString& databaseText() const { return databaseText_; }
    // The database's code, 0 when there is none.
    int code() const { return code_; }
    const QString& message() const { return message_; }

protected:
    Error(const QString& context, const QString& databaseText, int code, Kind kind)
        : Error(context, databaseText, code, kind, compose(context, databaseText)) {}

private:
    Error(const QString& context, const QString& databaseText, int code, Kind kind,
          const QString& message)
        : std::runtime_error(message.toStdString()),
          kind_(kind),
          context_(context),
          databaseText_(databaseText),
          code_(code),
          message_(message) {}

    static QString compose(const QString& context, const QString& databaseText) {
        if (context.isEmpty()) return databaseText;
        if (databaseText.isEmpty()) return context;
        return context + QStringLiteral(": ") + databaseText;
    }

    Kind kind_;
    QString context_;
    QString databaseText_;
    int code_;
    QString message_;
};

class DatabaseError : public Error {
public:
    // What the database said, and its code.
    DatabaseError(const QString& databaseText, int code = 0)
        : Error(QString(), databaseText, code, Kind::Failure) {}
    // What we were doing when the database said it.
    DatabaseError(const QString& context, const QString& databaseText, int code)
        : Error(context, databaseText, code, Kind::Failure) {}
};

// A command that stops quietly; the exception handling drops it without a message.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

}  // namespace orvex
