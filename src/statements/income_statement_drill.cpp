/*
 * Builds what a detail window shows for a figure of the income statement, and what a row of that
 * window opens in turn. A link goes to incomeFigureDetail, which has the IncomeStatementDetail
 * explain it and adds a title and a text on how the rows combine. The function from
 * incomeFigureDrill then takes a row of a shown part: a sum line leads back into
 * incomeFigureDetail, while a stock, sale or purchase row is recomputed from further queries.
 * Opener and drill share one IncomeStatementDetail, so row sources already read serve later
 * windows too, and both refer to the caller's data without owning it.
 */
#include "statements/income_statement_drill.h"

#include "statements/detail_rows.h"
#include "statements/income_statement_data.h"
#include "statements/income_statement_detail.h"
#include "statements/income_statement_report.h"

#include "db/error.h"
#include "reporting/figure_detail_window.h"

#include <QCoreApplication>

#include <cmath>

namespace orvex::statements {

namespace {

// Gives the free functions here a tr() with the context IncomeStatementDrill; translations are
// looked up under that name, so renaming it loses them.
struct DrillTr {
    Q_DECLARE_TR_FUNCTIONS(IncomeStatementDrill)
};

const QString kFigure = QStringLiteral("FIGURA");  // a sum line's line: its key
// A document's key in a row source's rows: kept for opening its items, not shown.
const QString kNotaSaida = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
const QString kNotaEntrada = QStringLiteral("SEQUENCIAL_NOTA_ENTRADA");

// The inputs are the column names put into the text, joined as "A, B". A plain sum needs no
// explanation and gives an empty text. The switch has no default, so a compiler can warn when a
// new computation is not handled; the last return covers values outside the enumeration.
QString computationText(FigureComputation computation, const QStringList& inputs) {
    const QString columns = inputs.join(QStringLiteral(", "));
    switch (computation) {
        case FigureComputation::Sum:
            return {};
        case FigureComputation::Share:
            return DrillTr::tr("Cada documento entra com a sua parte (%1); o valor é a soma.")
                .arg(columns);
        case FigureComputation::Stock:
            return DrillTr::tr(
                       "Cada material entra com o seu saldo vezes o custo médio (%1); o "
                       "valor é a soma.")
                .arg(columns);
        case FigureComputation::Lines:
            return DrillTr::tr(
                "Soma das linhas abaixo, cada uma com o seu sinal; cada linha abre "
                "as suas.");
        case FigureComputation::Balance:
            return DrillTr::tr("Saldo de cada conta a partir do saldo anterior e dos movimentos.");
    }
    return {};
}

// The caption the statement prints for a column: a face line's, or a table measure's.
QString columnCaption(const QString& column) {
    for (const IncomeFaceBlock& block : incomeFaceBlocks()) {
        for (const IncomeFaceLine* line : block.allLines()) {
            // Lines without a field are skipped, or an empty column would match them. The caption
            // is trimmed because some carry a trailing blank for the layout, as "Abatimentos
            // Concedidos " does.
            if (!line->field.isEmpty() && line->field.compare(column, Qt::CaseInsensitive) == 0)
                return line->caption.trimmed();
        }
    }
    // Table measures such as COMPRA_VALOR have no face line and are titled by their column name.
    return column;
}

// What a figure is, from its key: a face line's caption, a table cell's group and column, an
// expense line's account and column.
QString figureTitle(const IncomeStatementData& data, const QString& key) {
    const QStringList parts = key.split(QLatin1Char('/'));
    const QString column = parts.last();
    // "Qr_LucroLiquido/LUCRO_LIQUIDO" has two parts and gets the face caption LUCRO LIQUIDO;
    // "Qr_Relatorio/2/COMPRA_VALOR" has three and goes on to its row. VALOR_TOTAL is caught even
    // with a row in its key, since it is the expense total and not the figure of one account.
    if (parts.size() < 3 || column == QLatin1String("VALOR_TOTAL")) return columnCaption(column);
    const int row = parts[1].toInt();
    if (parts[0] == QLatin1String("Qr_Relatorio"))
        return rowField(data.Qr_Relatorio.rows(), row, QStringLiteral("NOME_GRUPO"))
                   .toString()
                   .trimmed() +
               QStringLiteral(" — ") + column;
    return rowField(data.Qr_DespesaContabil.rows(), row, QStringLiteral("CONTA_CONTABIL"))
               .toString()
               .trimmed() +
           QStringLiteral(" — ") + column;
}

// A stock row (a material in a warehouse at a date): its movements up to the date, from which
// the weight in stock and the average cost follow.
reporting::FigureDetail stockDetail(const IncomeStatementDetail& detail,
                                    const reporting::FigureDetail::Part& part, int row,
                                    const QString& date) {
    const db::ResultSet& rows = part.rows;
    // The movements are bound to the material, warehouse and company of the clicked row. The date
    // column comes from the caller because one stock row carries both an opening and a closing
    // date.
    const db::ResultSet movements = detail.rowsOf(
        QStringLiteral("Ls_MovimentosEstoque"),
        {{QStringLiteral("MATERIAL"), rowField(rows, row, QStringLiteral("NUMERO"))},
         {QStringLiteral("ALMOXARIFADO"),
          rowField(rows, row, QStringLiteral("CODIGO_ALMOXARIFADO"))},
         {QStringLiteral("EMPRESA"), rowField(rows, row, QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("DATA"), rowField(rows, row, date)}});
    reporting::FigureDetail d;
    d.title = DrillTr::tr("Movimentos de estoque de %1 em %2")
                  .arg(rowField(rows, row, QStringLiteral("CONTRAPARTE")).toString().trimmed(),
                       rowField(rows, row, QStringLiteral("ALMOXARIFADO")).toString().trimmed());
    // The figure is the amount the row shows, while the total below is worked out anew from the
    // movements, so the window has both to compare.
    d.figure = rowField(rows, row, part.amountField).toDouble();
    // With PESO adding up to 60, VALOR_ENTRADA to 500 and PESO_ENTRADA to 100, the average cost is
    // 5 and the stock is worth 300.
    const double peso = columnTotal(movements, QStringLiteral("PESO"));
    const double pesoEntradas = columnTotal(movements, QStringLiteral("PESO_ENTRADA"));
    // Without entries there is no average cost, and the stock is valued at 0.
    const double custo =
        pesoEntradas > 0 ? columnTotal(movements, QStringLiteral("VALOR_ENTRADA")) / pesoEntradas
                         : 0;
    // Rounds the product, not its factors: 33.33333333 becomes 33.333333.
    d.total = std::round(peso * custo * 1e6) / 1e6;
    d.computation = DrillTr::tr(
        "O valor do estoque é o peso em estoque (a soma de PESO) vezes o custo médio (a "
        "soma de VALOR_ENTRADA sobre a soma de PESO_ENTRADA), arredondado a 6 casas. O "
        "relatório lê o peso e o custo médio das rotinas da suíte, dos saldos corridos "
        "que ela mantém destes movimentos.");
    // No amount column is named: the value is a product of sums, so no single column adds up to
    // it.
    d.parts.push_back({QStringLiteral("Ls_MovimentosEstoque"), movements, {}, {}});
    return d;
}

// A share of a sale or a purchase (an item of a document): the document's items, and the
// titles its share is taken from.
reporting::FigureDetail shareDetail(IncomeStatementDetail& detail,
                                    const reporting::FigureDetail::Part& part, int row, bool sale) {
    const db::ResultSet& rows = part.rows;
    const QString key = sale ? kNotaSaida : kNotaEntrada;
    // The same document key selects the titles here and the items further down, which keeps both
    // parts of the window on one document.
    const db::Value nota = rowField(rows, row, key);
    const QString titlesName =
        sale ? QStringLiteral("Ls_TitulosNotaSaida") : QStringLiteral("Ls_RateioNotaEntrada");
    const db::ResultSet titles = detail.rowsOf(titlesName, {{QStringLiteral("NOTA"), nota}});
    reporting::FigureDetail d;
    d.title = DrillTr::tr("%1 %2: a parte do item %3")
                  .arg(rowField(rows, row, QStringLiteral("DOCUMENTO")).toString().trimmed(),
                       rowField(rows, row, QStringLiteral("NUMERO")).toString().trimmed(),
                       rowField(rows, row,
                                sale ? QStringLiteral("MATERIAL") : QStringLiteral("CONTRAPARTE"))
                           .toString()
                           .trimmed());
    d.figure = rowField(rows, row, part.amountField).toDouble();
    if (sale) {
        // With titles of 900, an item of 200 and a document of 1000, the share is 900 * 200 / 1000
        // = 180. A document value of 0 gives a share of 0 instead of a division by zero.
        const double valorNota = rowField(rows, row, QStringLiteral("VALOR_NOTA")).toDouble();
        d.total = valorNota == 0
                      ? 0
                      : columnTotal(titles, QStringLiteral("VALOR")) *
                            rowField(rows, row, QStringLiteral("TOTAL_ITEM")).toDouble() /
                            valorNota;
        d.computation = DrillTr::tr(
            "A parte do item é a soma dos títulos da nota (VALOR, em %1) vezes o total do "
            "item (TOTAL_ITEM) sobre o valor da nota (VALOR_NOTA); %2 traz todos os itens "
            "da nota, cada um com a sua parte.");
    } else {
        // An item of 200 whose document has title shares of 0.5 and 0.4 counts for 200 * 0.9 =
        // 180.
        d.total = rowField(rows, row, QStringLiteral("VALOR_ITEM")).toDouble() *
                  columnTotal(titles, QStringLiteral("RATEIO"));
        d.computation = DrillTr::tr(
            "A parte do item é o seu valor (VALOR_ITEM) vezes o rateio da nota: a soma dos "
            "rateios dos seus títulos na conta 57 (RATEIO, em %1); %2 traz todos os itens "
            "da nota, cada um com a sua parte.");
    }
    // Both branches leave %1 for the titles query and %2 for the row source, so a changed text has
    // to keep that order.
    d.computation = d.computation.arg(titlesName, part.name);
    // The items come from the row source the figure itself reads, so they carry the same amount
    // column; the document keys are listed to stay out of view.
    d.parts.push_back({part.name,
                       detail.rowsWith(part.name, key, nota),
                       part.amountField,
                       {kNotaSaida, kNotaEntrada}});
    // A purchase's RATEIO is a factor and not an amount, so its titles name no amount column.
    d.parts.push_back({titlesName, titles, sale ? QStringLiteral("VALOR") : QString(), {}});
    return d;
}

}  // namespace

// Row 2 and COMPRA_VALOR give "Qr_Relatorio/2/COMPRA_VALOR"; figureTitle splits the key at the
// slashes and tests this prefix.
QString incomeTableLink(int row, const QString& column) {
    return QStringLiteral("Qr_Relatorio/%1/%2").arg(row).arg(column);
}

// Has the same three parts as a table link; figureTitle reads a three-part key with a prefix other
// than Qr_Relatorio as one of these.
QString incomeExpenseLink(int row, const QString& column) {
    return QStringLiteral("Qr_DespesaContabil/%1/%2").arg(row).arg(column);
}

// The title is made from the key that explain returns, not from the link, so a short and a
// qualified link to one figure read the same. An unknown link makes explain throw before anything
// is built.
reporting::FigureDetail incomeFigureDetail(IncomeStatementDetail& detail,
                                           const IncomeStatementData& data, const QString& link) {
    const IncomeStatementExplanation e = detail.explain(link);
    return explanationDetail(
        e, figureTitle(data, e.key),
        [](const RowSource& source) { return computationText(source.computation, source.inputs); },
        {kNotaSaida, kNotaEntrada},
        DrillTr::tr("Este valor é uma proporção entre outros valores do "
                    "demonstrativo, não uma soma de linhas."));
}

reporting::FigureDrill incomeFigureDrill(std::shared_ptr<IncomeStatementDetail> detail,
                                         const IncomeStatementData& data) {
    // The returned function shares ownership of the detail, which therefore lives as long as a
    // window can still drill, but it refers to data, which the caller must keep alive.
    return [detail, &data](const reporting::FigureDetail& shown, int part,
                           int row) -> std::optional<reporting::FigureDetail> {
        const reporting::FigureDetail::Part& p = shown.parts.at(size_t(part));
        const db::ResultSet& rows = p.rows;
        // A FIGURA column marks the lines of a sum line; a negative index means ordinary source
        // rows.
        const int figure = rows.fieldIndex(kFigure);
        if (figure < 0) {
            // Where a row is itself a sum: a stock's value, a share of a document's value.
            if (p.name == QLatin1String("Ls_Estoques")) {
                // Opening and closing stock come from the same row source, so the amount column
                // decides which date limits the movements.
                if (p.amountField == QLatin1String("VALOR_ESTOQUE_INICIAL"))
                    return stockDetail(*detail, p, row, QStringLiteral("DATA_ESTOQUE_INICIAL"));
                if (p.amountField == QLatin1String("VALOR_ESTOQUE_FINAL"))
                    return stockDetail(*detail, p, row, QStringLiteral("DATA_ESTOQUE_FINAL"));
            }
            // A sales row without a document key has no items or titles to look up and falls
            // through to opening nothing.
            if (p.name == QLatin1String("Ls_VendasPorGrupo") &&
                p.amountField == QLatin1String("VENDA_VALOR") &&
                !rowField(rows, row, kNotaSaida).isNull())
                return shareDetail(*detail, p, row, true);
            if (p.name == QLatin1String("Ls_Compras") &&
                p.amountField == QLatin1String("COMPRA_VALOR"))
                return shareDetail(*detail, p, row, false);
            return std::nullopt;
        }
        const QString key = detail->figureKey(rows.row(row).at(size_t(figure)).toString());
        // An expense total of a run without expenses names no figure: nothing to open.
        if (key.isEmpty()) return std::nullopt;
        // A line opens just as a link does, so a line that is itself a sum can be opened further.
        return incomeFigureDetail(*detail, data, key);
    };
}

reporting::FigureOpener incomeFigureOpener(const IncomeStatementData& data) {
    // Created once per opener and kept between clicks. Row sources already read are not read
    // again, so an opener belongs to the run it was made for.
    auto detail = std::make_shared<IncomeStatementDetail>(data);
    return [detail, &data](const QString& link, QWidget* parent) {
        reporting::showFigureDetail(incomeFigureDetail(*detail, data, link),
                                    incomeFigureDrill(detail, data), parent);
    };
}

}  // namespace orvex::statements
