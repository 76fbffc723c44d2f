// Income statement data run on the demo database: all companies, the demo year (2025).
//
//   dre_bench [--work DIR] [--scales 1,10] [--repeat N] [--plans]
//
// Builds (or reuses) a demo database per scale under DIR (default: a temporary folder), runs
// ExecutaConsultasDRE --repeat times and prints the best and median wall time of the whole run
// and of each statement query reopened on its own, so the growth with the scale can be read off.
// --plans prints SQLite's query plan of every statement query as the dialect sends it.
#include "db/connection.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "statements/income_statement_data.h"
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
#include <vector>

namespace {

using orvex::statements::IncomeStatementData;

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

void printPlan(sqlite3* handle, const char* name, const orvex::db::Query& query) {
    std::printf("\nquery plan of %s:\n", name);
    for (const QString& statement : orvex::db::dialect::toSqlite(query.text())) {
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
    sqlite3* handle = orvex::suite::openDatabase(folder, QStringLiteral("DEMO"));
    int rows = 0;
    {
        orvex::db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        IncomeStatementData data;
        data.Q_Empresa.open();
        QStringList companies;
        for (; !data.Q_Empresa.eof(); data.Q_Empresa.next())
            companies << data.Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).toString();

        const struct {
            const char* name;
            orvex::db::Query* query;
        } queries[] = {{"Qr_Relatorio", &data.Qr_Relatorio},
                       {"Qr_DespesaContabil", &data.Qr_DespesaContabil},
                       {"Qr_LucroBrutoAtualizado", &data.Qr_LucroBrutoAtualizado},
                       {"Qr_LucroLiquido", &data.Qr_LucroLiquido}};
        Timing run;
        std::vector<Timing> each(std::size(queries));
        for (int i = 0; i < repeat; ++i) {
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
        if (plans)
            for (const auto& q : queries) printPlan(handle, q.name, *q.query);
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
            std::fprintf(stderr,
                         "usage: dre_bench [--work DIR] [--scales 1,10] [--repeat N] [--plans]\n");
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
        std::fprintf(stderr, "dre_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
