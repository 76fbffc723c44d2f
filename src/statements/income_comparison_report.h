#pragma once

#include "statements/income_statement_report.h"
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

class IncomeStatementData;

// A column of the face as printed: what the header says it is and its figures, in the order of
// incomeFigures().
struct IncomeColumnText {
    QString heading;
    std::vector<Figure> figures;
};

// The columns a comparison prints, left to right: current and base period with variation and
// variation %; the months and the total; the companies and the consolidated column.
std::vector<IncomeColumnText> incomeColumnTexts(const IncomeComparison& comparison);

// The figure of incomeFigures() a face line prints.
size_t incomeFigureIndex(const IncomeFaceLine& line);

// The line that says the family-and-group and expense listings are the current column's only.
QString incomeListingsNote(const IncomeComparison& comparison);

// What the comparison puts side by side, as the window's choice and the report's header name it.
QString comparisonKindText(IncomeComparisonKind kind);

// The income statement side by side: Letter landscape with the statement's own page header and
// footer, the face as rows (its captions from incomeFaceBlocks()) and one column per comparison
// column, as many as fit a page, the rest on following pages with the captions repeated. Below,
// the family-and-group and expense listings of the current column (the data's queries as the
// comparison run left them), with a line that says so.
class IncomeComparisonReport {
public:
    explicit IncomeComparisonReport(IncomeStatementData& data,
                                    ReportHeaderSources sources = ReportHeaderSources::session());
    IncomeComparisonReport(const IncomeComparisonReport&) = delete;
    IncomeComparisonReport& operator=(const IncomeComparisonReport&) = delete;

    static constexpr int kColumnsPerPage = 8;

    // The run's columns, header texts and cost-object switches, as IncomeStatementReport::setRun.
    void setRun(const IncomeComparison& comparison, db::Query& Q_Empresa,
                const QStringList& companyLines, const QString& inicio, const QString& fim,
                bool quebrarObjetoCusto);

    bands::Document generate();

    bands::Report ppReport;

private:
    void buildColumns();
    void buildListings();

    IncomeStatementReport statement_;  // the page bands and the listings come from it
    ReportHeaderSources sources_;
    db::ResultSet rows_;  // one row per line of the face and page of columns
    QString empresa_;
    QString periodo_;
    bool logoLoaded_ = false;
};

}  // namespace orvex::statements
