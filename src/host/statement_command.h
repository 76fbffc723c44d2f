#pragma once

#include "report_output.h"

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

// "--companies 1,2,3" split at commas into company lines, as if typed one per line.
QStringList companyLinesFromOption(const QString& text);

// The companies a statement run covers: the lines of --companies, each checked before the
// database is opened so that a typing error is bad input (exit 2) rather than a failed run; or,
// without the option, every company the user may see (taken later from Q_Empresa).
struct CompanySelection {
    QStringList lines;
    QJsonArray codes;
    bool allVisible = false;

    static CompanySelection fromOptions(const BatchOptions& options);
    // With allVisible: one line per row of the company list query, as the company search lists
    // them.
    void takeVisible(db::Query& Q_Empresa);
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

// The --db folder, refused as bad input when it is not a folder.
// The --db folder, or empty with --odbc (usage errors for both, neither or --user with --odbc).
QString databaseFolder(const BatchOptions& options);

// A date as YYYY-MM-DD for the parameters of the JSON document.
QString isoDate(double days);

// {"statement": name, "parameters": {...}, "queries": {"Qr_...": [rows], ...}}
QJsonObject statementDocument(const QString& name, const QJsonObject& parameters,
                              const std::vector<std::pair<QString, const db::ResultSet*>>& queries);

}  // namespace orvex::host
