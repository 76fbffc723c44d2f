#pragma once

#include "suite/sqlite_calls.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace orvex::suite::demo {

// Null for an optional column.
struct Null {};
inline constexpr Null null{};

// One prepared INSERT into a table, reused for every row. Values are bound by position in the
// order of the columns given; a row with the wrong number of values is an error.
class TableWriter {
public:
    TableWriter(sqlite3* db, std::string_view table,
                std::initializer_list<std::string_view> columns);

    template <typename... Values>
    void row(const Values&... values) {
        static_assert(sizeof...(Values) > 0);
        checkArity(sizeof...(Values));
        int index = 1;
        (bind(index++, values), ...);
        step();
    }

    std::int64_t rows() const { return rows_; }
    const std::string& table() const { return table_; }

private:
    void checkArity(std::size_t count) const;
    void bind(int index, Null);
    void bind(int index, int value);
    void bind(int index, std::int64_t value);
    void bind(int index, double value);
    void bind(int index, const char* value);
    void bind(int index, const std::string& value);
    void bind(int index, const QString& value);
    void bind(int index, const QByteArray& value);
    template <typename T>
    void bind(int index, const std::optional<T>& value) {
        if (value) {
            bind(index, *value);
        } else {
            bind(index, null);
        }
    }
    void step();

    sqlite3* db_;
    std::string table_;
    detail::Statement statement_;
    std::size_t columns_;
    std::int64_t rows_ = 0;
};

}  // namespace orvex::suite::demo
