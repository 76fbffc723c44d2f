/*
 * Lays out a balance comparison as a banded landscape report. The constructor fixes bands and
 * styles and binds them to field names; setRun then flattens the comparison into rows_ with those
 * names, and generate runs the layout over them, so setRun has to come first. Subtotals, side
 * totals and the balance result are ordinary detail rows whose TIPO tells the detail band how to
 * draw them. When the columns need several pages, all rows are repeated for each page with its own
 * PAGINA and its own slice of figures.
 */
#include "statements/balance_comparison_report.h"

#include "statements/balance_sheet_report.h"

#include "statements/comparison_layout.h"
#include "statements/tr.h"

#include "bands/generator.h"
#include "db/query.h"

#include <map>

namespace orvex::statements {

namespace {

using bands::Band;
using bands::Element;
using bands::font;
using bands::Group;
using db::Value;

constexpr double kWidth = kLandscapeWidth;
// Shared by the headings and the values so that both stand in the same places. The columns start
// at 122, just clear of DETALHES_1, which ends at 108 + 13.5 = 121.5.
constexpr ColumnPageLayout kColumns{.perPage = BalanceComparisonReport::kColumnsPerPage,
                                    .captionLeft = 0,
                                    .captionWidth = 105,
                                    .columnsLeft = 122,
                                    .headingHeight = 13.0};
// The second section is for negatives, which print in parentheses without a minus sign.
const QString kMoney = QStringLiteral("#,0.00;(#,0.00)");
const QColor kResultFill(128, 128, 128);
const QColor kSubtotalRule(192, 192, 192);

// What a row of the layout is; the detail's band logic styles it.
enum RowKind { Line = 0, GroupTotal = 1, SideTotal = 2, Result = 3 };

// A blank figure counts as 0 in the sums, while the line's own row passes it on blank.
double orZero(const Figure& f) {
    return f.value_or(0.0);
}

}  // namespace

QString balanceComparisonKindText(BalanceComparisonKind kind) {
    switch (kind) {
        case BalanceComparisonKind::BaseDate:
            return StatementsTr::tr("Segunda data base");
        case BalanceComparisonKind::Companies:
            return StatementsTr::tr("Empresa por empresa");
    }
    return {};
}

BalanceComparisonReport::BalanceComparisonReport(ReportHeaderSources sources)
    : sources_(std::move(sources)) {
    ppReport.name = QStringLiteral("ppReportComparacao");
    ppReport.documentTitle = QStringLiteral("Balanço Patrimonial (Financeiro)");
    ppReport.page.paperName = QStringLiteral("Carta");
    ppReport.page.width = 279.4;
    ppReport.page.height = 215.9;
    // Points at the member itself, so setRun can assign new rows without binding the report again.
    ppReport.pipeline = &rows_;
    // Reads the members when it is called, not now, so the texts come from the latest setRun. The
    // captured this and the pointer to rows_ tie the report to this object.
    ppReport.beforePrint = [this](bands::Report& r) {
        fillPageTexts(r, logoLoaded_, sources_, empresa_, dataBase_);
    };

    Band& header = ppReport.pageHeader;
    addBalanceSheetHeader(header, kWidth, 110, 100);

    addColumnPages(ppReport, kColumns);

    Group& side =
        ppReport.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("CODIGO_GRANDE_GRUPO"));
    side.reprintHeader = true;
    side.header.name = QStringLiteral("ppGroupHeaderBand2");
    side.header.height = 6.085;
    side.header.addDataText(QStringLiteral("ppDBText2"), QRectF(0, 1.8, 80, 3.8),
                            QStringLiteral("DESCRICAO_GRANDE_GRUPO"), font(8, true));

