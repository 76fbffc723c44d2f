// Stock routines: quantity (a table function), weight and average cost at a date, conversion of
// a quantity to weight. Every figure comes from the running balances that the schema keeps from
// orvex_mat.movimento_estoque.
#include "suite/routine_support.h"

#include <QString>

#include <cmath>
#include <new>

namespace orvex::suite::detail {

namespace {

bool anyNull(sqlite3_value** argv, int count) {
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    }
    return false;
}

}  // namespace

// orvex_mat.estoque_atual_almoxarifado(material, almoxarifado, data): stock weight of the material
// in the warehouse at the end of the day: entries minus exits up to it (0 without movements).
void estoqueAtualAlmoxarifado(sqlite3_context* ctx, int, sqlite3_value** argv) {
    bool bad = false;
    const auto date = dateArgument(argv[2], &bad);
    if (bad) {
        resultBadDate(ctx, "estoque_atual_almoxarifado");
        return;
    }
    if (!date || anyNull(argv, 2)) {
        sqlite3_result_null(ctx);
        return;
    }
    const double bound = std::floor(*date) + 1;
    MemoCall call;
    if (fromMemo(ctx, argv, Sql::StockWeight, 2, {0, 1}, bound, &call)) return;
    resultOfStatement(
        ctx, Sql::StockWeight,
        [&](sqlite3_stmt* stmt) {
            sqlite3_bind_value(stmt, 1, argv[0]);
            sqlite3_bind_value(stmt, 2, argv[1]);
            sqlite3_bind_double(stmt, 3, bound);
        },
        &call);
}

