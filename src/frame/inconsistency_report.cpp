/*
 * Lays out the printed list of accounting inconsistencies and generates it as a document. The
 * constructor builds the whole layout in code: page header with column headings, one detail row
 * bound to columns of the result set, and page footer. Company and period are not known to the
 * layout; they are copied from the object's fields into header labels by the before-print handler,
 * so the caller sets those fields between construction and generate().
 */
#include "frame/inconsistency_report.h"

#include "bands/generator.h"

namespace orvex::frame {

namespace {

using bands::Band;
using bands::font;
using bands::FontStyle;

// The right edge shared by the ruled lines, the last column heading and the page number, in
// millimetres like the other measures here.
constexpr double kWidth = 202.142;

}  // namespace

InconsistencyReport::InconsistencyReport(db::ResultSet& Q_Relatorio) {
    Relatorio.name = QStringLiteral("Relatorio");
    Relatorio.documentTitle = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.page.paperName = QStringLiteral("A4");
    Relatorio.page.width = 210.079;
    Relatorio.page.height = 296.863;
    Relatorio.page.marginTop = 6.35;
    Relatorio.page.marginLeft = 6.35;
    Relatorio.page.marginRight = 6.35;
    Relatorio.page.marginBottom = 19.05;
    // The report keeps a pointer, not the rows, so the result set must outlive every call of
    // generate().
    Relatorio.pipeline = &Q_Relatorio;
    // The lambda holds this object's address; moving or copying the object would leave the handler
    // pointing at the old one.
    Relatorio.beforePrint = [this](bands::Report& r) { RelatorioBeforePrint(r); };

    Band& header = Relatorio.pageHeader;
    header.name = QStringLiteral("ppHeaderBand1");
    header.height = 38.1;
    header.addLabel(QStringLiteral("ppLabelTitulo"), QRectF(99.748, 11.377, 97.102, 6.0),
                    QStringLiteral("Relação Inconsistências Contabilização"), font(14, true),
                    Qt::AlignRight);
    header.addLine(QStringLiteral("ppLine1"), QRectF(0, 18.256, kWidth, 0));
    const FontStyle italic = font(9, false, true);
    header.addLabel(QStringLiteral("ppLabelEmpresa"), QRectF(0.794, 20.638, 14.5, 4.0),
                    QStringLiteral("Empresa:"), italic);
    // This dash and the period's below are placeholders. RelatorioBeforePrint finds both labels by
    // name, so renaming one here means renaming it there.
    header.addLabel(QStringLiteral("pplbEmpresa"), QRectF(15.610, 20.638, 113.242, 4.0),
                    QStringLiteral("-"), italic);
    header.addLabel(QStringLiteral("ppLabelPeriodo"), QRectF(2.117, 25.4, 13.2, 4.0),
                    QStringLiteral("Período:"), italic);
    header.addLabel(QStringLiteral("pplbPeriodo"), QRectF(15.610, 25.4, 67.733, 4.0),
                    QStringLiteral("-"), italic);
    header.addLine(QStringLiteral("ppLine2"), QRectF(0, 32.808, kWidth, 0));
    const struct {
        const char* name;
        const char* caption;
        double left;
    } headings[] = {
        {"ppLabelColEmpresa", "Empresa", 0.794},      {"ppLabelColData", "Data", 13.229},
        {"ppLabelColChave", "Chave", 40.217},         {"ppLabelColEspecie", "Espécie", 49.477},
        {"ppLabelColDocumento", "Documento", 86.519}, {"ppLabelColDescricao", "Descrição", 107.95},
    };
    for (size_t i = 0; i < std::size(headings); ++i) {
        // Each heading reaches to the start of the next, and the last to kWidth: "Data" runs from
        // 13.229 to 40.217, so it is 26.988 wide. Entries must therefore stay in order from left
        // to right.
        const double right = i + 1 < std::size(headings) ? headings[i + 1].left : kWidth;
        header.addLabel(QLatin1String(headings[i].name),
                        QRectF(headings[i].left, 33.338, right - headings[i].left, 3.7),
                        QString::fromUtf8(headings[i].caption), font(8));
    }
    header.addLine(QStringLiteral("ppLine3"), QRectF(0, 37.306, kWidth, 0));

    Band& detail = Relatorio.detail;
    detail.name = QStringLiteral("ppDetailBand1");
    detail.height = 3.704;
    // The description memo is exactly as high as the band, 3.704, so a text of several lines needs
    // the growth allowed here.
    detail.canGrow = true;
    const FontStyle f = font(8);
    // The field names tie each element to a column, so the query behind Q_Relatorio has to deliver
    // all six under these names.
    detail.addDataText(QStringLiteral("ppDBTextEmpresa"), QRectF(0.529, 0, 11.113, 3.6),
                       QStringLiteral("CODIGO_EMPRESA"), f, Qt::AlignRight);
    detail.addDataText(QStringLiteral("ppDBTextData"), QRectF(13.229, 0, 16.933, 3.6),
                       QStringLiteral("DATA"), f);
    // Placed by hand, not taken from the headings: the box starts left of its heading at 40.217,
    // and its right-aligned keys end at 48.419, just before the next column at 49.213.
    detail.addDataText(QStringLiteral("ppDBTextChave"), QRectF(30.956, 0, 17.463, 3.6),
                       QStringLiteral("CHAVE"), f, Qt::AlignRight);
    detail.addDataText(QStringLiteral("ppDBTextEspecie"), QRectF(49.213, 0, 35.983, 3.6),
                       QStringLiteral("ESPECIE"), f);
    detail.addDataText(QStringLiteral("ppDBTextDocumento"), QRectF(86.519, 0, 20.638, 3.6),
                       QStringLiteral("DOCUMENTO"), f);
    detail.addMemo(QStringLiteral("ppDBMemoDescricao"), QRectF(107.95, 0, 85.461, 3.704),
                   QStringLiteral("DESCRICAO_ERRO"), f);

    Band& footer = Relatorio.pageFooter;
    footer.name = QStringLiteral("ppFooterBand1");
    footer.height = 5.027;
    const FontStyle small = font(9);
    footer.addLine(QStringLiteral("ppLine4"), QRectF(0, 0, kWidth, 0));
    footer.addLabel(QStringLiteral("ppLabelRodape"), QRectF(0, 0.8, 90, 4.0),
                    QStringLiteral("Orvex - Sistemas Corporativos - RB"), small);
    footer.addLabel(QStringLiteral("ppLabelEmissao"), QRectF(138.377, 0.8, 15, 4.0),
                    QStringLiteral("Emissão:"), small);
    footer.addSystemVariable(QStringLiteral("ppSystemVariableData"), QRectF(153.723, 0.8, 24, 4.0),
                             bands::SystemVariableKind::PrintDate, small);
    footer.addLabel(QStringLiteral("ppLabelPagina"), QRectF(178.859, 0.8, 10, 4.0),
                    QStringLiteral("Pag.:"), small);
    // Width is what remains up to kWidth, 7.144, and right alignment keeps the number at the edge
    // however many digits it has.
    footer.addSystemVariable(QStringLiteral("ppSystemVariablePagina"),
                             QRectF(194.998, 0.8, kWidth - 194.998, 4.0),
                             bands::SystemVariableKind::PageNumber, small, Qt::AlignRight);
}

bands::Document InconsistencyReport::generate() {
    return bands::generate(Relatorio);
}

void InconsistencyReport::RelatorioBeforePrint(bands::Report& report) {
    // The fields are read when this handler runs, not at construction. A field left empty replaces
    // the dash too and prints as a blank.
    report.element(QStringLiteral("pplbEmpresa"))->caption = sEmpresaContabil;
    report.element(QStringLiteral("pplbPeriodo"))->caption = sPeriodoContabil;
}

}  // namespace orvex::frame
