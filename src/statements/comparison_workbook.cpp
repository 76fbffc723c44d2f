/*
 * Writes the comparison of several runs as a workbook whose totals and variations are live
 * formulas, stored together with results the program has already computed. The two functions at
 * the end hand writeStatementWorkbook a callback that creates the sheets: the DRE face with its
 * chart and the listings, or the single balance sheet. Rows and columns count from 0, and a
 * running row number ties each sheet together, since formulas, totals and the chart refer to rows
 * noted on the way down. writeFigure and writeVariation serve both statements.
 */
#include "statements/comparison_workbook.h"

#include "statements/balance_comparison_report.h"
#include "statements/income_comparison_report.h"
#include "statements/income_statement_data.h"
#include "statements/income_statement_workbook.h"

#include "reporting/xlsx_workbook.h"


#include <xlsxwriter.h>

#include <functional>

namespace orvex::statements {

namespace {

using reporting::cellName;
using reporting::checkXlsx;
using reporting::rangeName;

// A run's figure; blank when the run has none.
void writeFigure(StatementSheet& sheet, int row, int col, const Figure& figure, double scale,
                 lxw_format* format) {
    // A missing figure must not appear as 0, so the cell gets an empty text and still receives its
    // format.
    if (figure)
        sheet.number(row, col, *figure * scale, format);
    else
        sheet.text(row, col, {}, format);
}

// Variation and variation % of the current figure (at col) against the base (at col + 1), in
// the two columns after the base. `scale` turns the figures into the cells' unit (a ratio in
// percent becomes a fraction).
void writeVariation(StatementSheet& sheet, int row, int col, const Figure& current,
                    const Figure& base, double scale, lxw_format* format, lxw_format* percent) {
    // With row 5 and col 2 the formulas take C6 and D6 and go into E6 and F6.
    const QByteArray c = cellName(row, col);
    const QByteArray b = cellName(row, col + 1);
    // In a ratio row the inputs are in percent: 12.5 against 10 gives 2.5, stored as 0.025, the
    // difference of the cells 0.125 and 0.1 that the formula sees.
    if (const Figure v = variation(current, base))
        sheet.formula(row, col + 2, '=' + c + '-' + b, *v * scale, format);
    else
        sheet.text(row, col + 2, {}, format);
    // N() reads an empty or text base as 0, and a base of 0 gives an empty text instead of a
    // division error. ABS keeps the direction of the change when the base is negative: from -50 to
    // 25 gives 75 / 50, a rise of 150 %.
    const QByteArray formula = "=IF(N(" + b + ")=0,\"\",(" + c + '-' + b + ")/ABS(" + b + "))";
    // The quotient does not depend on the cells' unit, so `scale` is left out; dividing by 100
    // turns percent into the fraction that the cell's format shows.
    if (const Figure p = variationPercent(current, base))
        sheet.formula(row, col + 3, formula, *p / 100, percent);
    else
        sheet.blankFormula(row, col + 3, formula, percent);
}

void writeNote(StatementSheet& sheet, int row, const QString& text) {
    // Runs across the empty cells to its right instead of widening the captions' column.
    checkXlsx(worksheet_write_string(sheet.get(), static_cast<lxw_row_t>(row), 0,
                                     text.toUtf8().constData(), sheet.formats().note),
              "Erro ao gravar a célula");
}

// --- DRE ------------------------------------------------------------------------------------

constexpr int kFirstIncomeColumn = 2;  // after the caption and the sign

// The total or consolidated column's formula of a figure over the columns [first, last]:
// over months the opening stock is the first month's and the closing stock the last month's
// (of those with movement: a month without any is blank and its stock the next one's or the
// previous one's); everything else adds up.
QByteArray totalFormula(const IncomeComparison& comparison, FigureBehaviour behaviour, int row) {
    const int first = kFirstIncomeColumn;
    const int last = kFirstIncomeColumn + static_cast<int>(comparison.columns.size()) - 1;
    if (comparison.kind == IncomeComparisonKind::Months &&
        (behaviour == FigureBehaviour::OpeningStock ||
         behaviour == FigureBehaviour::ClosingStock)) {
        const auto& columns = comparison.columns;
        int col = -1;
        for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
            if (!columns[static_cast<size_t>(k)].hasData) continue;
            // The first month with data sets col; an opening stock keeps it, a closing stock moves
            // on to each later one. Over four months with the first one empty, the opening stock
            // takes column D and the closing stock column F.
            if (col < 0 || behaviour == FigureBehaviour::ClosingStock) col = first + k;
        }
        // When no month has data there is no cell to point to, and the sum below is used.
        if (col >= 0) return '=' + cellName(row, col);
    }
    return "=SUM(" + rangeName(row, first, row, last) + ')';
}

// Sheet rows of the charted figures, noted while the face is written. -1 means not met yet;
// addChart does not test for it, so all three have to be found first.
struct ChartRows {
    int revenue = -1;
    int cmv = -1;
    int netProfit = -1;
};

// Revenue, CMV and net profit over the periods or companies: a line over months, columns
// otherwise. Below the table, as wide as a landscape page.
void addChart(reporting::XlsxWorkbook& workbook, StatementSheet& sheet,
              const IncomeComparison& comparison, int runs, const ChartRows& rows, int at) {
    lxw_chart* chart = workbook_add_chart(
        workbook.get(),
        comparison.kind == IncomeComparisonKind::Months ? LXW_CHART_LINE : LXW_CHART_COLUMN);
    if (!chart) throw Error(QStringLiteral("Erro ao criar o gráfico"));
    const QByteArray name = sheet.name().toUtf8();
    const auto first = static_cast<lxw_col_t>(kFirstIncomeColumn);
    // `runs` leaves out the variation or total column, which would otherwise be drawn as one more
    // period or company.
    const auto last = static_cast<lxw_col_t>(kFirstIncomeColumn + runs - 1);
    const auto headings = static_cast<lxw_row_t>(StatementSheet::kFirstHeadingRow);
    for (const int row : {rows.revenue, rows.cmv, rows.netProfit}) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        if (!series) throw Error(QStringLiteral("Erro ao criar o gráfico"));
        const auto r = static_cast<lxw_row_t>(row);
        chart_series_set_categories(series, name.constData(), headings, first, headings, last);
        chart_series_set_values(series, name.constData(), r, first, r, last);
        // Takes the series' name from the caption cell, so the legend follows the sheet's own
        // text.
        chart_series_set_name_range(series, name.constData(), r, 0);
    }
    chart_title_set_name(chart, comparisonKindText(comparison.kind).toUtf8().constData());
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    lxw_chart_options options{};
    options.x_scale = 2.0;
    options.y_scale = 1.4;
    checkXlsx(
        worksheet_insert_chart_opt(sheet.get(), static_cast<lxw_row_t>(at), 0, chart, &options),
        "Erro ao inserir o gráfico");
}

