#pragma once

#include "db/backend.h"
#include "db/odbc_markers.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The ODBC transport: the driver manager's handles in move-only owners, binds, fetches and
// diagnostics. What the database on the far side makes of a statement is not its business
// (odbc_far_side.h). ODBC handles are plain pointers here, so that sql.h stays out of headers.
namespace orvex::db::odbc {

// Every diagnostic record of the handle as the module's database error, with driver prefixes such
// as "[unixODBC][SQLite]" removed so that the database's own text (ORA-...) comes first.
[[noreturn]] void throwDiagnostics(short handleType, void* handle, short rc);
// Returns on success, success with information and "no data"; throws the diagnostics otherwise.
void check(short rc, short handleType, void* handle);

// An environment handle set to ODBC 3 behaviour, freed with its owner.
class Environment {
public:
    Environment() = default;
    static Environment create();
    ~Environment();
    Environment(Environment&& other) noexcept;
    Environment& operator=(Environment&& other) noexcept;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    void* get() const { return h_; }

private:
    void* h_ = nullptr;
};

// A connection handle: one this owner connected (disconnected and freed with it), or a host's
// that it borrows and never disconnects, frees nor reconfigures.
class Link {
public:
    Link() = default;
    // SQLDriverConnect without a prompt. The text holds secrets: it never reaches a message.
    static Link connect(const QString& connectionString);
    static Link borrow(void* dbc);
    ~Link();
    Link(Link&& other) noexcept;
    Link& operator=(Link&& other) noexcept;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    void* get() const { return dbc_; }
    bool owned() const { return owned_; }
    // SQL_DBMS_NAME; a pointer that is no connected ODBC handle is refused here.
    QString dbmsName() const;

private:
    Environment env_;  // own connections only
    void* dbc_ = nullptr;
    bool owned_ = false;
};

// Lets another thread stop the statement that runs on this one. ODBC can only be cancelled from
// outside the running call: SQLCancel on the statement handle, which the running call then
// returns from with an error. A statement that enters after the cancel is refused before it runs.
class Canceller {
public:
    void enter(void* stmt);  // throws DatabaseError when cancelled already
    void leave();
    void cancel();  // from another thread
    bool cancelled() const;

private:
    mutable std::mutex mutex_;
    void* running_ = nullptr;
    bool cancelled_ = false;
};

// How statement text reaches the driver: UTF-16 through the wide call, or UTF-8 through the
// narrow one for a driver whose wide call does not understand surrogate pairs.
enum class TextCall { Wide, Utf8 };

// What the driver tells of a result column.
struct Column {
    QString name;
    short sqlType = 0;
    std::uint64_t size = 0;
    short scale = 0;
    QString typeName;  // the type as the database names it (for a table column, as declared)
    QString table;     // the column's table; empty for a computed column
    bool binary() const;
};

struct BindBuffer;

class Statement {
public:
    // Allocated on the link; with a canceller, reachable by its cancel until freed.
    explicit Statement(void* dbc, Canceller* canceller = nullptr);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void* get() const { return h_; }

    // Binds the value of each marked name in order (a name used twice is bound twice). Date-times
    // go as timestamps, or as day numbers to a database that keeps them so. A text with a NUL is
    // refused: drivers end a text at it.
    void bind(const MarkedText& marked, const ParamMap& params, bool datesAsDays);
    void execute(const QString& sql, TextCall call);
    // Prepares without running: describe() then tells the columns the statement would give.
    void prepare(const QString& sql, TextCall call);

    std::vector<Column> describe() const;
    bool fetch();  // false past the last row

    // Readers of the current row's fields (1-based); nullopt for NULL. Text and bytes of any
    // length arrive in at most two calls, the rest sized from the first piece's reported length.
    std::optional<QString> text(int column);
    std::optional<QByteArray> bytes(int column);
    std::optional<std::int64_t> integer(int column);
    std::optional<double> real(int column);
    std::optional<double> timestampDays(int column);  // days since 1899-12-30

private:
    QString textAttribute(int column, int field) const;
    QByteArray pieces(int column, short cType, int terminator, bool& isNull);

    void* h_ = nullptr;
    Canceller* canceller_ = nullptr;
    std::vector<std::unique_ptr<BindBuffer>> binds_;  // where the driver was told each value is
};

// The value of one attribute of a connection string (KEY=value or KEY={value with ; and }}}),
// the key matched ignoring case; empty when absent.
QString attribute(const QString& connectionString, const QString& key);
// A value braced for a connection string, so that a ';' in it adds no attribute.
QString braced(const QString& value);

}  // namespace orvex::db::odbc
