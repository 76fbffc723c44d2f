/*
 * Lays out the income statement with its columns side by side and fills it from a comparison. The
 * constructor takes the page bands and listings from an inner single-statement report and adds the
 * column bands. setRun then hands the run to that inner report and builds one row per face line
 * and page of columns, which generate() prints through the pipeline, so setRun comes first.
 * Headings and figures travel together in IncomeColumnText, which keeps each column's values under
 * its own heading.
 */
#include "statements/income_comparison_report.h"

#include "statements/comparison_layout.h"
#include "statements/income_statement_data.h"
#include "statements/tr.h"

#include "bands/generator.h"
#include "db/query.h"

#include <algorithm>

namespace orvex::statements {

namespace {

using bands::Band;
using bands::Element;
using bands::font;
using bands::Group;
using db::Value;

constexpr double kWidth = kLandscapeWidth;
constexpr double kCaptionLeft = 1.5;
constexpr double kCaptionWidth = 60.0;
// The caption ends at 61.5 (1.5 + 60), the sign runs from 62 to 69 and the value columns start at
// 70, so widening one of them means moving the next.
constexpr double kSignLeft = 62.0;
constexpr double kRowHeight = 3.7;
// The page size is the same constant that setRun uses to name the fields and split the columns;
// the bands and the rows must agree on it.
constexpr ColumnPageLayout kColumns{.perPage = IncomeComparisonReport::kColumnsPerPage,
                                    .captionLeft = kCaptionLeft,
                                    .captionWidth = kCaptionWidth,
                                    .columnsLeft = 70.0,
                                    .headingHeight = 13.0};

}  // namespace

size_t incomeFigureIndex(const IncomeFaceLine& line) {
    // Lines with the DespesaContabil source are looked up under TOTAL_DESPESAS, whatever their own
    // field says.
    const QString name =
        line.source == FaceSource::DespesaContabil ? QStringLiteral("TOTAL_DESPESAS") : line.field;
    const auto& defs = incomeFigures();
    for (size_t i = 0; i < defs.size(); ++i)
        if (name == QLatin1String(defs[i].column)) return i;
    // Index 0 is a real figure, so an unknown name has to throw; a default index would print
    // another line's amount.
    throw Error(QStringLiteral("face line %1 has no figure").arg(name));
}

QString incomeListingsNote(const IncomeComparison& comparison) {
    // The total decides which column the note names. Without one the first column is taken as the
    // current period, so the comparison needs at least one column.
    if (comparison.total)
        return StatementsTr::tr(
                   "Demonstrativo por família e grupo e demonstrativo de despesas: "
                   "somente a coluna %1, %2.")
            .arg(comparison.total->label, periodText(comparison.total->period));
    return StatementsTr::tr(
               "Demonstrativo por família e grupo e demonstrativo de despesas: "
               "somente o período atual, %1.")
        .arg(periodText(comparison.columns.at(0).period));
}

QString comparisonKindText(IncomeComparisonKind kind) {
    switch (kind) {
        case IncomeComparisonKind::PreviousPeriod:
            return StatementsTr::tr("Período anterior de mesma duração");
        case IncomeComparisonKind::LastYear:
            return StatementsTr::tr("Mesmo período do ano anterior");
        case IncomeComparisonKind::Months:
            return StatementsTr::tr("Mês a mês");
        case IncomeComparisonKind::Companies:
            return StatementsTr::tr("Empresa por empresa");
    }
    return {};
}

std::vector<IncomeColumnText> incomeColumnTexts(const IncomeComparison& comparison) {
    std::vector<IncomeColumnText> out;
    // This branch relies on the column order: index 0 is the current period and index 1 the base.
    // Both variation columns are computed by the comparison, and a total is not printed here.
    if (comparison.hasVariation()) {
        const IncomeColumn& current = comparison.columns.at(0);
        const IncomeColumn& base = comparison.columns.at(1);
        const QString baseName = comparison.kind == IncomeComparisonKind::LastYear
                                     ? StatementsTr::tr("Ano anterior")
                                     : StatementsTr::tr("Período anterior");
        // The line break puts the role of the column above its own label within one heading.
        out.push_back({StatementsTr::tr("Período atual") + u'\n' + current.label, current.figures});
        out.push_back({baseName + u'\n' + base.label, base.figures});
        out.push_back({StatementsTr::tr("Variação"), comparison.variation()});
        out.push_back({StatementsTr::tr("Variação %"), comparison.variationPercent()});
        return out;
    }
    for (const IncomeColumn& column : comparison.columns)
        out.push_back({column.label, column.figures});
    if (comparison.total) out.push_back({comparison.total->label, comparison.total->figures});
    return out;
}

// Members are initialised in the order they are declared, statement_ before sources_, so the inner
// report gets its copy of the sources before the original is moved away.
IncomeComparisonReport::IncomeComparisonReport(IncomeStatementData& data,
                                               ReportHeaderSources sources)
    : statement_(data, sources), sources_(std::move(sources)) {
    ppReport.name = QStringLiteral("ppReportComparacao");
    ppReport.documentTitle = statement_.ppReport.documentTitle;
    ppReport.page = statement_.ppReport.page;
    ppReport.pageHeader = statement_.ppReport.pageHeader;
    ppReport.pageFooter = statement_.ppReport.pageFooter;
    // The report keeps the address of rows_, not its contents, so setRun can assign new rows
    // without setting the pipeline again. A copied object would still point at the first one's
    // rows, hence the deleted copy operations.
    ppReport.pipeline = &rows_;
    // The texts are read when the page prints, so the company and period set by a later setRun are
    // the ones used.
    ppReport.beforePrint = [this](bands::Report& r) {
        fillPageTexts(r, logoLoaded_, sources_, empresa_, periodo_);
    };
    buildColumns();
    buildListings();
}

void IncomeComparisonReport::buildColumns() {
    // Each page of columns starts a page; a page of columns that runs over repeats its headings.
    addColumnPages(ppReport, kColumns);

    // A line's blocks end with a small gap, as the face's blocks stand apart.
    Group& block = ppReport.addGroup(QStringLiteral("ppGroupBloco"), QStringLiteral("BLOCO"));
    block.footer.name = QStringLiteral("ppGroupFooterBloco");
    block.footer.height = 2.0;

    Band& detail = ppReport.detail;
    detail.name = QStringLiteral("ppDetailLinhas");
    detail.height = kRowHeight;
    const bands::FontStyle regular = font(7);
    detail.addDataText(QStringLiteral("ppDBTextLegenda"),
                       QRectF(kCaptionLeft, 0.2, kCaptionWidth, 3.4), QStringLiteral("LEGENDA"),
                       regular);
    detail.addDataText(QStringLiteral("ppDBTextSinal"), QRectF(kSignLeft, 0.2, 7, 3.4),
                       QStringLiteral("SINAL"), regular);
    addColumnValues(detail, kColumns, QStringLiteral("##,#0.00"), 0.2, 3.4);
    // The results of the face print bold, as on the single statement.
    detail.beforePrint = [](Band& band, const db::ResultSet* rows) {
        // Without rows the line prints regular.
        const bool strong = rows && rows->field(QStringLiteral("NEGRITO")).toInt() != 0;
        // Assigned for both outcomes, because the band's elements are reused and would otherwise
        // stay bold on the lines after a result.
        for (Element& e : band.elements) e.font.bold = strong;
    };
}

void IncomeComparisonReport::buildListings() {
    Band& summary = ppReport.summary;
    summary.name = QStringLiteral("ppSummaryListagens");
    summary.height = 16.0;
    summary.canGrow = true;
    // The caption stays empty until setRun finds the label by this name and fills it in.
    Element& note = summary.addLabel(QStringLiteral("ppLblListagens"),
                                     QRectF(kCaptionLeft, 2.0, kWidth - kCaptionLeft, 3.6), {},
                                     font(8, false, true));
    note.color = QColor(128, 128, 128);
    // The statement's own listings, so its cost-object switches and band logic apply as they are.
    const auto child = [&](const char* name) {
        return statement_.ppReport.element(QLatin1String(name))->subReport;
    };
    summary.addSubReport(QStringLiteral("ppSubReport2"), QRectF(0, 6.5, kWidth, 3.175),
                         child("ppSubReport2"));
    // The top of 12.8 leaves 6.3 for the listing above, which starts at 6.5. That listing's length
    // depends on the data, so this one is tied to it by name.
    summary
        .addSubReport(QStringLiteral("ppSubReport1"), QRectF(0, 12.8, kWidth, 3.175),
                      child("ppSubReport1"))
        .shiftRelativeTo = QStringLiteral("ppSubReport2");
}

void IncomeComparisonReport::setRun(const IncomeComparison& comparison, db::Query& Q_Empresa,
                                    const QStringList& companyLines, const QString& inicio,
                                    const QString& fim, bool quebrarObjetoCusto) {
    // Has to run before the next line, which reads the company text from the inner report.
    statement_.setRun(Q_Empresa, companyLines, inicio, fim, quebrarObjetoCusto);
    empresa_ = statement_.empresa;
    periodo_ = inicio + QStringLiteral(" a ") + fim;
    // The page header belongs to this report as well, so its check box is set here besides the run
    // passed to the inner report.
    ppReport.element(QStringLiteral("myCheckBoxQuebrarObjetoCusto"))->checked = quebrarObjetoCusto;
    ppReport.element(QStringLiteral("ppLblListagens"))->caption = incomeListingsNote(comparison);

    // These names pair with the row values by position: the six fixed ones in the order the row is
    // built below, then the fields of the column page.
    QStringList names{QStringLiteral("PAGINA"),  QStringLiteral("BLOCO"),
                      QStringLiteral("LEGENDA"), QStringLiteral("SINAL"),
                      QStringLiteral("NEGRITO"), QStringLiteral("COMPARACAO")};
    names << columnFields(kColumnsPerPage);

    const std::vector<IncomeColumnText> columns = incomeColumnTexts(comparison);
    QStringList headings;
    for (const IncomeColumnText& column : columns) headings << column.heading;
    const QString kindText = comparisonKindText(comparison.kind);
    std::vector<std::vector<Value>> rows;
    // The whole face is repeated for each page of columns. Twelve months and a total make 13
    // columns, so with 8 to a page the lines are written twice, first with 8 columns and then with
    // 5.
    forEachColumnPage(columns.size(), kColumnsPerPage, [&](int page, size_t first, size_t last) {
        // Numbering starts again on each page; it only has to tell the blocks of one page apart
        // for the BLOCO group.
        int blockNumber = 0;
        for (const IncomeFaceBlock& block : incomeFaceBlocks()) {
            for (const IncomeFaceLine* line : block.allLines()) {
                std::vector<Value> row{Value(double(page)),           Value(double(blockNumber)),
                                       Value(line->caption),          Value(line->sign),
                                       Value(line->bold ? 1.0 : 0.0), Value(kindText)};
                // Looked up once per line, as every column holds its figures in the same order.
                const size_t figure = incomeFigureIndex(*line);
                appendColumnValues(row, headings, first, last, kColumnsPerPage,
                                   [&](size_t c) { return columns[c].figures.at(figure); });
                rows.push_back(std::move(row));
            }
            ++blockNumber;
        }
    });
    // The rows are replaced only once all are built, so an error thrown for a face line leaves the
    // previous ones in place.
    rows_ = db::ResultSet(names, std::move(rows));
}

bands::Document IncomeComparisonReport::generate() {
    return bands::generate(ppReport);
}

}  // namespace orvex::statements
