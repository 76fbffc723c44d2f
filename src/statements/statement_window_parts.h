#pragma once

#include "statements/company_codes.h"

#include <QKeySequence>
#include <QStringList>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace orvex::db {
class Query;
}

namespace orvex::statements {

// What both statement windows share: the company list with its search button, the comparison
// choice.

// The company list memo: one code per line, a vertical scroll bar, Tab leaves it.
QPlainTextEdit* makeCompanyMemo(QWidget* parent);
// The small flat button with a magnifier beside the memo.
QToolButton* makeCompanySearchButton(QWidget* parent);
// The memo's lines as typed.
QStringList companyLines(const QPlainTextEdit* memo);

// The key that opens the company search from anywhere in the window.
QKeySequence companySearchKey();
// The search button's tooltip, naming its key.
QString companySearchToolTip();
// Puts the search button in the tab order and opens the search from the key.
void wireCompanySearchKey(QWidget* window, QToolButton* button);

// Beside the memo, the company names of its lines, line for line and scrolled with it.
QPlainTextEdit* makeCompanyNamesPanel(QWidget* parent, QPlainTextEdit* memo);
// Shows the texts, one per memo line, keeping the panel at the memo's scroll position.
void showCompanyNames(QPlainTextEdit* panel, const QPlainTextEdit* memo, const QStringList& texts);

// A refusal before a run: a warning box, then the focus to the field, then a quiet end of the
// handler.
[[noreturn]] void refuseField(QWidget* field, const QString& message);
// The memo's codes; a text that is no code is refused with the cursor on its line, a list
// without companies with the focus on the memo.
CompanyCodes readCompanies(QPlainTextEdit* memo);
// The codes as memo text, one per line.
QString companiesText(const CompanyCodes& codes);

// b_filialClick: the focus to the memo, then the single-selection search over the company list
// statement (result field 1, search field 2, operator 3 "Contendo", word search, no order); a
// confirmed code becomes the memo's last line, a cancel leaves it as it was.
void searchCompany(QPlainTextEdit* memo, const db::Query& Q_Empresa);

// "Comparar com": a first item without a comparison, then one per comparison key, each item's
// data its key.
void addComparisonItems(QComboBox* combo, const QStringList& keys);
// The items' texts: "Nenhuma" for the first, `text` of its key for the others.
void retranslateComparisonItems(QComboBox* combo,
                                const std::function<QString(const QString& key)>& text);
// Selects a key's item; the first for an empty or unknown key.
void selectComparison(QComboBox* combo, const QString& key);
// The selected item's key; empty for no comparison.
QString selectedComparison(const QComboBox* combo);

}  // namespace orvex::statements
