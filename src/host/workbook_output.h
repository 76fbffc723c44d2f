#pragma once

#include "statements/statement_sheet.h"

#include <QString>
#include <QStringList>

namespace orvex::db {
class Query;
}

namespace orvex::host {

// The header of a statement workbook, as the report's: the companies of the run (their display
// forms from Q_Empresa, opened when it is not), the period text, the session's user and now.
statements::WorkbookHeader workbookHeader(db::Query& Q_Empresa, const QStringList& companyLines,
                                          const QString& period);

}  // namespace orvex::host
