// Preview speed on a 1,000-page report (the engine bench's listing, scaled up): time from Execute
// to page 1 painted, with all pages generated before it, and time to paint one page on screen at
// 100% and at page width. Runs offscreen on a 1920 x 1080 screen.
#include "listing.h"
#include "offscreen_platform.h"

#include "bands/generator.h"
#include "bands/viewer.h"
#include "reporting/preview.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace orvex;

namespace {

constexpr int kRows = 70000;  // about 1,000 pages

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The process's CPU time: on a shared machine the wall clock also counts other programs' turns.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Timing {
    double wall = 1e300;
    double cpu = 1e300;
};

// Execute until page 1 has been painted, then close: milliseconds from the call.
Timing executeToFirstPaint(bands::Report& report, int* pages) {
    reporting::TF_Preview preview;
    QElapsedTimer timer;
    Timing firstPaint;
    bool painted = false;
    double cpuStart = 0;
    QObject::connect(preview.ppViewer1, &bands::Viewer::pagePainted, &preview, [&](int page) {
        if (page != 1 || painted) return;
        painted = true;
        firstPaint = {msSince(timer), cpuMs() - cpuStart};
        QTimer::singleShot(0, &preview, &QDialog::close);
    });
    cpuStart = cpuMs();
    timer.start();
    preview.Execute(report);
    *pages = preview.ppViewer1->pageCount();
    return firstPaint;
}

struct Stats {
    double mean = 0;
    double median = 0;
    double worst = 0;
    double cpuMedian = 0;
};

Stats stats(std::vector<double> samples, std::vector<double> cpu) {
    std::sort(samples.begin(), samples.end());
    std::sort(cpu.begin(), cpu.end());
    Stats s;
    for (double v : samples) s.mean += v;
    s.mean /= double(samples.size());
    s.median = samples[samples.size() / 2];
    s.worst = samples.back();
    s.cpuMedian = cpu[cpu.size() / 2];
    return s;
}

// Repaints what the window shows of one page, for pages spread over the report.
Stats paintTimes(reporting::TF_Preview& preview) {
    bands::Viewer* viewer = preview.ppViewer1;
    std::vector<double> samples;
    std::vector<double> cpu;
    for (int page = 1; page <= viewer->pageCount(); page += viewer->pageCount() / 40) {
        viewer->gotoPage(page);
        QElapsedTimer timer;
        const double cpuStart = cpuMs();
        timer.start();
        viewer->widget()->repaint();
        samples.push_back(msSince(timer));
        cpu.push_back(cpuMs() - cpuStart);
    }
    return stats(samples, cpu);
}

}  // namespace

int main(int argc, char** argv) {
    // A full HD offscreen screen, so the maximised preview paints what a desktop would.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
    }
    bench::useOffscreenPlatformByDefault("offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);

    db::ResultSet rows = bench::listingRows(kRows);
    bands::Report report = bench::listingReport(&rows);

    // The first runs pay for fonts and caches; the best of three after them is the steady state.
    int pages = 0;
    const Timing cold = executeToFirstPaint(report, &pages);
    Timing generation;
    Timing warm;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        const double cpuStart = cpuMs();
        timer.start();
        pages = bands::generate(report).pageCount();
        generation.wall = std::min(generation.wall, msSince(timer));
        generation.cpu = std::min(generation.cpu, cpuMs() - cpuStart);
        const Timing t = executeToFirstPaint(report, &pages);
        warm.wall = std::min(warm.wall, t.wall);
        warm.cpu = std::min(warm.cpu, t.cpu);
    }
    std::printf("rows: %d, pages: %d\n", kRows, pages);
    std::printf("generation alone:          best %.1f ms wall, %.1f ms CPU\n", generation.wall,
                generation.cpu);
    std::printf("Execute to page 1 painted: best %.1f ms wall, %.1f ms CPU (first run %.1f ms)\n",
                warm.wall, warm.cpu, cold.wall);

    reporting::TF_Preview preview;
    preview.ppViewer1->setReport(&report);
    preview.setWindowState(Qt::WindowMaximized);
    preview.show();
    while (!preview.Executed()) QApplication::processEvents();
    QApplication::processEvents();
    const QSize viewport = preview.ppViewer1->viewport()->size();

    preview.ppViewer1->setZoomPercentage(100);
    paintTimes(preview);  // warm-up
    const Stats at100 = paintTimes(preview);
    preview.ppViewer1->setZoomSetting(bands::Viewer::ZoomSetting::PageWidth);
    paintTimes(preview);
    const Stats atWidth = paintTimes(preview);
    std::printf("viewport %dx%d\n", viewport.width(), viewport.height());
    std::printf(
        "paint one page at 100%%:      mean %.2f ms, median %.2f ms (CPU %.2f), worst %.2f ms\n",
        at100.mean, at100.median, at100.cpuMedian, at100.worst);
    std::printf(
        "paint one page at page width: mean %.2f ms, median %.2f ms (CPU %.2f), worst %.2f ms\n",
        atWidth.mean, atWidth.median, atWidth.cpuMedian, atWidth.worst);
    return 0;
}
