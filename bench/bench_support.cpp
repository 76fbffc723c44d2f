#include "bench_support.h"

#include "db/dialect.h"
#include "db/query.h"
#include "suite/demo_data.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace orvex::bench {

double day(int y, int m, int d) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

double Timing::best() const {
    return *std::min_element(ms.begin(), ms.end());
}

double Timing::median() const {
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void ensureDemoDatabase(const QString& folder, double scale) {
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("orvex.db")))) return;
    QElapsedTimer t;
    t.start();
    suite::DemoOptions options;
    options.scale = scale;
    const auto summary = suite::createDemoDatabase(folder, options);
    std::printf("scale %g: demo database built in %.1f s, %lld rows\n", scale, t.elapsed() / 1000.0,
                static_cast<long long>(summary.totalRows()));
}

QStringList allCompanies(db::Query& Q_Empresa) {
    Q_Empresa.open();
    QStringList companies;
    for (; !Q_Empresa.eof(); Q_Empresa.next())
        companies << Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).toString();
    return companies;
}

void printPlan(sqlite3* handle, const QString& name, const QString& text) {
    std::printf("\nquery plan of %s:\n", name.toUtf8().constData());
    for (const QString& statement : db::dialect::toSqlite(text)) {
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

int runScales(int argc, char** argv, const char* program, const ScaleBench& benchScale) {
    QCoreApplication app(argc, argv);
    QString work;
    QStringList scales{QStringLiteral("1"), QStringLiteral("10")};
    Options options;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--work") && i + 1 < args.size()) {
            work = args[++i];
        } else if (args[i] == QLatin1String("--scales") && i + 1 < args.size()) {
            scales = args[++i].split(QLatin1Char(','));
        } else if (args[i] == QLatin1String("--repeat") && i + 1 < args.size()) {
            options.repeat = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--plans")) {
            options.plans = true;
        } else {
            std::fprintf(stderr, "usage: %s [--work DIR] [--scales 1,10] [--repeat N] [--plans]\n",
                         program);
            return 2;
        }
    }
    QTemporaryDir temporary;
    if (work.isEmpty()) work = temporary.path();
    try {
        for (const QString& s : scales) {
            const double scale = s.toDouble();
            const QString folder = QDir(work).filePath(QStringLiteral("demo-scale-%1").arg(s));
            if (benchScale(folder, scale, options) != 0) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return 1;
    }
    return 0;
}

}  // namespace orvex::bench
