/*
 * Implements Oracle's built-in functions as SQLite scalar functions, keeping Oracle's NULL rules,
 * implicit conversions and error texts. One table drives registration, removal and the lookup of a
 * built-in's SQLite name, so a function missing there is unknown to all three. Dates travel as a
 * number of days tagged with a subtype, by which one function recognises a date produced by
 * another. Shared helpers classify and convert the arguments, and guarded turns exceptions into
 * SQL errors. StrictQuotes is separate: it changes a connection setting for as long as it lives.
 */
#include "db/dialect.h"

#include "db/error.h"
#include "db/oracle_format.h"
#include "db/sqlite_util.h"
#include "db/value.h"

#include <QDateTime>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace orvex::db::dialect {

namespace {

// Marks a function result as an Oracle DATE, so a query reports the column as a date-time.
constexpr unsigned kDateSubtype = 'D';

using Args = sqlite3_value**;

bool isNull(sqlite3_value* v) {
    // Oracle has no empty text: '' is NULL.
    const int type = sqlite3_value_type(v);
    // The length is asked for only once the type is known to be text. An empty blob is therefore
    // not NULL here, which pad has to allow for.
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

bool isNumeric(sqlite3_value* v) {
    // Goes by the storage type alone: the text '12' is not numeric and takes the parsing path in
    // number() and equalValues().
    const int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

bool isDate(sqlite3_value* v) {
    // The subtype passes only from a function's result straight into another function's argument.
    // A date read from a table column has lost it and looks like a plain number, so callers need a
    // second clue, such as a date format.
    return sqlite3_value_subtype(v) == kDateSubtype;
}

QString text(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                             sqlite3_value_bytes(v));
}

[[noreturn]] void invalidNumber() {
    throw Error(QStringLiteral("ORA-01722: invalid number"));
}

double number(sqlite3_value* v) {
    // Text that does not parse ends in an exception, so functions using this must run inside
    // guarded.
    if (isNumeric(v)) return oracle::checkedNumber(sqlite3_value_double(v));
    const auto parsed = oracle::parseNumber(text(v));
    if (!parsed) invalidNumber();
    return *parsed;
}

// A date argument: a number of days, or text in the session's date format.
double dateDays(sqlite3_value* v) {
    if (isNumeric(v)) return sqlite3_value_double(v);
    return oracle::parseDate(text(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because utf8 is destroyed on return.
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultDate(sqlite3_context* ctx, double days) {
    // The value is set first and the subtype then marks it; the other way round, the new value
    // would drop the mark.
    sqlite3_result_double(ctx, days);
    sqlite3_result_subtype(ctx, kDateSubtype);
}

// Integral results of round/trunc come back as integers, as Oracle shows them.
void resultNumber(sqlite3_context* ctx, double v) {
    // The bound keeps the cast within 64 bits and also turns infinity away, while NaN already
    // fails the first test. So 3.0 becomes the integer 3, and 2.5 stays a REAL.
    if (std::trunc(v) == v && std::fabs(v) < 9.0e15) {
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
    } else {
        sqlite3_result_double(ctx, v);
    }
}

// Runs a function body; an orvex::Error becomes the SQL error the statement reports.
template <typename F>
void guarded(sqlite3_context* ctx, F&& body) {
    // SQLite calls these functions from C code, which an exception must not cross. The error text
    // is copied by SQLite, so the local buffer may go afterwards.
    try {
        body();
    } catch (const Error& e) {
        const QByteArray message = e.message().toUtf8();
        sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

bool equalValues(sqlite3_value* a, sqlite3_value* b) {
    const bool aNull = isNull(a);
    const bool bNull = isNull(b);
    // For decode two NULLs are equal, unlike with SQL's = operator, and a NULL equals nothing
    // else.
    if (aNull || bNull) return aNull && bNull;
    if (isNumeric(a) && isNumeric(b)) return sqlite3_value_double(a) == sqlite3_value_double(b);
    // A number against a text compares as numbers. A text that is no number is simply unequal here
    // and raises no ORA-01722, so decode moves on to its next pair.
    if (isNumeric(a) != isNumeric(b)) {
        sqlite3_value* n = isNumeric(a) ? a : b;
        sqlite3_value* t = isNumeric(a) ? b : a;
        const auto parsed = oracle::parseNumber(text(t));
        return parsed && *parsed == sqlite3_value_double(n);
    }
    // Both are text or blob from here on. Equal lengths are required first, so memcmp never reads
    // past the shorter value.
    const int size = sqlite3_value_bytes(a);
    if (size != sqlite3_value_bytes(b)) return false;
    if (sqlite3_value_type(a) == SQLITE_BLOB || sqlite3_value_type(b) == SQLITE_BLOB) {
        return std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b),
                           static_cast<size_t>(size)) == 0;
    }
    return std::memcmp(sqlite3_value_text(a), sqlite3_value_text(b), static_cast<size_t>(size)) ==
           0;
}

void nvl(sqlite3_context* ctx, int, Args v) {
    // The chosen argument is returned with its own type, not converted to that of the other. Both
    // arguments have been evaluated before this runs, so an expensive or failing second one is not
    // skipped.
    sqlite3_result_value(ctx, isNull(v[0]) ? v[1] : v[0]);
}

void nvl2(sqlite3_context* ctx, int, Args v) {
    // The second argument answers for a present value and the third for NULL, the reverse of nvl's
    // order.
    sqlite3_result_value(ctx, isNull(v[0]) ? v[2] : v[1]);
}

void decode(sqlite3_context* ctx, int argc, Args v) {
    // Registered for any number of arguments, so SQLite does not check the count and it has to be
    // done here.
    if (argc < 3) {
        sqlite3_result_error(ctx, "ORA-00938: not enough arguments for function", -1);
        return;
    }
    // i walks the search values, each followed by its result. With six arguments, decode(x, 1,
    // 'a', 2, 'b', 'c'), i takes 1 and 3, then stops at 5, which is the default. With five
    // arguments it also stops at 5, but nothing is left there and the result is NULL.
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        if (equalValues(v[0], v[i])) {
            sqlite3_result_value(ctx, v[i + 1]);
            return;
        }
    }
    if (i < argc) {
        sqlite3_result_value(ctx, v[i]);  // the default
    } else {
        sqlite3_result_null(ctx);
    }
}

void toDate(sqlite3_context* ctx, int argc, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0])) return sqlite3_result_null(ctx);
        // A number is taken as a day count already, so the format plays no part and only the date
        // mark is added.
        if (isNumeric(v[0])) return resultDate(ctx, sqlite3_value_double(v[0]));
        // An omitted format and a NULL one both reach parseDate as an empty QString.
        const QString format = argc > 1 && !isNull(v[1]) ? text(v[1]) : QString();
        resultDate(ctx, oracle::parseDate(text(v[0]), format));
    });
}

