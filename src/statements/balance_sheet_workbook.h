#pragma once

#include "statements/statement_sheet.h"

#include <QString>

namespace orvex::statements {

class BalanceSheetData;

// The balance sheet of a finished data run as a workbook: one sheet with the sides, each group's
// lines as outline level 2 under its subtotal (level 1), the side totals, and the result as a
// formula of the two sides. Subtotals and totals are SUBTOTAL formulas that carry the figures the
// run computed. The header's title and period label are set here. The file goes through the
// module's output writer.
void writeBalanceSheetWorkbook(const BalanceSheetData& data, WorkbookHeader header,
                               const QString& path);

}  // namespace orvex::statements
