#pragma once

#include "reporting/figure_detail.h"

#include <QString>

#include <memory>

namespace orvex::db {
class ResultSet;
}

namespace orvex::statements {

class BalanceSheetDetail;

// The balance sheet's figures as its preview links them: a line's balance (Qr_Relatorio/N, as
// the batch tool's --explain names it), a group's subtotal, a side's total and the balance
// result; the last three open the lines they add.
QString balanceLineLink(int row);
QString balanceGroupLink(int grupo);
QString balanceSideLink(int grandeGrupo);
QString balanceResultLink();

// The detail window's content for a link of the statement `statement` (the run's Qr_Relatorio
// rows): a line's rows from its row sources, or a sum's lines. orvex::Error for a link that names
// nothing of the statement.
reporting::FigureDetail balanceFigureDetail(BalanceSheetDetail& detail,
                                            const db::ResultSet& statement, const QString& link);

// From a sum's lines into a line's rows, and from a row that is itself a sum into its rows: a
// bank account's balance into its opening balance and movements, a title's open value (or an
// allocation's share of it) into the title and its settlements up to the base date.
reporting::FigureDrill balanceFigureDrill(std::shared_ptr<BalanceSheetDetail> detail,
                                          const db::ResultSet& statement);

// What the preview's figures open: the detail window over the preview, read at the run's base
// date on the parameter-list keys the run left. The statement's rows must outlive it.
reporting::FigureOpener balanceFigureOpener(const db::ResultSet& statement, double dataBase);

}  // namespace orvex::statements