// orvex_mat.custo_medio(material, data, empresa): average cost per weight unit at the end of the
// day = value of the company's entries of the material up to it / their weight; null without
// entries.
void custoMedio(sqlite3_context* ctx, int, sqlite3_value** argv) {
    bool bad = false;
    const auto date = dateArgument(argv[1], &bad);
    if (bad) {
        resultBadDate(ctx, "custo_medio");
        return;
    }
    if (!date || sqlite3_value_type(argv[0]) == SQLITE_NULL ||
        sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const double bound = std::floor(*date) + 1;
    // Per material and company: the statements call it once per warehouse.
    MemoCall call;
    if (fromMemo(ctx, argv, Sql::AverageCost, 1, {0, 2}, bound, &call)) return;
    resultOfStatement(
        ctx, Sql::AverageCost,
        [&](sqlite3_stmt* stmt) {
            sqlite3_bind_value(stmt, 1, argv[0]);
            sqlite3_bind_double(stmt, 2, bound);
            sqlite3_bind_value(stmt, 3, argv[2]);
        },
        &call);
}

// orvex_mat.pkg_conta_corrente_estoque.quantidade_convertida(material, quantidade, unidade): the
// quantity in weight: times the unit's factor for the material, else the unit's general factor,
// else 1 when the unit is the material's stock unit; null when the unit has no known weight.
void quantidadeConvertida(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(argv, 3)) {
        sqlite3_result_null(ctx);
        return;
    }
    Session& session = sessionOf(ctx);
    const auto result = [&](const MemoValue& factor) {
        if (factor.type == SQLITE_NULL) {
            sqlite3_result_null(ctx);
        } else {
            sqlite3_result_double(ctx, sqlite3_value_double(argv[1]) * factor.real);
        }
    };
    // The factor per material and unit. No argument is constant in the statements (one call per
    // invoice item), so the memo is used only while another routine of the statement leases it.
    MemoKey key;
    const bool memoize = sqlite3_value_type(argv[0]) == SQLITE_INTEGER &&
                         session.memo().leased(sqlite3_context_db_handle(ctx));
    if (memoize) {
        key.lookup = static_cast<int>(Sql::UnitFactor);
        key.keys[0] = sqlite3_value_int64(argv[0]);
        key.text.assign(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])),
                        static_cast<std::size_t>(sqlite3_value_bytes(argv[2])));
        if (const MemoValue* factor = session.memo().find(key)) {
            recordMemoHit(entryOf(ctx).slot);
            result(*factor);
            return;
        }
    }
    sqlite3_stmt* stmt = session.statement(Sql::UnitFactor);
    if (!stmt) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    StatementUse use(stmt);
    sqlite3_bind_value(stmt, 1, argv[0]);
    const QByteArray unit =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])),
                          sqlite3_value_bytes(argv[2]))
            .trimmed()
            .toUpper()
            .toUtf8();
    sqlite3_bind_text(stmt, 2, unit.constData(), static_cast<int>(unit.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    MemoValue factor;
    if (sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
        factor.type = SQLITE_FLOAT;
        factor.real = sqlite3_column_double(stmt, 0);
    }
    if (memoize) session.memo().store(key, factor);
    result(factor);
}

namespace {

// orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual(empresa, almoxarifado, material, data): one
// row whose QUANTIDADE is the company's stock quantity of the material in the warehouse at the
// end of the day (entries minus exits up to it).
enum Column { Quantidade, Empresa, Almoxarifado, Material, Data, ArgumentCount = 4 };

constexpr const char* kStockTableName = "orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual";

struct StockTable {
    sqlite3_vtab base{};
    SessionPtr session;
    int slot = -1;
};

// An argument as the hidden columns give it back. Numbers are kept as they are: the statements
// call the table once per row, and a copy of each argument would allocate four times per call.
struct Argument {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    sqlite3_value* other = nullptr;  // text or blob

    bool keep(sqlite3_value* value) {
        clear();
        type = sqlite3_value_type(value);
        if (type == SQLITE_INTEGER) {
            integer = sqlite3_value_int64(value);
        } else if (type == SQLITE_FLOAT) {
            real = sqlite3_value_double(value);
        } else if (type != SQLITE_NULL) {
            other = sqlite3_value_dup(value);
            return other != nullptr;
        }
        return true;
    }
    void result(sqlite3_context* ctx) const {
        switch (type) {
            case SQLITE_INTEGER:
                sqlite3_result_int64(ctx, integer);
                break;
            case SQLITE_FLOAT:
                sqlite3_result_double(ctx, real);
                break;
            case SQLITE_NULL:
                sqlite3_result_null(ctx);
                break;
            default:
                sqlite3_result_value(ctx, other);
                break;
        }
    }
    void clear() {
        sqlite3_value_free(other);
        other = nullptr;
        type = SQLITE_NULL;
    }
};

struct StockCursor {
    sqlite3_vtab_cursor base{};
    bool eof = true;
    bool hasQuantity = false;
    double quantity = 0;
    Argument args[ArgumentCount];

    void clearArgs() {
        for (Argument& arg : args) arg.clear();
    }
};

int stockConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**) {
    const int rc = sqlite3_declare_vtab(
        db,
        "CREATE TABLE x(quantidade REAL, empresa HIDDEN, almoxarifado HIDDEN, material HIDDEN,"
        " data HIDDEN)");
    if (rc != SQLITE_OK) return rc;
    auto* table = new (std::nothrow) StockTable;
    if (!table) return SQLITE_NOMEM;
    table->session = *static_cast<SessionPtr*>(aux);
    table->slot = profileSlot(kStockTableName);
    *out = &table->base;
    return SQLITE_OK;
}

int stockDisconnect(sqlite3_vtab* vtab) {
    delete reinterpret_cast<StockTable*>(vtab);
    return SQLITE_OK;
}

// All four arguments are required, as equality constraints passed in order.
int stockBestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info) {
    int seen = 0;
    int usable[ArgumentCount] = {-1, -1, -1, -1};
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.iColumn < Empresa || c.iColumn > Data) continue;
        seen |= 1 << (c.iColumn - Empresa);
        if (c.usable && c.op == SQLITE_INDEX_CONSTRAINT_EQ) usable[c.iColumn - Empresa] = i;
    }
    if (seen != (1 << ArgumentCount) - 1) {
        sqlite3_free(vtab->zErrMsg);
        vtab->zErrMsg = sqlite3_mprintf(
            "ppl_saldo_estoque_atual espera 4 argumentos: empresa, almoxarifado, material, data");
        return SQLITE_ERROR;
    }
    for (int arg = 0; arg < ArgumentCount; ++arg) {
        if (usable[arg] < 0) return SQLITE_CONSTRAINT;
    }
    for (int arg = 0; arg < ArgumentCount; ++arg) {
        info->aConstraintUsage[usable[arg]].argvIndex = arg + 1;
        info->aConstraintUsage[usable[arg]].omit = 1;
    }
    info->estimatedCost = 10;
    info->estimatedRows = 1;
    info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
    return SQLITE_OK;
}

int stockOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    auto* cursor = new (std::nothrow) StockCursor;
    if (!cursor) return SQLITE_NOMEM;
    *out = &cursor->base;
    return SQLITE_OK;
}

int stockClose(sqlite3_vtab_cursor* base) {
    auto* cursor = reinterpret_cast<StockCursor*>(base);
    cursor->clearArgs();
    delete cursor;
    return SQLITE_OK;
}

