/*
 * Renders a generated three-page document to a PDF file, to PNG images and through QPrinter, then
 * examines the output itself. threePages() fills the fixture's rows and generates the document, a
 * renderer writes below the fixture's temporary directory, and the result is read back as raw
 * bytes, pixels or text extracted by command-line tools. The page size, margins, box position and
 * row values set in threePages() are the source of the numbers the tests expect, so they must
 * change together.
 */
#include "bands/renderers.h"

#include "bands/generator.h"
#include "test_support.h"

#include "support/message_guard.h"

#include "db/error.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvex::bands {
namespace {

class Rendering : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is rendered without
    // a directory to write to.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Three pages of 200 x 100 mm: a header with a title and a grey box, five 10 mm rows a page.
    Document threePages() {
        std::vector<std::vector<db::Value>> data;
        // Each value is unique to its row, 1000.5 for row 1 up to 13006.5 for row 13, so a printed
        // amount shows which row reached a page.
        for (int i = 1; i <= 13; ++i) data.push_back({i * 1000.5});
        rows_ = test::rows({"V"}, std::move(data));
        Report r;
        r.documentTitle = "Demonstrativo de teste";
        r.page = PageSetup{QString(), 200, 100, 10, 10, 10, 10};
        r.pipeline = &rows_;
        r.pageHeader.height = 20;
        r.pageHeader.addLabel("title", {0, 0, 100, 8}, "Listagem Mensal",
                              FontStyle{"Arial", 14, true});
        r.pageHeader.addShape("box", {120, 2, 40, 10}, QColor(201, 201, 201));
        r.detail.height = 10;
        r.detail.addDataText("v", {0, 0, 50, 5}, "V", {}, Qt::AlignRight, "##,#0.00");
        return generate(r);
    }

    static QByteArray readAll(const QString& path) {
        QFile f(path);
        // A file that cannot be opened reads as empty, which then fails the callers' %PDF check.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    db::ResultSet rows_;
};

int countMatches(const QString& text, const QRegularExpression& re) {
    int n = 0;
    // hasNext() only peeks, so the next() in the loop step is what advances; without it a single
    // match would loop forever.
    for (auto it = re.globalMatch(text); it.hasNext(); it.next()) ++n;
    return n;
}

TEST_F(Rendering, PdfHasOnePagePerDocumentPageTitleAndText) {
    const Document doc = threePages();
    ASSERT_EQ(doc.pageCount(), 3);  // 13 rows, 5 a page
    const QString file = dir_.filePath("report.pdf");
    renderPdf(doc, file, doc.title);

    const QByteArray pdf = readAll(file);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // Latin-1 turns each byte into one character, so binary streams do not upset the search. The
    // lookahead rejects /Type /Pages, the page tree node, which would otherwise be counted too.
    EXPECT_EQ(countMatches(QString::fromLatin1(pdf),
                           QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))),
              3);

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Skipping returns from the test here, after the byte-level checks above have already run.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    QProcess info;
    info.start(pdfinfo, {file});
    ASSERT_TRUE(info.waitForFinished());
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(infoText.contains(QRegularExpression("Title:\\s+Demonstrativo de teste")))
        << infoText;
    EXPECT_TRUE(infoText.contains(QRegularExpression("Pages:\\s+3"))) << infoText;
    // 200 x 100 mm = 566.93 x 283.46 pt, landscape
    EXPECT_TRUE(infoText.contains(QRegularExpression("Page size:\\s+567 x 283"))) << infoText;

    QProcess text;
    text.start(pdftotext, {"-f", "3", "-l", "3", "-layout", file, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString page3 = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page3.contains("Listagem Mensal")) << page3;
    EXPECT_TRUE(page3.contains("13.006,50")) << page3;  // 13 x 1000.5
    EXPECT_FALSE(page3.contains("1.000,50")) << page3;
}

TEST_F(Rendering, PdfToAnUnwritablePathIsAnError) {
    const Document doc = threePages();
    // Qt says so too when the painter cannot open the file; the error is what the test wants.
    const orvex::test::ExpectMessage painter("QPainter::begin");
    EXPECT_THROW(renderPdf(doc, dir_.filePath("missing/folder/report.pdf"), "x"), Error);
}

TEST_F(Rendering, PngPagesAreNumberedAndPainted) {
    const Document doc = threePages();
    const QStringList files = renderPng(doc, dir_.filePath("png"), 96);
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files[0].endsWith("page-001.png"));
    EXPECT_TRUE(files[2].endsWith("page-003.png"));
    QImage page(files[1]);
    // 200 x 100 mm at 96 dpi
    EXPECT_EQ(page.size(), QSize(756, 378));
    // Middle of the grey box: (10 + 120 + 20, 10 + 2 + 5) mm
    const double px = 96 / 25.4;
    // At 96 / 25.4 = 3.78 pixels per mm, (150, 17) mm is pixel (567, 64).
    EXPECT_EQ(page.pixelColor(qRound(150 * px), qRound(17 * px)), QColor(201, 201, 201));
    // The title is painted in dark ink somewhere in its rectangle; the paper elsewhere is white.
    int dark = 0;
    // The scan runs from 10 to 110 mm across, short of the box that starts at 130 mm, so the dark
    // pixels counted can only come from the title.
    for (int x = qRound(10 * px); x < qRound(110 * px); ++x) {
        for (int y = qRound(10 * px); y < qRound(18 * px); ++y) {
            if (page.pixelColor(x, y).lightness() < 100) ++dark;
        }
    }
    EXPECT_GT(dark, 50);
    EXPECT_EQ(page.pixelColor(qRound(190 * px), qRound(90 * px)), QColor(Qt::white));
}

TEST_F(Rendering, PrinterPrintsTheChosenRange) {
    const Document doc = threePages();
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(doc, printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir_.filePath("printed.pdf");
    printer.setOutputFileName(file);
    printer.setPrintRange(QPrinter::PageRange);
    // Both ends are 1-based and included, so 2 to 3 gives 3 - 2 + 1 = 2 pages out of three.
    printer.setFromTo(2, 3);
    printTo(doc, printer);
    const QByteArray pdf = readAll(file);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(countMatches(QString::fromLatin1(pdf),
                           QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))),
              2);
}

}  // namespace
}  // namespace orvex::bands
