// Financial routines: bank balance, open values of titles, index values, advances.
#include "suite/routine_support.h"

#include <cmath>

namespace orvex::suite::detail {

namespace {

// The common shape of the routines keyed by a record and a date: null date gives null;
// endOfDay chooses whether the date's own day counts ("on or before") or not ("before").
// Results are kept in the statement's memo, keyed by the record and the date.
void keyAtDate(sqlite3_context* ctx, sqlite3_value** argv, Sql which, const char* routine,
               bool endOfDay, bool nullKeyIsZero) {
    bool bad = false;
    const auto date = dateArgument(argv[1], &bad);
    if (bad) {
        resultBadDate(ctx, routine);
        return;
    }
    if (!date) {
        sqlite3_result_null(ctx);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        if (nullKeyIsZero) {
            sqlite3_result_double(ctx, 0);
        } else {
            sqlite3_result_null(ctx);
        }
        return;
    }
    const double bound = std::floor(*date) + (endOfDay ? 1 : 0);
    MemoCall call;
    if (fromMemo(ctx, argv, which, 1, {0}, bound, &call)) return;
    resultOfStatement(
        ctx, which,
        [&](sqlite3_stmt* stmt) {
            sqlite3_bind_value(stmt, 1, argv[0]);
            sqlite3_bind_double(stmt, 2, bound);
        },
        &call);
}

}  // namespace

// orvex_fin.saldo_anterior(conta, data): the balance before the date = the account's opening
// balance + credits - debits of orvex_fin.saldo_conta on the days before it (the balance sheet
// adds the day's own totals); null for an unknown account.
void saldoAnterior(sqlite3_context* ctx, int, sqlite3_value** argv) {
    keyAtDate(ctx, argv, Sql::PreviousBalance, "saldo_anterior", false, false);
}

// orvex_fin.pkg_titulo_receber.valor_aberto(titulo, data): 0 when written off on or before the
// date, else the title's value minus its receipts and write-offs dated on or before it (never
// below 0); null for an unknown title.
void valorAbertoReceber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    keyAtDate(ctx, argv, Sql::ReceivableOpenValue, "pkg_titulo_receber.valor_aberto", true, false);
}

// orvex_fin.pkg_titulo_pagar.valor_aberto(titulo, data): as for receivables, with the title's
// payments and write-offs.
void valorAbertoPagar(sqlite3_context* ctx, int, sqlite3_value** argv) {
    keyAtDate(ctx, argv, Sql::PayableOpenValue, "pkg_titulo_pagar.valor_aberto", true, false);
}

// orvex_fin.valor_indice(indice, data): the index's latest value on or before the date; 1 for
// the national currency without values; null when unknown.
void valorIndice(sqlite3_context* ctx, int, sqlite3_value** argv) {
    keyAtDate(ctx, argv, Sql::IndexValue, "valor_indice", true, false);
}

// orvex_fin.pkg_titulo_pagar.valorcompensacaoadiantamento(titulo, data): what an advance title
// paid of other titles (pagamento_tit_com_adiantamento) in transactions dated on or before the
// date; 0 without such payments or without a title.
void valorCompensacaoAdiantamento(sqlite3_context* ctx, int, sqlite3_value** argv) {
    keyAtDate(ctx, argv, Sql::AdvanceCompensation, "pkg_titulo_pagar.valorcompensacaoadiantamento",
              true, true);
}

// orvex_fin.pkg_adiantamento_fornecedor.valor_ressarcimento(adiantamento, data): what the
// supplier paid back of an advance: receipts, dated on or before the date, of the receivable
// titles of its reimbursements; 0 without reimbursement or without an advance record.
void valorRessarcimento(sqlite3_context* ctx, int, sqlite3_value** argv) {
    keyAtDate(ctx, argv, Sql::AdvanceReimbursement,
              "pkg_adiantamento_fornecedor.valor_ressarcimento", true, true);
}

}  // namespace orvex::suite::detail
