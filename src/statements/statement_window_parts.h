#pragma once

#include "bands/document.h"
#include "bands/report.h"

#include <QStringList>

#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace orvex::db {
class Query;
}

namespace orvex::statements {

// What both statement windows share: the company list with its search button, and the output
// of a finished run.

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

// The report on screen: a new preview window owned by `owner` (the module-wide preview while it
// shows) generates and shows it, and is released when it closes or fails. The workbook writer is
// what its "Salvar como..." offers as Excel.
void previewReport(QWidget* owner, bands::Report& report,
                   std::function<void(const QString& path)> workbookWriter);

// The pages to the printer through the print dialog, which also offers printing to a file. A
// cancelled dialog ends the run quietly.
void printDocument(QWidget* owner, const bands::Document& document);

}  // namespace orvex::statements
