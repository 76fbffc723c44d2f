#pragma once

#include "statements/statement_columns.h"
#include "statements/statement_sheet.h"

#include <QString>

namespace orvex::statements {

class IncomeStatementData;

// The statements side by side as workbooks: the face (or the balance sheet's lines) as rows and
// one column per period, month or company, as printed. Variation, variation % (blank where the
// base is 0 or blank) and the total or consolidated column are formulas that carry the figures
// the runs computed. A figure blank in every column stays blank.

// Sheet "DRE": the face with the statement's own captions; a total column sums the months or
// companies where the figure adds up (over months the opening stock is the first month's and the
// closing stock the last month's, and the ratio is the run's own); a chart of revenue, CMV and
// net profit over the periods or companies. Then the family-and-group and expense sheets of the
// current column (the data's queries as the comparison run left them).
void writeIncomeComparisonWorkbook(const IncomeStatementData& data,
                                   const IncomeComparison& comparison, bool listarObjetoCusto,
                                   WorkbookHeader header, const QString& path);

// Sheet "Balanço": the lines under their sides with group subtotals, side totals and the result
// per column, as the single statement's sheet has them; the consolidated line sums the
// companies.
void writeBalanceComparisonWorkbook(const BalanceComparison& comparison, WorkbookHeader header,
                                    const QString& path);

}  // namespace orvex::statements
