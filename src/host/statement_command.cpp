#include "statement_command.h"

#include "batch_options.h"
#include "json_output.h"

#include "db/error.h"
#include "db/query.h"
#include "statements/company_list.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>

namespace orvex::host {

QStringList companyLinesFromOption(const QString& text) {
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

CompanySelection CompanySelection::fromOptions(const BatchOptions& options) {
    CompanySelection selection;
    selection.allVisible = !options.has(QStringLiteral("companies"));
    if (selection.allVisible) return selection;
    selection.lines = companyLinesFromOption(options.value(QStringLiteral("companies")));
    for (const QString& line : selection.lines) {
        if (line.trimmed().isEmpty()) continue;
        double code = 0;
        try {
            code = statements::companyLineValue(line);
        } catch (const Error& e) {
            throw UsageError(QStringLiteral("--companies: %1").arg(e.message()).toStdString());
        }
        // The number format reads "NaN" and "inf" too; no company has such a code.
        if (!std::isfinite(code))
            throw UsageError(
                QStringLiteral("--companies: '%1' is not a company code").arg(line).toStdString());
        selection.codes.append(code);
    }
    return selection;
}

void CompanySelection::takeVisible(db::Query& Q_Empresa) {
    if (!allVisible) return;
    Q_Empresa.close();
    Q_Empresa.open();
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next()) {
        const db::Value& code = Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA"));
        lines << code.toString();
        codes.append(static_cast<qint64>(code.toInt()));
    }
}

StatementOutputs StatementOutputs::fromOptions(const BatchOptions& options) {
    if (!options.positionals().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument '%1'")
                             .arg(options.positionals().first())
                             .toStdString());
    // An empty file name would silently write nothing.
    for (const char* name : {"json", "pdf", "png", "xlsx"}) {
        const QString option = QString::fromLatin1(name);
        if (options.has(option) && options.value(option).isEmpty())
            throw UsageError(QStringLiteral("--%1: give a file name").arg(option).toStdString());
    }
    StatementOutputs outputs;
    outputs.user = options.value(QStringLiteral("user"), QStringLiteral("DEMO"));
    outputs.report = ReportOutput::fromOptions(options);
    outputs.xlsxPath = options.value(QStringLiteral("xlsx"));
    const bool fileOutputs = outputs.report.wanted() || !outputs.xlsxPath.isEmpty();
    outputs.jsonPath =
        options.value(QStringLiteral("json"), fileOutputs ? QString() : QStringLiteral("-"));
    return outputs;
}

QString databaseFolder(const BatchOptions& options) {
    if (options.has(QStringLiteral("odbc"))) {
        if (options.has(QStringLiteral("db")))
            throw UsageError("--db and --odbc exclude each other");
        // The connection string logs the user in, as the host's own log-in does.
        if (options.has(QStringLiteral("user")))
            throw UsageError("--user: with --odbc the connection string names the user");
        if (options.value(QStringLiteral("odbc")).trimmed().isEmpty())
            throw UsageError("--odbc: empty connection string");
        return {};
    }
    const QString folder = options.required(QStringLiteral("db"));
    if (!QFileInfo(folder).isDir())
        throw UsageError(QStringLiteral("--db: '%1' is not a folder").arg(folder).toStdString());
    return folder;
}

QString isoDate(double days) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(days)).toString(Qt::ISODate);
}

QJsonObject statementDocument(
    const QString& name, const QJsonObject& parameters,
    const std::vector<std::pair<QString, const db::ResultSet*>>& queries) {
    QJsonObject q;
    for (const auto& [queryName, rows] : queries) q.insert(queryName, rowsToJson(*rows));
    return QJsonObject{{QStringLiteral("statement"), name},
                       {QStringLiteral("parameters"), parameters},
                       {QStringLiteral("queries"), q}};
}

}  // namespace orvex::host
