#pragma once

#include "statements/statement_sheet.h"

#include <QString>

namespace orvex::statements {

class IncomeStatementData;

// The income statement of a finished data run as a workbook, for accountants who check and
// reuse the figures in a spreadsheet:
// - "DRE": the statement face, captions, signs and figures, its totals as formulas;
// - "Família e Grupo": the stock movement, families as outline level 1 and groups as level 2,
//   family subtotals and the total as SUBTOTAL formulas;
// - "Despesas": the expense listing, by cost object when listarObjetoCusto is on.
// Every formula carries the figure the run computed. The header's title and period label are
// set here. The file goes through the module's output writer.
void writeIncomeStatementWorkbook(const IncomeStatementData& data, bool listarObjetoCusto,
                                  WorkbookHeader header, const QString& path);

// The "Família e Grupo" and "Despesas" sheets of the run, added after the workbook's sheets.
// Returns where the expense listing's total balance stands ('Despesas'!G12).
QByteArray addIncomeListingSheets(reporting::XlsxWorkbook& workbook,
                                  const StatementFormats& formats, const WorkbookHeader& header,
                                  const IncomeStatementData& data, bool listarObjetoCusto);

}  // namespace orvex::statements
