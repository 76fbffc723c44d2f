// The finance and session routines called once per row over the demo database, steady state.
//
//   routines_bench [--work DIR] [--scales 1,10,100] [--repeat N]
//
// Each routine runs in one statement over many distinct keys (so the statement's memo never
// answers) after a warm-up run of the same statement: the figure is the per-call cost of a
// lookup, which must stay flat as the data grows.
#include "bench_support.h"

#include "db/sqlite_folder.h"
#include "suite/routine_profile.h"
#include "suite/suite_database.h"

#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace {

using orvex::bench::Options;
using orvex::bench::ScaleResult;

struct Probe {
    const char* routine;  // as the profile names it
    const char* sql;      // ?1: the date
};

// Dates vary per row where the routine's cost depends on how much lies before the date.
constexpr Probe kProbes[] = {
    {"orvex_fin.saldo_anterior",
     "SELECT orvex_fin__saldo_anterior(c.sequencial_conta_corrente, ?1 - d.i)"
     " FROM orvex_fin.conta_corrente c,"
     " (WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 364)"
     "  SELECT i FROM n) d"},
    {"orvex_fin.pkg_titulo_receber.valor_aberto",
     "SELECT orvex_fin__pkg_titulo_receber__valor_aberto(sequencial_titulo_receber, ?1)"
     " FROM orvex_fin.titulo_receber"},
    {"orvex_fin.pkg_titulo_pagar.valor_aberto",
     "SELECT orvex_fin__pkg_titulo_pagar__valor_aberto(sequencial_titulo_pagar, ?1)"
     " FROM orvex_fin.titulo_pagar"},
    {"orvex_fin.pkg_titulo_pagar.valor_aberto",  // the titles open at the date, as reports ask
     "SELECT orvex_fin__pkg_titulo_pagar__valor_aberto(sequencial_titulo_pagar, ?1)"
     " FROM orvex_fin.titulo_pagar WHERE (data_baixa IS NULL OR data_baixa > ?1)"
     " AND data_emissao <= ?1"},
    {"orvex_fin.pkg_titulo_receber.valor_aberto",  // the titles open at the date
     "SELECT orvex_fin__pkg_titulo_receber__valor_aberto(sequencial_titulo_receber, ?1)"
     " FROM orvex_fin.titulo_receber WHERE (data_baixa IS NULL OR data_baixa > ?1)"
     " AND data_emissao <= ?1"},
    {"orvex_fin.pkg_titulo_receber.valor_aberto",  // open at mid-year, most settled later
     "SELECT orvex_fin__pkg_titulo_receber__valor_aberto(sequencial_titulo_receber, ?1 - 183)"
     " FROM orvex_fin.titulo_receber WHERE (data_baixa IS NULL OR data_baixa > ?1 - 183)"
     " AND data_emissao <= ?1 - 183"},
    {"orvex_fin.valor_indice",
     "SELECT orvex_fin__valor_indice(i.codigo_indice, ?1 - d.i) FROM orvex_fin.indice i,"
     " (WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 364)"
     "  SELECT i FROM n) d"},
    {"orvex_fin.pkg_titulo_pagar.valorcompensacaoadiantamento",
     "SELECT orvex_fin__pkg_titulo_pagar__valorcompensacaoadiantamento("
     "sequencial_titulo_pagar, ?1) FROM orvex_fin.titulo_pagar"},
    {"orvex_fin.pkg_adiantamento_fornecedor.valor_ressarcimento",
     "SELECT orvex_fin__pkg_adiantamento_fornecedor__valor_ressarcimento("
     "id_adiantamento_fornecedor, ?1) FROM orvex_fin.adiantamento_fornecedor"},
    {"orvex.permissao_empresa",
     "SELECT orvex__permissao_empresa(e.codigo_empresa) FROM orvex_fis.empresa e,"
     " (WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
     "  SELECT i FROM n) d"},
    {"orvex.permissao_empresa",
     "SELECT orvex__permissao_empresa(e.codigo_empresa) FROM orvex_fis.empresa e"},
    {"orvex_fin.saldo_anterior",
     "SELECT orvex_fin__saldo_anterior(c.sequencial_conta_corrente, ?1) FROM "
     "orvex_fin.conta_corrente c"},
    {"orvex_fin.valor_indice",
     "SELECT orvex_fin__valor_indice(i.codigo_indice, ?1) FROM orvex_fin.indice i"},
};

void runStatement(sqlite3* db, const char* sql, double date) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        throw std::runtime_error(message);
    }
    sqlite3_bind_double(stmt, 1, date);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    const std::string message = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (!message.empty()) throw std::runtime_error(message);
}

ScaleResult benchScale(const QString& folder, double scale, const Options& options) {
    orvex::bench::ensureDemoDatabase(folder, scale);
    const orvex::db::sqlite::Database db =
        orvex::suite::openDatabase(folder, QStringLiteral("DEMO"));
    ScaleResult result;
    const double date = orvex::bench::day(2025, 12, 31);
    std::printf("scale %g: best of %d runs per routine\n", scale, options.repeat);
    for (const Probe& probe : kProbes) {
        runStatement(db, probe.sql, date);  // warm-up: pages mapped, statements prepared
        double best = -1;
        unsigned long long calls = 0;
        for (int i = 0; i < options.repeat; ++i) {
            orvex::suite::resetRoutineProfile();
            orvex::suite::setRoutineProfiling(true);
            runStatement(db, probe.sql, date);
            orvex::suite::setRoutineProfiling(false);
            for (const auto& r : orvex::suite::routineProfile()) {
                if (r.name != QLatin1String(probe.routine)) continue;
                const double us = r.seconds * 1e6 / static_cast<double>(r.calls);
                if (best < 0 || us < best) best = us;
                calls = r.calls;
            }
        }
        std::printf("  %-58s %9llu calls %7.2f us/call%s\n", probe.routine, calls, best,
                    best > 2 ? "  over 2 us" : "");
        result.bestMs += best * static_cast<double>(calls) / 1e3;  // all probes' calls
    }
    orvex::suite::resetRoutineProfile();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    return orvex::bench::runScales(argc, argv, "routines_bench", benchScale);
}