void toChar(sqlite3_context* ctx, int argc, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && isNull(v[1]))) return sqlite3_result_null(ctx);
        if (argc == 1) {
            // Tested before the numeric cases, because a tagged date is stored as a number and
            // would otherwise print as its day count.
            if (isDate(v[0])) {
                return resultText(ctx, oracle::formatDate(sqlite3_value_double(v[0]),
                                                          QStringLiteral("DD/MM/YYYY")));
            }
            // Integers are printed from their 64-bit value; through a double, 9007199254740993
            // would lose its last digit.
            if (sqlite3_value_type(v[0]) == SQLITE_INTEGER) {
                return resultText(ctx, QString::number(sqlite3_value_int64(v[0])));
            }
            if (isNumeric(v[0])) return resultText(ctx, oracle::numberText(number(v[0])));
            return sqlite3_result_value(ctx, v[0]);
        }
        const QString format = text(v[1]);
        // The format alone can choose the date path, since a date from a column arrives untagged.
        // A tagged date takes it whatever the format looks like.
        if (isDate(v[0]) || oracle::isDateFormat(format)) {
            return resultText(ctx, oracle::formatDate(dateDays(v[0]), format));
        }
        resultText(ctx, oracle::formatNumber(number(v[0]), format));
    });
}

void toNumber(sqlite3_context* ctx, int, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0])) return sqlite3_result_null(ctx);
        if (isNumeric(v[0])) return sqlite3_result_value(ctx, v[0]);
        const QString t = text(v[0]).trimmed();
        bool isInteger = false;
        // Whole numbers are tried first so that they keep all 64 bits; only text that fails here
        // goes through a double.
        const qint64 integer = t.toLongLong(&isInteger);
        if (isInteger) return sqlite3_result_int64(ctx, integer);
        const auto parsed = oracle::parseNumber(t);
        if (!parsed) invalidNumber();
        sqlite3_result_double(ctx, *parsed);
    });
}

