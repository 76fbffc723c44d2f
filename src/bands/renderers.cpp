/*
 * Sends a finished document to PDF, images or a printer, with paintPage drawing the content in
 * each case. Paper and resolution are set up first, then scale is derived as dots per inch / 25.4,
 * the pixels per millimetre that paintPage expects. The paper must be set before the painter
 * begins, because the first page opens with it. For PDF and printing, newPage is called only
 * between pages.
 */
#include "bands/renderers.h"

#include "bands/page_painter.h"

#include "db/error.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace orvex::bands {

namespace {

// The layouts give landscape paper as width x height; Qt wants the portrait size and a flag.
QPageLayout pageLayout(const Document& document) {
    // A 297 x 210 page becomes size 210 x 297 with the Landscape flag; a square page counts as
    // Portrait.
    const double shortSide = std::min(document.pageWidth, document.pageHeight);
    const double longSide = std::max(document.pageWidth, document.pageHeight);
    const QPageSize size(QSizeF(shortSide, longSide), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    const auto orientation =
        document.pageWidth > document.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

namespace {

// False when the painter could not start or finish the PDF.
bool paintPdf(const Document& document, QPdfWriter& writer, const QString& title) {
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Orvex"));
    writer.setResolution(1200);
    writer.setPageLayout(pageLayout(document));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const double scale = writer.resolution() / 25.4;
    for (int i = 0; i < document.pageCount(); ++i) {
        // begin has already opened the first page, so a newPage at i = 0 would leave a blank page
        // in front.
        if (i > 0) writer.newPage();
        paintPage(document, i, painter, scale);
    }
    return painter.end();
}

}  // namespace

void renderPdf(const Document& document, const QString& fileName, const QString& title) {
    QPdfWriter writer(fileName);
    if (!paintPdf(document, writer, title))
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
}

void renderPdf(const Document& document, QIODevice& out, const QString& title) {
    QPdfWriter writer(&out);
    if (!paintPdf(document, writer, title))
        throw Error(QStringLiteral("Não foi possível gerar o PDF \"%1\".").arg(title));
}

QImage renderPage(const Document& document, int page, int dpi) {
    const double scale = dpi / 25.4;
    // A 210 x 297 mm page at 96 dpi gives 794 x 1123 pixels.
    const QSize size(qRound(document.pageWidth * scale), qRound(document.pageHeight * scale));
    QImage image(size, QImage::Format_RGB32);
    // The resolution must be set before painting: paintPage reads the image's dpi to size fonts,
    // and text would otherwise not match the page's scale.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(document, page, painter, scale);
    return image;
}

QString pngPageName(int page) {
    // Three digits is a minimum width: page 0 gives page-001.png and page 999 gives page-1000.png.
    return QStringLiteral("page-%1.png").arg(page + 1, 3, 10, QLatin1Char('0'));
}

QStringList renderPng(const Document& document, const QString& dir, int dpi) {
    if (!QDir().mkpath(dir))
        throw Error(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(dir));
    QStringList files;
    for (int i = 0; i < document.pageCount(); ++i) {
        const QString file = QDir(dir).filePath(pngPageName(i));
        if (!renderPage(document, i, dpi).save(file, "PNG"))
            throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(file));
        files << file;
    }
    return files;
}

void setUpPrinter(const Document& document, QPrinter& printer) {
    printer.setDocName(document.title);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document));
}

void printTo(const Document& document, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Não foi possível iniciar a impressão."));
    const double scale = printer.resolution() / 25.4;
    int first = 1;
    int last = document.pageCount();
    // The chosen range counts from 1 and is cut to the document: 2 to 9 of 5 pages prints 2 to 5.
    // An end of 0 means up to the last page, and a start past the end skips the loop.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    for (int page = first; page <= last; ++page) {
        if (page > first) printer.newPage();
        paintPage(document, page - 1, painter, scale);
    }
    painter.end();
}

bool print(const Document& document, QWidget* parent, bool showDialog) {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(document, printer);
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        // The upper limit stays at 1 for an empty document, so the range remains valid.
        dialog.setMinMax(1, std::max(document.pageCount(), 1));
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    printTo(document, printer);
    return true;
}

}  // namespace orvex::bands
