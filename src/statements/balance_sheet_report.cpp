/*
 * Lays out the printed balance sheet once, in the constructor, as bands over the statement's rows,
 * and leaves what varies by page or row to before-print hooks. The side group encloses the inner
 * group, the detail band prints one statement line together with the group's subtotal, and the
 * summary holds the result. The hooks find elements by name, so the name strings there must match
 * those given in the constructor. setRun stores the header texts that the page hook reads, so it
 * has to come before generate, which walks the rows and calls the hooks.
 */
#include "statements/balance_sheet_report.h"

#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_drill.h"

#include "bands/generator.h"
#include "db/result_set.h"

namespace orvex::statements {

namespace {

using bands::Band;
using bands::font;
using bands::FontStyle;
using bands::Group;
using bands::Report;

constexpr double kWidth = 215.9 - 2 * 6.35;  // printable width of Letter portrait
const QColor kResultFill(128, 128, 128);     // the strip under the balance result
const QColor kSubtotalRule(192, 192, 192);   // over a group's subtotal
// The part after the semicolon formats negative amounts, which print in parentheses without a
// minus sign.
const QString kMoney = QStringLiteral("#,0.00;(#,0.00)");

// Columns of the detail line; the subtotal, side total and result share the last one.
const QRectF kBalance(146, 0.3, 27, 3.1);
// Runs from 175.5 to the right edge at 203.2, so it is 27.7 mm wide and starts 2.5 mm after the
// balance column ends at 173.
const QRectF kSubtotal(175.5, 0.3, kWidth - 175.5, 3.1);

}  // namespace

void addBalanceSheetHeader(Band& header, double width, double titleLeft, double dataBaseWidth) {
    addPageHeader(header, {.width = width,
                           .height = 31.75,
                           .title = QStringLiteral("Balanço Patrimonial"),
                           .titleLeft = titleLeft,
                           .code = QStringLiteral("CTB004"),
                           .codeBox = QRectF(width - 28, 22.0, 28, 7.0),
                           .fontSize = 7,
                           .captionWidth = 13.5,
                           .valueLeft = 14.3,
                           .empresaTop = 22.4,
                           .dataBaseTop = 26.0,
                           .rowHeight = 3.2,
                           .dataBaseWidth = dataBaseWidth});
    // Tied to ppEmpresa, the rule follows the company list when that grows.
    header.addLine(QStringLiteral("ppLine3"), QRectF(0, 31.0, width, 0)).shiftRelativeTo =
        QStringLiteral("ppEmpresa");
}

// The hooks capture this, so a copy would call back into the original object; the deleted copy
// operations in the class rule that out.
BalanceSheetReport::BalanceSheetReport(db::ResultSet& relatorio, ReportHeaderSources sources)
    : sources_(std::move(sources)) {
    ppReport.name = QStringLiteral("ppReport");
    ppReport.documentTitle = QStringLiteral("Balanço Patrimonial (Financeiro)");
    ppReport.page.paperName = QStringLiteral("Carta");
    ppReport.page.width = 215.9;
    ppReport.page.height = 279.4;
    ppReport.pipeline = &relatorio;
    ppReport.beforePrint = [this](Report& r) { ppReportBeforePrint(r); };

    Band& header = ppReport.pageHeader;
    addBalanceSheetHeader(header, kWidth, 80, 60);

    // Added first, this is the outer group. A group breaks when its field changes from one row to
    // the next, so the rows must arrive ordered by side and then by group; otherwise a side would
    // be split and totalled in pieces.
    Group& side =
        ppReport.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("CODIGO_GRANDE_GRUPO"));
    side.keepTogether = true;
    side.reprintHeader = true;
    side.header.name = QStringLiteral("ppGroupHeaderBand2");
    side.header.height = 6.085;
    side.header.addDataText(QStringLiteral("ppDBText2"), QRectF(0, 1.8, 80, 3.8),
                            QStringLiteral("DESCRICAO_GRANDE_GRUPO"), font(8, true));
    side.footer.name = QStringLiteral("ppGroupFooterBand2");
    side.footer.height = 5.556;
    side.footer.addLine(QStringLiteral("ppLine1"), QRectF(0, 0.3, kWidth, 0));
    // Naming the side group limits the sum to it, so the total starts again from zero with each
    // side.
    side.footer.addSum(QStringLiteral("ppDBCalc2"),
                       QRectF(kSubtotal.left(), 1.0, kSubtotal.width(), 3.8),
                       QStringLiteral("SALDO"), side.name, font(8, true), Qt::AlignRight, kMoney);
    // The side's total opens its lines in the preview; the footer prints with the side's last row.
    side.footer.beforePrint = [](Band& band, const db::ResultSet* rows) {
        if (!rows) return;
        band.element(QStringLiteral("ppDBCalc2"))->link =
            balanceSideLink(rows->field(QStringLiteral("CODIGO_GRANDE_GRUPO")).toInt());
    };

