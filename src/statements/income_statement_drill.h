#pragma once

#include "reporting/figure_detail.h"

#include <QString>

#include <memory>

namespace orvex::statements {

class IncomeStatementData;
class IncomeStatementDetail;

// The income statement's figures as its preview links them, named as the batch tool's
// --explain names them: a face line by its column, a cell of the family-and-group table or of
// the expense listing by query, row and column.
QString incomeTableLink(int row, const QString& column);
QString incomeExpenseLink(int row, const QString& column);

// The detail window's content for a link of the last run: the figure's rows from its row
// sources, the lines a sum line adds (each opening its own), or, for a percentage, how it is
// computed. orvex::Error for a link that names no figure of the run.
reporting::FigureDetail incomeFigureDetail(IncomeStatementDetail& detail,
                                           const IncomeStatementData& data, const QString& link);
// From a sum line's lines into a line, and from a row that is itself a sum into its rows: a
// stock's value into the material's movements up to its date, a sold or bought item's share
// into its document's items and the titles the share is taken from.
reporting::FigureDrill incomeFigureDrill(std::shared_ptr<IncomeStatementDetail> detail,
                                         const IncomeStatementData& data);
// What the preview's figures open, read on the last run's parameters; `data` must outlive it.
reporting::FigureOpener incomeFigureOpener(const IncomeStatementData& data);

}  // namespace orvex::statements
