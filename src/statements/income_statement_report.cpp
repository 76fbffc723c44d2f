/*
 * Lays out the income statement on a landscape Letter page and gives its figures the links that
 * open their rows. The constructor builds ppReport once: the face in the detail band, then the
 * stock movement and the expense listing as sub-reports in the footer of a group around it. setRun
 * must come before generate, as it sets the company and period texts and applies the cost-object
 * option to elements found by name. Hooks run while printing to fill page texts, rewind result
 * sets, set row links and collapse subtotals. The result sets are referenced, not owned, and must
 * outlive the report.
 */
#include "statements/income_statement_report.h"

#include "statements/income_statement_data.h"
#include "statements/income_statement_drill.h"

#include "bands/generator.h"
#include "db/result_set.h"

#include <vector>

namespace orvex::statements {

namespace {

using bands::Band;
using bands::Element;
using bands::font;
using bands::FontStyle;
using bands::Group;
using bands::LinePosition;
using bands::Report;

// Comes to 266.7 mm. The last face block, the table measures and the last expense column are sized
// from it, so a change of margin carries through to them.
constexpr double kWidth = 279.4 - 2 * 6.35;  // printable width of Letter landscape
const QColor kQuietText(128, 128, 128);      // notes and the stock movement's sub-headings
const QColor kAlternateRowFill(192, 192, 192);

constexpr auto kRight = Qt::AlignRight;
constexpr auto kLeft = Qt::AlignLeft;

// Statement face: four blocks side by side; rows top to bottom, the result on a common bottom line.
constexpr double kFaceTop = 2.0;
constexpr double kFacePitch = 3.7;
// Lies at 2.0 + 10 * 3.7 = 39.0 mm. The longest block has ten lines, the last of them at 35.3 mm;
// an eleventh would print over the result.
constexpr double kFaceBottomLine = kFaceTop + 10 * kFacePitch;
// Less than the pitch, which leaves 0.3 mm between one row and the next.
constexpr double kFaceTextHeight = 3.4;
constexpr double kFaceValueWidth = 22.0;
constexpr double kFaceSignWidth = 5.5;

// Adds one caption, with its value and sign where it has them, at the height the caller gives. The
// element names are built from the line's stem, so a stem may appear once on the face.
void addFaceLine(Band& band, const IncomeFaceBlock& block, const IncomeFaceLine& line, double top,
                 db::ResultSet* pipeline) {
    // The value's right edge is fixed first and the caption gets what remains. In the first block
    // it is 62 - 1.0 - 6.3 = 54.7, so the value runs from 32.7 to 54.7 and the caption has 30.2 mm
    // from 1.5.
    const double valueRight =
        block.left + block.width - 1.0 - (block.signs ? kFaceSignWidth + 0.8 : 0.5);
    const double captionLeft = block.left + 1.5;
    const FontStyle f = font(7, line.bold);
    band.addLabel(
        QStringLiteral("ppLbl") + line.stem,
        QRectF(captionLeft, top, valueRight - kFaceValueWidth - 1.0 - captionLeft, kFaceTextHeight),
        line.caption, f);
    if (!line.field.isEmpty()) {
        Element& value = band.addDataText(
            QStringLiteral("ppDBText") + line.stem,
            QRectF(valueRight - kFaceValueWidth, top, kFaceValueWidth, kFaceTextHeight), line.field,
            f, kRight, QStringLiteral("##,#0.00"));
        value.pipeline = pipeline;
        value.link = line.field;  // the figure opens its rows in the preview
    }
    // The sign stands right of the value, in room kept by the block's signs flag. In the last
    // block, which has the flag off, a sign would run from 266.0 to 271.5 mm, past the printable
    // width, so its lines leave the sign empty.
    if (!line.sign.isEmpty()) {
        band.addLabel(QStringLiteral("ppSinal") + line.stem,
                      QRectF(valueRight + 0.8, top, kFaceSignWidth, kFaceTextHeight), line.sign,
                      font(7));
    }
}

}  // namespace

// Returns the lines in the order they print: those above, the result, those below. The pointers
// lead into this block, so it must stay alive and unchanged while they are used.
std::vector<const IncomeFaceLine*> IncomeFaceBlock::allLines() const {
    std::vector<const IncomeFaceLine*> all;
    for (const IncomeFaceLine& line : lines) all.push_back(&line);
    all.push_back(&result);
    for (const IncomeFaceLine& line : below) all.push_back(&line);
    return all;
}

// The table behind both the printed face and the captions in the detail window's titles, so a
// changed caption or field shows in both places. A block gives its left edge, width and signs
// flag, then its lines, result and lines below.
const std::vector<IncomeFaceBlock>& incomeFaceBlocks() {
    using enum FaceSource;
    // Built on the first call and kept, so references and pointers into it stay valid. Each block
    // starts where the one before ends: 62, then 62 + 64 = 126, then 126 + 76 = 202.
    static const std::vector<IncomeFaceBlock> blocks{
        {0,
         62,
         true,
         {{"ReceitasVendas", "Receitas de Vendas", "RECEITAS_VENDAS", "(+)"},
          {"DevolucaoVendas", "Devoluções", "DEVOLUCAO_VENDAS", "(-)"}},
         {"ReceitaLiquida", "RECEITA LIQUIDA", "RECEITA_LIQUIDA", {}, true},
         {}},
        {62,
         64,
         true,
         {{"EstoqueInicial", "(+) Estoque Inicial", "ESTOQUE_INICIAL", "(+)"},
          {"Compras", "(+) Compras", "COMPRAS", "(+)"},
          {"DevolucaoCompras", "(-) Devoluções Compras", "DEVOLUCAO_COMPRAS", "(-)"},
          {"EstoqueFinal", "(-) Estoque Final", "ESTOQUE_FINAL", "(-)"},
          {"Cmv", "CMV", "CMV", "(=)", true}},
         {"LucroBruto", "LUCRO BRUTO", "LUCRO_BRUTO", {}, true},
         {}},
        {126,
         76,
         true,
         {{"DescontosConcedidos", "Descontos Concedidos a Clientes", "DESCONTOS_CONCEDIDOS", "(-)"},
          {"JurosCobrados", "Juros Cobrados de Clientes", "JUROS_COBRADOS", "(+)"},
          {"AbatimentoConcedido", "Abatimentos Concedidos ", "ABATIMENTO_CONCEDIDO", "(-)"},
          {"AbatimentoAcordo", "Abatimentos Acordo Comercial", "ABATIMENTO_ACORDO", "(-)"},
          {"DescontosObtidos", "Descontos Obtidos de Fornecedores", "DESCONTOS_OBTIDOS", "(+)"},
          {"JurosPagos", "Juros Pagos a Fornecedores", "JUROS_PAGOS", "(-)"},
          {"BaixaCancelamento", "Baixas de Títulos (Receber)", "BAIXA_CANCELAMENTO", "(-)"},
          {"BaixaCancelamentoPagar", "Baixas de Títulos (Pagar)", "BAIXA_CANCELAMENTO_PAGAR",
           "(+)"},
          {"ReceitasDiversas", "Receitas Diversas", "RECEITAS_DIVERSAS", "(+)"},
          {"AjustesCc", "Ajustes C/C", "AJUSTES_CC", "(+)"}},
         {"LucroBrutoAtualizado", "LUCRO BRUTO ATUALIZADO", "LUCRO_BRUTO_ATUALIZADO", {}, true},
         {}},
        {202,
         kWidth - 202,
         false,
         {{"TotalDespesas", "TOTAL DESPESAS", "VALOR_TOTAL", {}, true, DespesaContabil}},
         {"LucroLiquido", "LUCRO LIQUIDO", "LUCRO_LIQUIDO", {}, true, LucroLiquido},
         {{"PercSobreFaturamento",
           "% sobre Faturamento",
           "PERC_SOBRE_FATURAMENTO",
           {},
           true,
           LucroLiquido}}},
    };
    return blocks;
}

// Stores the addresses of the expense and net profit result sets, because ppReportBeforePrint has
// to rewind them on later outputs. The page size is set before the sub-reports are built, since
// they copy it.
IncomeStatementReport::IncomeStatementReport(db::ResultSet& relatorio,
                                             db::ResultSet& despesaContabil,
                                             db::ResultSet& lucroBrutoAtualizado,
                                             db::ResultSet& lucroLiquido,
                                             ReportHeaderSources sources)
    : sources_(std::move(sources)),
      despesaContabil_(&despesaContabil),
      lucroLiquido_(&lucroLiquido) {
    ppReport.name = QStringLiteral("ppReport");
    ppReport.documentTitle = QStringLiteral("Demonstrativo do Resultado do Exercício");
    ppReport.page.paperName = QStringLiteral("Carta");
    ppReport.page.width = 279.4;
    ppReport.page.height = 215.9;
    // The report runs over the single statement row, so the detail band with the face prints once.
    ppReport.pipeline = &lucroBrutoAtualizado;
    // The hook keeps this, so the object has to stay at the same address for as long as ppReport
    // is in use.
    ppReport.beforePrint = [this](Report& r) { ppReportBeforePrint(r); };

    buildPageBands();
    buildFace(despesaContabil, lucroLiquido);

    // The group around the single statement row: a rule above the face, then both listings.
    Group& wrap = ppReport.addGroup(QStringLiteral("ppGroup1"));
    wrap.keepTogether = true;
    wrap.header.name = QStringLiteral("ppGroupHeaderBand2");
    wrap.header.height = 1.588;
    wrap.header.visible = false;  // shown by the run-time switches
    wrap.header.addLine(QStringLiteral("ppLine1"), QRectF(0, 0.4, kWidth, 0));
    wrap.footer.name = QStringLiteral("ppGroupFooterBand2");
    wrap.footer.height = 12.7;
    // The sub-reports are declared 3.175 mm high but print as many rows as their data has, so the
    // footer must be able to grow.
    wrap.footer.canGrow = true;
    wrap.footer.addSubReport(QStringLiteral("ppSubReport2"), QRectF(0, 1.058, kWidth, 3.175),
                             buildStockMovement(relatorio));
    Element& expenses =
        wrap.footer.addSubReport(QStringLiteral("ppSubReport1"), QRectF(0, 7.673, kWidth, 3.175),
                                 buildExpenses(despesaContabil));
    // Moves the expense listing down as the stock movement above it grows; left at 7.673 mm it
    // would print over the table.
    expenses.shiftRelativeTo = QStringLiteral("ppSubReport2");
}

// Hands on references to the result sets inside data, so data must live as long as the report.
IncomeStatementReport::IncomeStatementReport(IncomeStatementData& data, ReportHeaderSources sources)
    : IncomeStatementReport(data.Qr_Relatorio.rows(), data.Qr_DespesaContabil.rows(),
                            data.Qr_LucroBrutoAtualizado.rows(), data.Qr_LucroLiquido.rows(),
                            std::move(sources)) {}

void IncomeStatementReport::buildPageBands() {
    Band& header = ppReport.pageHeader;
    addPageHeader(header, {.width = kWidth,
                           .height = 35.719,
                           .title = QStringLiteral("Demonstrativo do Resultado do Exercício"),
                           .titleLeft = 110,
                           .code = QStringLiteral("CTB003"),
                           .codeBox = QRectF(kWidth - 32, 26.8, 32, 7.4),
                           .fontSize = 8,
                           .captionWidth = 15.6,
                           .valueLeft = 16.4,
                           .empresaTop = 22.2,
                           .dataBaseTop = 26.2,
                           .rowHeight = 3.6,
                           .dataBaseWidth = 100});
    const FontStyle italic = font(8, false, true);
    // The check box and its label follow ppEmpresa, so a company text that takes more lines pushes
    // them down instead of running into them. applyLayoutSwitches ticks the box.
    header.addCheckBox(QStringLiteral("myCheckBoxQuebrarObjetoCusto"), QRectF(12.6, 30.5, 3.0, 3.0))
        .shiftRelativeTo = QStringLiteral("ppEmpresa");
    header
        .addLabel(QStringLiteral("ppLabel46"), QRectF(16.4, 30.2, 60, 3.6),
                  QStringLiteral("Quebrar por Objeto de Custo"), italic)
        .shiftRelativeTo = QStringLiteral("ppEmpresa");

    addPageFooter(ppReport.pageFooter, {.width = kWidth,
                                        .userWidth = 90,
                                        .emissaoLeft = 178,
                                        .paginaLeft = 236,
                                        .pageNumberWidth = 16.7});
}

// Places the four blocks from the shared table. The values come from three result sets, of which
// the report itself runs over just one; the other two are passed in and tied to their lines.
void IncomeStatementReport::buildFace(db::ResultSet& despesaContabil, db::ResultSet& lucroLiquido) {
    Band& detail = ppReport.detail;
    detail.name = QStringLiteral("ppDetailBand1");
    detail.height = 50.006;
    detail.canGrow = true;
    detail.alternateFill = kAlternateRowFill;  // prints once, so always without fill

    // Null stands for the report's own pipeline, where most face lines have their column. The
    // switch names that source too, so a new one has to be given its result set here.
    const auto pipelineOf = [&](const IncomeFaceLine& line) -> db::ResultSet* {
        switch (line.source) {
            case FaceSource::DespesaContabil:
                return &despesaContabil;
            case FaceSource::LucroLiquido:
                return &lucroLiquido;
            case FaceSource::LucroBrutoAtualizado:
                break;
        }
        return nullptr;
    };
    for (const IncomeFaceBlock& block : incomeFaceBlocks()) {
        double top = kFaceTop;
        for (const IncomeFaceLine& line : block.lines) {
            addFaceLine(detail, block, line, top, pipelineOf(line));
            top += kFacePitch;
        }
        // The result goes to the common bottom line however many lines the block has, which keeps
        // the four results level.
        addFaceLine(detail, block, block.result, kFaceBottomLine, pipelineOf(block.result));
        // Lines below the result start at 39.0 + 3.7 + 0.6 = 43.3 mm, with a slightly wider gap
        // than between ordinary rows.
        top = kFaceBottomLine + kFacePitch + 0.6;
        for (const IncomeFaceLine& line : block.below) {
            addFaceLine(detail, block, line, top, pipelineOf(line));
            top += kFacePitch;
        }
        // The first block starts at the page edge and needs no rule. The others get one named by
        // their left edge, such as ppLineBloco62, running from 1.0 to 48.2 mm and so inside the
        // 50.006 mm band.
        if (block.left > 0) {
            detail.addLine(QStringLiteral("ppLineBloco") + QString::number(block.left, 'f', 0),
                           QRectF(block.left, 1.0, 0, kFaceBottomLine + kFacePitch + 4.5),
                           LinePosition::Left);
        }
    }

    // Relies on the expense block being last in the table and having a single line above its
    // result: the note takes the second row, at 5.7 mm, under TOTAL DESPESAS.
    const IncomeFaceBlock& result = incomeFaceBlocks().back();
    Element& note = detail.addLabel(
        QStringLiteral("ppLblConformeDemonstrativo"),
        QRectF(result.left + 1.5, kFaceTop + kFacePitch, result.width - 2.5, kFaceTextHeight),
        QStringLiteral("(Conforme demonstrativo de despesas)"), font(7, false, true));
    note.color = kQuietText;
}

// Builds the table by family and group: fixed columns for the group, then one block for each
// measure with quantity, weight and value. The caller places the report returned here in the group
// footer.
std::shared_ptr<Report> IncomeStatementReport::buildStockMovement(db::ResultSet& relatorio) {
    auto sub = std::make_shared<Report>();
    sub->name = QStringLiteral("ppChildReport2");
    sub->page = ppReport.page;
    sub->pipeline = &relatorio;

    constexpr double kGroups = 58.0;
    // Four measures share what the group columns leave: (266.7 - 58) / 4 = 52.175 mm each. The 4
    // has to follow the number of measures.
    constexpr double kBlock = (kWidth - kGroups) / 4;
    constexpr double kBoxTop = 5.0;
    constexpr double kBoxBottom = 16.6;
    // Names the result set's columns for one measure. The stem goes into the element names and so
    // must differ between measures.
    struct Measure {
        QString caption;
        QString stem;
        QString quantity;
        QString weight;
        QString value;
        QString quantityFormat;
        QString faceField;  // the face's line that totals the measure's value
    };
    // The order here is the order of the blocks from left to right.
    const std::vector<Measure> measures{
        {"Estoque Inicial", "EstoqueInicial", "QUANTIDADE_ESTOQUE_INICIAL", "PESO_ESTOQUE_INICIAL",
         "VALOR_ESTOQUE_INICIAL", "##,#0", "ESTOQUE_INICIAL"},
        {"Compras", "Compra", "COMPRA_QUANTIDADE", "COMPRA_PESO", "COMPRA_VALOR", "##,#0",
         "COMPRAS"},
        {"Vendas", "Venda", "VENDA_QUANTIDADE", "VENDA_PESO", "VENDA_VALOR", "##,#0",
         "RECEITAS_VENDAS"},
        // The closing quantity prints as the number stands, as the layout always had it.
        {"Estoque Final", "EstoqueFinal", "QUANTIDADE_ESTOQUE_FINAL", "PESO_ESTOQUE_FINAL",
         "VALOR_ESTOQUE_FINAL", "", "ESTOQUE_FINAL"},
    };

    // Without a field to break on, the group spans all rows; it is there so that the headings
    // print again on each further page.
    Group& all = sub->addGroup(QStringLiteral("ppGroup4"));
    all.reprintHeader = true;
    Band& header = all.header;
    header.name = QStringLiteral("ppGroupHeaderBand4");
    header.height = 16.933;
    header.addLabel(QStringLiteral("ppLblDemonstrativoFamilia"), QRectF(0, 0.8, 120, 3.4),
                    QStringLiteral("DEMONSTRATIVO POR FAMILIA E GRUPO"), font(7, true));
    header.addShape(QStringLiteral("ppShapeCabecalhoFamilia"),
                    QRectF(0, kBoxTop, kWidth, kBoxBottom - kBoxTop), QColor(), true);
    header.addLine(QStringLiteral("ppLineCabecalhoFamilia"), QRectF(0, 10.4, kWidth, 0));
    const FontStyle heading = font(8, true);
    const FontStyle subHeading = font(7, true);
    auto addSubHeading = [&](const QString& name, const QRectF& rect, const QString& text,
                             Qt::Alignment alignment = kLeft) {
        header.addLabel(name, rect, text, subHeading, alignment).color = kQuietText;
    };
    header.addLabel(QStringLiteral("ppLblGrupos"), QRectF(0, 5.7, kGroups, 4), "Grupos", heading,
                    Qt::AlignHCenter);
    addSubHeading(QStringLiteral("ppLblFam"), QRectF(1.5, 11.6, 7, 3.4), "Fam");
    addSubHeading(QStringLiteral("ppLblGrupo"), QRectF(9.5, 11.6, 30, 3.4), "Grupo");

    Band& detail = sub->detail;
    detail.name = QStringLiteral("ppDetailBand2");
    detail.height = 3.969;
    detail.alternateFill = kAlternateRowFill;
    const FontStyle f = font(7);
    detail.addDataText(QStringLiteral("ppDBTextCodigoFamilia"), QRectF(0.5, 0.3, 7, 3.4),
                       QStringLiteral("CODIGO_FAMILIA"), f, kRight);
    detail.addDataText(QStringLiteral("ppDBTextCodigoGrupo"), QRectF(8.5, 0.3, 8, 3.4),
                       QStringLiteral("CODIGO_GRUPO"), f, kRight);
    detail.addDataText(QStringLiteral("ppDBTextNomeGrupo"), QRectF(18, 0.3, kGroups - 18.5, 3.4),
                       QStringLiteral("NOME_GRUPO"), f);

    Band& summary = sub->summary;
    summary.name = QStringLiteral("ppSummaryBand2");
    summary.height = 7.938;
    const FontStyle bold = font(7, true);
    summary.addLine(QStringLiteral("ppLineTotalFamilia1"), QRectF(0, 0.5, kWidth, 0));
    summary.addLabel(QStringLiteral("ppLblTotalEstoque"), QRectF(1.5, 2.2, 20, 3.4), "TOTAL", bold);
    summary.addLine(QStringLiteral("ppLineTotalFamilia2"), QRectF(0, 7.3, kWidth, 0));

    // One pass adds a measure's heading, cells and totals from the same left edge, so the three
    // bands stay aligned. The second measure starts at 58 + 52.175 = 110.175 mm.
    for (size_t i = 0; i < measures.size(); ++i) {
        const Measure& m = measures[i];
        const double left = kGroups + static_cast<double>(i) * kBlock;
        header.addLabel(QStringLiteral("ppLblBloco") + m.stem, QRectF(left, 5.7, kBlock, 4),
                        m.caption, heading, Qt::AlignHCenter);
        header.addLine(QStringLiteral("ppLineDivisao") + m.stem,
                       QRectF(left, kBoxTop, 0, kBoxBottom - kBoxTop), LinePosition::Left);
        // Offsets count from the block's left edge. The value column is 52.175 - 32.5 = 19.675 mm
        // wide and ends 0.7 mm before the next block. Totals have their own format because the
        // closing quantity's rows have none.
        const struct {
            QString suffix;
            QString field;
            double offset;
            double width;
            QString format;
            QString totalFormat;
        } columns[] = {
            {"Qtd", m.quantity, 0.3, 12.0, m.quantityFormat, "#,0;-#,0"},
            {"Peso", m.weight, 12.8, 18.5, "##,#0.000", "##,#0.000"},
            {"Valor", m.value, 31.8, kBlock - 32.5, "##,#0.00", "##,#0.00"},
        };
        for (const auto& c : columns) {
            // The cell is placed for the detail band and shifted for the others: 0.3 + 11.3 = 11.6
            // mm meets the sub-headings Fam and Grupo, and 0.3 + 1.9 = 2.2 mm meets the TOTAL
            // label.
            const QRectF cell(left + c.offset, 0.3, c.width, 3.4);
            // Right-aligned over their right-aligned figures, as "Valor" is.
            addSubHeading(QStringLiteral("ppLbl") + m.stem + c.suffix, cell.translated(0, 11.3),
                          c.suffix, kRight);
            detail
                .addDataText(QStringLiteral("ppDBText") + m.stem + c.suffix, cell, c.field, f,
                             kRight, c.format)
                .blankWhenZero = true;
            Element& total =
                summary.addSum(QStringLiteral("ppDBCalc") + m.stem + c.suffix,
                               cell.translated(0, 1.9), c.field, {}, bold, kRight, c.totalFormat);
            // A value column's total is the face's figure of that measure: it opens its rows.
            if (c.suffix == QLatin1String("Valor")) total.link = m.faceField;
        }
    }
    // Each cell opens the rows behind it.
    detail.beforePrint = [](Band& band, const db::ResultSet* rows) {
        if (!rows) return;
        for (Element& e : band.elements) {
            // Picks the measure cells by name: texts with the ppDBText prefix, except the three
            // that describe the group. A further descriptive column must be excluded here too, or
            // it would get a link as if it were a figure.
            if (e.kind == bands::ElementKind::DataText &&
                e.name.startsWith(QLatin1String("ppDBText")) &&
                e.name != QLatin1String("ppDBTextCodigoFamilia") &&
                e.name != QLatin1String("ppDBTextCodigoGrupo") &&
                e.name != QLatin1String("ppDBTextNomeGrupo"))
                e.link = incomeTableLink(rows->recNo(), e.dataField);
        }
    };
    return sub;
}

// Builds the expense listing, with lines grouped by cost object, a subtotal for each and a total
// at the end. It is always built with the cost-object columns; applyLayoutSwitches hides them when
// the option is off.
std::shared_ptr<Report> IncomeStatementReport::buildExpenses(db::ResultSet& despesaContabil) {
    auto sub = std::make_shared<Report>();
    sub->name = QStringLiteral("ppChildReport1");
    sub->page = ppReport.page;
    sub->pipeline = &despesaContabil;

    // One entry describes a column in all its bands: heading, text, subtotal and total. The stem
    // decides whether it is summed and whether its cells open their entries.
    struct Column {
        QString heading;
        QString headingName;
        QString textName;
        QString field;
        QString format;
        double left;
        double width;
        Qt::Alignment alignment;
        bool suppressRepeated;
        QString stem;  // subtotal and total names; empty: not summed
    };
    // clang-format off
    const std::vector<Column> columns{
        {"Código", "pplblCodigoObjetoCusto", "ppDBTextCodigoObjetoCusto", "CODIGO_OBJETO_CUSTO",
         {}, 2.38, 9.9, kRight, true, {}},
        {"Objeto de Custo", "pplblDescricaoObjetoCusto", "ppDBTextDescricaoObjetoCusto",
         "DESCRICAO_OBJETO_CUSTO", {}, 13.27, 74, kLeft, true, {}},
        {"Código", "ppLblCodigoConta", "ppDBTextCodigoConta", "CODIGO_EMPENHO",
         {}, bands::mmFromInches(3.5158), 9.9, kRight, false, {}},
        {"Conta Contábil", "ppLblDescricaoConta", "ppDBTextDescricaoConta", "CONTA_CONTABIL",
         {}, bands::mmFromInches(3.9446), 75, kLeft, false, {}},
        {"Créditos", "ppLblCredito", "ppDBTextCredito", "CREDITO",
         "##,#0.00", 177, 21, kRight, false, "Credito"},
        {"Débitos", "ppLblDebito", "ppDBTextDebito", "DEBITO",
         "##,#0.00", 201, 21, kRight, false, "Debito"},
        {"Sado", "ppLblValor", "ppDBTextValor", "SALDO",
         "##,#0.00", 225, 21, kRight, false, "Valor"},
        {"Proporção (%)", "ppLblPercentual", "ppDBTextPercentual", "PERCENTUAL",
         "##,#0.000", 248, kWidth - 248, kRight, false, "Percentual"},
    };
    // clang-format on

    Group& all = sub->addGroup(QStringLiteral("ppGroup2"));
    all.reprintHeader = true;
    Band& header = all.header;
    header.name = QStringLiteral("ppGroupHeaderBand1");
    header.height = 10.319;
    all.footer.name = QStringLiteral("ppGroupFooterBand1");
    all.footer.canGrow = true;
    const FontStyle bold = font(7, true);
    header.addLabel(QStringLiteral("ppLblDemonstrativoDespesas"), QRectF(0, 0.5, 120, 3.4),
                    QStringLiteral("DEMONSTRATIVO DE DESPESAS"), bold);
    header.addLine(QStringLiteral("ppLineCabecalhoDespesas1"), QRectF(0, 4.4, kWidth, 0));
    header.addLine(QStringLiteral("ppLineCabecalhoDespesas2"), QRectF(0, 9.7, kWidth, 0));

    // Breaks where the cost object's code changes, so the rows of one cost object have to stand
    // together in the result set.
    Group& costObject =
        sub->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("CODIGO_OBJETO_CUSTO"));
    costObject.header.name = QStringLiteral("ppGroupHeaderBand3");
    Band& subtotals = costObject.footer;
    subtotals.name = QStringLiteral("ppGroupFooterBand3");
    subtotals.height = 4.233;
    subtotals.beforePrint = [this](Band& b, const db::ResultSet* rows) {
        ppGroupFooterBand3BeforePrint(b, rows);
    };

