// Report engine speed: a 10,000-line listing generated and written as PDF, against a plain
// QPainter loop that draws the same rows on the same pages (the lower bound).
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

constexpr int kRows = 10000;

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

db::ResultSet listingRows() {
    std::vector<std::vector<db::Value>> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows.push_back({db::Value(i / 25 + 1), db::Value(i + 1),
                        db::Value(QStringLiteral("Conta contábil número %1").arg(i + 1)),
                        db::Value((i % 97) * 12.5 - 300.0), db::Value((i % 13) * 1234.567)});
    }
    return db::ResultSet({"GRUPO", "CODIGO", "DESCRICAO", "CREDITO", "DEBITO"}, std::move(rows));
}

// A4 portrait, 6.35 mm margins; 3.5 mm rows.
Report listingReport(db::ResultSet* rows) {
    Report r;
    r.documentTitle = QStringLiteral("Listagem");
    r.page = PageSetup{QStringLiteral("A4"), 210, 297, 6.35, 6.35, 6.35, 6.35};
    r.pipeline = rows;
    r.printDateTime = 45000.5;
    const FontStyle bold{QStringLiteral("Arial"), 10, true};
    const FontStyle small{QStringLiteral("Arial"), 7};
    r.pageHeader.height = 15;
    r.pageHeader.addLabel("title", {0, 0, 197, 6}, "Listagem de contas", bold, Qt::AlignRight);
    r.pageHeader.addLine("rule", {0, 8, 197, 1});
    r.pageHeader.addLabel("hCodigo", {0, 10, 15, 4}, "Código", small, Qt::AlignRight);
    r.pageHeader.addLabel("hDescricao", {18, 10, 80, 4}, "Descrição", small);
    r.pageHeader.addLabel("hCredito", {100, 10, 30, 4}, "Créditos", small, Qt::AlignRight);
    r.pageHeader.addLabel("hDebito", {135, 10, 30, 4}, "Débitos", small, Qt::AlignRight);
    r.pageFooter.height = 5;
    r.pageFooter.addSystemVariable("printed", {0, 1, 40, 4}, SystemVariableKind::PrintDateTime,
                                   small);
    r.pageFooter.addSystemVariable("page", {170, 1, 27, 4}, SystemVariableKind::PageNumber, small,
                                   Qt::AlignRight);
    Group& g = r.addGroup("grupo", "GRUPO");
    g.footer.height = 4;
    g.footer.addSum("sCredito", {100, 0, 30, 3.5}, "CREDITO", "grupo", small, Qt::AlignRight,
                    "##,#0.00");
    g.footer.addSum("sDebito", {135, 0, 30, 3.5}, "DEBITO", "grupo", small, Qt::AlignRight,
                    "##,#0.00");
    r.detail.height = 3.5;
    r.detail.addDataText("codigo", {0, 0, 15, 3.5}, "CODIGO", small, Qt::AlignRight);
    r.detail.addDataText("descricao", {18, 0, 80, 3.5}, "DESCRICAO", small);
    r.detail.addDataText("credito", {100, 0, 30, 3.5}, "CREDITO", small, Qt::AlignRight,
                         "##,#0.00");
    r.detail.addDataText("debito", {135, 0, 30, 3.5}, "DEBITO", small, Qt::AlignRight, "##,#0.00");
    r.summary.height = 5;
    r.summary.addSum("tCredito", {100, 0, 30, 4}, "CREDITO", {}, small, Qt::AlignRight, "##,#0.00");
    return r;
}

// The same rows and page breaks drawn directly: what any renderer has to pay at least.
int plainLoop(const db::ResultSet& rows, const QString& file) {
    QPdfWriter writer(file);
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
    const int right = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
    const int left = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    const double x0 = 6.35;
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
        const bool groupEnds = i + 1 == rows.rowCount() || !(row[0] == rows.row(i + 1)[0]);
        if (groupEnds) {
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
    pageBottom();
    p.end();
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::ResultSet rows = listingRows();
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

        Report report = listingReport(&rows);
        timer.restart();
        const Document doc = generate(report);
        const double generated = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        renderPdf(doc, dir.filePath("engine.pdf"), doc.title);
        const double total = static_cast<double>(timer.nsecsElapsed()) / 1e6;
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
