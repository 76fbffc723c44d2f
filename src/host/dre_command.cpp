#include "host/commands.h"

#include "host/batch_options.h"
#include "host/batch_session.h"
#include "host/comparison_json.h"
#include "host/json_output.h"
#include "host/report_output.h"
#include "host/statement_command.h"

#include "db/error.h"
#include "frame/date_time.h"
#include "statements/comparison_workbook.h"
#include "statements/income_statement_data.h"
#include "statements/income_statement_detail.h"
#include "statements/income_statement_workbook.h"
#include "statements/statement_columns.h"


#include <cstdio>

namespace orvex::host {

// orvex-report dre --db DIR|--odbc CONNECTION --from DD/MM/YYYY --to DD/MM/YYYY [--companies
// 1,2,...]
//                  [--cost-objects] [--user NAME] [--json FILE|-] [--pdf FILE] [--png DIR]
//                  [--xlsx FILE] [--compare previous|last-year|months|companies]
//                  [--explain KEY | --explain-all]
// --explain writes the rows behind one figure as JSON instead of the statement: KEY names it as
// the statement's JSON does, a face line by its column (LUCRO_BRUTO), a cell of the
// family-and-group table or an expense line by query, row (from 0) and column
// (Qr_Relatorio/2/COMPRA_VALOR, Qr_DespesaContabil/0/SALDO). --explain-all checks every figure
// against its rows and prints the differences.
// With --compare the JSON gets a "comparison" with every column's figures and --pdf/--png print
// the columns side by side, as does --xlsx with formulas and a chart.
// Exit codes: 0 done, 2 bad arguments or input, 3 no data for the parameters, 1 other failures
// (and a figure that differs from its rows).
namespace {

QJsonObject explanationJson(const statements::IncomeStatementExplanation& e) {
    return QJsonObject{
        {QStringLiteral("key"), e.key},
        {QStringLiteral("figure"), e.figure},
        {QStringLiteral("explained"), e.explained},
        {QStringLiteral("total"), e.total},
        {QStringLiteral("ties"), e.ties()},
        {QStringLiteral("sources"), rowSourcesJson(e.sources, SourceColumns::Listed)},
    };
}

// Every figure against its rows: the differences on stdout, a summary on stderr; 1 when any.
int checkAllFigures(statements::IncomeStatementDetail& detail) {
    std::vector<FigureTie> figures;
    for (const auto& e : detail.explainAll())
        figures.push_back({e.key, e.figure, e.total, e.explained, e.ties()});
    return reportFigureTies(figures, "not a total of rows");
}

}  // namespace

int runDre(const QStringList& args) {
    const BatchOptions options(
        args,
        {QStringLiteral("db"), QStringLiteral("odbc"), QStringLiteral("from"), QStringLiteral("to"),
         QStringLiteral("companies"), QStringLiteral("user"), QStringLiteral("json"),
         QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("xlsx"),
         QStringLiteral("compare"), QStringLiteral("explain")},
        {QStringLiteral("cost-objects"), QStringLiteral("explain-all")});
    const QString folder = databaseFolder(options);
    const double dataInicial = options.date(QStringLiteral("from"));
    const double dataFinal = options.date(QStringLiteral("to"));
    if (dataInicial > dataFinal)
        throw badArguments(
            QStringLiteral("--from %1 is after --to %2")
                .arg(options.value(QStringLiteral("from")), options.value(QStringLiteral("to"))));
    const bool costObjects = options.flag(QStringLiteral("cost-objects"));
    const StatementOutputs outputs = StatementOutputs::fromOptions(options);
    const bool comparing = options.has(QStringLiteral("compare"));
    const QString compare = options.value(QStringLiteral("compare"));
    const statements::Period period{statements::dateOfDays(dataInicial),
                                    statements::dateOfDays(dataFinal)};
    if (comparing) {
        const statements::IncomeComparisonKind kind = incomeComparisonKind(compare);
        const int months = statements::monthCount(period);
        if (kind == statements::IncomeComparisonKind::Months &&
            months > statements::kMaxComparisonMonths)
            throw badArguments(QStringLiteral("--compare months: the period covers %1 months, "
                                              "at most %2 can be compared month by month")
                                   .arg(months)
                                   .arg(statements::kMaxComparisonMonths));
    }

    const ExplainMode explain = explainMode(options, outputs, comparing);
    const bool explainOne = explain == ExplainMode::One;
    const bool explainAll = explain == ExplainMode::All;

    CompanySelection companies = CompanySelection::fromOptions(options);

    BatchSession session(folder, options.value(QStringLiteral("odbc")), outputs.user);
    statements::IncomeStatementData data;
    companies.takeVisible(data.Q_Empresa);

    std::optional<statements::IncomeComparison> comparison;
    const bool found =
        comparing ? (comparison = statements::runIncomeComparison(
                         data, incomeComparisonKind(compare), period, companies.codes, costObjects))
                        .has_value()
                  : data.ExecutaConsultasDRE(companies.codes, dataInicial, dataFinal, costObjects);
    if (!found) {
        std::fprintf(stderr, "orvex-report: %s\n",
                     statements::IncomeStatementData::noDataMessage().toLocal8Bit().constData());
        return 3;
    }

    QJsonObject parameters{
        {QStringLiteral("from"), isoDate(dataInicial)},
        {QStringLiteral("to"), isoDate(dataFinal)},
        {QStringLiteral("companies"), companies.json()},
        {QStringLiteral("cost_objects"), costObjects},
        {QStringLiteral("user"), session.user()},
    };
    if (comparing) parameters.insert(QStringLiteral("compare"), compare);
    if (explainOne || explainAll) {
        statements::IncomeStatementDetail detail(data);
        if (explainAll) return checkAllFigures(detail);
        const QString key = options.value(QStringLiteral("explain"));
        if (detail.figureKey(key).isEmpty())
            throw badArguments(
                QStringLiteral("--explain: '%1' is not a figure of the statement (a face line "
                               "LUCRO_BRUTO, Qr_Relatorio/N/COLUMN, Qr_DespesaContabil/N/COLUMN)")
                    .arg(key));
        writeJson(QJsonObject{{QStringLiteral("statement"), QStringLiteral("dre")},
                              {QStringLiteral("parameters"), parameters},
                              {QStringLiteral("explain"), explanationJson(detail.explain(key))}},
                  outputs.jsonPath);
        return 0;
    }
    if (!outputs.jsonPath.isEmpty()) {
        QJsonObject document = statementDocument(
            QStringLiteral("dre"), parameters,
            {{QStringLiteral("Qr_Relatorio"), &data.Qr_Relatorio.rows()},
             {QStringLiteral("Qr_DespesaContabil"), &data.Qr_DespesaContabil.rows()},
             {QStringLiteral("Qr_LucroBrutoAtualizado"), &data.Qr_LucroBrutoAtualizado.rows()},
             {QStringLiteral("Qr_LucroLiquido"), &data.Qr_LucroLiquido.rows()}});
        if (comparison)
            document.insert(QStringLiteral("comparison"), comparisonJson(*comparison, compare));
        writeJson(document, outputs.jsonPath);
    }
    if (outputs.report.wanted())
        outputs.report.write(comparison
                                 ? incomeComparisonDocument(data, *comparison, companies.codes,
                                                            dataInicial, dataFinal, costObjects)
                                 : incomeStatementDocument(data, companies.codes, dataInicial,
                                                           dataFinal, costObjects));
    if (!outputs.xlsxPath.isEmpty()) {
        statements::WorkbookHeader header = statements::workbookHeader(
            data.Q_Empresa, companies.codes,
            frame::dateToText(dataInicial) + QStringLiteral(" a ") + frame::dateToText(dataFinal));
        if (comparison)
            statements::writeIncomeComparisonWorkbook(data, *comparison, costObjects,
                                                      std::move(header), outputs.xlsxPath);
        else
            statements::writeIncomeStatementWorkbook(data, costObjects, std::move(header),
                                                     outputs.xlsxPath);
    }
    return 0;
}

}  // namespace orvex::host