void writeIncomeFace(reporting::XlsxWorkbook& workbook, StatementSheet& sheet,
                     const IncomeComparison& comparison) {
    const StatementFormats& f = sheet.formats();
    const int h = StatementSheet::kFirstHeadingRow;
    const std::vector<IncomeColumnText> columns = incomeColumnTexts(comparison);
    sheet.text(h, 0, QStringLiteral("Descrição"), f.heading);
    sheet.text(h, 1, QStringLiteral("Sinal"), f.heading);
    for (size_t c = 0; c < columns.size(); ++c)
        sheet.text(h, kFirstIncomeColumn + static_cast<int>(c), columns[c].heading, f.headingLines);
    // The periods or companies; after them the variation or the total column.
    const int runs = comparison.hasVariation() ? 2 : static_cast<int>(comparison.columns.size());

    ChartRows chartRows;
    int row = h + 1;
    for (const IncomeFaceBlock& block : incomeFaceBlocks()) {
        for (const IncomeFaceLine* line : block.allLines()) {
            const size_t i = incomeFigureIndex(*line);
            const IncomeFigureDef& def = incomeFigures()[i];
            const bool ratio = def.behaviour == FigureBehaviour::Ratio;
            // The ratio is kept in percent; the cell takes the fraction its format shows.
            const double scale = ratio ? 0.01 : 1.0;
            // Needed even in a money row, whose variation % is still shown as a percentage.
            lxw_format* percent = line->bold ? f.percentBold : f.percent;
            lxw_format* value = ratio ? percent : line->bold ? f.moneyBold : f.money;
            sheet.text(row, 0, line->caption, line->bold ? f.bold : f.text);
            if (!line->sign.isEmpty()) sheet.text(row, 1, line->sign, line->bold ? f.bold : f.text);
            for (int k = 0; k < runs; ++k)
                writeFigure(sheet, row, kFirstIncomeColumn + k,
                            columns[static_cast<size_t>(k)].figures[i], scale, value);
            if (comparison.hasVariation()) {
                writeVariation(sheet, row, kFirstIncomeColumn, columns[0].figures[i],
                               columns[1].figures[i], scale, value, percent);
            } else {
                // Read without a test: a comparison that has no variation must come with a total.
                const Figure total = comparison.total->figures[i];
                // Blank only if neither the total nor any run has a figure; a sum would then print
                // 0 where nothing exists.
                bool blank = !total;
                for (const IncomeColumn& column : comparison.columns)
                    blank = blank && !column.figures[i];
                const int col = kFirstIncomeColumn + runs;
                // Ratios do not add up: margins of 10 % and 30 % do not make 40 %. The total's own
                // computed ratio is written as a plain value.
                if (ratio || blank)
                    writeFigure(sheet, row, col, total, scale, value);
                else
                    sheet.formula(row, col, totalFormula(comparison, def.behaviour, row),
                                  total.value_or(0), value);
            }
            const QLatin1String figure(def.column);
            // The rows are recognised by the figure's column name, not by position, so the face's
            // lines can be reordered without harming the chart.
            if (figure == QLatin1String("RECEITAS_VENDAS")) chartRows.revenue = row;
            if (figure == QLatin1String("CMV")) chartRows.cmv = row;
            if (figure == QLatin1String("LUCRO_LIQUIDO")) chartRows.netProfit = row;
            ++row;
        }
        ++row;
    }
    writeNote(sheet, row, incomeListingsNote(comparison));
    sheet.finish(h, true);
    addChart(workbook, sheet, comparison, runs, chartRows, row + 2);
}

