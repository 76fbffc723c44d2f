#include "host/commands.h"

#include "host/batch_options.h"
#include "host/batch_session.h"
#include "host/comparison_json.h"
#include "host/json_output.h"
#include "host/report_output.h"
#include "host/statement_command.h"

#include "db/error.h"
#include "frame/date_time.h"
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_workbook.h"
#include "statements/statement_columns.h"

#include <QJsonArray>

namespace orvex::host {

// orvex-report balanco --db DIR|--odbc CONNECTION --date DD/MM/YYYY [--companies 1,2,...]
//                      [--user NAME] [--json FILE|-] [--pdf FILE] [--png DIR] [--xlsx FILE]
//                      [--compare-date DD/MM/YYYY | --compare companies]
// With a comparison the JSON gets a "comparison" with every column's lines; the other outputs do
// not take columns yet.
// Exit codes: 0 done, 2 bad arguments or input, 1 other failures. The statement always has its
// fixed lines, so there is no no-data outcome.
int runBalanco(const QStringList& args) {
    const BatchOptions options(
        args,
        {QStringLiteral("db"), QStringLiteral("odbc"), QStringLiteral("date"),
         QStringLiteral("companies"), QStringLiteral("user"), QStringLiteral("json"),
         QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("xlsx"),
         QStringLiteral("compare"), QStringLiteral("compare-date")},
        {});
    const QString folder = databaseFolder(options);
    const double dataBase = options.date(QStringLiteral("date"));
    const StatementOutputs outputs = StatementOutputs::fromOptions(options);
    std::optional<statements::BalanceComparisonKind> compareKind;
    QDate secondDate;
    if (options.has(QStringLiteral("compare")) && options.has(QStringLiteral("compare-date")))
        throw badArguments(QStringLiteral("--compare and --compare-date exclude each other"));
    if (options.has(QStringLiteral("compare"))) {
        if (options.value(QStringLiteral("compare")) != QLatin1String("companies"))
            throw badArguments(QStringLiteral("--compare: '%1' is not companies (a second base "
                                              "date is given with --compare-date)")
                                   .arg(options.value(QStringLiteral("compare"))));
        compareKind = statements::BalanceComparisonKind::Companies;
    } else if (options.has(QStringLiteral("compare-date"))) {
        compareKind = statements::BalanceComparisonKind::BaseDate;
        secondDate = statements::dateOfDays(options.date(QStringLiteral("compare-date")));
    }
    if (compareKind) requireJsonOnly(outputs);

    CompanySelection companies = CompanySelection::fromOptions(options);

    BatchSession session(folder, options.value(QStringLiteral("odbc")), outputs.user);
    statements::BalanceSheetData data;
    companies.takeVisible(data.Q_Empresa);

    std::optional<statements::BalanceComparison> comparison;
    if (compareKind)
        comparison = statements::runBalanceComparison(
            data, *compareKind, statements::dateOfDays(dataBase), secondDate, companies.codes);
    else
        data.ExecutaConsultasBalanco(companies.codes, dataBase);

    QJsonObject parameters{
        {QStringLiteral("date"), isoDate(dataBase)},
        {QStringLiteral("companies"), companies.json()},
        {QStringLiteral("user"), session.user()},
    };
    if (compareKind == statements::BalanceComparisonKind::BaseDate)
        parameters.insert(QStringLiteral("compare_date"),
                          isoDate(statements::daysOfDate(secondDate)));
    if (compareKind == statements::BalanceComparisonKind::Companies)
        parameters.insert(QStringLiteral("compare"), QStringLiteral("companies"));
    if (!outputs.jsonPath.isEmpty()) {
        QJsonObject document =
            statementDocument(QStringLiteral("balanco"), parameters,
                              {{QStringLiteral("Qr_Relatorio"), &data.Qr_Relatorio.rows()}});
        if (comparison)
            document.insert(
                QStringLiteral("comparison"),
                comparisonJson(*comparison,
                               compareKind == statements::BalanceComparisonKind::BaseDate
                                   ? QStringLiteral("date")
                                   : QStringLiteral("companies")));
        writeJson(document, outputs.jsonPath);
    }
    if (outputs.report.wanted())
        outputs.report.write(balanceSheetDocument(data, companies.codes, dataBase));
    if (!outputs.xlsxPath.isEmpty())
        statements::writeBalanceSheetWorkbook(
            data,
            statements::workbookHeader(data.Q_Empresa, companies.codes,
                                       frame::dateToText(dataBase)),
            outputs.xlsxPath);
    return 0;
}

}  // namespace orvex::host
