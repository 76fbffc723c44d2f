#include "commands.h"

#include "batch_options.h"
#include "batch_session.h"
#include "json_output.h"
#include "report_output.h"
#include "statement_command.h"

#include "db/error.h"
#include "statements/balance_sheet_data.h"
#include "statements/company_list.h"

#include <QDate>
#include <QJsonArray>

namespace orvex::host {

namespace {

QString isoDate(double days) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(days)).toString(Qt::ISODate);
}

// The company lines of --companies, each checked up front so that a typing error is bad input
// (exit 2) rather than a failed run.
QStringList checkedCompanyLines(const QString& option, QJsonArray& codes) {
    const QStringList lines = companyLinesFromOption(option);
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        try {
            codes.append(statements::companyLineValue(line));
        } catch (const Error& e) {
            throw UsageError(QStringLiteral("--companies: %1").arg(e.message()).toStdString());
        }
    }
    return lines;
}

}  // namespace

// orvex-report balanco --db DIR --date DD/MM/YYYY [--companies 1,2,...] [--user NAME]
//                      [--json FILE|-] [--pdf FILE] [--png DIR]
// Exit codes: 0 done, 2 bad arguments or input, 1 other failures. The statement always has its
// fixed lines, so there is no no-data outcome.
int runBalanco(const QStringList& args) {
    const BatchOptions options(
        args,
        {QStringLiteral("db"), QStringLiteral("date"), QStringLiteral("companies"),
         QStringLiteral("user"), QStringLiteral("json"), QStringLiteral("pdf"),
         QStringLiteral("png")},
        {});
    if (!options.positionals().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument '%1'")
                             .arg(options.positionals().first())
                             .toStdString());
    const QString folder = options.required(QStringLiteral("db"));
    const double dataBase = options.date(QStringLiteral("date"));
    const QString user = options.value(QStringLiteral("user"), QStringLiteral("DEMO"));
    const ReportOutput output = ReportOutput::fromOptions(options);
    // The rows go to stdout unless only the rendered report was asked for.
    const QString jsonPath =
        options.value(QStringLiteral("json"), output.wanted() ? QString() : QStringLiteral("-"));

    QJsonArray codes;
    QStringList companyLines;
    const bool allCompanies = !options.has(QStringLiteral("companies"));
    if (!allCompanies)
        companyLines = checkedCompanyLines(options.value(QStringLiteral("companies")), codes);

    BatchSession session(folder, user);
    statements::BalanceSheetData data;
    if (allCompanies) {
        // Every company the user may see, as the company search would list them.
        data.Q_Empresa.open();
        for (data.Q_Empresa.first(); !data.Q_Empresa.eof(); data.Q_Empresa.next()) {
            const db::Value& code = data.Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA"));
            companyLines << code.toString();
            codes.append(static_cast<qint64>(code.toInt()));
        }
    }

    data.ExecutaConsultasBalanco(companyLines, dataBase);

    const QJsonObject parameters{
        {QStringLiteral("date"), isoDate(dataBase)},
        {QStringLiteral("companies"), codes},
        {QStringLiteral("user"), user},
    };
    if (!jsonPath.isEmpty()) {
        writeJson(statementDocument(QStringLiteral("balanco"), parameters,
                                    {{QStringLiteral("Qr_Relatorio"), &data.Qr_Relatorio.rows()}}),
                  jsonPath);
    }
    if (output.wanted()) output.write(balanceSheetDocument(data, companyLines, dataBase));
    return 0;
}

}  // namespace orvex::host
