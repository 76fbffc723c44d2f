#pragma once

#include <QStringList>

class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace orvex::db {
class Query;
}

namespace orvex::statements {

// What both statement windows share: the company list with its search button.

// The company list memo: one code per line, a vertical scroll bar, Tab leaves it.
QPlainTextEdit* makeCompanyMemo(QWidget* parent);
// The small flat button with a magnifier beside the memo.
QToolButton* makeCompanySearchButton(QWidget* parent);
// The memo's lines as typed.
QStringList companyLines(const QPlainTextEdit* memo);

// b_filialClick: the focus to the memo, then the single-selection search over the company list
// statement (result field 1, search field 2, operator 3 "Contendo", word search, no order); a
// confirmed code becomes the memo's last line, a cancel leaves it as it was.
void searchCompany(QPlainTextEdit* memo, const db::Query& Q_Empresa);

}  // namespace orvex::statements