    Group& group = ppReport.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("CODIGO_GRUPO"));
    group.keepTogether = true;
    group.footer.name = QStringLiteral("ppGroupFooterBand1");
    // Nothing is placed in this footer: its height just leaves a gap after the group, whose
    // subtotal is a detail row.
    group.footer.height = 1.852;

    Band& detail = ppReport.detail;
    detail.name = QStringLiteral("Detail");
    detail.height = 3.704;
    detail.canGrow = true;
    // Drawn first, under the texts: the balance result's strip and the rules over the totals.
    detail.addShape(QStringLiteral("ppShape2"), QRectF(0, 0, kWidth, 3.704), kResultFill, false);
    // Spans the figures only, from the first column to the right edge, unlike the side total's
    // rule over the full width.
    detail.addLine(QStringLiteral("ppLine2"),
                   QRectF(kColumns.columnsLeft, 0.1, kWidth - kColumns.columnsLeft, 0),
                   bands::LinePosition::Top, 0.75, kSubtotalRule);
    detail.addLine(QStringLiteral("ppLine1"), QRectF(0, 0.1, kWidth, 0));
    const bands::FontStyle f = font(7);
    detail
        .addDataText(QStringLiteral("ppDBText1"), QRectF(0.5, 0.3, 33, 3.1),
                     QStringLiteral("DESCRICAO_GRUPO"), font(7, true))
        .suppressRepeated = true;
    detail.addDataText(QStringLiteral("ppDBText20"), QRectF(34, 0.3, 8, 3.1),
                       QStringLiteral("CODIGO_SUBGRUPO"), f, Qt::AlignRight);
    detail.addDataText(QStringLiteral("ppDBText21"), QRectF(44, 0.3, 63, 3.1),
                       QStringLiteral("DESCRICAO_SUBGRUPO"), f);
    detail.addDataText(QStringLiteral("ppDBText3"), QRectF(108, 0.3, 13.5, 3.1),
                       QStringLiteral("DETALHES_1"), f);
    addColumnValues(detail, kColumns, kMoney, 0.3, 3.1);
    detail.beforePrint = [](Band& band, const db::ResultSet* rows) {
        // setRun stores TIPO as a double. Without a record the band is styled as a plain line.
        const int kind = rows ? rows->field(QStringLiteral("TIPO")).toInt() : int(Line);
        // Visibility, weight and colour are given a value for every kind, so nothing set for a
        // total stays on the band for the next line.
        band.element(QStringLiteral("ppShape2"))->visible = kind == Result;
        band.element(QStringLiteral("ppLine1"))->visible = kind == SideTotal;
        band.element(QStringLiteral("ppLine2"))->visible = kind == GroupTotal;
        for (Element& e : band.elements) {
            if (e.kind != bands::ElementKind::DataText) continue;
            // The group's name is bold on plain lines too; white text is for the result, which
            // stands on the grey strip.
            e.font.bold = kind != Line || e.name == QLatin1String("ppDBText1");
            e.color = kind == Result ? QColor(Qt::white) : QColor(Qt::black);
        }
    };

    addPageFooter(ppReport.pageFooter, {.width = kWidth,
                                        .userWidth = 90,
                                        .emissaoLeft = 178,
                                        .paginaLeft = 236,
                                        .pageNumberWidth = 16.7});
}

