// Balance sheet data run on the demo database: all companies at the demo year-end (31/12/2025).
//
//   balanco_bench [--work DIR] [--scales 1,10,100] [--repeat N] [--plans]
//
// Builds (or reuses) a demo database per scale under DIR, runs ExecutaConsultasBalanco --repeat
// times and prints its best and median wall time; then each of the statement's blocks on its
// own, in its reference form with the routines' memo off (before) and as the data run sends it
// (after), the suite routines' calls in one run and, with --plans, the plans of the three slowest
// blocks before and after. Then company by company (one column per company and the consolidated
// one) and its ratio to the run alone. Ends with the run's time per scale and its ratio to the
// previous scale.
#include "bench_support.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "statements/balance_sheet_data.h"
#include "statements/company_list.h"
#include "statements/statement_columns.h"
#include "statements/statement_periods.h"
#include "suite/suite_database.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using orvex::bench::allCompanies;
using orvex::bench::day;
using orvex::bench::ensureDemoDatabase;
using orvex::bench::Options;
using orvex::bench::QueryComparison;
using orvex::bench::ScaleResult;
using orvex::bench::Timing;
using orvex::statements::BalanceSheetData;

struct Block {
    QString name;  // its leading comment
    QStringList sql;
};

// The blocks of the statement's union: the lines between the outer "from (" and ") tmp", split
// at the union lines outside any parenthesis (row sources hold unions of their own).
std::vector<Block> blocksOf(const QStringList& sql) {
    std::vector<Block> blocks;
    const qsizetype begin = sql.indexOf(QStringLiteral("  from ("));
    const qsizetype end = sql.indexOf(QStringLiteral("       ) tmp"));
    if (begin < 0 || end < begin) return blocks;
    Block current;
    int depth = 0;
    for (qsizetype i = begin + 1; i < end; ++i) {
        const QString& line = sql[i];
        if (depth == 0 &&
            line.trimmed().compare(QStringLiteral("union all"), Qt::CaseInsensitive) == 0) {
            blocks.push_back(current);
            current = {};
            continue;
        }
        if (current.name.isEmpty() && line.trimmed().startsWith(QStringLiteral("--")))
            current.name = line.trimmed().mid(2).trimmed();
        const QString code =
            line.left(line.indexOf(QStringLiteral("--")) < 0 ? line.size()
                                                             : line.indexOf(QStringLiteral("--")));
        depth += static_cast<int>(code.count(QLatin1Char('('))) -
                 static_cast<int>(code.count(QLatin1Char(')')));
        current.sql << line;
    }
    blocks.push_back(current);
    return blocks;
}

ScaleResult benchScale(const QString& folder, double scale, const Options& options) {
    ensureDemoDatabase(folder, scale);
    const double dataBase = day(2025, 12, 31);
    const orvex::db::sqlite::Database handle =
        orvex::suite::openDatabase(folder, QStringLiteral("DEMO"));
    ScaleResult result;
    {
        orvex::db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        BalanceSheetData data;
        const QStringList companies = allCompanies(data.Q_Empresa);
        const auto run = [&] { data.ExecutaConsultasBalanco(companies, dataBase); };

        Timing runs;
        for (int i = 0; i < options.repeat; ++i) orvex::bench::timeRun(runs, run);
        std::printf("scale %g, %lld companies, %d statement lines:\n", scale,
                    static_cast<long long>(companies.size()), data.Qr_Relatorio.rows().rowCount());
        std::printf("  %-40s best %9.1f ms   median %9.1f ms   CPU %9.1f ms\n",
                    "ExecutaConsultasBalanco", runs.best(), runs.median(), runs.bestCpu());

        // Company by company: every company and the consolidated column in one pass, against
        // the statement for the whole list.
        const orvex::statements::CompanyCodes codes = orvex::statements::companyCodes(companies);
        Timing compared;
        for (int i = 0; i < options.repeat; ++i)
            orvex::bench::timeRun(compared, [&] {
                orvex::statements::runBalanceComparison(
                    data, orvex::statements::BalanceComparisonKind::Companies,
                    orvex::statements::dateOfDays(dataBase), QDate(), codes);
            });
        std::printf("  %-40s best %9.1f ms   median %9.1f ms   CPU %9.1f ms\n",
                    "company by company", compared.best(), compared.median(), compared.bestCpu());
        std::printf("  company by company / statement alone: %.2fx (medians)\n",
                    compared.median() / runs.median());
        run();

        // The blocks read the parameter-list keys the run leaves behind. A block is reshaped
        // when its text differs from the reference form's block of the same name.
        // The blocks group by the company lists of the column keys, which a run removes: the
        // whole list as one column, as the statement alone runs them.
        const orvex::statements::ColumnKeys columnKeys({codes}, data.Q_ParamEmpresa);
        const std::vector<Block> blocks = blocksOf(data.Qr_RelatorioColunas.sql());
        const std::vector<Block> referenceBlocks = blocksOf(
            orvex::bench::referenceSql(QStringLiteral("balanco"), QStringLiteral("Qr_Relatorio")));
        std::vector<std::unique_ptr<QueryComparison>> comparisons;
        for (size_t b = 0; b < blocks.size(); ++b) {
            orvex::db::Query block;
            block.setSql(blocks[b].sql);
            block.setParam(QStringLiteral("DATA_BASE"), orvex::db::Value::dateTime(dataBase));
            QStringList reference;
            for (const Block& r : referenceBlocks)
                if (r.name == blocks[b].name && r.sql != blocks[b].sql) reference = r.sql;
            comparisons.push_back(std::make_unique<QueryComparison>(
                QStringLiteral("%1 %2").arg(b + 1, 2).arg(blocks[b].name), block, reference));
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
    return orvex::bench::runScales(argc, argv, "balanco_bench", benchScale);
}
