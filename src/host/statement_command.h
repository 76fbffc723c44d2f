#pragma once

#include "host/report_output.h"

#include "statements/company_codes.h"
#include "statements/detail_rows.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace orvex::db {
class Query;
class ResultSet;
}  // namespace orvex::db

namespace orvex::host {

class BatchOptions;

// The companies a statement run covers: the codes of --companies, read before the database is
// opened so that a typing error is bad input (exit 2) rather than a failed run; or, without the
// option, every company the user may see (taken later from Q_Empresa).
struct CompanySelection {
    statements::CompanyCodes codes;
    bool allVisible = false;

    // "--companies 1,2,3": codes separated by commas, semicolons or blanks, read as the windows
    // read a company list. A text that is not a code, or none at all, is refused as bad arguments.
    static CompanySelection fromOptions(const BatchOptions& options);
    // With allVisible: the codes of the company list query's rows, as the company search lists
    // them; a user who may see none is refused as bad arguments.
    void takeVisible(db::Query& Q_Empresa);

    QJsonArray json() const;
};

// What both statement commands read alike: no positional arguments, --user (default DEMO), the
// rendered outputs, the workbook, and where the JSON goes (stdout unless only a rendered report
// or a workbook was asked for).
struct StatementOutputs {
    QString user;
    ReportOutput report;
    QString xlsxPath;  // --xlsx: the statement as a workbook
    QString jsonPath;

    static StatementOutputs fromOptions(const BatchOptions& options);
};

// What the command line asks of the rows behind the figures: nothing, one figure's rows
// (--explain) or every figure checked against its rows (--explain-all). They are written as JSON
// only and take no comparison: asking for a rendered output, a workbook or a comparison with them,
// or for both, is refused rather than silently ignored.
enum class ExplainMode { None, One, All };
ExplainMode explainMode(const BatchOptions& options, const StatementOutputs& outputs,
                        bool comparing);

// One figure of --explain-all: whether its rows explain it, and if so whether they tie.
struct FigureTie {
    QString key;
    double figure = 0;
    double total = 0;
    bool explained = false;
    bool ties = false;
};
// Prints each figure that differs from its rows on stdout and a summary on stderr, the figures
// without rows counted as `unexplainedAs` says; 1 when any differs, else 0.
int reportFigureTies(const std::vector<FigureTie>& figures, const char* unexplainedAs);

// Whether the sources of --explain's JSON name their amount column and inputs: the balance sheet's
// all add up VALOR and name only their computation.
enum class SourceColumns { Omitted, Listed };
// The row sources behind an explained figure as --explain writes them: each one's name,
// computation and rows.
QJsonArray rowSourcesJson(const std::vector<statements::RowSource>& sources, SourceColumns columns);

// The --db folder, or empty with --odbc (usage errors for both, neither or --user with --odbc).
QString databaseFolder(const BatchOptions& options);

// A date as YYYY-MM-DD for the parameters of the JSON document.
QString isoDate(double days);

// {"statement": name, "parameters": {...}, "queries": {"Qr_...": [rows], ...}}
QJsonObject statementDocument(const QString& name, const QJsonObject& parameters,
                              const std::vector<std::pair<QString, const db::ResultSet*>>& queries);

}  // namespace orvex::host
