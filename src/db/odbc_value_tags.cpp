/*
 * Carries the type of each SQLite value across a channel that delivers only text. On the SQLite
 * side tagValue, installed by registerValueTag, puts a kind letter in front of the value's text;
 * on the receiving side untagged reads the letter and rebuilds the value. The two are halves of
 * one format, so a letter or number notation changed in one has to change in the other.
 */
#include "db/odbc_value_tags.h"

#include "db/error.h"

#include <QByteArray>

#include <charconv>
#include <cstdint>
#include <string>

#include <sqlite3.h>

namespace orvex::db::odbc {

namespace {

constexpr unsigned kDateSubtype = 'D';  // set by the dialect's date functions

// The integer 42 becomes "i42", the text "42" becomes "t42", and NULL goes through untagged, so
// the reader has to handle NULL before calling untagged.
void tagValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    const int type = sqlite3_value_type(v);
    std::string out;
    switch (type) {
        case SQLITE_NULL:
            sqlite3_result_null(ctx);
            return;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            char digits[40];
            // The subtype is what sets a date computed by the dialect apart from an ordinary
            // number; it takes precedence over the integer or real letter.
            const bool date = sqlite3_value_subtype(v) == kDateSubtype;
            digits[0] = date ? 'd' : type == SQLITE_INTEGER ? 'i' : 'r';
            // The buffer fits both forms: an int64 needs at most 20 characters and the shortest
            // form of a double at most 24, besides the letter.
            const auto [end, ec] =
                type == SQLITE_INTEGER
                    ? std::to_chars(digits + 1, digits + sizeof digits,
                                    static_cast<std::int64_t>(sqlite3_value_int64(v)))
                    : std::to_chars(digits + 1, digits + sizeof digits, sqlite3_value_double(v));
            if (ec != std::errc()) {
                sqlite3_result_error(ctx, "ora_value_tag: number out of reach", -1);
                return;
            }
            out.assign(digits, end);
            break;
        }
        case SQLITE_TEXT: {
            // The text is fetched before its size is asked for, so that sqlite3_value_bytes counts
            // the UTF-8 form just produced. The explicit length also keeps a NUL inside the text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            out.reserve(size_t(sqlite3_value_bytes(v)) + 1);
            out += 't';
            out.append(text, size_t(sqlite3_value_bytes(v)));
            break;
        }
        default: {
            const QByteArray bytes(static_cast<const char*>(sqlite3_value_blob(v)),
                                   sqlite3_value_bytes(v));
            out = 'b' + bytes.toHex().toStdString();
            break;
        }
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy, as out is gone when this function returns.
    sqlite3_result_text64(ctx, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

[[noreturn]] void notATag(const QString& tagged) {
    throw DatabaseError(
        QStringLiteral("Valor sem marca de tipo vindo da conexão ODBC: '%1'").arg(tagged.left(40)));
}

}  // namespace

void registerValueTag(sqlite3* db) {
#ifdef SQLITE_SUBTYPE
    // Tells SQLite that the function reads subtypes, so it avoids optimisations that could lose
    // them. Headers that do not define the flag get 0.
    constexpr int kReadsSubtypes = SQLITE_SUBTYPE;
#else
    constexpr int kReadsSubtypes = 0;
#endif
    if (sqlite3_create_function_v2(
            db, kValueTagFunction, 1,
            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS | kReadsSubtypes, nullptr,
            tagValue, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
    }
}

void unregisterValueTag(sqlite3* db) noexcept {
    // Registering the same name and argument count with null callbacks is how SQLite removes a
    // function. The result is ignored, as this has to be callable during error handling.
    sqlite3_create_function_v2(db, kValueTagFunction, 1, SQLITE_UTF8, nullptr, nullptr, nullptr,
                               nullptr, nullptr);
}

Value untagged(const QString& tagged, DeclaredKind declared) {
    // An empty text has no first character to read as the kind, so it is refused before the
    // indexing.
    if (tagged.isEmpty()) notATag(tagged);
    const QChar kind = tagged[0];
    if (kind == QLatin1Char('t')) return Value(tagged.mid(1));
    if (kind == QLatin1Char('b')) return Value(QByteArray::fromHex(tagged.mid(1).toLatin1()));
    const QByteArray digits = tagged.mid(1).toLatin1();
    const char* begin = digits.constData();
    const char* end = begin + digits.size();
    // The whole remainder must be a number: "i12x" is refused because ptr stops before end. The
    // declared kind then decides, so "i5" gives the integer 5, the real 5.0 or a date-time of day
    // 5.
    if (kind == QLatin1Char('i')) {
        std::int64_t n = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, n);
        if (ec != std::errc() || ptr != end) notATag(tagged);
        if (declared == DeclaredKind::Date) return Value::dateTime(double(n));
        if (declared == DeclaredKind::Real) return Value(double(n));
        return Value(n);
    }
    if (kind == QLatin1Char('r') || kind == QLatin1Char('d')) {
        double x = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, x);
        // A subnormal reads back with its value and a range error.
        if ((ec != std::errc() && ec != std::errc::result_out_of_range) || ptr != end)
            notATag(tagged);
        // The letter 'd' makes a date-time whatever the column was declared as; a plain 'r'
        // becomes one only in a column declared as a date.
        if (kind == QLatin1Char('d') || declared == DeclaredKind::Date) return Value::dateTime(x);
        return Value(x);
    }
    notATag(tagged);
}

}  // namespace orvex::db::odbc
