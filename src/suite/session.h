#pragma once

#include "suite/routine_memo.h"

#include "db/sqlite_util.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace orvex::suite::detail {

// The statements the routines run, prepared once per connection on first use.
enum class Sql {
    UserHash,
    RoleHash,
    CompanyExists,
    CompanyPermission,
    ErrorMessages,
    LastPendingInconsistency,
    CopyPendingInconsistencies,
    DeleteCopiedPending,
    ClearInconsistencies,
    ClearPending,
    StockQuantity,
    StockWeight,
    AverageCost,
    UnitFactor,
    PreviousBalance,
    ReceivableOpenValue,
    PayableOpenValue,
    IndexValue,
    AdvanceCompensation,
    AdvanceReimbursement,
    Count
};

// State of one connection's database session: user, role, current company, and the prepared
// statements of the routines. Shared by every routine registered on the connection.
class Session {
public:
    Session(sqlite3* db, const QString& userName);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    sqlite3* db() const { return db_; }

    // Results of the data routines while the calling statement runs.
    RoutineMemo& memo() { return memo_; }

    const QString& user() const { return user_; }
    void setUser(const QString& name) { user_ = name.toUpper(); }
    const QString& role() const { return role_; }
    void setRole(const QString& name) { role_ = name.toUpper(); }
    std::int64_t company() const { return company_; }
    void setCompany(std::int64_t codigo) { company_ = codigo; }

    // The prepared statement, reset and with cleared bindings; null when SQLite refuses it (its
    // message is then in sqlite3_errmsg). Not re-entrant per statement.
    sqlite3_stmt* statement(Sql which);

    // Called when the connection closes (before SQLite checks for open statements), or when the
    // routines are registered anew: SQLite refuses to close while statements are alive.
    void finalizeStatements();
    void setGuardConnected(bool connected) { guardConnected_ = connected; }

private:
    void connectGuard();
    // Null when SQLite refuses the statement.
    db::sqlite::StatementPtr prepare(const char* sql);

    sqlite3* db_;
    QString user_;
    QString role_;
    std::int64_t company_ = 0;
    std::array<db::sqlite::StatementPtr, static_cast<std::size_t>(Sql::Count)> statements_;
    bool guardConnected_ = false;
    RoutineMemo memo_;
};

using SessionPtr = std::shared_ptr<Session>;

// Registers the eponymous virtual table whose disconnection, which SQLite performs first thing
// when a connection closes, finalizes the session's statements.
int registerSessionGuard(sqlite3* db, const SessionPtr& session);

// Resets a statement and clears its bindings when the routine is done with it.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse();
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

}  // namespace orvex::suite::detail
