// Income statement data run on the demo database: all companies, the demo year (2025).
//
//   dre_bench [--work DIR] [--scales 1,10,100] [--repeat N] [--plans]
//
// Builds (or reuses) a demo database per scale under DIR, runs ExecutaConsultasDRE --repeat times
// and prints its best and median wall time; then each statement query on its own, in its
// reference form with the routines' memo off (before) and as the data run sends it (after), the
// suite routines' calls in one run and, with --plans, the plans of the three slowest queries
// before and after. Ends with the run's time per scale and its ratio to the previous scale.
#include "bench_support.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "statements/company_codes.h"
#include "statements/income_statement_data.h"
#include "statements/statement_columns.h"
#include "suite/suite_database.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using orvex::bench::allCompanies;
using orvex::bench::day;
using orvex::bench::ensureDemoDatabase;
using orvex::bench::Options;
using orvex::bench::QueryComparison;
using orvex::bench::ScaleResult;
using orvex::bench::Timing;
using orvex::statements::IncomeStatementData;

ScaleResult benchScale(const QString& folder, double scale, const Options& options) {
    ensureDemoDatabase(folder, scale);
    const orvex::db::sqlite::Database handle =
        orvex::suite::openDatabase(folder, QStringLiteral("DEMO"));
    ScaleResult result;
    {
        orvex::db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        IncomeStatementData data;
        const QStringList companies = allCompanies(data.Q_Empresa);
        const auto run = [&] {
            if (!data.ExecutaConsultasDRE(companies, day(2025, 1, 1), day(2025, 12, 31), false))
                throw std::runtime_error("no data");
        };

        Timing runs;
        for (int i = 0; i < options.repeat; ++i) orvex::bench::timeRun(runs, run);
        std::printf("scale %g, %lld companies, %d family/group rows, %d expense lines:\n", scale,
                    static_cast<long long>(companies.size()), data.Qr_Relatorio.rows().rowCount(),
                    data.Qr_DespesaContabil.rows().rowCount());
        std::printf("  %-40s best %9.1f ms   median %9.1f ms   CPU %9.1f ms\n",
                    "ExecutaConsultasDRE", runs.best(), runs.median(), runs.bestCpu());

        // Side by side, over the single run: the goals are 1.5x for months and 1.2x for
        // companies. Medians, as the single run's, since the machine is shared.
        const orvex::statements::Period year{QDate(2025, 1, 1), QDate(2025, 12, 31)};
        const orvex::statements::CompanyCodes codes = orvex::statements::companyCodes(companies);
        const struct {
            const char* name;
            orvex::statements::IncomeComparisonKind kind;
        } sideBySide[] = {
            {"month by month", orvex::statements::IncomeComparisonKind::Months},
            {"company by company", orvex::statements::IncomeComparisonKind::Companies}};
        for (const auto& c : sideBySide) {
            // Where the time of the last repeat went, step by step.
            std::vector<std::pair<QString, QElapsedTimer>> steps;
            data.stepStarted = [&steps](const QString& query) {
                steps.emplace_back(query, QElapsedTimer());
                steps.back().second.start();
            };
            Timing timing;
            for (int i = 0; i < options.repeat; ++i) {
                orvex::bench::timeRun(timing, [&] {
                    if (!orvex::statements::runIncomeComparison(data, c.kind, year, codes))
                        throw std::runtime_error("no data");
                });
            }
            std::printf(
                "  %-40s best %9.1f ms   median %9.1f ms   CPU %9.1f ms   %.2fx the "
                "single run (median), %.2fx (CPU)\n",
                c.name, timing.best(), timing.median(), timing.bestCpu(),
                timing.median() / runs.median(), timing.bestCpu() / runs.bestCpu());
            data.stepStarted = nullptr;
            for (size_t i = steps.size() >= 5 ? steps.size() - 5 : 0; i + 1 < steps.size(); ++i)
                std::printf("    %-38s %9lld ms\n", qPrintable(steps[i].first),
                            static_cast<long long>(steps[i].second.elapsed() -
                                                   steps[i + 1].second.elapsed()));
        }
        if (options.plans) {
            // The plan of the statement in columns, one column per company and the whole.
            std::vector<orvex::statements::CompanyCodes> columns;
            for (const std::int32_t code : codes) columns.push_back({code});
            columns.push_back(codes);
            const std::vector<orvex::statements::ColumnPeriod> periods(
                columns.size(), {day(2025, 1, 1), day(2025, 12, 31)});
            const orvex::statements::ColumnKeys keys(columns, data.Q_ParamEmpresa, periods);
            orvex::bench::printPlan(handle, QStringLiteral("Qr_RelatorioColunas by company"),
                                    data.Qr_RelatorioColunas.text());
        }
        run();  // the queries below take the single run's parameters, and its column's keys
        const orvex::statements::ColumnKeys columnKeys({codes}, data.Q_ParamEmpresa,
                                                       {{day(2025, 1, 1), day(2025, 12, 31)}});

        // Each query with the parameters the last run gave it.
        const struct {
            const char* name;
            orvex::db::Query* query;
        } queries[] = {{"Qr_Relatorio", &data.Qr_Relatorio},
                       {"Qr_DespesaContabil", &data.Qr_DespesaContabil},
                       // the gross profit's reads are its adjustments in columns
                       {"Qr_LucroBrutoAtualizado", &data.Qr_LucroBrutoAtualizadoColunas},
                       {"Qr_LucroLiquido", &data.Qr_LucroLiquido}};
        std::vector<std::unique_ptr<QueryComparison>> comparisons;
        for (const auto& q : queries) {
            const QString name = QString::fromLatin1(q.name);
            comparisons.push_back(std::make_unique<QueryComparison>(
                name, *q.query, orvex::bench::referenceSql(QStringLiteral("dre"), name)));
        }
        orvex::bench::compareQueries(handle, comparisons, options);
        comparisons.clear();
        orvex::bench::printRoutineCalls(run);
        result.bestMs = runs.best();
        result.bestCpuMs = runs.bestCpu();
        connection.closeDataSets();
        connection.release();
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    return orvex::bench::runScales(argc, argv, "dre_bench", benchScale);
}