    Band& detail = sub->detail;
    detail.name = QStringLiteral("ppDetailBand1");
    detail.height = 3.175;

    Band& summary = sub->summary;
    summary.name = QStringLiteral("ppSummaryBand1");
    summary.height = 4.233;
    summary.addLine(QStringLiteral("ppLineTotalDespesas1"), QRectF(0, 0.3, kWidth, 0));
    summary.addLabel(QStringLiteral("ppLblTotalDespesaContabil"), QRectF(2.38, 0.75, 20, 3.2),
                     QStringLiteral("TOTAL"), bold);
    summary.addLine(QStringLiteral("ppLineTotalDespesas2"), QRectF(0, 4.1, kWidth, 0));

    const FontStyle f = font(7);
    for (const Column& c : columns) {
        header.addLabel(c.headingName, QRectF(c.left, 5.3, c.width, 3.4), c.heading, bold,
                        c.alignment);
        Element& text = detail.addDataText(c.textName, QRectF(c.left, 0.1, c.width, 3.0), c.field,
                                           f, c.alignment, c.format);
        text.suppressRepeated = c.suppressRepeated;
        // Codes and descriptions have no stem and end here, with a heading and a text but no sums.
        if (c.stem.isEmpty()) continue;
        const double right = c.left + c.width;
        // The rule covers the right 13.229 mm of the column, over the end of the right-aligned
        // figure: for the credits, from 184.771 to 198 mm.
        subtotals.addLine(QStringLiteral("ppLine") + c.stem,
                          QRectF(right - 13.229, 0.4, 13.229, 0));
        // Naming the cost-object group limits this sum to its rows; the sum in the summary names
        // no group and runs over the whole listing.
        subtotals.addSum(QStringLiteral("ppDBCalc") + c.stem + QStringLiteral("ObjetoCusto"),
                         QRectF(c.left, 0.8, c.width, 3.2), c.field, costObject.name, bold, kRight,
                         c.format);
        summary.addSum(QStringLiteral("ppDBCalc") + c.stem, QRectF(c.left, 0.75, c.width, 3.2),
                       c.field, {}, bold, kRight, c.format);
    }
    // Each line's figures open the entries behind them; the total of the balances is the face's
    // expense total.
    detail.beforePrint = [columns](Band& band, const db::ResultSet* rows) {
        if (!rows) return;
        for (const Column& c : columns) {
            if (!c.stem.isEmpty())
                band.element(c.textName)->link = incomeExpenseLink(rows->recNo(), c.field);
        }
    };
    // The loop above makes this name from the stem "Valor" of the SALDO column, so the two must
    // change together.
    summary.element(QStringLiteral("ppDBCalcValor"))->link = QStringLiteral("VALOR_TOTAL");
    return sub;
}

