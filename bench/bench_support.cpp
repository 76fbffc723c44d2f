/*
 * Gives the statement benches their common main and the measurements they print. runScales reads
 * the command line, calls the bench once per scale and tabulates what it returns. Within a scale a
 * bench prepares its database, collects samples through timeRun, and then hands pairs of queries
 * to compareQueries and its data run to printRoutineCalls. The routine memo and profiling are
 * switches of the suite and not of one query, so the code that turns them also sets them back, and
 * later timings depend on that.
 */
#include "bench_support.h"

#include "db/dialect.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "suite/demo_data.h"
#include "suite/routine_profile.h"
#include "suite/suite_database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <ctime>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

namespace orvex::bench {

namespace {

// Brings the indexes of a kept demo database in line with the schema's DDL: indexes are what
// the speed work changes, and rebuilding a large demo database takes minutes.
void syncIndexes(sqlite3* db) {
    // Matches only indexes written with their schema prefix. Group 2 is the index name, and the
    // match runs to the first semicolon, across line breaks.
    static const QRegularExpression createIndex(
        QStringLiteral(R"(CREATE\s+(?:UNIQUE\s+)?INDEX\s+(\w+)\.(\w+)\s+ON\s+[^;]+;)"),
        QRegularExpression::CaseInsensitiveOption);
    // SQLite stores an index's DDL without the schema prefix and the final semicolon, so both
    // sides are reduced before comparing: "create index s.ix_a on t (c);" becomes "CREATE INDEX
    // IX_A ON T (C)". Differences in spacing or case therefore cause no rebuild.
    const auto normal = [](QString sql) {
        sql.remove(QRegularExpression(QStringLiteral(R"(\w+\.(?=\w+\s+ON\s))"),
                                      QRegularExpression::CaseInsensitiveOption));
        return sql.simplified().remove(QLatin1Char(';')).toUpper();
    };
    // sqlite3_exec allocates the error text and leaves it to the caller, so it is copied into the
    // message and freed before the throw.
    const auto run = [db](const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = QString::fromUtf8(error ? error : "");
            sqlite3_free(error);
            throw std::runtime_error((sql + QStringLiteral(": ") + message).toStdString());
        }
    };
    // Names are lowercased in both maps, since SQLite ignores case in identifiers and a plain
    // string lookup does not.
    for (const QString& schema : suite::schemaNames()) {
        std::map<QString, QString> wanted;  // name -> DDL
        for (auto it = createIndex.globalMatch(suite::schemaScript(schema)); it.hasNext();) {
            const auto m = it.next();
            wanted[m.captured(2).toLower()] = m.captured(0);
        }
        std::map<QString, QString> present;  // name -> DDL as stored
        sqlite3_stmt* stmt = nullptr;
        // Indexes that SQLite makes itself for PRIMARY KEY and UNIQUE constraints have a null sql.
        // They are left out because they cannot be dropped and have no DDL to compare.
        const QByteArray list = QStringLiteral(
                                    "SELECT name, sql FROM %1.sqlite_master WHERE "
                                    "type = 'index' AND sql IS NOT NULL")
                                    .arg(schema)
                                    .toUtf8();
        if (sqlite3_prepare_v2(db, list.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                present[QString::fromUtf8(
                            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                            .toLower()] =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            }
        }
        sqlite3_finalize(stmt);
        bool changed = false;
        // Drops come before creates because an index whose DDL changed keeps its name, and
        // creating it while the old one exists would fail. Both loops compare with the same
        // snapshot, so an index dropped here for its text is still recognised as changed below.
        for (const auto& [name, sql] : present) {
            const auto it = wanted.find(name);
            if (it != wanted.end() && normal(it->second) == normal(sql)) continue;
            run(QStringLiteral("DROP INDEX %1.%2").arg(schema, name));
            changed = true;
        }
        for (const auto& [name, sql] : wanted) {
            const auto it = present.find(name);
            if (it != present.end() && normal(it->second) == normal(sql)) continue;
            std::printf("  %s.%s: index made as the schema has it\n", schema.toUtf8().constData(),
                        name.toUtf8().constData());
            run(sql);
            changed = true;
        }
        // The planner's statistics hold nothing on a newly made index until ANALYZE runs. Schemas
        // with no change skip this cost.
        if (changed) run(QStringLiteral("ANALYZE %1").arg(schema));
    }
}

double elapsedMs(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

// 30/12/1899 is day 0, so 01/01/1900 gives 2 and 31/12/2025 gives 46022.
double day(int y, int m, int d) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

// Needs at least one sample, since it reads through the iterator found; runScales holds the repeat
// count to 1 or more.
double Timing::best() const {
    return *std::min_element(ms.begin(), ms.end());
}

double Timing::bestCpu() const {
    return cpuMs.empty() ? 0 : *std::min_element(cpuMs.begin(), cpuMs.end());
}

namespace {

// Counts the CPU time of all the process's threads, so it can exceed the wall time when work runs
// in parallel.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

// Both samples are added only after the run returns. A run that throws leaves no sample, and the
// two lists stay the same length.
void timeRun(Timing& timing, const std::function<void()>& run) {
    QElapsedTimer t;
    t.start();
    const double cpu = processCpuMs();
    run();
    timing.cpuMs.push_back(processCpuMs() - cpu);
    timing.ms.push_back(elapsedMs(t));
}

// Sorts a copy, so the samples keep the order of the runs. With an even count it takes the upper
// of the two middle values: 10, 12, 15 and 40 give 15. Like best, it needs a sample.
double Timing::median() const {
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A kept database is recognised by its orvex.db file alone and its scale is not compared with the
// argument, so each scale needs a folder of its own, as runScales gives it.
void ensureDemoDatabase(const QString& folder, double scale) {
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("orvex.db")))) {
        const db::sqlite::Database db = suite::openDatabase(folder);
        syncIndexes(db);
        return;
    }
    QElapsedTimer t;
    t.start();
    suite::DemoOptions options;
    options.scale = scale;
    const auto summary = suite::createDemoDatabase(folder, options);
    std::printf("scale %g: demo database built in %.1f s, %lld rows\n", scale, t.elapsed() / 1000.0,
                static_cast<long long>(summary.totalRows()));
}

// Keeps the query's order and any duplicates, and leaves the query open at its end.
QStringList allCompanies(db::Query& Q_Empresa) {
    Q_Empresa.open();
    QStringList companies;
    for (; !Q_Empresa.eof(); Q_Empresa.next())
        companies << Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).toString();
    return companies;
}

void printPlan(sqlite3* handle, const QString& name, const QString& text) {
    std::printf("\nquery plan of %s:\n", name.toUtf8().constData());
    // One text can become several statements. Each is explained on its own, and one that SQLite
    // cannot prepare is reported without stopping the rest. EXPLAIN QUERY PLAN does not run the
    // statement, so its parameters can stay unbound.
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
            // A top-level row has a parent that matches no earlier id and stays at depth 0. Rows
            // (2, 0), (5, 2) and (7, 5) as (id, parent) get depths 0, 1 and 2, printed with 0, 2
            // and 4 spaces of indent.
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

QStringList referenceSql(const QString& statement, const QString& query) {
    QFile file(QStringLiteral(ORVEX_REFERENCE_SQL_DIR "/%1/%2.sql").arg(statement, query));
    // A file that cannot be opened gives an empty list, which QueryComparison reads as a query
    // that was not reshaped.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

namespace {

// A query of its own with the text and the parameters the data run gave `from`.
std::unique_ptr<db::Query> copyOf(const db::Query& from, const QStringList& sql) {
    auto copy = std::make_unique<db::Query>(from.databaseName());
    copy->setSql(sql);
    // The parameters are found in the copy's own text, because a reference form may not use the
    // same ones as the form sent. Names are put in upper case so that one written in two ways is
    // set once.
    static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QSet<QString> seen;
    for (auto it = parameter.globalMatch(copy->text()); it.hasNext();) {
        const QString name = it.next().captured(1).toUpper();
        if (seen.contains(name)) continue;
        seen.insert(name);
        copy->setParam(name, from.param(name));
    }
    return copy;
}

// Closing first makes each sample a fresh open; letting go of the previous rows is part of the
// time.
void timeOpen(db::Query& query, Timing& timing) {
    timeRun(timing, [&] {
        query.close();
        query.open();
    });
}

}  // namespace

// reshaped_ has to stay declared ahead of beforeQuery_, whose initializer reads it. Without a
// reference both copies hold the same text, and the comparison shows the effect of the memo alone.
QueryComparison::QueryComparison(QString name, const db::Query& query, const QStringList& reference)
    : name_(std::move(name)),
      reshaped_(!reference.isEmpty()),
      beforeQuery_(copyOf(query, reshaped_ ? reference : query.sql())),
      afterQuery_(copyOf(query, query.sql())) {}

// Defined here because the header only forward-declares db::Query, and unique_ptr needs the
// complete type to delete it.
QueryComparison::~QueryComparison() = default;

// Ends with the memo on whatever it was before. runAfter does not touch the switch and relies on
// this.
void QueryComparison::runBefore() {
    suite::setRoutineMemo(false);
    timeOpen(*beforeQuery_, before_);
    suite::setRoutineMemo(true);
}

void QueryComparison::runAfter() {
    timeOpen(*afterQuery_, after_);
}

// Counts the rows of the last runAfter, so one must have run.
int QueryComparison::afterRows() const {
    return afterQuery_->rows().rowCount();
}

QString QueryComparison::beforeText() const {
    return beforeQuery_->text();
}

QString QueryComparison::afterText() const {
    return afterQuery_->text();
}

void compareQueries(sqlite3* handle, std::vector<std::unique_ptr<QueryComparison>>& queries,
                    const Options& options) {
    // Each pass goes through the whole list, with the two forms of a query back to back, so a
    // change in the machine's load falls on both alike.
    for (int i = 0; i < options.repeat; ++i) {
        for (auto& q : queries) {
            q->runBefore();
            q->runAfter();
        }
    }
    std::printf(
        "  each query on its own, best wall / CPU ms (before: reference form, routine "
        "memo off; after: as sent, memo on):\n");
    for (const auto& q : queries) {
        // The ratio is CPU before over CPU after: 120 ms against 40 ms prints 3.0x. The floor of
        // 0.001 ms avoids dividing by zero for a query too quick to measure.
        std::printf("  %-40s before %8.1f / %8.1f   after %8.1f / %8.1f   CPU %5.1fx%s\n",
                    q->name().toUtf8().constData(), q->before().best(), q->before().bestCpu(),
                    q->after().best(), q->after().bestCpu(),
                    q->before().bestCpu() / std::max(q->after().bestCpu(), 1e-3),
                    q->reshaped() ? "   (reshaped)" : "");
    }
    // Sorts pointers, so the caller's list keeps its order. They are valid only while that list is
    // unchanged.
    std::vector<const QueryComparison*> slowest;
    for (const auto& q : queries) slowest.push_back(q.get());
    std::sort(slowest.begin(), slowest.end(), [](const auto* a, const auto* b) {
        return a->before().bestCpu() > b->before().bestCpu();
    });
    if (slowest.size() > 3) slowest.resize(3);
    std::printf("  the three slowest before: ");
    for (const auto* q : slowest)
        std::printf("%s%s", q == slowest.front() ? "" : ", ", q->name().toUtf8().constData());
    std::printf("\n");
    if (!options.plans) return;
    for (const auto* q : slowest) {
        printPlan(handle, q->name() + QStringLiteral(" before"), q->beforeText());
        if (q->reshaped()) {
            printPlan(handle, q->name() + QStringLiteral(" after"), q->afterText());
        } else {
            std::printf("\nquery plan of %s after: the same text\n",
                        q->name().toUtf8().constData());
        }
    }
}

// The counters are cleared first so that earlier runs do not count, and profiling is on only
// around this run, which keeps its cost out of the other timings.
void printRoutineCalls(const std::function<void()>& run) {
    suite::resetRoutineProfile();
    suite::setRoutineProfiling(true);
    run();
    suite::setRoutineProfiling(false);
    std::printf("  suite routines in one data run (goal: at most 2 us per call):\n");
    for (const suite::RoutineCalls& r : suite::routineProfile()) {
        // Average time per call, memo hits included in the total: 0.02 s over 5000 calls is 4 us,
        // which gets the mark.
        const double us = r.seconds * 1e6 / static_cast<double>(r.calls);
        std::printf("  %-54s %9llu calls %9llu memo hits %9.1f ms %7.2f us/call%s\n",
                    r.name.toUtf8().constData(), static_cast<unsigned long long>(r.calls),
                    static_cast<unsigned long long>(r.memoHits), r.seconds * 1e3, us,
                    us > 2 ? "  over 2 us" : "");
    }
    suite::resetRoutineProfile();
}

int runScales(int argc, char** argv, const char* program, const ScaleBench& benchScale) {
    // A bench with windows makes its QApplication first.
    std::optional<QCoreApplication> own;
    // Qt allows one application object per process, and the program's path and arguments below are
    // read through it. An application made here lives until this function returns.
    if (!QCoreApplication::instance()) own.emplace(argc, argv);
    // Line by line, so a long scale-100 run shows its figures as they come, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QString work = QDir(QCoreApplication::applicationDirPath())
                       .absoluteFilePath(QStringLiteral("../bench-data"));
    QStringList scales{QStringLiteral("1"), QStringLiteral("10")};
    Options options;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // An option that needs a value matches only when another argument follows. As the last
        // argument it falls through to the usage text and exit code 2.
        if (args[i] == QLatin1String("--work") && i + 1 < args.size()) {
            work = args[++i];
        } else if (args[i] == QLatin1String("--scales") && i + 1 < args.size()) {
            scales = args[++i].split(QLatin1Char(','));
        } else if (args[i] == QLatin1String("--repeat") && i + 1 < args.size()) {
            // toInt gives 0 for text that is not a number, so such a value, like zero or a
            // negative one, becomes one repeat.
            options.repeat = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--plans")) {
            options.plans = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--work DIR] [--scales 1,10,100] [--repeat N] [--plans]\n",
                         program);
            return 2;
        }
    }
    struct Run {
        double scale, wallMs, cpuMs;
    };
    std::vector<Run> runs;
    try {
        for (const QString& s : scales) {
            const double scale = s.toDouble();
            // Written as a negation so that NaN is refused too; text that is not a number arrives
            // as 0. Each scale is checked at its turn, so those listed before a bad one have
            // already run.
            if (!(scale > 0)) {
                std::fprintf(stderr, "%s: invalid scale %s\n", program, s.toUtf8().constData());
                return 2;
            }
            // The folder is named after the scale as typed, so "1" and "1.0" get separate
            // databases.
            const QString folder = QDir(work).filePath(QStringLiteral("demo-scale-%1").arg(s));
            const ScaleResult result = benchScale(folder, scale, options);
            // A bench that reports failure ends the program with its own code, without the closing
            // table.
            if (result.status != 0) return result.status;
            runs.push_back({scale, result.bestMs, result.bestCpuMs});
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return 1;
    }
    std::printf("\n%s: data run per scale, best of %d (wall / CPU of the process)\n", program,
                options.repeat);
    for (size_t i = 0; i < runs.size(); ++i) {
        std::printf("  scale %-6g %10.1f / %10.1f ms", runs[i].scale, runs[i].wallMs,
                    runs[i].cpuMs);
        if (i > 0) {
            // Growth is set against the previous scale listed. From 100 ms at scale 1 to 1200 ms
            // at scale 10 prints x12.00 for x10 the data, slightly worse than linear.
            std::printf("   x%.2f / x%.2f for x%g the data", runs[i].wallMs / runs[i - 1].wallMs,
                        runs[i].cpuMs / runs[i - 1].cpuMs, runs[i].scale / runs[i - 1].scale);
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace orvex::bench