    Group& group = ppReport.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("CODIGO_GRUPO"));
    group.keepTogether = true;
    group.reprintHeader = true;
    group.header.name = QStringLiteral("ppGroupHeaderBand1");
    group.footer.name = QStringLiteral("ppGroupFooterBand1");
    // This footer holds no elements: its height is just the gap between groups, because the
    // subtotal prints in the detail band.
    group.footer.height = 1.852;

    Band& detail = ppReport.detail;
    detail.name = QStringLiteral("Detail");
    detail.height = 3.704;
    detail.canGrow = true;
    const FontStyle f = font(7);
    detail
        .addDataText(QStringLiteral("ppDBText1"), QRectF(0, 0.3, 40, 3.1),
                     QStringLiteral("DESCRICAO_GRUPO"), font(7, true))
        .suppressRepeated = true;
    detail.addDataText(QStringLiteral("ppDBText20"), QRectF(41, 0.3, 11, 3.1),
                       QStringLiteral("CODIGO_SUBGRUPO"), f, Qt::AlignRight);
    detail.addDataText(QStringLiteral("ppDBText21"), QRectF(54, 0.3, 74, 3.1),
                       QStringLiteral("DESCRICAO_SUBGRUPO"), f);
    detail.addDataText(QStringLiteral("ppDBText3"), QRectF(129.5, 0.3, 16, 3.1),
                       QStringLiteral("DETALHES_1"), f);
    detail.addDataText(QStringLiteral("ppDBText22"), kBalance, QStringLiteral("SALDO"), f,
                       Qt::AlignRight, kMoney);
    // Accumulates over the group's rows, but DetailBeforePrint shows it on the last one only,
    // where the running sum has become the whole subtotal.
    detail.addSum(QStringLiteral("ppDBCalc1"), kSubtotal, QStringLiteral("SALDO"), group.name,
                  font(7, true), Qt::AlignRight, kMoney);
    detail.addLine(QStringLiteral("ppLine2"),
                   QRectF(kBalance.left(), 0.1, kWidth - kBalance.left(), 0),
                   bands::LinePosition::Top, 0.75, kSubtotalRule);
    detail.beforePrint = [this](Band& b, const db::ResultSet* rows) { DetailBeforePrint(b, rows); };

    addPageFooter(ppReport.pageFooter, {.width = kWidth,
                                        .userWidth = 60,
                                        .emissaoLeft = 118,
                                        .paginaLeft = 170,
                                        .pageNumberWidth = 19.2});

    Band& summary = ppReport.summary;
    summary.name = QStringLiteral("ppSummaryBand1");
    summary.height = 7.144;
    summary.addShape(QStringLiteral("ppShape2"), QRectF(0, 0.6, kWidth, 6.2), kResultFill, false);
    const FontStyle white = font(8, true);
    summary
        .addLabel(QStringLiteral("ppLabel5"), QRectF(2, 1.9, 80, 3.8),
                  QStringLiteral("RESULTADO DO BALANÇO"), white)
        .color = Qt::white;
    // Sums SALDO_COMPUTADO, where liabilities count negatively, over the whole report, since no
    // group is named: assets of 100 and liabilities of 80 give 20, while SALDO would give 180. The
    // box ends at 201.7 mm, 1.5 mm inside the strip's right edge.
    summary
        .addSum(QStringLiteral("ppDBCalc3"),
                QRectF(kSubtotal.left() - 10, 1.9, kSubtotal.width() + 10 - 1.5, 3.8),
                QStringLiteral("SALDO_COMPUTADO"), {}, white, Qt::AlignRight, kMoney)
        .color = Qt::white;
    summary.element(QStringLiteral("ppDBCalc3"))->link = balanceResultLink();
}

BalanceSheetReport::BalanceSheetReport(BalanceSheetData& data, ReportHeaderSources sources)
    : BalanceSheetReport(data.Qr_Relatorio.rows(), std::move(sources)) {}

void BalanceSheetReport::setRun(db::Query& Q_Empresa, const QStringList& companyLines,
                                const QString& data) {
    Q_Empresa.open();
    empresa = companiesDisplayText(companyLines, Q_Empresa.rows());
    dataBase = data;
}

bands::Document BalanceSheetReport::generate() {
    return bands::generate(ppReport);
}

void BalanceSheetReport::ppReportBeforePrint(Report& report) {
    fillPageTexts(report, logoLoaded_, sources_, empresa, dataBase);
}

// The line is the group's last when its number equals the group's count, say 3 of 3; if either is
// null, or there is no row, the subtotal stays hidden. Visibility and links are set again for
// every row because the same band elements serve them all, and a value left from the previous line
// would carry over.
void BalanceSheetReport::DetailBeforePrint(Band& band, const db::ResultSet* rows) {
    bool last = false;
    if (rows) {
        const db::Value& num = rows->field(QStringLiteral("ROWCONTROL_NUM"));
        const db::Value& count = rows->field(QStringLiteral("ROWCONTROL_COUNT"));
        last = !num.isNull() && !count.isNull() && num.toDouble() == count.toDouble();
    }
    band.element(QStringLiteral("ppDBCalc1"))->visible = last;
    band.element(QStringLiteral("ppLine2"))->visible = last;
    // Each figure opens its rows in the preview.
    if (!rows) return;
    band.element(QStringLiteral("ppDBText22"))->link = balanceLineLink(rows->recNo());
    band.element(QStringLiteral("ppDBCalc1"))->link =
        balanceGroupLink(rows->field(QStringLiteral("CODIGO_GRUPO")).toInt());
}

}  // namespace orvex::statements
