// exportar_excel2's workbook of a 100,000 x 10 query against libxlsxwriter alone writing the
// same cells in constant-memory mode, the lower bound of any writer on it. Each measurement runs
// in a child process of its own so that its peak memory can be read from the kernel.
//
//   export_bench [--rows 100000] [--repeat 3]
//   export_bench --child ours|lxw --rows N --out FILE    (one measurement; prints ms and kB)

#include "reporting/spreadsheet_export.h"

#include "db/result_set.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Three integers, three doubles, two dates and two texts. kNames, makeQuery and the column offsets
// 0, 3, 6 and 8 in writeLowerBound all follow this split and must change together.
constexpr int kColumns = 10;
// A day serial as spreadsheets count it, so the same double goes to Value::dateTime and straight
// into a worksheet cell.
constexpr double kFirstDay = 45658;  // 01/01/2025

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
long statusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // A line such as "VmHWM:   5120 kB" is cut after the colon, trimmed to "5120 kB" and split at
    // the blank, which leaves 5120.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLong();
    // Like a status file that cannot be opened, a key that starts no line gives -1.
    return -1;
}

// CPU time of the process so far (user + system), in milliseconds: steadier than wall time on a
// busy machine.
double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds are both brought to milliseconds: 1 s and 250,000 us give 1000 +
    // 250 = 1250.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Row r of the query: code, quantity, company (integers); price, weight, total (doubles); issue
// and due date; client and product names.
struct Cells {
    // The values lie flat, row after row: value k of row r is at 3 * r + k in ints and doubles,
    // and at 2 * r + k in dates and texts.
    std::vector<int> ints;
    std::vector<double> doubles;
    std::vector<double> dates;
    std::vector<std::string> texts;
};

// Derives every value from the row number alone, so each child process builds the same cells
// without being sent any data.
Cells makeCells(int rows) {
    Cells c;
    for (int r = 0; r < rows; ++r) {
        // Row 1000 gets code 1001, quantity 7000 % 1000 = 0 and company 1000 % 12 + 1 = 5.
        c.ints.insert(c.ints.end(), {r + 1, (r * 7) % 1000, r % 12 + 1});
        c.doubles.insert(c.doubles.end(), {r * 1.25 + 0.01, (r % 500) * 0.375, r * 3.14159});
        // Issue dates repeat after 365 rows and the due date is 30 days later: row 366 gets 45659
        // and 45689.
        c.dates.insert(c.dates.end(), {kFirstDay + r % 365, kFirstDay + r % 365 + 30});
        // Texts recur as they would in real data: 3,000 different clients and 800 products, so row
        // 3000 is "Cliente 0" again.
        c.texts.push_back("Cliente " + std::to_string(r % 3000));
        c.texts.push_back("Produto " + std::to_string(r % 800) + " acabado");
    }
    return c;
}

// In the order in which makeQuery and writeLowerBound place the values; both take their headings
// from here.
const char* const kNames[kColumns] = {"CODIGO", "QUANTIDADE", "EMPRESA",    "PRECO",   "PESO",
                                      "TOTAL",  "EMISSAO",    "VENCIMENTO", "CLIENTE", "PRODUTO"};

// Copies the flat cells into rows of typed values, the form in which writeQueryWorkbook takes a
// query. It runs before the clock starts, so its cost is not part of the export's time.
orvex::db::ResultSet makeQuery(const Cells& c, int rows) {
    using orvex::db::Value;
    std::vector<std::vector<Value>> data;
    data.reserve(static_cast<size_t>(rows));
    for (size_t r = 0; r < static_cast<size_t>(rows); ++r) {
        data.push_back({Value(c.ints[3 * r]), Value(c.ints[3 * r + 1]), Value(c.ints[3 * r + 2]),
                        Value(c.doubles[3 * r]), Value(c.doubles[3 * r + 1]),
                        Value(c.doubles[3 * r + 2]), Value::dateTime(c.dates[2 * r]),
                        Value::dateTime(c.dates[2 * r + 1]),
                        Value(QString::fromStdString(c.texts[2 * r])),
                        Value(QString::fromStdString(c.texts[2 * r + 1]))});
    }
    QStringList names;
    for (const char* n : kNames) names << QString::fromLatin1(n);
    return orvex::db::ResultSet(names, std::move(data));
}

// Writes a heading row and the cells with direct library calls, with no Value or ResultSet between
// the data and the file.
void writeLowerBound(const Cells& c, int rows, const QString& path) {
    lxw_workbook_options options{};
    // In this mode the library keeps just the current row in memory and writes it out when the
    // next one begins, so the cells must be written in ascending row order.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.toLocal8Bit().constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Relatório");
    lxw_format* date = workbook_add_format(workbook);
    // A workbook stores a date as a plain number; without this format the cell would show 45658
    // instead of 01/01/2025.
    format_set_num_format(date, "dd/mm/yyyy");
    for (lxw_col_t col = 0; col < kColumns; ++col)
        worksheet_write_string(sheet, 0, col, kNames[col], nullptr);
    for (size_t r = 0; r < static_cast<size_t>(rows); ++r) {
        // Row 0 holds the headings, so data row 0 goes to sheet row 1.
        const lxw_row_t row = static_cast<lxw_row_t>(r + 1);
        for (lxw_col_t k = 0; k < 3; ++k)
            worksheet_write_number(sheet, row, k, c.ints[3 * r + k], nullptr);
        for (lxw_col_t k = 0; k < 3; ++k)
            worksheet_write_number(sheet, row, 3 + k, c.doubles[3 * r + k], nullptr);
        for (lxw_col_t k = 0; k < 2; ++k)
            worksheet_write_number(sheet, row, 6 + k, c.dates[2 * r + k], date);
        for (lxw_col_t k = 0; k < 2; ++k)
            worksheet_write_string(sheet, row, 8 + k, c.texts[2 * r + k].c_str(), nullptr);
    }
    // The file is put together and the workbook freed in this call, so it has to stay inside the
    // timed part.
    if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("workbook_close failed");
}

