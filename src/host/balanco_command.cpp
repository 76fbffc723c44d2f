#include "host/commands.h"

#include "host/batch_options.h"
#include "host/batch_session.h"
#include "host/json_output.h"
#include "host/report_output.h"
#include "host/statement_command.h"

#include "db/error.h"
#include "frame/date_time.h"
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_workbook.h"

#include <QJsonArray>

namespace orvex::host {

// orvex-report balanco --db DIR|--odbc CONNECTION --date DD/MM/YYYY [--companies 1,2,...]
//                      [--user NAME] [--json FILE|-] [--pdf FILE] [--png DIR] [--xlsx FILE]
// Exit codes: 0 done, 2 bad arguments or input, 1 other failures. The statement always has its
// fixed lines, so there is no no-data outcome.
int runBalanco(const QStringList& args) {
    const BatchOptions options(
        args,
        {QStringLiteral("db"), QStringLiteral("odbc"), QStringLiteral("date"),
         QStringLiteral("companies"), QStringLiteral("user"), QStringLiteral("json"),
         QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("xlsx")},
        {});
    const QString folder = databaseFolder(options);
    const double dataBase = options.date(QStringLiteral("date"));
    const StatementOutputs outputs = StatementOutputs::fromOptions(options);

    CompanySelection companies = CompanySelection::fromOptions(options);

    BatchSession session(folder, options.value(QStringLiteral("odbc")), outputs.user);
    statements::BalanceSheetData data;
    companies.takeVisible(data.Q_Empresa);

    data.ExecutaConsultasBalanco(companies.codes, dataBase);

    const QJsonObject parameters{
        {QStringLiteral("date"), isoDate(dataBase)},
        {QStringLiteral("companies"), companies.json()},
        {QStringLiteral("user"), session.user()},
    };
    if (!outputs.jsonPath.isEmpty()) {
        writeJson(statementDocument(QStringLiteral("balanco"), parameters,
                                    {{QStringLiteral("Qr_Relatorio"), &data.Qr_Relatorio.rows()}}),
                  outputs.jsonPath);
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