int stockFilter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv) {
    auto* cursor = reinterpret_cast<StockCursor*>(base);
    auto* table = reinterpret_cast<StockTable*>(base->pVtab);
    const ProfiledCall timed(table->slot);
    cursor->clearArgs();
    for (int i = 0; i < argc && i < ArgumentCount; ++i) {
        if (!cursor->args[i].keep(argv[i])) return SQLITE_NOMEM;
    }
    cursor->eof = false;
    cursor->hasQuantity = false;
    bool bad = false;
    const auto date = dateArgument(argv[3], &bad);
    if (bad) {
        sqlite3_free(table->base.zErrMsg);
        table->base.zErrMsg = sqlite3_mprintf("ORA-01858: data inválida no argumento de %s",
                                              "ppl_saldo_estoque_atual");
        return SQLITE_ERROR;
    }
    if (!date || anyNull(argv, 3)) return SQLITE_OK;  // one row, quantity null

    Session& session = *table->session;
    // The statements ask this in a scalar subquery that SQLite repeats where the select list's
    // sums are repeated (the HAVING clause): the memo answers the repeats.
    MemoKey key;
    key.lookup = static_cast<int>(Sql::StockQuantity);
    key.bound = std::floor(*date) + 1;
    bool memoize = session.memo().leased(session.db());
    for (int i = 0; i < 3 && memoize; ++i) {
        if (sqlite3_value_type(argv[i]) != SQLITE_INTEGER) memoize = false;
        key.keys[i] = sqlite3_value_int64(argv[i]);
    }
    if (memoize) {
        if (const MemoValue* cached = session.memo().find(key)) {
            recordMemoHit(table->slot);
            cursor->quantity = cached->type == SQLITE_INTEGER ? static_cast<double>(cached->integer)
                                                              : cached->real;
            cursor->hasQuantity = true;
            return SQLITE_OK;
        }
    }
    sqlite3_stmt* stmt = session.statement(Sql::StockQuantity);
    if (!stmt) {
        sqlite3_free(table->base.zErrMsg);
        table->base.zErrMsg = sqlite3_mprintf("%s", sqlite3_errmsg(session.db()));
        return SQLITE_ERROR;
    }
    StatementUse use(stmt);
    sqlite3_bind_value(stmt, 1, argv[2]);
    sqlite3_bind_value(stmt, 2, argv[1]);
    sqlite3_bind_value(stmt, 3, argv[0]);
    sqlite3_bind_double(stmt, 4, std::floor(*date) + 1);
    if (sqlite3_step(stmt) != SQLITE_ROW) {
        sqlite3_free(table->base.zErrMsg);
        table->base.zErrMsg = sqlite3_mprintf("%s", sqlite3_errmsg(session.db()));
        return SQLITE_ERROR;
    }
    cursor->quantity = sqlite3_column_double(stmt, 0);
    cursor->hasQuantity = true;
    if (memoize) {
        MemoValue value;
        value.type = SQLITE_FLOAT;
        value.real = cursor->quantity;
        session.memo().store(key, value);
        // The statements ask the weight of the same material, warehouse and date next.
        MemoKey weight;
        weight.lookup = static_cast<int>(Sql::StockWeight);
        weight.keys[0] = key.keys[2];
        weight.keys[1] = key.keys[1];
        weight.bound = key.bound;
        value.real = sqlite3_column_double(stmt, 1);
        session.memo().store(weight, value);
    }
    return SQLITE_OK;
}

int stockNext(sqlite3_vtab_cursor* base) {
    reinterpret_cast<StockCursor*>(base)->eof = true;
    return SQLITE_OK;
}

int stockEof(sqlite3_vtab_cursor* base) {
    return reinterpret_cast<StockCursor*>(base)->eof;
}

int stockColumn(sqlite3_vtab_cursor* base, sqlite3_context* ctx, int column) {
    auto* cursor = reinterpret_cast<StockCursor*>(base);
    if (column == Quantidade) {
        if (cursor->hasQuantity) {
            sqlite3_result_double(ctx, cursor->quantity);
        } else {
            sqlite3_result_null(ctx);
        }
    } else if (column >= Empresa && column <= Data) {
        cursor->args[column - Empresa].result(ctx);
    } else {
        sqlite3_result_null(ctx);
    }
    return SQLITE_OK;
}

int stockRowid(sqlite3_vtab_cursor*, sqlite3_int64* rowid) {
    *rowid = 1;
    return SQLITE_OK;
}

sqlite3_module makeStockModule() {
    sqlite3_module module{};  // eponymous only: no xCreate / xDestroy
    module.xConnect = stockConnect;
    module.xBestIndex = stockBestIndex;
    module.xDisconnect = stockDisconnect;
    module.xOpen = stockOpen;
    module.xClose = stockClose;
    module.xFilter = stockFilter;
    module.xNext = stockNext;
    module.xEof = stockEof;
    module.xColumn = stockColumn;
    module.xRowid = stockRowid;
    return module;
}

const sqlite3_module kStockModule = makeStockModule();

void destroySessionPtr(void* p) {
    delete static_cast<SessionPtr*>(p);
}

}  // namespace

int registerStockQuantityTable(sqlite3* db, const SessionPtr& session) {
    return sqlite3_create_module_v2(db, kStockTableName, &kStockModule, new SessionPtr(session),
                                    destroySessionPtr);
}

}  // namespace orvex::suite::detail