// Prepares the report for one run and must be called before generate. It can be called again with
// other values, since texts and switches are all set afresh.
void IncomeStatementReport::setRun(db::Query& Q_Empresa, const QStringList& companyLines,
                                   const QString& inicio, const QString& fim,
                                   bool quebrarObjetoCusto) {
    Q_Empresa.open();
    empresa = companiesDisplayText(companyLines, Q_Empresa.rows());
    dataInicial = inicio;
    dataFinal = fim;
    applyLayoutSwitches(quebrarObjetoCusto);
}

bands::Document IncomeStatementReport::generate() {
    return bands::generate(ppReport);
}

// Looks elements up through ppReport although most of them belong to the expense listing, so the
// names used here must stay unique across the report and its sub-reports. Each property is set for
// both values of the option, so a report can be switched back and forth between outputs.
void IncomeStatementReport::applyLayoutSwitches(bool quebrarObjetoCusto) {
    const bool q = quebrarObjetoCusto;
    for (const char* name : {"pplblCodigoObjetoCusto", "pplblDescricaoObjetoCusto",
                             "ppDBTextCodigoObjetoCusto", "ppDBTextDescricaoObjetoCusto"})
        ppReport.element(QLatin1String(name))->visible = q;
    ppReport.band(QStringLiteral("ppGroupFooterBand3"))->visible = q;
    Element* codeHeading = ppReport.element(QStringLiteral("ppLblCodigoConta"));
    Element* nameHeading = ppReport.element(QStringLiteral("ppLblDescricaoConta"));
    // Without the cost object the account columns move into the place of the hidden ones: 0.0937
    // inches is 2.38 mm and 0.5226 inches is 13.27 mm, the left edges of the cost object's code
    // and description. With it they return to 89.30 and 100.19 mm.
    codeHeading->left = bands::mmFromInches(q ? 3.5158 : 0.0937);
    nameHeading->left = bands::mmFromInches(q ? 3.9446 : 0.5226);
    // The texts take the edges of their headings, so the two cannot drift apart.
    ppReport.element(QStringLiteral("ppDBTextDescricaoConta"))->left = nameHeading->left;
    ppReport.element(QStringLiteral("ppDBTextCodigoConta"))->left = codeHeading->left;
    ppReport.element(QStringLiteral("myCheckBoxQuebrarObjetoCusto"))->checked = q;
    ppReport.band(QStringLiteral("ppGroupHeaderBand2"))->visible = true;
}

// Runs at the start of an output and reads the texts that setRun stored, so the header shows the
// latest run's companies and period.
void IncomeStatementReport::ppReportBeforePrint(Report& report) {
    fillPageTexts(report, logoLoaded_, sources_, empresa,
                  dataInicial + QStringLiteral(" a ") + dataFinal);
    // The face reads these pipelines on their first row, however a previous output left them.
    despesaContabil_->first();
    lucroLiquido_->first();
}

void IncomeStatementReport::ppGroupFooterBand3BeforePrint(Band& band, const db::ResultSet* rows) {
    // At a cost object's own footer the current row is its last one, so its ordinal is the
    // number of lines of the cost object.
    const bool several = rows && rows->field(QStringLiteral("LINHA_OBJETO_CUSTO")).toDouble() > 1;
    for (Element& e : band.elements) e.visible = several;
    // Shrinks the band to about 1.68 mm, a small gap between cost objects. The same band serves
    // the next cost object, so height and visibility are set in both cases.
    band.height = several ? 4.233 : bands::mmFromInches(0.0660);
}

}  // namespace orvex::statements
