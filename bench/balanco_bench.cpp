// Balance sheet data run on the demo database: all companies at the demo year-end (31/12/2025).
//
//   balanco_bench [--work DIR] [--scales 1,10] [--repeat N] [--plans]
//
// Builds (or reuses) a demo database per scale under DIR (default: a temporary folder), runs
// ExecutaConsultasBalanco --repeat times and prints the best and median wall time of the run and
// of each of the statement's blocks run on its own, so the growth with the scale and the slowest
// block can be read off. --plans prints SQLite's query plan of the slowest block as the dialect
// sends it.
#include "db/connection.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "statements/balance_sheet_data.h"
#include "suite/demo_data.h"
#include "suite/suite_database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using orvex::statements::BalanceSheetData;

double day(int y, int m, int d) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

struct Timing {
    std::vector<double> ms;
    double best() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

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

void printPlan(sqlite3* handle, const QString& name, const QString& text) {
    std::printf("\nquery plan of %s:\n", name.toUtf8().constData());
    for (const QString& statement : orvex::db::dialect::toSqlite(text)) {
        const QByteArray sql = ("EXPLAIN QUERY PLAN " + statement).toUtf8();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            std::printf("  (cannot explain: %s)\n", sqlite3_errmsg(handle));
            sqlite3_finalize(stmt);
            continue;
        }
        // Rows are (id, parent, notused, detail); indent by depth.
        std::vector<std::pair<int, int>> depth;  // id -> depth
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const int id = sqlite3_column_int(stmt, 0);
            const int parent = sqlite3_column_int(stmt, 1);
            int d = 0;
            for (const auto& [i, dd] : depth)
                if (i == parent) d = dd + 1;
            depth.emplace_back(id, d);
            std::printf("  %*s%s\n", 2 * d, "",
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        }
        sqlite3_finalize(stmt);
    }
}

int benchScale(const QString& folder, double scale, int repeat, bool plans) {
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("orvex.db")))) {
        QElapsedTimer t;
        t.start();
        orvex::suite::DemoOptions options;
        options.scale = scale;
        const auto summary = orvex::suite::createDemoDatabase(folder, options);
        std::printf("scale %g: demo database built in %.1f s, %lld rows\n", scale,
                    t.elapsed() / 1000.0, static_cast<long long>(summary.totalRows()));
    }
    const double dataBase = day(2025, 12, 31);
    sqlite3* handle = orvex::suite::openDatabase(folder, QStringLiteral("DEMO"));
    {
        orvex::db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        BalanceSheetData data;
        data.Q_Empresa.open();
        QStringList companies;
        for (; !data.Q_Empresa.eof(); data.Q_Empresa.next())
            companies << data.Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).toString();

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
        for (int i = 0; i < repeat; ++i) {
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
        if (plans && !blocks.empty())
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
    QCoreApplication app(argc, argv);
    QString work;
    QStringList scales{QStringLiteral("1"), QStringLiteral("10")};
    int repeat = 5;
    bool plans = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--work") && i + 1 < args.size()) {
            work = args[++i];
        } else if (args[i] == QLatin1String("--scales") && i + 1 < args.size()) {
            scales = args[++i].split(QLatin1Char(','));
        } else if (args[i] == QLatin1String("--repeat") && i + 1 < args.size()) {
            repeat = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--plans")) {
            plans = true;
        } else {
            std::fprintf(
                stderr,
                "usage: balanco_bench [--work DIR] [--scales 1,10] [--repeat N] [--plans]\n");
            return 2;
        }
    }
    QTemporaryDir temporary;
    if (work.isEmpty()) work = temporary.path();
    try {
        for (const QString& s : scales) {
            const double scale = s.toDouble();
            const QString folder = QDir(work).filePath(QStringLiteral("demo-scale-%1").arg(s));
            if (benchScale(folder, scale, repeat, plans) != 0) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balanco_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