// TRUNC and ROUND share their shape: a date (or a text format) works on dates, else on numbers.
template <double (*OnNumber)(double, int), double (*OnDate)(double, const QString&)>
void truncOrRound(sqlite3_context* ctx, int argc, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && sqlite3_value_type(v[1]) == SQLITE_NULL)) {
            return sqlite3_result_null(ctx);
        }
        // A second argument such as 'MM' selects dates even for an untagged first argument, while
        // a text like '2' parses as a number and counts as decimal places.
        const bool textFormat =
            argc > 1 && sqlite3_value_type(v[1]) == SQLITE_TEXT && !oracle::parseNumber(text(v[1]));
        if (isDate(v[0]) || textFormat) {
            return resultDate(ctx, OnDate(dateDays(v[0]), argc > 1 ? text(v[1]) : QString()));
        }
        const int places = argc > 1 ? oracle::decimalPlaces(number(v[1])) : 0;
        // An integer has no decimals to drop, so it is returned untouched and avoids the trip
        // through a double. Negative places, as in round(1234, -2), still have to be computed.
        if (sqlite3_value_type(v[0]) == SQLITE_INTEGER && places >= 0) {
            return sqlite3_result_value(ctx, v[0]);
        }
        const double result = OnNumber(number(v[0]), places);
        // Without decimal places the result may turn into an integer. With places above 0 it stays
        // a REAL even when whole.
        if (places <= 0) return resultNumber(ctx, result);
        sqlite3_result_double(ctx, result);
    });
}

void upper(sqlite3_context* ctx, int, Args v) {
    // Only a real NULL is caught here, so '' comes back as ''. The case change runs on Unicode
    // text, so é becomes É, which SQLite's built-in upper leaves alone.
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, text(v[0]).toUpper());
}

void lower(sqlite3_context* ctx, int, Args v) {
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, text(v[0]).toLower());
}

void addMonths(sqlite3_context* ctx, int, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1])) return sqlite3_result_null(ctx);
        // The result is tagged as a date even when the argument was text or an untagged number.
        resultDate(ctx, oracle::addMonths(dateDays(v[0]), number(v[1])));
    });
}

void lastDay(sqlite3_context* ctx, int, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0])) return sqlite3_result_null(ctx);
        resultDate(ctx, oracle::lastDay(dateDays(v[0])));
    });
}

// GREATEST and LEAST: NULL when any argument is NULL; compared as numbers when the first one is
// a number, else as text.
template <bool Greatest>
void extreme(sqlite3_context* ctx, int argc, Args v) {
    guarded(ctx, [&] {
        // The variable argument count lets a call without arguments through to here.
        if (argc == 0) return sqlite3_result_null(ctx);
        for (int i = 0; i < argc; ++i) {
            if (isNull(v[i])) return sqlite3_result_null(ctx);
        }
        // The position is remembered rather than the converted value, so the winner is returned in
        // its original type. For greatest(3, '10', 7) the second argument wins as 10 and the
        // result is the text '10'.
        int best = 0;
        if (isNumeric(v[0])) {
            double bestValue = sqlite3_value_double(v[0]);
            for (int i = 1; i < argc; ++i) {
                const double x = number(v[i]);
                // The strict comparison keeps the earliest of equal arguments.
                if (Greatest ? x > bestValue : x < bestValue) {
                    bestValue = x;
                    best = i;
                }
            }
        } else {
            // Compared byte by byte, so upper-case ASCII letters sort before lower-case ones and
            // '9' is greater than '10'. A later numeric argument takes part as its text.
            QByteArray bestText(reinterpret_cast<const char*>(sqlite3_value_text(v[0])));
            for (int i = 1; i < argc; ++i) {
                const QByteArray x(reinterpret_cast<const char*>(sqlite3_value_text(v[i])));
                if (Greatest ? x > bestText : x < bestText) {
                    bestText = x;
                    best = i;
                }
            }
        }
        sqlite3_result_value(ctx, v[best]);
    });
}

void sysdate(sqlite3_context* ctx, int, Args) {
    // Local time, read from the clock anew at each call, so two calls within one statement can
    // differ slightly.
    resultDate(ctx, daysFromDateTime(QDateTime::currentDateTime()));
}

