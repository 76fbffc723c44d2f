#pragma once

#include "session.h"

#include <sqlite3.h>

#include <optional>

namespace orvex::suite::detail {

// The session of the connection a routine runs on (user data of every routine).
inline Session& sessionOf(sqlite3_context* ctx) {
    return **static_cast<SessionPtr*>(sqlite3_user_data(ctx));
}

// A date argument as days since 1899-12-30: numbers as they are, text in the NLS date form.
// Null gives nullopt; anything else that is not a date sets *bad.
std::optional<double> dateArgument(sqlite3_value* value, bool* bad);

// Reports a date argument that is not a date (ORA-01858 style).
void resultBadDate(sqlite3_context* ctx, const char* routine);

// Runs a session statement after bind(stmt) and makes its first column of the first row the
// routine's result (null without rows); a failing statement becomes the routine's error.
template <typename Bind>
void resultOfStatement(sqlite3_context* ctx, Sql which, Bind&& bind) {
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
        sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    } else if (rc == SQLITE_DONE) {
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

}  // namespace orvex::suite::detail
