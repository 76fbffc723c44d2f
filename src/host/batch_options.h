#pragma once

#include "db/error.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace orvex::host {

// Bad arguments or input of the batch tool (exit code 2, the message on stderr). Its own
// messages are in English, whatever the module's texts are in.
inline Error badArguments(const QString& message) {
    return Error(message, Error::Kind::BadInput);
}

// Command-line options of one sub-command: positionals, "--name value" options and "--flag"s.
// Only the names a command declares are accepted.
class BatchOptions {
public:
    BatchOptions(const QStringList& args, const std::set<QString>& valueOptions,
                 const std::set<QString>& flags);

    const QStringList& positionals() const { return positionals_; }
    bool has(const QString& name) const;
    QString value(const QString& name, const QString& fallback = {}) const;
    QString required(const QString& name) const;
    bool flag(const QString& name) const { return flags_.count(name) != 0; }

    // "DD/MM/YYYY" as days since 1899-12-30, or bad arguments naming the option.
    double date(const QString& name) const;
    // A non-negative integer option, or bad arguments.
    long long integer(const QString& name, long long fallback) const;

private:
    QStringList positionals_;
    std::map<QString, QString> values_;
    std::set<QString> flags_;
};

}  // namespace orvex::host
