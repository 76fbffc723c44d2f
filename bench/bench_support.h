#pragma once

// What the statement benches share: the demo database per scale, the command line, wall-time
// samples and SQLite's query plans.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct sqlite3;

namespace orvex::db {
class Query;
}

namespace orvex::bench {

// A date as the suite stores it: days since 30/12/1899.
double day(int y, int m, int d);

// Wall times of repeated runs, in milliseconds.
struct Timing {
    std::vector<double> ms;
    double best() const;
    double median() const;
};

struct Options {
    int repeat = 5;
    bool plans = false;
};

// Builds the demo database of the scale in the folder unless the folder already holds one, and
// prints how long that took and how many rows it wrote.
void ensureDemoDatabase(const QString& folder, double scale);

// The companies Q_Empresa lists, as the data runs take them.
QStringList allCompanies(db::Query& Q_Empresa);

// SQLite's plan of every statement the dialect makes of the text, indented by depth.
void printPlan(sqlite3* handle, const QString& name, const QString& text);

using ScaleBench = std::function<int(const QString& folder, double scale, const Options& options)>;

// The bench's main: reads [--work DIR] [--scales 1,10] [--repeat N] [--plans] and runs the bench
// once per scale on a demo database of its own under DIR (default: a temporary folder). Returns
// the process's exit code: 2 for a bad command line, 1 when a scale fails or throws.
int runScales(int argc, char** argv, const char* program, const ScaleBench& benchScale);

}  // namespace orvex::bench
