// Income statement data run on the demo database: all companies, the demo year (2025).
//
//   dre_bench [--work DIR] [--scales 1,10] [--repeat N] [--plans]
//
// Builds (or reuses) a demo database per scale under DIR (default: a temporary folder), runs
// ExecutaConsultasDRE --repeat times and prints the best and median wall time of the whole run
// and of each statement query reopened on its own, so the growth with the scale can be read off.
// --plans prints SQLite's query plan of every statement query as the dialect sends it.
#include "bench_support.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "statements/income_statement_data.h"
#include "suite/suite_database.h"

#include <QElapsedTimer>

#include <cstdio>
#include <iterator>
#include <vector>

namespace {

using orvex::bench::allCompanies;
using orvex::bench::day;
using orvex::bench::ensureDemoDatabase;
using orvex::bench::Options;
using orvex::bench::printPlan;
using orvex::bench::Timing;
using orvex::statements::IncomeStatementData;

int benchScale(const QString& folder, double scale, const Options& options) {
    ensureDemoDatabase(folder, scale);
    sqlite3* handle = orvex::suite::openDatabase(folder, QStringLiteral("DEMO"));
    int rows = 0;
    {
        orvex::db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        IncomeStatementData data;
        const QStringList companies = allCompanies(data.Q_Empresa);

        const struct {
            const char* name;
            orvex::db::Query* query;
        } queries[] = {{"Qr_Relatorio", &data.Qr_Relatorio},
                       {"Qr_DespesaContabil", &data.Qr_DespesaContabil},
                       {"Qr_LucroBrutoAtualizado", &data.Qr_LucroBrutoAtualizado},
                       {"Qr_LucroLiquido", &data.Qr_LucroLiquido}};
        Timing run;
        std::vector<Timing> each(std::size(queries));
        for (int i = 0; i < options.repeat; ++i) {
            QElapsedTimer t;
            t.start();
            if (!data.ExecutaConsultasDRE(companies, day(2025, 1, 1), day(2025, 12, 31), false)) {
                std::fprintf(stderr, "scale %g: no data\n", scale);
                return 1;
            }
            run.ms.push_back(t.nsecsElapsed() / 1e6);
            // Each query again on its own, with the parameters the run gave it.
            for (size_t q = 0; q < std::size(queries); ++q) {
                t.restart();
                queries[q].query->close();
                queries[q].query->open();
                each[q].ms.push_back(t.nsecsElapsed() / 1e6);
            }
        }
        rows = data.Qr_Relatorio.rows().rowCount();
        std::printf("scale %g, %lld companies, %d family/group rows, %d expense lines:\n", scale,
                    static_cast<long long>(companies.size()), rows,
                    data.Qr_DespesaContabil.rows().rowCount());
        std::printf("  %-26s best %9.1f ms   median %9.1f ms\n", "ExecutaConsultasDRE", run.best(),
                    run.median());
        for (size_t q = 0; q < std::size(queries); ++q)
            std::printf("  %-26s best %9.1f ms   median %9.1f ms\n", queries[q].name,
                        each[q].best(), each[q].median());
        if (options.plans)
            for (const auto& q : queries)
                printPlan(handle, QString::fromLatin1(q.name), q.query->text());
        connection.closeDataSets();
        connection.release();
    }
    orvex::db::sqlite::closeHandle(handle);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return orvex::bench::runScales(argc, argv, "dre_bench", benchScale);
}
