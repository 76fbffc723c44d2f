// Balance sheet data run on the demo database: all companies at the demo year-end (31/12/2025).
//
//   balanco_bench [--work DIR] [--scales 1,10] [--repeat N] [--plans]
//
// Builds (or reuses) a demo database per scale under DIR (default: a temporary folder), runs
// ExecutaConsultasBalanco --repeat times and prints the best and median wall time of the run and
// of each of the statement's blocks run on its own, so the growth with the scale and the slowest
// block can be read off. --plans prints SQLite's query plan of the slowest block as the dialect
// sends it.
#include "bench_support.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "statements/balance_sheet_data.h"
#include "suite/suite_database.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using orvex::bench::allCompanies;
using orvex::bench::day;
using orvex::bench::ensureDemoDatabase;
using orvex::bench::Options;
using orvex::bench::printPlan;
using orvex::bench::Timing;
using orvex::statements::BalanceSheetData;

struct Block {
    QString name;  // its leading comment
    QStringList sql;
};

// The blocks of the statement's union: the lines between the outer "from (" and ") tmp", split
// at the union lines of the outer level (indented eight blanks).
std::vector<Block> blocksOf(const QStringList& sql) {
    std::vector<Block> blocks;
    const qsizetype begin = sql.indexOf(QStringLiteral("  from ("));
    const qsizetype end = sql.indexOf(QStringLiteral("       ) tmp"));
    if (begin < 0 || end < begin) return blocks;
    Block current;
    for (qsizetype i = begin + 1; i < end; ++i) {
        const QString& line = sql[i];
        if (line == QStringLiteral("        union all")) {
            blocks.push_back(current);
            current = {};
            continue;
        }
        if (current.name.isEmpty() && line.trimmed().startsWith(QStringLiteral("--")))
            current.name = line.trimmed().mid(2).trimmed();
        current.sql << line;
    }
    blocks.push_back(current);
    return blocks;
}

int benchScale(const QString& folder, double scale, const Options& options) {
    ensureDemoDatabase(folder, scale);
    const double dataBase = day(2025, 12, 31);
    sqlite3* handle = orvex::suite::openDatabase(folder, QStringLiteral("DEMO"));
    {
        orvex::db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        BalanceSheetData data;
        const QStringList companies = allCompanies(data.Q_Empresa);

        // The blocks read the parameter-list keys the run leaves behind.
        const std::vector<Block> blocks = blocksOf(data.Qr_Relatorio.sql());
        std::vector<std::unique_ptr<orvex::db::Query>> queries;
        for (const Block& b : blocks) {
            auto q = std::make_unique<orvex::db::Query>();
            q->setSql(b.sql);
            q->setParam(QStringLiteral("DATA_BASE"), orvex::db::Value::dateTime(dataBase));
            queries.push_back(std::move(q));
        }

        Timing run;
        std::vector<Timing> each(blocks.size());
        for (int i = 0; i < options.repeat; ++i) {
            QElapsedTimer t;
            t.start();
            data.ExecutaConsultasBalanco(companies, dataBase);
            run.ms.push_back(t.nsecsElapsed() / 1e6);
            for (size_t b = 0; b < queries.size(); ++b) {
                t.restart();
                queries[b]->close();
                queries[b]->open();
                each[b].ms.push_back(t.nsecsElapsed() / 1e6);
            }
        }
        std::printf("scale %g, %lld companies, %d statement lines:\n", scale,
                    static_cast<long long>(companies.size()), data.Qr_Relatorio.rows().rowCount());
        std::printf("  %-44s best %9.1f ms   median %9.1f ms\n", "ExecutaConsultasBalanco",
                    run.best(), run.median());
        size_t slowest = 0;
        for (size_t b = 0; b < blocks.size(); ++b) {
            std::printf("  %2zu %-41s best %9.1f ms   median %9.1f ms   %d lines\n", b + 1,
                        blocks[b].name.toUtf8().constData(), each[b].best(), each[b].median(),
                        queries[b]->rows().rowCount());
            if (each[b].median() > each[slowest].median()) slowest = b;
        }
        if (options.plans && !blocks.empty())
            printPlan(handle, blocks[slowest].name, queries[slowest]->text());
        queries.clear();
        connection.closeDataSets();
        connection.release();
    }
    orvex::db::sqlite::closeHandle(handle);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return orvex::bench::runScales(argc, argv, "balanco_bench", benchScale);
}