// A value converted to text as Oracle converts it implicitly (dates in the session's format), in
// UTF-8. Not for NULL.
QByteArray implicitText(sqlite3_value* v) {
    const int type = sqlite3_value_type(v);
    // Comes before the number cases, since a date is stored as a REAL and would be written as a
    // day count.
    if (isDate(v)) {
        return oracle::formatDate(sqlite3_value_double(v), QStringLiteral("DD/MM/YYYY")).toUtf8();
    }
    if (type == SQLITE_INTEGER) return QByteArray::number(sqlite3_value_int64(v));
    if (type == SQLITE_FLOAT) return oracle::numberText(number(v)).toUtf8();
    return QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// Oracle's ||: a NULL operand adds nothing, and nothing at all is NULL.
void concat(sqlite3_context* ctx, int argc, Args v) {
    guarded(ctx, [&] {
        QByteArray out;
        for (int i = 0; i < argc; ++i) {
            // implicitText does not take NULL, so those operands are skipped here. The operands
            // 'a', NULL and 5 give 'a5'.
            if (sqlite3_value_type(v[i]) != SQLITE_NULL) out += implicitText(v[i]);
        }
        if (out.isEmpty()) return sqlite3_result_null(ctx);
        sqlite3_result_text(ctx, out.constData(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
    });
}

// TRANSLATE(text, from, to): each character of `from` in the text becomes the character at the
// same place in `to`, or goes when `to` is shorter; the first place of a repeated character
// counts. NULL when any argument is NULL, and an empty result is NULL too.
void translate(sqlite3_context* ctx, int, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]) || isNull(v[2])) return sqlite3_result_null(ctx);
        // Split into whole code points, so a character outside the basic plane takes one place
        // instead of two and the positions in both lists stay aligned.
        const QList<uint> from = QString::fromUtf8(implicitText(v[1])).toUcs4();
        const QList<uint> to = QString::fromUtf8(implicitText(v[2])).toUcs4();
        QString out;
        for (const uint c : QString::fromUtf8(implicitText(v[0])).toUcs4()) {
            const qsizetype at = from.indexOf(c);
            // For translate('abcb', 'bc', 'x'), a is not listed and stays, both b become x, and c
            // at place 1 has no partner and is dropped, giving 'axx'.
            if (at >= 0 && at >= to.size()) continue;
            const char32_t kept = at < 0 ? c : to[at];
            out += QString::fromUcs4(&kept, 1);
        }
        if (out.isEmpty()) return sqlite3_result_null(ctx);
        resultText(ctx, out);
    });
}

template <bool Left>
void pad(sqlite3_context* ctx, int argc, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0]) || isNull(v[1]) || (argc > 2 && isNull(v[2]))) {
            return sqlite3_result_null(ctx);
        }
        const QString s = text(v[0]);
        const double width = std::trunc(number(v[1]));
        if (width < 1) return sqlite3_result_null(ctx);
        // The cap is applied before the cast, so a huge width cannot overflow int, and it also
        // bounds the padding built below.
        const int n = static_cast<int>(std::min(width, 32767.0));
        const QString filler = argc > 2 ? text(v[2]) : QStringLiteral(" ");
        // An empty blob passes as a filler that is not NULL, yet adds nothing.
        if (filler.isEmpty()) return sqlite3_result_null(ctx);
        // A text that is too long loses its end in both lpad and rpad.
        if (s.size() >= n) return resultText(ctx, s.left(n));
        // Whole fillers are added until there is enough, then the surplus is cut. For lpad('7', 4,
        // 'ab') three characters are needed: 'abab' is cut to 'aba' and the result is 'aba7'. The
        // loop ends only because the filler is not empty.
        QString padding;
        while (padding.size() < n - s.size()) padding += filler;
        padding.truncate(n - s.size());
        resultText(ctx, Left ? padding + s : s + padding);
    });
}

// Oracle's LIKE pattern as a GLOB pattern, which tells upper from lower case as Oracle's LIKE
// does: % any text, _ one character, the escape character makes the next one literal; GLOB's own
// wildcards stand for themselves. '' is NULL, so nothing matches it.
void likeGlob(sqlite3_context* ctx, int argc, Args v) {
    guarded(ctx, [&] {
        if (isNull(v[0]) || (argc > 1 && isNull(v[1]))) return sqlite3_result_null(ctx);
        const QString pattern = text(v[0]);
        const QString escape = argc > 1 ? text(v[1]) : QString();
        if (argc > 1 && escape.size() != 1) {
            throw Error(
                QStringLiteral("ORA-01425: escape character must be character string of length 1"));
        }
        QString glob;
        // A bracket class with a single member matches just that character, so * is written as
        // [*].
        auto literal = [&glob](QChar c) {
            if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[')) {
                glob += QLatin1Char('[') + c + QLatin1Char(']');
            } else {
                glob += c;
            }
        };
        // The pattern 10!%_* with the escape ! becomes 10%?[*]: the escaped % is literal, _ turns
        // into ?, and the star is bracketed.
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            // The escape is tested before the wildcards, so % or _ can itself serve as the escape
            // character.
            if (!escape.isEmpty() && c == escape[0]) {
                if (++i >= pattern.size()) {
                    throw Error(QStringLiteral(
                        "ORA-01424: missing or illegal character following the escape "
                        "character"));
                }
                literal(pattern[i]);
            } else if (c == QLatin1Char('%')) {
                glob += QLatin1Char('*');
            } else if (c == QLatin1Char('_')) {
                glob += QLatin1Char('?');
            } else {
                literal(c);
            }
        }
        resultText(ctx, glob);
    });
}

