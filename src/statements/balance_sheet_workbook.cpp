/*
 * Turns the statement's rows into one outlined sheet in a single pass. Three nested loops over
 * side, group and line share r, the next statement row, and row, the next sheet row, so a total is
 * written just after the rows it covers. Rows of one side, and of one group within it, must be
 * adjacent, or the group is written more than once. Sums kept alongside supply each formula's
 * stored result.
 */
#include "statements/balance_sheet_workbook.h"

#include "statements/balance_sheet_data.h"

#include "reporting/xlsx_workbook.h"

#include "db/error.h"
#include "db/result_set.h"

#include <xlsxwriter.h>

namespace orvex::statements {

namespace {

using db::ResultSet;
using db::Value;
using reporting::cellName;
using reporting::rangeName;

constexpr int kSaldo = 4;  // column of the balances

// A missing field raises an error instead of indexing with -1. The reference points into the
// result set, so it is valid only as long as those rows are.
const Value& at(const ResultSet& rows, int row, const char* name) {
    const int index = rows.fieldIndex(QString::fromLatin1(name));
    if (index < 0) throw Error(QStringLiteral("Campo %1 não encontrado").arg(QLatin1String(name)));
    return rows.row(row)[static_cast<size_t>(index)];
}

// Function 9 is a sum, and SUBTOTAL skips other SUBTOTAL cells in its range. A side's range can
// therefore include its groups' subtotals: groups of 60 and 40 total 100, not 200.
QByteArray subtotal(int firstRow, int lastRow) {
    return "=SUBTOTAL(9," + rangeName(firstRow, kSaldo, lastRow, kSaldo) + ')';
}

}  // namespace

void writeBalanceSheetWorkbook(const BalanceSheetData& data, WorkbookHeader header,
                               const QString& path) {
    const ResultSet& rows = data.Qr_Relatorio.rows();
    const auto sheets = [&](reporting::XlsxWorkbook& workbook, const StatementFormats& formats,
                            const WorkbookHeader& header) {
        const StatementFormats& f = formats;
        StatementSheet sheet(workbook, QStringLiteral("Balanço"), formats, header, {});
        const int h = StatementSheet::kFirstHeadingRow;
        sheet.text(h, 0, QStringLiteral("Grupo"), f.heading);
        sheet.text(h, 1, QStringLiteral("Subgrupo"), f.headingRight);
        sheet.text(h, 2, QStringLiteral("Descrição"), f.heading);
        sheet.text(h, 3, QStringLiteral("Detalhes"), f.heading);
        sheet.text(h, kSaldo, QStringLiteral("Saldo"), f.headingRight);

        int row = h + 1;
        QByteArray ativo;    // cell of the assets' total
        QByteArray passivo;  // cell of the liabilities' total
        double resultado = 0;
        int r = 0;
        while (r < rows.rowCount()) {
            const Value side = at(rows, r, "CODIGO_GRANDE_GRUPO");
            const QString sideName = at(rows, r, "DESCRICAO_GRANDE_GRUPO").toString();
            sheet.text(row++, 0, sideName, f.bold);
            const int sideStart = row;
            double sideSum = 0;
            while (r < rows.rowCount() && at(rows, r, "CODIGO_GRANDE_GRUPO") == side) {
                const Value group = at(rows, r, "CODIGO_GRUPO");
                const QString groupName = at(rows, r, "DESCRICAO_GRUPO").toString();
                const int groupStart = row;
                double groupSum = 0;
                // The side is tested again so that two sides using the same group code do not run
                // together.
                while (r < rows.rowCount() && at(rows, r, "CODIGO_GRANDE_GRUPO") == side &&
                       at(rows, r, "CODIGO_GRUPO") == group) {
                    const Value& saldo = at(rows, r, "SALDO");
                    sheet.text(row, 0, groupName, f.bold);
                    sheet.number(row, 1, at(rows, r, "CODIGO_SUBGRUPO"), f.code);
                    sheet.text(row, 2, at(rows, r, "DESCRICAO_SUBGRUPO").toString(), f.text);
                    sheet.text(row, 3, at(rows, r, "DETALHES_1").toString(), f.text);
                    sheet.number(row, kSaldo, saldo, f.moneyParens);
                    sheet.setLevel(row, 2);
                    groupSum += saldo.toDouble();
                    resultado += at(rows, r, "SALDO_COMPUTADO").toDouble();
                    ++row;
                    ++r;
                }
                sheet.text(row, 2, QStringLiteral("Total de %1").arg(groupName), f.bold);
                // With lines on rows 5 to 7 the subtotal lands on row 8 and covers groupStart 5 to
                // row - 1, which is 7.
                sheet.formula(row, kSaldo, subtotal(groupStart, row - 1), groupSum,
                              f.moneyParensBold);
                sheet.setLevel(row, 1);
                ++row;
                sideSum += groupSum;
            }
            sheet.text(row, 0, QStringLiteral("TOTAL %1").arg(sideName), f.bold);
            // Side code 1 is taken as the assets and any other code as the liabilities; the cell's
            // name is kept for the result formula.
            sheet.formula(row, kSaldo, subtotal(sideStart, row - 1), sideSum, f.moneyParensBold);
            (side.toInt() == 1 ? ativo : passivo) = cellName(row, kSaldo);
            // Leaves one blank row after the total.
            row += 2;
        }
        // Assets minus liabilities: what each line's computed balance adds up to.
        sheet.text(row, 0, QStringLiteral("RESULTADO DO BALANÇO"), f.bold);
        // A side without rows leaves its cell name empty and counts as 0: with just an assets
        // total in E12 the formula is =E12-0.
        sheet.formula(row, kSaldo,
                      '=' + (ativo.isEmpty() ? QByteArray("0") : ativo) + '-' +
                          (passivo.isEmpty() ? QByteArray("0") : passivo),
                      resultado, f.moneyParensBold);
        sheet.finish(h, false);
    };
    writeStatementWorkbook(StatementName::BalanceSheet, std::move(header), path, sheets);
}

}  // namespace orvex::statements
