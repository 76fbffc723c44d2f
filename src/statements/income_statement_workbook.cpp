/*
 * Writes the income statement as a workbook with three sheets: the statement face, the stock
 * movement by family and group, and the expense listing. The listings turn query rows into lines
 * with a total row at each change of group, and the expense listing hands back the cell of its
 * total balance. The face then builds its results as formulas over its own cells and that one.
 * Each formula is passed together with a value already known from the queries or from sums kept
 * while writing, so the two have to describe the same figure.
 */
#include "statements/income_statement_workbook.h"

#include "statements/income_statement_data.h"

#include "reporting/xlsx_workbook.h"

#include "db/error.h"
#include "db/result_set.h"

#include <xlsxwriter.h>

#include <array>
#include <optional>

namespace orvex::statements {

namespace {

using db::ResultSet;
using db::Value;
using reporting::cellName;
using reporting::rangeName;

// Turns a misspelt or dropped column into an Error naming the field, instead of letting a negative
// index reach the row. The lookup is done anew for each cell read.
int column(const ResultSet& rows, const char* name) {
    const int index = rows.fieldIndex(QString::fromLatin1(name));
    if (index < 0) throw Error(QStringLiteral("Campo %1 não encontrado").arg(QLatin1String(name)));
    return index;
}

// Only the field name is checked here, so callers must pass a row below rowCount(); first() and
// the look-ahead in the listings test that beforehand.
const Value& at(const ResultSet& rows, int row, const char* name) {
    return rows.row(row)[static_cast<size_t>(column(rows, name))];
}

// The single row of a summary query; nulls when it has none.
Value first(const ResultSet& rows, const char* name) {
    // Returned by value, unlike at(), because the empty case has no stored value to refer to.
    return rows.rowCount() > 0 ? at(rows, 0, name) : Value();
}

QByteArray subtotal(int firstRow, int lastRow, int col) {
    return "=SUBTOTAL(9," + rangeName(firstRow, col, lastRow, col) + ')';
}

// --- Despesas -------------------------------------------------------------------------------

constexpr std::array<const char*, 4> kExpenseFigures{"CREDITO", "DEBITO", "SALDO", "PERCENTUAL"};

// Where the listing's total balance stands, for the face to refer to.
using ExpenseTotal = QByteArray;

// Lists one line per query row and, when porObjeto is set, a total after each cost object. Returns
// a reference to the SALDO cell of the final total, which exists even when there are no rows.
ExpenseTotal writeExpenses(StatementSheet& sheet, const ResultSet& rows, bool porObjeto) {
    const StatementFormats& f = sheet.formats();
    const int h = StatementSheet::kFirstHeadingRow;
    int col = 0;
    if (porObjeto) {
        sheet.text(h, col++, QStringLiteral("Código"), f.headingRight);
        sheet.text(h, col++, QStringLiteral("Objeto de Custo"), f.heading);
    }
    // The columns shift with the option: with cost objects the account code stands in column 2 and
    // the figures start at 4, without them at 0 and 2. Later writes go through contaCol and
    // firstFigure for that reason.
    const int contaCol = col;
    sheet.text(h, col++, QStringLiteral("Código"), f.headingRight);
    sheet.text(h, col++, QStringLiteral("Conta Contábil"), f.heading);
    const int firstFigure = col;
    for (const char* heading : {"Créditos", "Débitos", "Saldo", "Proporção (%)"})
        sheet.text(h, col++, QString::fromUtf8(heading), f.headingRight);

    // Percentages arrive as whole numbers and are stored as fractions for the percent format, so
    // 12.5 becomes 0.125. A null is passed on as a Value, so it is not turned into a zero here.
    auto figure = [&](int row, int k, const Value& v, bool bold) {
        lxw_format* format =
            k == 3 ? (bold ? f.percentBold : f.percent) : (bold ? f.moneyBold : f.money);
        if (k == 3 && !v.isNull())
            sheet.number(row, firstFigure + k, v.toDouble() / 100.0, format);
        else
            sheet.number(row, firstFigure + k, v, format);
    };
    // A range that ends before it starts occurs only for the final total of an empty listing,
    // where row - 1 lies above firstLine. A plain 0 is written then, since the formula would
    // otherwise take in the heading row.
    auto subtotals = [&](int row, int from, int to, const std::array<double, 4>& sums) {
        for (int k = 0; k < 4; ++k) {
            lxw_format* format = k == 3 ? f.percentBold : f.moneyBold;
            const double result =
                k == 3 ? sums[static_cast<size_t>(k)] / 100.0 : sums[static_cast<size_t>(k)];
            if (to < from)
                sheet.number(row, firstFigure + k, 0.0, format);
            else
                sheet.formula(row, firstFigure + k, subtotal(from, to, firstFigure + k), result,
                              format);
        }
    };

    int row = h + 1;
    const int firstLine = row;
    std::array<double, 4> total{};
    int groupStart = row;
    std::array<double, 4> group{};
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Read even when porObjeto is false, so the query must deliver CODIGO_OBJETO_CUSTO in both
        // modes.
        const Value& objeto = at(rows, r, "CODIGO_OBJETO_CUSTO");
        if (porObjeto) {
            sheet.number(row, 0, objeto, f.code);
            sheet.text(row, 1, at(rows, r, "DESCRICAO_OBJETO_CUSTO").toString(), f.text);
        }
        sheet.number(row, contaCol, at(rows, r, "CODIGO_EMPENHO"), f.code);
        sheet.text(row, contaCol + 1, at(rows, r, "CONTA_CONTABIL").toString(), f.text);
        for (int k = 0; k < 4; ++k) {
            const Value& v = at(rows, r, kExpenseFigures[static_cast<size_t>(k)]);
            figure(row, k, v, false);
            group[static_cast<size_t>(k)] += v.toDouble();
            total[static_cast<size_t>(k)] += v.toDouble();
        }
        // Outline depth: lines sit at level 2 and object totals at level 1, which lets a reader
        // fold the lines under their total. Without the option no levels are set.
        if (porObjeto) sheet.setLevel(row, 2);
        ++row;
        // An object ends at the last row or where the next row has another code; testing the end
        // first keeps r + 1 in range. Rows must therefore come grouped by object: codes 1, 1, 2
        // give two totals, but 1, 2, 1 would give three.
        const bool lastOfObject =
            r + 1 == rows.rowCount() || !(at(rows, r + 1, "CODIGO_OBJETO_CUSTO") == objeto);
        if (porObjeto && lastOfObject) {
            sheet.text(
                row, 1,
                QStringLiteral("Total de %1").arg(at(rows, r, "DESCRICAO_OBJETO_CUSTO").toString()),
                f.bold);
            subtotals(row, groupStart, row - 1, group);
            sheet.setLevel(row, 1);
            ++row;
            // Set after the step past the total row, so the next object's range starts at its own
            // first line and leaves the previous total out.
            groupStart = row;
            group = {};
        }
    }
    sheet.text(row, 0, QStringLiteral("TOTAL"), f.bold);
    subtotals(row, firstLine, row - 1, total);
    sheet.finish(h, true);
    return sheet.reference(row, firstFigure + 2);
}

// --- Família e Grupo ------------------------------------------------------------------------

constexpr std::array<const char*, 12> kMeasures{
    "QUANTIDADE_ESTOQUE_INICIAL", "PESO_ESTOQUE_INICIAL", "VALOR_ESTOQUE_INICIAL",
    "COMPRA_QUANTIDADE",          "COMPRA_PESO",          "COMPRA_VALOR",
    "VENDA_QUANTIDADE",           "VENDA_PESO",           "VENDA_VALOR",
    "QUANTIDADE_ESTOQUE_FINAL",   "PESO_ESTOQUE_FINAL",   "VALOR_ESTOQUE_FINAL"};

// Relies on kMeasures repeating quantity, weight, value in every block. Index 7, VENDA_PESO,
// leaves remainder 1 and gets the weight format; inserting a measure out of that rhythm would
// shift the formats after it.
lxw_format* measureFormat(const StatementFormats& f, int m, bool bold) {
    switch (m % 3) {
        case 0:
            return bold ? f.quantityBold : f.quantity;
        case 1:
            return bold ? f.weightBold : f.weight;
        default:
            return bold ? f.moneyBold : f.money;
    }
}

// Uses two heading rows, the block titles over the column names, so data begins at h + 2. The
// twelve measures are addressed by kFirstMeasure + m, which ties the order of kMeasures to the
// headings: block 2, Vendas, covers columns 9 to 11.
void writeMovement(StatementSheet& sheet, const ResultSet& rows) {
    const StatementFormats& f = sheet.formats();
    const int h = StatementSheet::kFirstHeadingRow;
    constexpr int kFirstMeasure = 3;
    sheet.mergeHeading(h, 0, 2, QStringLiteral("Grupos"));
    const std::array<const char*, 4> blocks{"Estoque Inicial", "Compras", "Vendas",
                                            "Estoque Final"};
    for (int b = 0; b < 4; ++b)
        sheet.mergeHeading(h, kFirstMeasure + 3 * b, kFirstMeasure + 3 * b + 2,
                           QString::fromUtf8(blocks[static_cast<size_t>(b)]));
    sheet.text(h + 1, 0, QStringLiteral("Fam"), f.headingRight);
    sheet.text(h + 1, 1, QStringLiteral("Grupo"), f.headingRight);
    sheet.text(h + 1, 2, QStringLiteral("Nome"), f.heading);
    for (int b = 0; b < 4; ++b) {
        sheet.text(h + 1, kFirstMeasure + 3 * b, QStringLiteral("Qtd"), f.headingRight);
        sheet.text(h + 1, kFirstMeasure + 3 * b + 1, QStringLiteral("Peso"), f.headingRight);
        sheet.text(h + 1, kFirstMeasure + 3 * b + 2, QStringLiteral("Valor"), f.headingRight);
    }

    // Has no branch for an empty range, so it must be called only when at least one line has been
    // written.
    auto subtotals = [&](int row, int from, int to, const std::array<double, 12>& sums) {
        for (int m = 0; m < 12; ++m)
            sheet.formula(row, kFirstMeasure + m, subtotal(from, to, kFirstMeasure + m),
                          sums[static_cast<size_t>(m)], measureFormat(f, m, true));
    };

    int row = h + 2;
    const int firstLine = row;
    std::array<double, 12> total{};
    std::array<double, 12> family{};
    int familyStart = row;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const Value& familia = at(rows, r, "CODIGO_FAMILIA");
        sheet.number(row, 0, familia, f.code);
        sheet.number(row, 1, at(rows, r, "CODIGO_GRUPO"), f.code);
        sheet.text(row, 2, at(rows, r, "NOME_GRUPO").toString(), f.text);
        for (int m = 0; m < 12; ++m) {
            const Value& v = at(rows, r, kMeasures[static_cast<size_t>(m)]);
            sheet.number(row, kFirstMeasure + m, v, measureFormat(f, m, false));
            family[static_cast<size_t>(m)] += v.toDouble();
            total[static_cast<size_t>(m)] += v.toDouble();
        }
        sheet.setLevel(row, 2);
        ++row;
        // As in the expense listing, a family closes when the next code differs, so rows must come
        // grouped by family. The total is written before the sums and familyStart are reset for
        // the next one.
        if (r + 1 == rows.rowCount() || !(at(rows, r + 1, "CODIGO_FAMILIA") == familia)) {
            sheet.number(row, 0, familia, f.code);
            sheet.text(row, 2,
                       familia.isNull()
                           ? QStringLiteral("Total sem família")
                           : QStringLiteral("Total da família %1").arg(familia.toString()),
                       f.bold);
            subtotals(row, familyStart, row - 1, family);
            sheet.setLevel(row, 1);
            ++row;
            familyStart = row;
            family = {};
        }
    }
    sheet.text(row, 0, QStringLiteral("TOTAL"), f.bold);
    // With no rows the TOTAL caption stands alone, because the range would run backwards into the
    // headings.
    if (rows.rowCount() > 0) subtotals(row, firstLine, row - 1, total);
    sheet.finish(h + 1, true);
}

