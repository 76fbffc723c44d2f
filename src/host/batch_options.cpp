/*
 * Sorts a sub-command's arguments into positionals, valued options and flags in one pass, then
 * serves them as text, dates or integers. The constructor refuses undeclared names, so later
 * lookups need only handle options that were left out; conversion errors surface when a command
 * asks for the value.
 */
#include "host/batch_options.h"

#include <QDate>

namespace orvex::host {

BatchOptions::BatchOptions(const QStringList& args, const std::set<QString>& valueOptions,
                           const std::set<QString>& flags) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone dash or a single-dash word is positional too.
        if (!arg.startsWith(QLatin1String("--")) || arg == QLatin1String("-")) {
            positionals_ << arg;
            continue;
        }
        const QString name = arg.mid(2);
        if (flags.count(name)) {
            flags_.insert(name);
        } else if (valueOptions.count(name)) {
            if (i + 1 >= args.size())
                throw badArguments(QStringLiteral("option %1 needs a value").arg(arg));
            // The next argument is taken whatever it looks like, so --json - works; a repeated
            // option keeps its last value.
            values_[name] = args[++i];
        } else {
            throw badArguments(QStringLiteral("unknown option %1").arg(arg));
        }
    }
}

bool BatchOptions::has(const QString& name) const {
    return values_.count(name) != 0;
}

QString BatchOptions::value(const QString& name, const QString& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

QString BatchOptions::required(const QString& name) const {
    if (!has(name)) throw badArguments(QStringLiteral("missing option --%1").arg(name));
    return value(name);
}

double BatchOptions::date(const QString& name) const {
    const QString text = required(name);
    const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw badArguments(QStringLiteral("--%1: '%2' is not a date DD/MM/YYYY").arg(name, text));
    // 01/01/1900 gives 2.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d));
}

long long BatchOptions::integer(const QString& name, long long fallback) const {
    if (!has(name)) return fallback;
    bool ok = false;
    const long long v = value(name).toLongLong(&ok);
    // A number beyond the range of long long also leaves ok false.
    if (!ok || v < 0)
        throw badArguments(
            QStringLiteral("--%1: '%2' is not a non-negative integer").arg(name, value(name)));
    return v;
}

}  // namespace orvex::host
