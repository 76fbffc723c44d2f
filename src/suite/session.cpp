#include "suite/session.h"

#include <sqlite3.h>

#include <new>

namespace orvex::suite::detail {

namespace {

// The open value of title t at the bound ?2 from its settlements dated before it, in the order
// of the covering index (title, data, valor_bruto): the order the stored totals were summed in.
#define RECEIVABLE_OPEN_VALUE                                                              \
    "max(0.0, round(t.valor"                                                               \
    " - (SELECT total(r.valor_bruto) FROM orvex_fin.recebimento_titulo r"                  \
    "    WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND r.data < ?2)" \
    " - (SELECT total(f.valor_bruto) FROM orvex_fin.recebimento_fatura f"                  \
    "    WHERE f.sequencial_titulo_receber = t.sequencial_titulo_receber AND f.data < ?2), 2))"
#define PAYABLE_OPEN_VALUE                                                             \
    "max(0.0, round(t.valor"                                                           \
    " - (SELECT total(p.valor_bruto) FROM orvex_fin.pagamento_titulo p"                \
    "    WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.data < ?2)" \
    " - (SELECT total(f.valor_bruto) FROM orvex_fin.pagamento_fatura f"                \
    "    WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND f.data < ?2), 2))"

// Dates are days since 1899-12-30. Routines taking "a date" compare with the end of that day
// (?2 = floor(date) + 1), so movements dated during the day count whatever their time.
constexpr const char* kSql[] = {
    // UserHash
    "SELECT senha_sal, senha_hash FROM orvex.usuario WHERE nome = ?1",
    // RoleHash
    "SELECT senha_sal, senha_hash FROM orvex.papel WHERE nome = ?1",
    // CompanyExists
    "SELECT 1 FROM orvex_fis.empresa WHERE codigo_empresa = ?1",
    // CompanyPermission
    "SELECT 1 FROM orvex.usuario_empresa WHERE usuario = ?1 AND codigo_empresa = ?2",
    // ErrorMessages
    "SELECT padrao, mensagem FROM orvex.mensagem_erro ORDER BY ordem, id_mensagem_erro",
    // LastPendingInconsistency
    "SELECT max(id_inconsistencia_pendente) FROM temp.inconsistencia_pendente",
    // CopyPendingInconsistencies
    "INSERT INTO temp.inconsistencia_contabilizacao"
    " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
    " SELECT codigo_empresa, data, chave, especie, documento, descricao_erro"
    " FROM temp.inconsistencia_pendente WHERE id_inconsistencia_pendente <= ?1"
    " ORDER BY id_inconsistencia_pendente",
    // DeleteCopiedPending
    "DELETE FROM temp.inconsistencia_pendente WHERE id_inconsistencia_pendente <= ?1",
    // ClearInconsistencies
    "DELETE FROM temp.inconsistencia_contabilizacao",
    // ClearPending
    "DELETE FROM temp.inconsistencia_pendente",
    // StockQuantity: ?1 material, ?2 warehouse, ?3 company, ?4 end of day; and the weight of
    // every company's movements (StockWeight): the balances of the last day before the bound
    "SELECT coalesce((SELECT quantidade FROM orvex_mat.saldo_estoque_empresa"
    " WHERE codigo_material = ?1 AND codigo_almoxarifado = ?2 AND codigo_empresa = ?3"
    " AND data < ?4 ORDER BY data DESC LIMIT 1), 0.0),"
    " coalesce((SELECT peso FROM orvex_mat.saldo_estoque_almoxarifado"
    " WHERE codigo_material = ?1 AND codigo_almoxarifado = ?2 AND data < ?4"
    " ORDER BY data DESC LIMIT 1), 0.0)",
    // StockWeight: ?1 material, ?2 warehouse, ?3 end of day
    "SELECT coalesce((SELECT peso FROM orvex_mat.saldo_estoque_almoxarifado"
    " WHERE codigo_material = ?1 AND codigo_almoxarifado = ?2 AND data < ?3"
    " ORDER BY data DESC LIMIT 1), 0.0)",
    // AverageCost: ?1 material, ?2 end of day, ?3 company
    "SELECT (SELECT CASE WHEN peso > 0 THEN valor / peso END"
    " FROM orvex_mat.custo_entrada_acumulado"
    " WHERE codigo_material = ?1 AND codigo_empresa = ?3 AND data < ?2"
    " ORDER BY data DESC LIMIT 1)",
    // UnitFactor: ?1 material, ?2 unit (upper case)
    "SELECT coalesce("
    " (SELECT fator FROM orvex_mat.conversao_unidade WHERE unidade = ?2 AND codigo_material = ?1),"
    " (SELECT fator FROM orvex_mat.conversao_unidade WHERE unidade = ?2 AND codigo_material IS "
    "NULL),"
    " (SELECT 1.0 FROM orvex_mat.material WHERE codigo_material = ?1 AND upper(unidade) = ?2))",
    // PreviousBalance: ?1 bank account, ?2 start of day; the running balance of the latest day
    // before it
    "SELECT round(c.saldo_inicial + coalesce((SELECT s.saldo_acumulado"
    " FROM orvex_fin.saldo_conta s"
    " WHERE s.sequencial_conta_corrente = c.sequencial_conta_corrente AND s.data < ?2"
    " ORDER BY s.data DESC LIMIT 1), 0), 2)"
    " FROM orvex_fin.conta_corrente c WHERE c.sequencial_conta_corrente = ?1",
    // ReceivableOpenValue: ?1 title, ?2 end of day; the stored totals when every settlement
    // is before it, else the settlements before it added up
    "SELECT CASE WHEN t.data_baixa < ?2 THEN 0.0"
    " WHEN t.data_ultimo_recebimento IS NULL OR t.data_ultimo_recebimento < ?2"
    " THEN max(0.0, round(t.valor - t.total_recebimento - t.total_recebimento_fatura, 2))"
    " ELSE " RECEIVABLE_OPEN_VALUE
    " END"
    " FROM orvex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ?1",
    // PayableOpenValue: ?1 title, ?2 end of day; as for receivables
    "SELECT CASE WHEN t.data_baixa < ?2 THEN 0.0"
    " WHEN t.data_ultimo_pagamento IS NULL OR t.data_ultimo_pagamento < ?2"
    " THEN max(0.0, round(t.valor - t.total_pagamento - t.total_pagamento_fatura, 2))"
    " ELSE " PAYABLE_OPEN_VALUE
    " END"
    " FROM orvex_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = ?1",
    // IndexValue: ?1 index, ?2 end of day
    "SELECT coalesce("
    " (SELECT valor FROM orvex_fin.cotacao_indice WHERE codigo_indice = ?1 AND data < ?2"
    "  ORDER BY data DESC LIMIT 1),"
    " (SELECT 1.0 FROM orvex.config_orvex WHERE moeda_nacional = ?1))",
    // AdvanceCompensation: ?1 advance title, ?2 end of day
    "SELECT round(total(pta.valor_pago), 2)"
    " FROM orvex_fin.pagamento_tit_com_adiantamento pta"
    " JOIN orvex_fin.transacao_titulo_pagar tr"
    "   ON tr.id_transacao_titulo_pagar = pta.id_transacao_titulo_pagar"
    " WHERE pta.sequencial_titulo_adiantamento = ?1 AND tr.data < ?2",
    // AdvanceReimbursement: ?1 advance record, ?2 end of day
    "SELECT round(total(r.valor_bruto), 2)"
    " FROM orvex_fin.adiantamento_resarcimento ar"
    " JOIN orvex_fin.recebimento_titulo r"
    "   ON r.sequencial_titulo_receber = ar.sequencial_titulo_receber"
    " WHERE ar.id_adiantamento_fornecedor = ?1 AND r.data < ?2",
};
static_assert(std::size(kSql) == static_cast<std::size_t>(Sql::Count));

// Forms for a database made before a column a statement reads existed: same results, slower.
struct OlderSchemaSql {
    Sql which;
    const char* sql;
};
constexpr OlderSchemaSql kOlderSchemaSql[] = {
    // PreviousBalance without the running balance: the sum of the days before the date
    {Sql::PreviousBalance,
     "SELECT round(c.saldo_inicial + (SELECT total(s.valor_credito - s.valor_debito)"
     " FROM orvex_fin.saldo_conta s"
     " WHERE s.sequencial_conta_corrente = c.sequencial_conta_corrente AND s.data < ?2), 2)"
     " FROM orvex_fin.conta_corrente c WHERE c.sequencial_conta_corrente = ?1"},
    // The open values without the titles' settlement totals: always added up
    {Sql::ReceivableOpenValue,
     "SELECT CASE WHEN t.data_baixa < ?2 THEN 0.0 ELSE " RECEIVABLE_OPEN_VALUE " END"
     " FROM orvex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ?1"},
    {Sql::PayableOpenValue,
     "SELECT CASE WHEN t.data_baixa < ?2 THEN 0.0 ELSE " PAYABLE_OPEN_VALUE " END"
     " FROM orvex_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = ?1"},
};

#undef RECEIVABLE_OPEN_VALUE
#undef PAYABLE_OPEN_VALUE

constexpr const char* kGuardName = "orvex_suite_session";

struct GuardTable {
    sqlite3_vtab base{};
    SessionPtr session;
};

int guardConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**) {
    const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(n)");
    if (rc != SQLITE_OK) return rc;
    auto* table = new (std::nothrow) GuardTable;
    if (!table) return SQLITE_NOMEM;
    table->session = *static_cast<SessionPtr*>(aux);
    table->session->setGuardConnected(true);
    *out = &table->base;
    return SQLITE_OK;
}

int guardDisconnect(sqlite3_vtab* vtab) {
    auto* table = reinterpret_cast<GuardTable*>(vtab);
    table->session->finalizeStatements();
    table->session->setGuardConnected(false);
    delete table;
    return SQLITE_OK;
}

int guardBestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    info->estimatedCost = 1;
    info->estimatedRows = 0;
    return SQLITE_OK;
}

int guardOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    auto* cursor = new (std::nothrow) sqlite3_vtab_cursor{};
    if (!cursor) return SQLITE_NOMEM;
    *out = cursor;
    return SQLITE_OK;
}

int guardClose(sqlite3_vtab_cursor* cursor) {
    delete cursor;
    return SQLITE_OK;
}

int guardFilter(sqlite3_vtab_cursor*, int, const char*, int, sqlite3_value**) {
    return SQLITE_OK;
}
int guardNext(sqlite3_vtab_cursor*) {
    return SQLITE_OK;
}
int guardEof(sqlite3_vtab_cursor*) {
    return 1;
}
int guardColumn(sqlite3_vtab_cursor*, sqlite3_context* ctx, int) {
    sqlite3_result_null(ctx);
    return SQLITE_OK;
}
int guardRowid(sqlite3_vtab_cursor*, sqlite3_int64* rowid) {
    *rowid = 0;
    return SQLITE_OK;
}

sqlite3_module makeGuardModule() {
    sqlite3_module module{};  // eponymous only: no xCreate / xDestroy
    module.xConnect = guardConnect;
    module.xBestIndex = guardBestIndex;
    module.xDisconnect = guardDisconnect;
    module.xOpen = guardOpen;
    module.xClose = guardClose;
    module.xFilter = guardFilter;
    module.xNext = guardNext;
    module.xEof = guardEof;
    module.xColumn = guardColumn;
    module.xRowid = guardRowid;
    return module;
}

