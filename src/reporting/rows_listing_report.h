#pragma once

#include "bands/report.h"

#include <QString>
#include <QStringList>

namespace orvex::db {
class ResultSet;
}

namespace orvex::reporting {

// A plain listing of rows as a printable report: A4 landscape, a title and caption lines in the
// page header, one column per field titled with its name (widths after the longest text of
// the field, numbers right-aligned) and, when `amountField` names one, its total in the summary.
// The rows must outlive the report.
bands::Report rowsListingReport(const QString& title, const QStringList& captions,
                                db::ResultSet& rows, const QString& amountField);

}  // namespace orvex::reporting