// --- Balanço --------------------------------------------------------------------------------

constexpr int kFirstBalanceColumn = 4;  // after group, subgroup, description and details

// The three nested loops share i and row and start a new block whenever side or group changes.
// This needs rows() ordered so that each side, and each group within it, is in one piece; a group
// met again later would get a second block and total.
void writeBalanceLines(StatementSheet& sheet, const BalanceComparison& comparison) {
    const StatementFormats& f = sheet.formats();
    const int h = StatementSheet::kFirstHeadingRow;
    const std::vector<const BalanceColumn*> runs = comparison.runs();
    const size_t count = runs.size();
    const bool withVariation = comparison.hasVariation();
    const int first = kFirstBalanceColumn;
    const int last = first + static_cast<int>(count) - 1;

    sheet.text(h, 0, QStringLiteral("Grupo"), f.heading);
    sheet.text(h, 1, QStringLiteral("Subgrupo"), f.headingRight);
    sheet.text(h, 2, QStringLiteral("Descrição"), f.heading);
    sheet.text(h, 3, QStringLiteral("Detalhes"), f.heading);
    for (size_t k = 0; k < count; ++k)
        sheet.text(h, first + static_cast<int>(k), runs[k]->label, f.headingRight);
    // writeVariation puts its results two and three columns after the first run, which meets these
    // headings only with exactly two runs: first 4, last 5, variation in 6 and 7.
    if (withVariation) {
        sheet.text(h, last + 1, QStringLiteral("Variação"), f.headingRight);
        sheet.text(h, last + 2, QStringLiteral("Variação %"), f.headingRight);
    }

    // Every column's formula of a total row, with the figures the runs computed.
    const auto totals = [&](int row, const std::function<QByteArray(int col)>& formula,
                            const std::vector<double>& figures) {
        for (size_t k = 0; k < count; ++k) {
            const int col = first + static_cast<int>(k);
            sheet.formula(row, col, formula(col), figures[k], f.moneyParensBold);
        }
        if (withVariation)
            writeVariation(sheet, row, first, figures[0], figures[1], 1.0, f.moneyParensBold,
                           f.percentBold);
    };
    // SUBTOTAL skips cells that hold a SUBTOTAL themselves, so a side's range can run over its
    // group totals without counting twice. from and to are copied because the returned lambda
    // outlives this call.
    const auto subtotal = [](int from, int to) {
        return [from, to](int col) { return "=SUBTOTAL(9," + rangeName(from, col, to, col) + ')'; };
    };

    const std::vector<BalanceRow> lines = comparison.rows();
    int row = h + 1;
    int ativo = -1;    // row of the assets' total
    int passivo = -1;  // row of the liabilities' total
    size_t i = 0;
    while (i < lines.size()) {
        const BalanceLinePlace side = lines[i].place;
        sheet.text(row++, 0, side.sideName, f.bold);
        const int sideStart = row;
        std::vector<double> sideSum(count, 0.0);
        while (i < lines.size() && lines[i].place.side == side.side) {
            const BalanceLinePlace group = lines[i].place;
            const int groupStart = row;
            std::vector<double> groupSum(count, 0.0);
            // The side is tested too, so an equal group number on the other side starts a new
            // group.
            while (i < lines.size() && lines[i].place.side == side.side &&
                   lines[i].place.group == group.group) {
                const BalanceRow& line = lines[i];
                sheet.text(row, 0, group.groupName, f.bold);
                sheet.number(row, 1, line.place.subgroup, f.code);
                sheet.text(row, 2, line.place.subgroupText, f.text);
                sheet.text(row, 3, line.place.detail, f.text);
                bool blank = true;
                for (size_t k = 0; k < count; ++k) {
                    blank = blank && !line.saldo[k];
                    // A missing balance counts as 0 in the sums and still shows as blank in its
                    // own cell.
                    groupSum[k] += line.saldo[k].value_or(0);
                    sideSum[k] += line.saldo[k].value_or(0);
                }
                for (size_t k = 0; k < count; ++k) {
                    const int col = first + static_cast<int>(k);
                    // When there is a total, it is the last run and adds up the columns before it:
                    // with three companies it stands in column H and sums E to G. A line with no
                    // figures stays blank instead of showing 0.
                    if (comparison.total && k + 1 == count && !blank)
                        sheet.formula(row, col, "=SUM(" + rangeName(row, first, row, col - 1) + ')',
                                      line.saldo[k].value_or(0), f.moneyParens);
                    else
                        writeFigure(sheet, row, col, line.saldo[k], 1.0, f.moneyParens);
                }
                if (withVariation)
                    writeVariation(sheet, row, first, line.saldo[0], line.saldo[1], 1.0,
                                   f.moneyParens, f.percent);
                // Lines sit at level 2 and group totals at level 1, so the lines can fold away
                // under their total.
                sheet.setLevel(row, 2);
                ++row;
                ++i;
            }
            sheet.text(row, 2, QStringLiteral("Total de %1").arg(group.groupName), f.bold);
            totals(row, subtotal(groupStart, row - 1), groupSum);
            sheet.setLevel(row, 1);
            ++row;
        }
        sheet.text(row, 0, QStringLiteral("TOTAL %1").arg(side.sideName), f.bold);
        // Lines of 100 and 50 with their total of 150, then a line of 30 with its total of 30,
        // give 180 and not 360.
        totals(row, subtotal(sideStart, row - 1), sideSum);
        (side.side == 1 ? ativo : passivo) = row;
        row += 2;
    }
    // Assets minus liabilities: what each run's computed balances add up to.
    std::vector<double> results;
    for (const BalanceColumn* run : runs) results.push_back(run->result());
    sheet.text(row, 0, QStringLiteral("RESULTADO DO BALANÇO"), f.bold);
    // A side without lines has no total row, so 0 stands in for it: with assets missing, the
    // formula is 0 minus the liabilities' total.
    totals(
        row,
        [&](int col) {
            return '=' + (ativo < 0 ? QByteArray("0") : cellName(ativo, col)) + '-' +
                   (passivo < 0 ? QByteArray("0") : cellName(passivo, col));
        },
        results);
    sheet.finish(h, true);
}

}  // namespace

