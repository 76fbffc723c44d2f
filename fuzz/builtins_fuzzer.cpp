// The Oracle built-ins with arguments of every type. An input is one call as text,
//   name(arg, ...)   arg: NULL | a number (1e999 and nan included) | 'text' | x'hex' | d<number>
// where d<number> is a date (to_date of the number). The arguments are bound, never spliced
// into the statement, so only the built-ins are under test: any error they raise is fine; a
// crash, a hang or undefined behaviour is a finding.
#include "db/dialect.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// bytes holds the content of a Text, the decoded bytes of a Blob, or the digits of a Number or
// Date as typed, which bind converts; for a Null it stays empty.
struct Arg {
    enum Kind { Null, Number, Text, Blob, Date } kind = Null;
    std::string bytes;
};

// Parses the call; false when the text is not one.
bool parse(const std::string& in, std::string& name, std::vector<Arg>& args) {
    size_t i = 0;
    // The cast is needed: bytes from 0x80 up can be negative as char, and isspace is undefined for
    // such values.
    auto blanks = [&] {
        while (i < in.size() && std::isspace(static_cast<unsigned char>(in[i]))) ++i;
    };
    // Starts with i on the opening quote and leaves it after the closing one. A doubled quote
    // stands for one, so 'it''s' gives it's; false means the input ended first.
    auto quoted = [&](std::string& out) {
        ++i;  // the opening quote
        while (i < in.size()) {
            if (in[i] == '\'') {
                if (i + 1 < in.size() && in[i + 1] == '\'') {
                    out += '\'';
                    i += 2;
                    continue;
                }
                ++i;
                return true;
            }
            out += in[i++];
        }
        return false;
    };
    blanks();
    while (i < in.size() && (std::isalpha(static_cast<unsigned char>(in[i])) || in[i] == '_'))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(in[i++])));
    blanks();
    if (name.empty() || i >= in.size() || in[i++] != '(') return false;
    blanks();
    if (i < in.size() && in[i] == ')') return true;
    // At most eight arguments: a comma after the eighth ends the loop and the call is refused.
    // Text after the closing parenthesis is not looked at.
    while (i < in.size() && args.size() < 8) {
        blanks();
        Arg arg;
        // i can equal the size here, as after the last blank of "nvl(1, ". compare then sees an
        // empty rest and in[i] reads the terminating NUL, so the input falls to the number branch
        // and is refused there as empty.
        if (in.compare(i, 4, "NULL") == 0 || in.compare(i, 4, "null") == 0) {
            i += 4;
        } else if (in[i] == '\'') {
            arg.kind = Arg::Text;
            if (!quoted(arg.bytes)) return false;
        } else if ((in[i] == 'x' || in[i] == 'X') && i + 1 < in.size() && in[i + 1] == '\'') {
            ++i;
            std::string hex;
            if (!quoted(hex) || hex.size() % 2 != 0) return false;
            arg.kind = Arg::Blob;
            // Two digits make one byte, so 4f gives 0x4f. strtol raises no error on other
            // characters: zz gives a zero byte.
            for (size_t k = 0; k < hex.size(); k += 2)
                arg.bytes += static_cast<char>(std::strtol(hex.substr(k, 2).c_str(), nullptr, 16));
        } else {
            arg.kind = Arg::Number;
            if (in[i] == 'd') {
                arg.kind = Arg::Date;
                ++i;
            }
            const size_t start = i;
            while (i < in.size() && in[i] != ',' && in[i] != ')' &&
                   !std::isspace(static_cast<unsigned char>(in[i])))
                ++i;
            arg.bytes = in.substr(start, i - start);
            if (arg.bytes.empty()) return false;
        }
        args.push_back(arg);
        blanks();
        if (i < in.size() && in[i] == ',') {
            ++i;
            continue;
        }
        return i < in.size() && in[i] == ')';
    }
    return false;
}

void bind(sqlite3_stmt* stmt, int index, const Arg& arg) {
    switch (arg.kind) {
        case Arg::Null:
            sqlite3_bind_null(stmt, index);
            break;
        case Arg::Text:
            sqlite3_bind_text(stmt, index, arg.bytes.data(), static_cast<int>(arg.bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        case Arg::Blob:
            sqlite3_bind_blob(stmt, index, arg.bytes.data(), static_cast<int>(arg.bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        case Arg::Number:
        case Arg::Date: {
            char* end = nullptr;
            const long long whole = std::strtoll(arg.bytes.c_str(), &end, 10);
            // Only text that strtoll reads to its end is bound as an integer: 12 is, while 1.5 and
            // 1e999 become doubles, the latter infinity. The character test also catches a NUL
            // inside the text, where strtoll would stop as if at the end.
            if (*end == '\0' && arg.bytes.find_first_not_of("+-0123456789") == std::string::npos) {
                sqlite3_bind_int64(stmt, index, whole);
            } else {
                sqlite3_bind_double(stmt, index, std::strtod(arg.bytes.c_str(), nullptr));
            }
            break;
        }
    }
}

sqlite3* database() {
    // Opened and set up on the first call, then kept for the whole process, so every input runs on
    // the same connection.
    static sqlite3* db = [] {
        sqlite3* handle = nullptr;
        sqlite3_open(":memory:", &handle);
        orvex::db::dialect::install(handle);
        return handle;
    }();
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const std::set<std::string> builtins = {
        "nvl",      "nvl2",  "decode", "to_date", "to_char",    "to_number",
        "trunc",    "round", "upper",  "lower",   "add_months", "last_day",
        "greatest", "least", "lpad",   "rpad",    "ora_concat",
    };
    std::string name;
    std::vector<Arg> args;
    if (!parse(std::string(reinterpret_cast<const char*>(data), size), name, args)) return 0;
    if (!builtins.count(name)) return 0;
    std::string sql = "SELECT " + name + "(";
    for (size_t k = 0; k < args.size(); ++k) {
        if (k) sql += ", ";
        // The placeholder numbers are the positions bind is given below: nvl(NULL, d5) becomes
        // SELECT nvl(?1, to_date(?2)), with 5 bound to ?2.
        sql += args[k].kind == Arg::Date ? "to_date(?" + std::to_string(k + 1) + ")"
                                         : "?" + std::to_string(k + 1);
    }
    sql += ")";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(database(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return 0;
    for (size_t k = 0; k < args.size(); ++k) bind(stmt, static_cast<int>(k + 1), args[k]);
    // Asking for the text makes SQLite convert the result too, whatever its type. An error from
    // the step is ignored.
    if (sqlite3_step(stmt) == SQLITE_ROW) (void)sqlite3_column_text(stmt, 0);
    sqlite3_finalize(stmt);
    return 0;
}