// --- DRE ------------------------------------------------------------------------------------

class Face {
public:
    // Keeps a cursor that starts just under the heading; each method writes at it and moves down.
    // The order of calls is thus the order of the rows, and the returned cell names stay right
    // when a line is added between others.
    Face(StatementSheet& sheet) : sheet_(sheet), f_(sheet.formats()) {}

    // A figure of the statement; returns its cell for the formulas below it.
    QByteArray value(const QString& caption, const Value& v, const char* sign) {
        sheet_.text(row_, 0, caption, f_.text);
        sheet_.number(row_, 1, v, f_.money);
        if (sign) sheet_.text(row_, 2, QString::fromLatin1(sign), f_.text);
        // The post-increment names the row just written and only then moves on.
        return cellName(row_++, 1);
    }
    // The formula recalculates in the sheet, while result is the figure the query delivered for
    // the same line. Changing the composition of a total means changing both.
    QByteArray total(const QString& caption, const QByteArray& formula, const Value& result,
                     const char* sign = nullptr, lxw_format* format = nullptr) {
        sheet_.text(row_, 0, caption, f_.bold);
        sheet_.formula(row_, 1, formula, result.toDouble(), format ? format : f_.moneyBold);
        if (sign) sheet_.text(row_, 2, QString::fromLatin1(sign), f_.bold);
        return cellName(row_++, 1);
    }
    void note(const QString& text) { sheet_.text(row_++, 0, text, f_.note); }
    void gap() { ++row_; }

private:
    StatementSheet& sheet_;
    const StatementFormats& f_;
    int row_ = StatementSheet::kFirstHeadingRow + 1;
};

