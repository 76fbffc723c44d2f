#pragma once

// What the statement benches share: the demo database per scale, the command line, wall-time
// samples, the comparison of each query's reference form with the form the data run sends, the
// suite routines' calls and SQLite's query plans.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace orvex::db {
class Query;
}

namespace orvex::bench {

// A date as the suite stores it: days since 30/12/1899.
double day(int y, int m, int d);

// Wall and CPU times of repeated runs, in milliseconds. The CPU time of the process is the
// steadier figure on a shared machine, where other programs' load stretches the wall time.
struct Timing {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    double best() const;
    double median() const;
    double bestCpu() const;
};

// Times one call of `run` into `timing`.
void timeRun(Timing& timing, const std::function<void()>& run);

struct Options {
    int repeat = 5;
    bool plans = false;
};

// Builds the demo database of the scale in the folder unless the folder already holds one, and
// prints how long that took and how many rows it wrote. A kept database gets the indexes of the
// current schema; a change to the tables or to the demo data needs the folder removed.
void ensureDemoDatabase(const QString& folder, double scale);

// The companies Q_Empresa lists, as the data runs take them.
QStringList allCompanies(db::Query& Q_Empresa);

// SQLite's plan of every statement the dialect makes of the text, indented by depth.
void printPlan(sqlite3* handle, const QString& name, const QString& text);

// The form of a statement query before it was reshaped for speed, kept with the statement
// tests (reference_sql/<statement>/<query>.sql); empty when the query was not reshaped.
QStringList referenceSql(const QString& statement, const QString& query);

// One query timed in its reference form with the routines' memo off (as before the speed work)
// and in the form the data run sends with the memo on, on the same database in the same run.
class QueryComparison {
public:
    // `query` holds the text and parameters the data run gave it; `reference` may be empty.
    QueryComparison(QString name, const db::Query& query, const QStringList& reference);
    ~QueryComparison();

    void runBefore();
    void runAfter();
    const QString& name() const { return name_; }
    const Timing& before() const { return before_; }
    const Timing& after() const { return after_; }
    bool reshaped() const { return reshaped_; }
    int afterRows() const;
    QString beforeText() const;
    QString afterText() const;

private:
    QString name_;
    bool reshaped_;
    std::unique_ptr<db::Query> beforeQuery_;
    std::unique_ptr<db::Query> afterQuery_;
    Timing before_;
    Timing after_;
};

// Runs each comparison's two forms `repeat` times, alternating, and prints every query's best
// times and ratio; then the three slowest queries (before) with their plans before and after
// when `plans` is set.
void compareQueries(sqlite3* handle, std::vector<std::unique_ptr<QueryComparison>>& queries,
                    const Options& options);

// Runs `run` once with the routines' profiling on and prints each routine's calls, memo hits
// and time per call.
void printRoutineCalls(const std::function<void()>& run);

// What a scale's bench reports back: its exit code and the best times of the whole data run.
struct ScaleResult {
    int status = 0;
    double bestMs = 0;
    double bestCpuMs = 0;
};

using ScaleBench =
    std::function<ScaleResult(const QString& folder, double scale, const Options& options)>;

// The bench's main: reads [--work DIR] [--scales 1,10,100] [--repeat N] [--plans] and runs the
// bench once per scale on a demo database of its own under DIR (default: bench-data beside the
// bench's bin folder, kept between runs so a large scale is built once). Ends with the data
// run's time per scale and its ratio to the previous scale. Returns the process's exit code: 2
// for a bad command line, 1 when a scale fails or throws.
int runScales(int argc, char** argv, const char* program, const ScaleBench& benchScale);

}  // namespace orvex::bench
