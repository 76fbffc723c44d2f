// Opening the rows behind the balance sheet's figures, as the preview does on a double-click:
// for every figure the printed statement links (lines, subtotals, side totals, the result), the
// time from the open (the rows read from their row sources, nothing kept from an earlier open)
// to the detail window painted with its first rows. Prints the median and the slowest against
// the 300 ms a user should wait at most.
//
//   drill_bench [--work DIR] [--scales 1,10] [--repeat N]
#include "bench_support.h"
#include "offscreen_platform.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "reporting/figure_detail_window.h"
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_detail.h"
#include "statements/balance_sheet_drill.h"
#include "statements/balance_sheet_report.h"
#include "suite/suite_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace orvex;

double openMs(const db::ResultSet& statement, double dataBase, const QString& link) {
    QElapsedTimer clock;
    clock.start();
    auto detail = std::make_shared<statements::BalanceSheetDetail>(dataBase);
    reporting::FigureDetailWindow window(statements::balanceFigureDetail(*detail, statement, link),
                                         statements::balanceFigureDrill(detail, statement));
    window.show();
    QApplication::processEvents();
    if (QTableView* grid = window.grid()) grid->viewport()->repaint();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    window.close();
    return ms;
}

bench::ScaleResult benchScale(const QString& folder, double scale, const bench::Options&) {
    bench::ensureDemoDatabase(folder, scale);
    const double dataBase = bench::day(2025, 12, 31);
    const db::sqlite::Database handle = suite::openDatabase(folder, QStringLiteral("DEMO"));
    db::Connection connection(QStringLiteral("Data_Base"));
    connection.adopt(handle);
    statements::BalanceSheetData data;
    data.ExecutaConsultasBalanco(bench::allCompanies(data.Q_Empresa), dataBase);
    const db::ResultSet& statement = data.Qr_Relatorio.rows();
    statements::BalanceSheetReport report(
        data.Qr_Relatorio.rows(),
        statements::ReportHeaderSources{[]() -> std::optional<QImage> { return std::nullopt; },
                                        [] { return QStringLiteral("DEMO"); }});
    const bands::Document document = report.generate();

    struct Opened {
        QString link;
        double ms;
    };
    std::vector<Opened> opened;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const bands::TextOp* op : document.links(page))
            opened.push_back({op->link, openMs(statement, dataBase, op->link)});
    }
    bench::ScaleResult result;
    if (opened.empty()) {
        std::printf("scale %g: no figure links its rows\n", scale);
        result.status = 1;
        return result;
    }
    std::vector<double> ms;
    for (const Opened& o : opened) ms.push_back(o.ms);
    std::sort(ms.begin(), ms.end());
    const auto slowest = std::max_element(
        opened.begin(), opened.end(), [](const Opened& a, const Opened& b) { return a.ms < b.ms; });
    std::printf(
        "scale %g, %zu figures opened: median %.1f ms, slowest %.1f ms (%s); target 300 ms\n",
        scale, opened.size(), ms[ms.size() / 2], slowest->ms, qPrintable(slowest->link));
    std::vector<Opened> slowestFive = opened;
    std::sort(slowestFive.begin(), slowestFive.end(),
              [](const Opened& a, const Opened& b) { return a.ms > b.ms; });
    slowestFive.resize(std::min<size_t>(5, slowestFive.size()));
    for (const Opened& o : slowestFive)
        std::printf("  %8.1f ms  %s\n", o.ms, qPrintable(o.link));
    // The summary's figure: the slowest open.
    result.bestMs = slowestFive.front().ms;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    bench::useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    return bench::runScales(argc, argv, "drill_bench", benchScale);
}
