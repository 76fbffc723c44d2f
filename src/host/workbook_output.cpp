/*
 * Fills the header of a statement workbook from the company rows, a period text, the session's
 * user and the current time. The query is opened first because the company display texts are built
 * from its rows.
 */
#include "workbook_output.h"

#include "db/query.h"
#include "frame/date_time.h"
#include "frame/query_routines.h"
#include "statements/report_header.h"

namespace orvex::host {

statements::WorkbookHeader workbookHeader(db::Query& Q_Empresa, const QStringList& companyLines,
                                          const QString& period) {
    Q_Empresa.open();
    statements::WorkbookHeader header;
    header.companies = statements::companiesDisplayText(companyLines, Q_Empresa.rows());
    header.period = period;
    header.user = frame::UsuarioBanco();
    header.issuedAt = frame::nowDays();
    return header;
}

}  // namespace orvex::host