void BalanceComparisonReport::setRun(const BalanceComparison& comparison, db::Query& Q_Empresa,
                                     const QStringList& companyLines, const QString& dataBase) {
    Q_Empresa.open();
    empresa_ = companiesDisplayText(companyLines, Q_Empresa.rows());
    dataBase_ = dataBase;

    // Run order is the common index of the headings, each line's saldo and the totals below.
    const std::vector<const BalanceColumn*> runs = comparison.runs();
    const std::vector<BalanceRow> lines = comparison.rows();
    const bool withVariation = comparison.hasVariation();

    QStringList headings;
    for (const BalanceColumn* run : runs) headings << run->label;
    // Same order in which printed() appends the two figures.
    if (withVariation) headings << StatementsTr::tr("Variação") << StatementsTr::tr("Variação %");

    // A row's figures per printed column: the runs' own, then variation and variation %.
    const auto printed = [&](std::vector<Figure> figures) {
        if (withVariation) {
            // Copies, because push_back may move the vector's storage. A comparison with variation
            // needs at least two runs: the first is the current one, the second its base.
            const Figure current = figures[0];
            const Figure base = figures[1];
            figures.push_back(variation(current, base));
            figures.push_back(variationPercent(current, base));
        }
        return figures;
    };

    // The order must match the values that add() puts in a row, with the column fields last.
    QStringList names{QStringLiteral("PAGINA"),
                      QStringLiteral("CODIGO_GRANDE_GRUPO"),
                      QStringLiteral("DESCRICAO_GRANDE_GRUPO"),
                      QStringLiteral("CODIGO_GRUPO"),
                      QStringLiteral("DESCRICAO_GRUPO"),
                      QStringLiteral("CODIGO_SUBGRUPO"),
                      QStringLiteral("DESCRICAO_SUBGRUPO"),
                      QStringLiteral("DETALHES_1"),
                      QStringLiteral("TIPO"),
                      QStringLiteral("COMPARACAO")};
    // Sized by the page's capacity rather than the headings, so rows have the same fields on every
    // page.
    names << columnFields(kColumnsPerPage);
    const QString kindText = balanceComparisonKindText(comparison.kind);

    std::vector<std::vector<Value>> rows;
    // 8 headings at 6 a page make two pages. The whole sheet is built again for each, with its
    // totals starting from zero.
    forEachColumnPage(
        size_t(headings.size()), kColumnsPerPage, [&](int page, size_t first, size_t last) {
            const auto add = [&](const BalanceLinePlace& place, const QString& groupText,
                                 const Value& subgroup, const QString& subgroupText,
                                 const QString& detailText, RowKind kind,
                                 const std::vector<Figure>& figures) {
                std::vector<Value> row{Value(double(page)),   Value(double(place.side)),
                                       Value(place.sideName), Value(double(place.group)),
                                       Value(groupText),      subgroup,
                                       Value(subgroupText),   Value(detailText),
                                       Value(double(kind)),   Value(kindText)};
                // c counts over all headings, not within the page, so figures must be as long as
                // headings; printed() brings them to that length.
                appendColumnValues(row, headings, first, last, kColumnsPerPage,
                                   [&](size_t c) { return figures[c]; });
                rows.push_back(std::move(row));
            };
            // One sum per run, without the variation columns: printed() works these out from the
            // finished sums, so a total's percentage is not a sum of its lines' percentages.
            const auto zeros = [&] { return std::vector<Figure>(runs.size(), 0.0); };
            std::vector<Figure> groupTotal = zeros();
            std::vector<Figure> sideTotal = zeros();
            for (size_t i = 0; i < lines.size(); ++i) {
                const BalanceRow& line = lines[i];
                add(line.place, line.place.groupName, line.place.subgroup, line.place.subgroupText,
                    line.place.detail, Line, printed(line.saldo));
                for (size_t c = 0; c < runs.size(); ++c) {
                    groupTotal[c] = orZero(groupTotal[c]) + orZero(line.saldo[c]);
                    sideTotal[c] = orZero(sideTotal[c]) + orZero(line.saldo[c]);
                }
                // Breaks are found by looking at the next line, so lines must arrive with each
                // side, and each group within it, together. A side with two lines in group 1 and
                // one in group 2 gives line, line, subtotal, line, subtotal, side total.
                const bool lastOfSide =
                    i + 1 == lines.size() || lines[i + 1].place.side != line.place.side;
                // The end of a side also ends its group, even if the next side starts with the
                // same group code. Testing it first also keeps lines[i + 1] from being read past
                // the end.
                const bool lastOfGroup = lastOfSide || lines[i + 1].place.group != line.place.group;
                if (lastOfGroup) {
                    add(line.place, line.place.groupName, Value(), {}, {}, GroupTotal,
                        printed(groupTotal));
                    groupTotal = zeros();
                }
                if (lastOfSide) {
                    // After the side's last group, under its own break so no group subtotal
                    // follows.
                    BalanceLinePlace place = line.place;
                    place.group = -1;
                    add(place, {}, Value(), {}, {}, SideTotal, printed(sideTotal));
                    sideTotal = zeros();
                }
            }
            // Taken from each run's own result(), not from the sums above.
            std::vector<Figure> results;
            for (const BalanceColumn* run : runs) results.push_back(run->result());
            BalanceLinePlace result;
            // Reusing the last side's code keeps the result under that side instead of opening a
            // new one. Without lines it is the only row of the page, on side 1 with no name.
            result.side = lines.empty() ? 1 : lines.back().place.side;
            result.sideName = lines.empty() ? QString() : lines.back().place.sideName;
            // Differs from the side total's -1, so the result forms a group of its own after it.
            result.group = -2;
            add(result, QStringLiteral("RESULTADO DO BALANÇO"), Value(), {}, {}, Result,
                printed(results));
        });
    rows_ = db::ResultSet(names, std::move(rows));
}

bands::Document BalanceComparisonReport::generate() {
    return bands::generate(ppReport);
}

}  // namespace orvex::statements