const sqlite3_module kGuardModule = makeGuardModule();

void destroySessionPtr(void* p) {
    delete static_cast<SessionPtr*>(p);
}

}  // namespace

Session::Session(sqlite3* db, const QString& userName) : db_(db), user_(userName.toUpper()) {}

Session::~Session() {
    finalizeStatements();
}

void Session::finalizeStatements() {
    for (db::sqlite::StatementPtr& stmt : statements_) stmt.reset();
}

void Session::connectGuard() {
    // Naming the eponymous table in a statement connects it; the connection lasts until close,
    // so the statement itself goes at once.
    prepare("SELECT n FROM orvex_suite_session");
}

sqlite3_stmt* Session::statement(Sql which) {
    db::sqlite::StatementPtr& stmt = statements_[static_cast<std::size_t>(which)];
    if (!stmt) {
        if (!guardConnected_) connectGuard();
        // Without the guard the connection could not close while the statement lives.
        if (!guardConnected_) return nullptr;
        stmt = prepare(kSql[static_cast<std::size_t>(which)]);
        for (const OlderSchemaSql& older : kOlderSchemaSql) {
            if (!stmt && older.which == which) stmt = prepare(older.sql);
        }
    }
    return stmt.get();
}

db::sqlite::StatementPtr Session::prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;  // stays null when SQLite refuses the statement
    sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return db::sqlite::StatementPtr(raw);
}

int registerSessionGuard(sqlite3* db, const SessionPtr& session) {
    return sqlite3_create_module_v2(db, kGuardName, &kGuardModule, new SessionPtr(session),
                                    destroySessionPtr);
}

StatementUse::~StatementUse() {
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

}  // namespace orvex::suite::detail