// Makes one measurement and prints it as a single line of four fields separated by blanks, which
// measure() splits by position.
int child(const QString& mode, int rows, const QString& out) {
    const Cells cells = makeCells(rows);
    // The lower bound gets an empty result set, so that its process does not carry a second copy
    // of the data it never reads.
    const orvex::db::ResultSet query =
        mode == QLatin1String("ours") ? makeQuery(cells, rows) : orvex::db::ResultSet();
    // Read once the data are built, just before the timer starts, so that building them does not
    // count as export time.
    const long before = statusKb("VmRSS");
    const double cpuBefore = cpuMs();
    QElapsedTimer timer;
    timer.start();
    if (mode == QLatin1String("ours"))
        orvex::reporting::writeQueryWorkbook(query, out);
    else
        writeLowerBound(cells, rows, out);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double cpu = cpuMs() - cpuBefore;
    // Peak memory during the export beyond what the data already took.
    std::printf("%.1f %ld %lld %.1f\n", ms, statusKb("VmHWM") - before,
                static_cast<long long>(QFile(out).size()), cpu);
    return 0;
}

// The fields of a child's output line, in its order: wall milliseconds, peak kilobytes, file
// bytes, CPU milliseconds.
struct Sample {
    double ms = 0;
    long kb = 0;
    long long bytes = 0;
    double cpu = 0;
};

// Starts this same program once per repeat and merges the results: the lowest wall and CPU times,
// which may come from different runs, the highest memory peak and the size of the last file.
Sample measure(const QString& mode, int rows, const QString& out, int repeat) {
    // The times start at a huge value so that the first run replaces them, and the peak at 0 for
    // the same reason.
    Sample best{1e300, 0, 0, 1e300};
    for (int i = 0; i < repeat; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), mode, QStringLiteral("--rows"), QString::number(rows),
                 QStringLiteral("--out"), out});
        // No time limit: a large export may outlast the 30 seconds that Qt waits by default.
        p.waitForFinished(-1);
        const QStringList f =
            QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '));
        // One failed run ends the whole bench, since a best of fewer runs would not be comparable.
        if (p.exitCode() != 0 || f.size() < 4) {
            std::fprintf(stderr, "child failed: %s\n", p.readAllStandardError().constData());
            std::exit(1);
        }
        // The fourth field still carries the line break of the child's printf, which is trimmed
        // off.
        const Sample s{f[0].toDouble(), f[1].toLong(), f[2].toLongLong(),
                       f[3].trimmed().toDouble()};
        best.ms = std::min(best.ms, s.ms);
        best.cpu = std::min(best.cpu, s.cpu);
        best.kb = std::max(best.kb, s.kb);
        best.bytes = s.bytes;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The argument that follows the name, or the fallback when the name is absent or comes last.
    auto value = [&](const char* name, const QString& fallback) {
        const int i = args.indexOf(QString::fromLatin1(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };
    const int rows = value("--rows", QStringLiteral("100000")).toInt();
    // Must come before the parent's part; otherwise each child would start children of its own.
    if (args.contains(QStringLiteral("--child")))
        return child(value("--child", {}), rows, value("--out", {}));

    const int repeat = value("--repeat", QStringLiteral("3")).toInt();
    // Holds both workbooks, which each run writes again under the same names, and removes them
    // when main returns.
    QTemporaryDir dir;
    std::printf(
        "exportar_excel2 path vs libxlsxwriter alone (constant memory), %d columns, "
        "best of %d;\nwall and CPU milliseconds, peak memory beyond the data during the "
        "export\n",
        kColumns, repeat);
    std::printf("%8s  %9s  %9s  %6s  %9s  %9s  %6s  %12s  %12s  %8s\n", "rows", "ours ms", "lxw ms",
                "ratio", "ours cpu", "lxw cpu", "ratio", "ours peak kB", "lxw peak kB", "file kB");
    // A quarter, half and all of the rows, 25,000, 50,000 and 100,000 by default, show how time
    // and memory grow with size.
    for (const int n : {rows / 4, rows / 2, rows}) {
        const Sample ours =
            measure(QStringLiteral("ours"), n, dir.filePath(QStringLiteral("ours.xlsx")), repeat);
        const Sample lxw =
            measure(QStringLiteral("lxw"), n, dir.filePath(QStringLiteral("lxw.xlsx")), repeat);
        // Ratios are ours divided by the library's: 300 ms against 200 ms prints 1.500, and a
        // value above 1 means ours is slower.
        std::printf("%8d  %9.1f  %9.1f  %6.3f  %9.1f  %9.1f  %6.3f  %12ld  %12ld  %8lld\n", n,
                    ours.ms, lxw.ms, ours.ms / lxw.ms, ours.cpu, lxw.cpu, ours.cpu / lxw.cpu,
                    ours.kb, lxw.kb, ours.bytes / 1024);
    }
    return 0;
}
