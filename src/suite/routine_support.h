#pragma once

#include "suite/routine_memo.h"
#include "suite/routine_profile_slots.h"
#include "suite/session.h"

#include <sqlite3.h>

#include <initializer_list>
#include <optional>

namespace orvex::suite::detail {

// User data of every routine: the connection's session, the routine and its profile slot.
struct RoutineEntry {
    SessionPtr session;
    void (*function)(sqlite3_context*, int, sqlite3_value**) = nullptr;
    int slot = -1;
};

inline RoutineEntry& entryOf(sqlite3_context* ctx) {
    return *static_cast<RoutineEntry*>(sqlite3_user_data(ctx));
}

// The session of the connection a routine runs on.
inline Session& sessionOf(sqlite3_context* ctx) {
    return *entryOf(ctx).session;
}

// A call of a memoized routine: its key, and whether the statement's memo may hold it.
struct MemoCall {
    MemoKey key;
    bool usable = false;
};

// Looks the call up in the statement's memo (see RoutineMemo): the lease is taken on argument
// `leaseArg`, the keys are the arguments `keyArgs` (integers, else the call is not memoized) and
// the date bound. Returns true when it set the routine's result from the memo.
inline bool fromMemo(sqlite3_context* ctx, sqlite3_value** argv, Sql lookup, int leaseArg,
                     std::initializer_list<int> keyArgs, double bound, MemoCall* call) {
    call->key.lookup = static_cast<int>(lookup);
    call->key.bound = bound;
    int i = 0;
    for (int arg : keyArgs) {
        if (sqlite3_value_type(argv[arg]) != SQLITE_INTEGER) return false;
        call->key.keys[i++] = sqlite3_value_int64(argv[arg]);
    }
    RoutineEntry& entry = entryOf(ctx);
    RoutineMemo& memo = entry.session->memo();
    if (!memo.lease(ctx, leaseArg, entry.session)) return false;
    call->usable = true;
    if (const MemoValue* value = memo.find(call->key)) {
        value->setResult(ctx);
        recordMemoHit(entry.slot);
        return true;
    }
    return false;
}

// A date argument as days since 1899-12-30: numbers as they are, text in the NLS date form.
// Null gives nullopt; anything else that is not a date sets *bad.
std::optional<double> dateArgument(sqlite3_value* value, bool* bad);

// Reports a date argument that is not a date (ORA-01858 style).
void resultBadDate(sqlite3_context* ctx, const char* routine);

// Runs a session statement after bind(stmt) and makes its first column of the first row the
// routine's result (null without rows); a failing statement becomes the routine's error. The
// result goes into the statement's memo when the call may use it.
template <typename Bind>
void resultOfStatement(sqlite3_context* ctx, Sql which, Bind&& bind,
                       const MemoCall* memoCall = nullptr) {
    Session& session = sessionOf(ctx);
    sqlite3_stmt* stmt = session.statement(which);
    if (!stmt) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    StatementUse use(stmt);
    bind(stmt);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (memoCall && memoCall->usable)
            session.memo().store(memoCall->key, MemoValue::of(sqlite3_column_value(stmt, 0)));
        sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    } else if (rc == SQLITE_DONE) {
        if (memoCall && memoCall->usable) session.memo().store(memoCall->key, MemoValue{});
        sqlite3_result_null(ctx);
    } else {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
    }
}

// Routine entry points, registered by registerRoutines.
void oraUser(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void oraLogon(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void oraSetRole(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void setEmpresa(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void getEmpresa(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void setNlsParameters(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void permissaoEmpresa(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void mensagemErro(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void gravaInconsistencia(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void zeraInconsistencia(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void estoqueAtualAlmoxarifado(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void custoMedio(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void quantidadeConvertida(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void saldoAnterior(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void valorAbertoReceber(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void valorAbertoPagar(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void valorIndice(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void valorCompensacaoAdiantamento(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void valorRessarcimento(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void oraNlsNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void oraNlsDate(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// The table function of the stock quantity at a date (one row, column QUANTIDADE).
int registerStockQuantityTable(sqlite3* db, const SessionPtr& session);

// Calls the routine of the entry, timed into its profile slot when profiling is on.
void dispatchRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv);

}  // namespace orvex::suite::detail
