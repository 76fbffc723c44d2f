#include "suite/routines.h"

#include "db/error.h"
#include "suite/routine_support.h"
#include "suite/sqlite_calls.h"
#include "suite/suite_database.h"

#include <QString>

namespace orvex::suite {

namespace {

using detail::SessionPtr;

struct Routine {
    const char* name;
    int argumentCount;
    void (*function)(sqlite3_context*, int, sqlite3_value**);
    int flags = 0;
};

// Routines that change the session or write are refused inside triggers and views; the pure
// converters may serve the schema's own triggers even with trusted_schema off.
constexpr int kSideEffects = SQLITE_DIRECTONLY;
constexpr int kPure = SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;

// Oracle routine A.B.C(...) is the SQLite function a__b__c(...) (see db::dialect::routineName).
constexpr Routine kRoutines[] = {
    {"ora_user", 0, detail::oraUser},
    {"ora_logon", 2, detail::oraLogon, kSideEffects},
    {"ora_set_role", 2, detail::oraSetRole, kSideEffects},
    {"ora_nls_number", 1, detail::oraNlsNumber, kPure},
    {"ora_nls_date", 1, detail::oraNlsDate, kPure},
    {"orvex__set_nls_parameters", 0, detail::setNlsParameters},
    {"orvex__pkg_orvex__set_empresa", 1, detail::setEmpresa, kSideEffects},
    {"orvex__pkg_orvex__get_empresa", 0, detail::getEmpresa},
    {"orvex__permissao_empresa", 1, detail::permissaoEmpresa},
    {"orvex__pkg_erro__mensagem_erro", 1, detail::mensagemErro},
    {"orvex_fis__pkg_inconsistencia_contabil__grava_inconsistencia", 0, detail::gravaInconsistencia,
     kSideEffects},
    {"orvex_fis__pkg_inconsistencia_contabil__zera_inconsistencia", 0, detail::zeraInconsistencia,
     kSideEffects},
    {"orvex_mat__estoque_atual_almoxarifado", 3, detail::estoqueAtualAlmoxarifado},
    {"orvex_mat__custo_medio", 3, detail::custoMedio},
    {"orvex_mat__pkg_conta_corrente_estoque__quantidade_convertida", 3,
     detail::quantidadeConvertida},
    {"orvex_fin__saldo_anterior", 2, detail::saldoAnterior},
    {"orvex_fin__pkg_titulo_receber__valor_aberto", 2, detail::valorAbertoReceber},
    {"orvex_fin__pkg_titulo_pagar__valor_aberto", 2, detail::valorAbertoPagar},
    {"orvex_fin__valor_indice", 2, detail::valorIndice},
    {"orvex_fin__pkg_titulo_pagar__valorcompensacaoadiantamento", 2,
     detail::valorCompensacaoAdiantamento},
    {"orvex_fin__pkg_adiantamento_fornecedor__valor_ressarcimento", 2, detail::valorRessarcimento},
};

void destroyEntry(void* p) {
    delete static_cast<detail::RoutineEntry*>(p);
}

[[noreturn]] void refused(sqlite3* db, const char* what) {
    db::sqlite::throwError(
        db, QStringLiteral("Não foi possível registrar %1").arg(QLatin1String(what)));
}

}  // namespace

void detail::dispatchRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const RoutineEntry& entry = entryOf(ctx);
    const ProfiledCall timed(entry.slot);
    entry.function(ctx, argc, argv);
}

void registerRoutines(sqlite3* db, const QString& userName) {
    // The connection's own tables (hand-off, parameter lists, inconsistencies), kept when the
    // routines are registered again on the same connection. First, since it is what reads the
    // file: a file that is no database fails here, before anything is registered. SQLite unloads
    // an extension whose initialisation failed, and a function left behind would call code that
    // is gone (at the latest when the connection closes).
    detail::execScript(db, schemaScript(QStringLiteral("session")));
    auto session = std::make_shared<detail::Session>(db, userName);
    size_t registered = 0;
    try {
        for (const Routine& routine : kRoutines) {
            // SQLite calls the destructor itself when registration fails.
            auto* entry = new detail::RoutineEntry{session, routine.function,
                                                   detail::profileSlot(routine.name)};
            if (sqlite3_create_function_v2(
                    db, routine.name, routine.argumentCount, SQLITE_UTF8 | routine.flags, entry,
                    detail::dispatchRoutine, nullptr, nullptr, destroyEntry) != SQLITE_OK) {
                refused(db, routine.name);
            }
            ++registered;
        }
        if (detail::registerStockQuantityTable(db, session) != SQLITE_OK) {
            refused(db, "ppl_saldo_estoque_atual");
        }
        // Last: replacing an earlier session's guard finalizes that session's statements.
        if (detail::registerSessionGuard(db, session) != SQLITE_OK) {
            refused(db, "orvex_suite_session");
        }
    } catch (...) {
        for (size_t i = 0; i < registered; ++i) {
            sqlite3_create_function_v2(db, kRoutines[i].name, kRoutines[i].argumentCount,
                                       SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
        }
        throw;
    }
}

}  // namespace orvex::suite