// Must run after the expense listing, whose total cell it receives in despesas. Lines are written
// top down because each formula needs the names of cells already placed.
void writeFace(StatementSheet& sheet, const IncomeStatementData& data,
               const ExpenseTotal& despesas) {
    const StatementFormats& f = sheet.formats();
    const int h = StatementSheet::kFirstHeadingRow;
    sheet.text(h, 0, QStringLiteral("Descrição"), f.heading);
    sheet.text(h, 1, QStringLiteral("Valor"), f.headingRight);
    sheet.text(h, 2, QStringLiteral("Sinal"), f.heading);

    const ResultSet& lb = data.Qr_LucroBrutoAtualizado.rows();
    const ResultSet& ll = data.Qr_LucroLiquido.rows();
    Face face(sheet);
    // Goes through first(), so a query without a row yields nulls and the face still prints all
    // its lines.
    auto v = [&](const char* name) { return first(lb, name); };

    const QByteArray rv =
        face.value(QStringLiteral("Receitas de Vendas"), v("RECEITAS_VENDAS"), "(+)");
    const QByteArray dv = face.value(QStringLiteral("Devoluções"), v("DEVOLUCAO_VENDAS"), "(-)");
    // With sales in B5 and returns in B6 the formula reads =B5-B6. Returns are subtracted here, so
    // they are expected as a positive amount.
    const QByteArray rl =
        face.total(QStringLiteral("RECEITA LIQUIDA"), '=' + rv + '-' + dv, v("RECEITA_LIQUIDA"));
    face.gap();

    const QByteArray ei =
        face.value(QStringLiteral("(+) Estoque Inicial"), v("ESTOQUE_INICIAL"), "(+)");
    const QByteArray c = face.value(QStringLiteral("(+) Compras"), v("COMPRAS"), "(+)");
    const QByteArray dc =
        face.value(QStringLiteral("(-) Devoluções Compras"), v("DEVOLUCAO_COMPRAS"), "(-)");
    const QByteArray ef =
        face.value(QStringLiteral("(-) Estoque Final"), v("ESTOQUE_FINAL"), "(-)");
    const QByteArray cmv = face.total(QStringLiteral("CMV"),
                                      '=' + ei + '+' + c + '-' + dc + '-' + ef, v("CMV"), "(=)");
    const QByteArray lucroBruto =
        face.total(QStringLiteral("LUCRO BRUTO"), '=' + rl + '-' + cmv, v("LUCRO_BRUTO"));
    face.gap();

    struct Adjustment {
        const char* caption;
        const char* field;
        char sign;
    };
    // The sign serves twice, as the mark in the third column and as the operator in the formula,
    // so the printed mark and the arithmetic cannot drift apart. Rows appear in the order of this
    // table.
    const std::array<Adjustment, 10> adjustments{{
        {"Descontos Concedidos a Clientes", "DESCONTOS_CONCEDIDOS", '-'},
        {"Juros Cobrados de Clientes", "JUROS_COBRADOS", '+'},
        {"Abatimentos Concedidos", "ABATIMENTO_CONCEDIDO", '-'},
        {"Abatimentos Acordo Comercial", "ABATIMENTO_ACORDO", '-'},
        {"Descontos Obtidos de Fornecedores", "DESCONTOS_OBTIDOS", '+'},
        {"Juros Pagos a Fornecedores", "JUROS_PAGOS", '-'},
        {"Baixas de Títulos (Receber)", "BAIXA_CANCELAMENTO", '-'},
        {"Baixas de Títulos (Pagar)", "BAIXA_CANCELAMENTO_PAGAR", '+'},
        {"Receitas Diversas", "RECEITAS_DIVERSAS", '+'},
        {"Ajustes C/C", "AJUSTES_CC", '+'},
    }};
    // Grows by one operator and cell per adjustment. With the gross profit in B14 and the gap
    // below it, the text starts =B14-B16+B17, for the discounts granted and the interest charged.
    QByteArray atualizado = '=' + lucroBruto;
    for (const Adjustment& a : adjustments) {
        const QByteArray cell =
            face.value(QString::fromUtf8(a.caption), v(a.field), a.sign == '+' ? "(+)" : "(-)");
        atualizado += a.sign + cell;
    }
    const QByteArray lba = face.total(QStringLiteral("LUCRO BRUTO ATUALIZADO"), atualizado,
                                      v("LUCRO_BRUTO_ATUALIZADO"));
    face.gap();

    // The run reads a listing without rows as no expenses.
    const double totalDespesas = first(data.Qr_DespesaContabil.rows(), "VALOR_TOTAL").toDouble();
    // The formula points to the SALDO total on the expense sheet, while the value passed with it
    // is VALOR_TOTAL from the query's first row.
    const QByteArray td =
        face.total(QStringLiteral("TOTAL DESPESAS"), '=' + despesas, Value(totalDespesas));
    face.note(QStringLiteral("(Conforme demonstrativo de despesas)"));
    // Expenses are added, not subtracted, so their total carries its own sign: 500 with a total of
    // -200 leaves 300.
    const QByteArray lucroLiquido = face.total(QStringLiteral("LUCRO LIQUIDO"),
                                               '=' + lba + '+' + td, first(ll, "LUCRO_LIQUIDO"));
    // The IF yields 0 when sales are zero, avoiding a division error. The divisor is sales before
    // returns, and the query's percentage is scaled to match the formula's fraction, 8 becoming
    // 0.08.
    face.total(QStringLiteral("% sobre Faturamento"),
               "=IF(" + rv + "<>0," + lucroLiquido + '/' + rv + ",0)",
               Value(first(ll, "PERC_SOBRE_FATURAMENTO").toDouble() / 100.0), nullptr,
               f.percentBold);
    sheet.finish(h, false);
}

}  // namespace

