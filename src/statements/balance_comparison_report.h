#pragma once

#include "statements/report_header.h"
#include "statements/statement_columns.h"

#include "bands/document.h"
#include "bands/report.h"
#include "db/result_set.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvex::db {
class Query;
}

namespace orvex::statements {

// A column of the balance sheet side by side as printed: its heading and, per line of
// BalanceComparison::rows(), its SALDO; then per group and side its total and the balance result.
struct BalanceColumnText {
    QString heading;
    std::vector<Figure> lines;
};

// What a balance comparison puts side by side, as its header names it.
QString balanceComparisonKindText(BalanceComparisonKind kind);

// The balance sheet side by side: Letter landscape with the statement's page header and footer,
// its lines as rows under their side, each group closed by its subtotal and each side by its
// total, the balance result last; one column per base date with variation and variation %, or
// per company with the consolidated column. Columns beyond a page continue on following pages
// with the captions repeated. Totals add a blank balance as 0, as the statement's sums do.
class BalanceComparisonReport {
public:
    explicit BalanceComparisonReport(ReportHeaderSources sources = ReportHeaderSources::session());
    BalanceComparisonReport(const BalanceComparisonReport&) = delete;
    BalanceComparisonReport& operator=(const BalanceComparisonReport&) = delete;

    static constexpr int kColumnsPerPage = 6;

    // The run's columns and header texts: the companies (from Q_Empresa, opened when it is not)
    // and the base date as its field shows it.
    void setRun(const BalanceComparison& comparison, db::Query& Q_Empresa,
                const QStringList& companyLines, const QString& dataBase);

    bands::Document generate();

    bands::Report ppReport;
    // The rows setRun made: one per line, subtotal, side total and result, per page of columns.
    const db::ResultSet& rows() const { return rows_; }

private:
    ReportHeaderSources sources_;
    db::ResultSet rows_;
    QString empresa_;
    QString dataBase_;
    bool logoLoaded_ = false;
};

}  // namespace orvex::statements
