// Report engine speed: a 10,000-line listing generated and written as PDF, against a plain
// QPainter loop that draws the same rows on the same pages (the lower bound).
#include "listing.h"
#include "offscreen_platform.h"

#include "bands/display_format.h"
#include "bands/generator.h"
#include "bands/renderers.h"
#include "db/result_set.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace orvex;
using namespace orvex::bands;

namespace {

// Also passed to the row builder and printed at the start, so the reported row count follows this
// constant.
constexpr int kRows = 10000;

// Reads the process's high-water mark, in KiB on Linux. The figure can only grow, so a reading
// taken after both renderers have run covers the two together and cannot be split between them.
long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The same rows and page breaks drawn directly: what any renderer has to pay at least.
int plainLoop(const db::ResultSet& rows, const QString& file) {
    QPdfWriter writer(file);
    // At 1200 dots per inch the scale s below is 1200 / 25.4, about 47.24 units per millimetre, so
    // a 3.5 mm row is about 165 units high. The page margins are zero, so positions count from the
    // paper's edge.
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter p(&writer);
    const double s = writer.resolution() / 25.4;
    auto mm = [s](double x, double y, double w, double h) {
        return QRectF(x * s, y * s, w * s, h * s);
    };
    QFont bold("Liberation Sans");
    bold.setPointSizeF(10);
    bold.setBold(true);
    QFont small("Liberation Sans");
    small.setPointSizeF(7);
    // TextDontClip lets text longer than its box run on instead of being cut, so the boxes set
    // alignment and not a limit.
    const int right = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
    const int left = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    const double x0 = 6.35;
    // The body runs from 21.35 to 285.65 mm, 264.3 mm in all. At 3.5 mm a row that holds 75 rows
    // when no group total falls on the page.
    const double bodyTop = 6.35 + 15;
    const double bodyBottom = 297 - 6.35 - 5;
    int page = 1;
    auto pageTop = [&] {
        p.setFont(bold);
        p.drawText(mm(x0, 6.35, 197, 6), right, QStringLiteral("Listagem de contas"));
        p.drawLine(QLineF(x0 * s, 14.35 * s, (x0 + 197) * s, 14.35 * s));
        p.setFont(small);
        p.drawText(mm(x0, 16.35, 15, 4), right, QStringLiteral("Código"));
        p.drawText(mm(x0 + 18, 16.35, 80, 4), left, QStringLiteral("Descrição"));
        p.drawText(mm(x0 + 100, 16.35, 30, 4), right, QStringLiteral("Créditos"));
        p.drawText(mm(x0 + 135, 16.35, 30, 4), right, QStringLiteral("Débitos"));
    };
    // Takes the page number by reference, so it has to run before the counter moves on; otherwise
    // the footer would carry the next page's number.
    auto pageBottom = [&] {
        p.setFont(small);
        p.drawText(mm(x0, bodyBottom + 1, 40, 4), left, QStringLiteral("15/03/2023 12:00"));
        p.drawText(mm(x0 + 170, bodyBottom + 1, 27, 4), right, QString::number(page));
    };
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    pageTop();
    double y = bodyTop;
    double sumC = 0;
    double sumD = 0;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const auto& row = rows.row(i);
        // The room is checked before the row is drawn, so a row is never split. The footer goes
        // out first, then the new page, the counter and the header, and y returns to the top of
        // the body.
        if (y + 3.5 > bodyBottom) {
            pageBottom();
            writer.newPage();
            ++page;
            pageTop();
            y = bodyTop;
        }
        p.setFont(small);
        p.drawText(mm(x0, y, 15, 3.5), right, row[1].toString());
        p.drawText(mm(x0 + 18, y, 80, 3.5), left, row[2].toString());
        p.drawText(mm(x0 + 100, y, 30, 3.5), right, brazil.toString(row[3].toDouble(), 'f', 2));
        p.drawText(mm(x0 + 135, y, 30, 3.5), right, brazil.toString(row[4].toDouble(), 'f', 2));
        sumC += row[3].toDouble();
        sumD += row[4].toDouble();
        y += 3.5;
        // A group ends at the last row or where column 0 differs from the next row's. Testing the
        // last row first keeps row(i + 1) from reading past the end. Rows of one group must be
        // adjacent, or the group gets several totals.
        const bool groupEnds = i + 1 == rows.rowCount() || !(row[0] == rows.row(i + 1)[0]);
        if (groupEnds) {
            // The total asks for 4 mm, so it can move to a new page without its group: at y = 282
            // another 3.5 mm row would fit (285.5), but the total would not (286).
            if (y + 4 > bodyBottom) {
                pageBottom();
                writer.newPage();
                ++page;
                pageTop();
                y = bodyTop;
            }
            p.drawText(mm(x0 + 100, y, 30, 3.5), right, brazil.toString(sumC, 'f', 2));
            p.drawText(mm(x0 + 135, y, 30, 3.5), right, brazil.toString(sumD, 'f', 2));
            sumC = sumD = 0;
            y += 4;
        }
    }
    // The loop writes a footer only when it leaves a page, so the last page gets its own here.
    // With no rows this still gives one page with header and footer.
    pageBottom();
    p.end();
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    bench::useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::ResultSet rows = bench::listingRows(kRows);
    std::printf("rows: %d, peak memory at start: %ld KiB\n", kRows, peakRssKb());

    // Best of three runs each, alternating, so font loading and caches favour neither side.
    double plainMs = 1e300;
    double generateMs = 1e300;
    double engineMs = 1e300;
    int plainPages = 0;
    int enginePages = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        plainPages = plainLoop(rows, dir.filePath("plain.pdf"));
        plainMs = std::min(plainMs, static_cast<double>(timer.nsecsElapsed()) / 1e6);

        // The report is built before the timer restarts, so its construction is in neither the
        // generate time nor the total.
        Report report = bench::listingReport(&rows);
        timer.restart();
        const Document doc = generate(report);
        const double generated = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        renderPdf(doc, dir.filePath("engine.pdf"), doc.title);
        const double total = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The generate time is kept from the run with the best total and is not a minimum of its
        // own. That way the PDF share printed below, total less generate, belongs to one run: 1000
        // ms with 400 ms generating gives 600 ms.
        if (total < engineMs) {
            engineMs = total;
            generateMs = generated;
        }
        enginePages = doc.pageCount();
    }
    std::printf("plain QPainter loop: %d pages in %.1f ms = %.1f pages/s, %lld bytes\n", plainPages,
                plainMs, plainPages / (plainMs / 1000),
                static_cast<long long>(QFileInfo(dir.filePath("plain.pdf")).size()));
    std::printf(
        "engine (generate %.1f ms + PDF %.1f ms): %d pages in %.1f ms = %.1f pages/s, %lld bytes\n",
        generateMs, engineMs - generateMs, enginePages, engineMs, enginePages / (engineMs / 1000),
        static_cast<long long>(QFileInfo(dir.filePath("engine.pdf")).size()));
    std::printf("engine / lower bound: %.2fx (goal: within 2x)\n", engineMs / plainMs);
    std::printf("peak memory: %ld KiB\n", peakRssKb());
    return 0;
}