void writeIncomeComparisonWorkbook(const IncomeStatementData& data,
                                   const IncomeComparison& comparison, bool listarObjetoCusto,
                                   WorkbookHeader header, const QString& path) {
    // The callback's own header parameter hides the outer one, which is moved away in the call
    // below and must not be read here.
    const auto sheets = [&](reporting::XlsxWorkbook& workbook, const StatementFormats& formats,
                            const WorkbookHeader& header) {
        StatementSheet face(workbook, QStringLiteral("DRE"), formats, header,
                            comparisonKindText(comparison.kind));
        writeIncomeFace(workbook, face, comparison);
        // Comes after the face, so the listings follow DRE in the workbook.
        addIncomeListingSheets(workbook, formats, header, data, listarObjetoCusto);
    };
    writeStatementWorkbook(StatementName::IncomeStatement, std::move(header), path, sheets);
}

void writeBalanceComparisonWorkbook(const BalanceComparison& comparison, WorkbookHeader header,
                                    const QString& path) {
    const auto sheets = [&](reporting::XlsxWorkbook& workbook, const StatementFormats& formats,
                            const WorkbookHeader& header) {
        StatementSheet sheet(workbook, QStringLiteral("Balanço"), formats, header,
                             balanceComparisonKindText(comparison.kind));
        writeBalanceLines(sheet, comparison);
    };
    writeStatementWorkbook(StatementName::BalanceSheet, std::move(header), path, sheets);
}

}  // namespace orvex::statements