// SQLite registers each argument count of a name separately, hence one row per count. A count of
// -1 accepts any number and leaves the check to the function.
struct Function {
    const char* name;  // the Oracle name; registered with the prefix ora_
    int arguments;
    void (*call)(sqlite3_context*, int, Args);
    bool deterministic = true;
};

// Rows with the same name share one implementation, which tells the forms apart by argc. Only
// sysdate is not deterministic, as its result changes with the clock.
const Function kFunctions[] = {
    {"nvl", 2, nvl},
    {"nvl2", 3, nvl2},
    {"decode", -1, decode},
    {"to_date", 1, toDate},
    {"to_date", 2, toDate},
    {"to_char", 1, toChar},
    {"to_char", 2, toChar},
    {"to_number", 1, toNumber},
    {"to_number", 2, toNumber},
    {"trunc", 1, truncOrRound<oracle::truncDecimal, oracle::truncDate>},
    {"trunc", 2, truncOrRound<oracle::truncDecimal, oracle::truncDate>},
    {"round", 1, truncOrRound<oracle::roundDecimal, oracle::roundDate>},
    {"round", 2, truncOrRound<oracle::roundDecimal, oracle::roundDate>},
    {"upper", 1, upper},
    {"lower", 1, lower},
    {"add_months", 2, addMonths},
    {"last_day", 1, lastDay},
    {"greatest", -1, extreme<true>},
    {"least", -1, extreme<false>},
    {"lpad", 2, pad<true>},
    {"lpad", 3, pad<true>},
    {"rpad", 2, pad<false>},
    {"rpad", 3, pad<false>},
    {"concat", -1, concat},
    {"translate", 3, translate},
    {"sysdate", 0, sysdate, false},
    {"like_glob", 1, likeGlob},
    {"like_glob", 2, likeGlob},
};

QByteArray registeredName(const Function& f) {
    return QByteArrayLiteral("ora_") + f.name;
}

void unregisterAll(sqlite3* db) {
    // Deleting a function that was never registered is a no-op.
    for (const Function& f : kFunctions) {
        // Null callbacks delete a function. Name, argument count and encoding must match those
        // used in install, or the registered entry stays.
        sqlite3_create_function_v2(db, registeredName(f).constData(), f.arguments, SQLITE_UTF8,
                                   nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

}  // namespace

QString builtinFunction(const QString& oracleName) {
    // Matched without regard to case. A name with several rows yields the same result from the
    // first, so the search can stop there.
    const QByteArray name = oracleName.toLower().toUtf8();
    for (const Function& f : kFunctions) {
        // ora_concat, ora_sysdate and ora_like_glob are the dialect's own rewrites.
        if (name == f.name && name != "concat" && name != "sysdate" && name != "like_glob") {
            return QString::fromLatin1(registeredName(f));
        }
    }
    return {};
}

void install(sqlite3* db) {
    for (const Function& f : kFunctions) {
        // The deterministic flag lets SQLite compute a call with constant arguments once and reuse
        // the result, which would be wrong for sysdate.
        const int flags =
            SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS : 0);
        if (sqlite3_create_function_v2(db, registeredName(f).constData(), f.arguments, flags,
                                       nullptr, f.call, nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Message and code are read before the clean-up, whose own calls on the connection
            // would overwrite them. After a failure none of the functions stays registered.
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            const int code = sqlite3_extended_errcode(db);
            unregisterAll(db);
            throw DatabaseError(message, code);
        }
    }
}

void uninstall(sqlite3* db) noexcept {
    unregisterAll(db);
}

StrictQuotes::StrictQuotes(sqlite3* db, const QByteArray& sql) : db_(db) {
    if (!sql.contains('"')) {
        // Zero tells the destructor that there is nothing to put back; the member's initial 1
        // would make it write the setting.
        previous_ = 0;
        return;
    }
    // The value -1 only reads the current setting into previous_ and changes nothing.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, -1, &previous_);
    if (previous_ != 0) sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

StrictQuotes::~StrictQuotes() {
    // Runs only when the constructor switched the setting off. A nested StrictQuotes finds it off
    // already and leaves the restoring to the outer one.
    if (previous_ != 0) sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, previous_, nullptr);
}

}  // namespace orvex::db::dialect
