#pragma once

#include "statements/report_header.h"

#include "bands/document.h"
#include "bands/report.h"

#include <QString>
#include <QStringList>

namespace orvex::db {
class Query;
class ResultSet;
}  // namespace orvex::db

namespace orvex::statements {

class BalanceSheetData;

// The balance sheet's page header on a page `width` mm wide: title, CTB004, the company list and
// the base date, with the rule below them; the single statement and its comparison share it.
void addBalanceSheetHeader(bands::Band& header, double width, double titleLeft,
                           double dataBaseWidth);

// The financial balance sheet report `ppReport`: Letter portrait, one detail line per statement
// line of Qr_Relatorio, grouped by side (ppGroup2) and group (ppGroup1), with group subtotals,
// side totals and the balance result. Keeps a pointer to the result set, which must outlive it.
class BalanceSheetReport {
public:
    explicit BalanceSheetReport(db::ResultSet& relatorio,
                                ReportHeaderSources sources = ReportHeaderSources::session());
    explicit BalanceSheetReport(BalanceSheetData& data,
                                ReportHeaderSources sources = ReportHeaderSources::session());
    BalanceSheetReport(const BalanceSheetReport&) = delete;
    BalanceSheetReport& operator=(const BalanceSheetReport&) = delete;

    // Header texts the run sets before output: the companies it covers (companiesDisplayText)
    // and the base date as its field shows it.
    QString empresa;
    QString dataBase;

    // A run's header texts: the companies (from Q_Empresa, opened when it is not) and the base
    // date as its field shows it.
    void setRun(db::Query& Q_Empresa, const QStringList& companyLines, const QString& data);

    bands::Document generate();

    // Header values, logo once per report object.
    void ppReportBeforePrint(bands::Report& report);
    // The group subtotal and its rule print on the group's last line only.
    void DetailBeforePrint(bands::Band& band, const db::ResultSet* rows);

    bands::Report ppReport;

private:
    ReportHeaderSources sources_;
    bool logoLoaded_ = false;
};

}  // namespace orvex::statements
