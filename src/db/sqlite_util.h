#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace orvex::db::sqlite {

struct Finalize {
    void operator()(sqlite3_stmt* stmt) const noexcept;
};
// Move-only owner of a prepared statement; finalised on every path.
using StatementPtr = std::unique_ptr<sqlite3_stmt, Finalize>;

// Move-only owner of a database connection, closed with it. An owner lends its handle wherever
// a sqlite3* is taken; a temporary one cannot, since the handle would be closed at once.
class Database {
public:
    Database() noexcept = default;
    explicit Database(sqlite3* db) noexcept : db_(db) {}

    sqlite3* get() const noexcept { return db_.get(); }
    operator sqlite3*() const& noexcept { return db_.get(); }
    operator sqlite3*() const&& = delete;
    // Gives the handle up without closing it.
    sqlite3* release() noexcept { return db_.release(); }
    // Closes the handle now.
    void close() noexcept { db_.reset(); }

private:
    struct Close {
        void operator()(sqlite3* db) const noexcept;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

// Throws orvex::DatabaseError with the connection's current message and code.
[[noreturn]] void throwError(sqlite3* db);
// The same, with what we were doing as its context.
[[noreturn]] void throwError(sqlite3* db, const QString& context);

// Prepares the first statement of sql; throws on error. Null when sql holds no statement. With
// tail, receives the offset of the text after the statement.
StatementPtr prepare(sqlite3* db, const QByteArray& sql, int* tail = nullptr);

// Binds text (UTF-8, copied) to a parameter by its position.
void bindText(sqlite3_stmt* stmt, int index, const QString& text);

// Runs a statement to its end, discarding rows; throws on error.
void runToEnd(sqlite3* db, sqlite3_stmt* stmt);

}  // namespace orvex::db::sqlite