// Creating the movement sheet first puts its tab ahead of the expenses, whichever is filled first.
// The returned reference is meant for a face sheet in the same workbook, which the caller writes
// afterwards.
QByteArray addIncomeListingSheets(reporting::XlsxWorkbook& workbook,
                                  const StatementFormats& formats, const WorkbookHeader& header,
                                  const IncomeStatementData& data, bool listarObjetoCusto) {
    StatementSheet movement(workbook, QStringLiteral("Família e Grupo"), formats, header,
                            QStringLiteral("DEMONSTRATIVO POR FAMILIA E GRUPO"));
    StatementSheet expenses(workbook, QStringLiteral("Despesas"), formats, header,
                            QStringLiteral("DEMONSTRATIVO DE DESPESAS"));
    const ExpenseTotal total =
        writeExpenses(expenses, data.Qr_DespesaContabil.rows(), listarObjetoCusto);
    writeMovement(movement, data.Qr_Relatorio.rows());
    return total;
}

void writeIncomeStatementWorkbook(const IncomeStatementData& data, bool listarObjetoCusto,
                                  WorkbookHeader header, const QString& path) {
    // The header parameter hides the outer one on purpose of scope: the outer header is moved into
    // the call below, so the sheets must use the one handed to them.
    const auto sheets = [&](reporting::XlsxWorkbook& workbook, const StatementFormats& formats,
                            const WorkbookHeader& header) {
        // The face refers to the expense total, so the listing is written first; the sheets keep
        // the order they were added in.
        StatementSheet face(workbook, QStringLiteral("DRE"), formats, header, {});
        const ExpenseTotal total =
            addIncomeListingSheets(workbook, formats, header, data, listarObjetoCusto);
        writeFace(face, data, total);
    };
    writeStatementWorkbook(StatementName::IncomeStatement, std::move(header), path, sheets);
}

}  // namespace orvex::statements
