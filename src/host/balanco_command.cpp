/*
 * Computes the balance statement for one base date from the command line and writes it as JSON,
 * pages or a workbook, alone or beside a comparison. Options are parsed first, so a malformed date
 * or an unknown option is refused before a database is opened; then the session, the data object
 * and the company selection are set up in that order. One run fills the data object, and the
 * outputs read from it and from the optional comparison. The two explain modes branch off after
 * that run and return before the normal outputs, since they answer about the statement's rows
 * instead of printing them.
 */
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
#include "statements/balance_sheet_detail.h"
#include "statements/balance_sheet_workbook.h"
#include "statements/comparison_workbook.h"
#include "statements/statement_columns.h"


#include <cstdio>

namespace orvex::host {

// orvex-report balanco --db DIR|--odbc CONNECTION --date DD/MM/YYYY [--companies 1,2,...]
//                      [--user NAME] [--json FILE|-] [--pdf FILE] [--png DIR] [--xlsx FILE]
//                      [--compare-date DD/MM/YYYY | --compare companies]
//                      [--explain Qr_Relatorio/N | --explain-all]
// --explain writes the rows behind line N (from 0) of Qr_Relatorio as the JSON names it, instead
// of the statement; --explain-all checks every line against its rows and prints the differences.
// With a comparison the JSON gets a "comparison" with every column's lines and --pdf/--png print
// the columns side by side, as does --xlsx with formulas.
// Exit codes: 0 done, 2 bad arguments or input, 1 other failures (and a figure that differs from
// its rows). The statement always has its
// fixed lines, so there is no no-data outcome.
namespace {

// "Qr_Relatorio/N" or "N": line N (from 0) of the statement's rows, as the JSON lists them.
int explainedLine(QString key, int lineCount) {
    const QString prefix = QStringLiteral("Qr_Relatorio/");
    if (key.startsWith(prefix, Qt::CaseInsensitive)) key = key.mid(prefix.size());
    bool ok = false;
    const int line = key.toInt(&ok);
    // An empty or non-numeric key leaves ok false. With 40 lines, 39 is the last one accepted; the
    // check matters because the caller goes on to use the result as a row index.
    if (!ok || line < 0 || line >= lineCount)
        throw badArguments(QStringLiteral("--explain: '%1' is not a line of Qr_Relatorio "
                                          "(Qr_Relatorio/N, N from 0 to %2)")
                               .arg(key)
                               .arg(lineCount - 1));
    return line;
}

QJsonObject explanationJson(const statements::BalanceSheetExplanation& e,
                            const db::ResultSet& statement, int line) {
    // A result set of this one row under the statement's own field names lets rowsToJson, which
    // turns rows into an array, build the line's object; first() then takes that single element.
    const db::ResultSet lineRows(statement.fieldNames(), {statement.row(line)});
    return QJsonObject{
        {QStringLiteral("key"), QStringLiteral("Qr_Relatorio/%1").arg(line)},
        {QStringLiteral("line"), rowsToJson(lineRows).first()},
        {QStringLiteral("lines"), e.lines},
        {QStringLiteral("figure"), e.figure},
        {QStringLiteral("explained"), e.explained},
        {QStringLiteral("total"), e.total},
        {QStringLiteral("ties"), e.ties()},
        {QStringLiteral("sources"), rowSourcesJson(e.sources, SourceColumns::Omitted)},
    };
}

// Names a figure by its place instead of its line number. The four texts go into one arg call,
// which fills the placeholders in a single pass, so a percent sign inside a description is not
// taken for a placeholder.
QString keyText(const statements::BalanceSheetFigureKey& k) {
    return QStringLiteral("%1/%2 %3 %4")
        .arg(k.grupo.toString(), k.subgrupo.toString(), k.descricaoSubgrupo.toString(),
             k.detalhes.toString());
}

// Every figure against its rows: the differences on stdout, a summary on stderr; 1 when any.
int checkAllFigures(const db::ResultSet& statement, double dataBase) {
    statements::BalanceSheetDetail detail(dataBase);
    std::vector<FigureTie> figures;
    for (const auto& e : detail.explainAll(statement))
        figures.push_back({keyText(e.key), e.figure, e.total, e.explained, e.ties()});
    return reportFigureTies(figures, "without row source");
}

}  // namespace

int runBalanco(const QStringList& args) {
    // The first set lists options that consume the next argument, the second those that stand
    // alone; a new option must be added to the right one or BatchOptions refuses it.
    const BatchOptions options(
        args,
        {QStringLiteral("db"), QStringLiteral("odbc"), QStringLiteral("date"),
         QStringLiteral("companies"), QStringLiteral("user"), QStringLiteral("json"),
         QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("xlsx"),
         QStringLiteral("compare"), QStringLiteral("compare-date"), QStringLiteral("explain")},
        {QStringLiteral("explain-all")});
    // An empty folder is what makes BatchSession log in through ODBC.
    const QString folder = databaseFolder(options);
    // The base date as a day count from 1899-12-30: 31/12/2024 becomes 45657.
    const double dataBase = options.date(QStringLiteral("date"));
    const StatementOutputs outputs = StatementOutputs::fromOptions(options);
    std::optional<statements::BalanceComparisonKind> compareKind;
    QDate secondDate;
    if (options.has(QStringLiteral("compare")) && options.has(QStringLiteral("compare-date")))
        throw badArguments(QStringLiteral("--compare and --compare-date exclude each other"));
    if (options.has(QStringLiteral("compare"))) {
        // The base-date kind's own key is refused here too, since that comparison needs a date and
        // only --compare-date brings one.
        if (statements::balanceComparisonFromKey(options.value(QStringLiteral("compare"))) !=
            statements::BalanceComparisonKind::Companies)
            throw badArguments(QStringLiteral("--compare: '%1' is not companies (a second base "
                                              "date is given with --compare-date)")
                                   .arg(options.value(QStringLiteral("compare"))));
        compareKind = statements::BalanceComparisonKind::Companies;
    } else if (options.has(QStringLiteral("compare-date"))) {
        compareKind = statements::BalanceComparisonKind::BaseDate;
        secondDate = statements::dateOfDays(options.date(QStringLiteral("compare-date")));
    }
    const ExplainMode explain = explainMode(options, outputs, compareKind.has_value());
    const bool explainOne = explain == ExplainMode::One;
    const bool explainAll = explain == ExplainMode::All;

    CompanySelection companies = CompanySelection::fromOptions(options);

    // The session comes before the data object and so is destroyed after it: the connection is
    // still there while the data object goes away.
    BatchSession session(folder, options.value(QStringLiteral("odbc")), outputs.user);
    statements::BalanceSheetData data;
    // Needs the company query of the data object, so it cannot run with the option checks above;
    // the statement queries and the outputs then use the resulting codes.
    companies.takeVisible(data.Q_Empresa);

    std::optional<statements::BalanceComparison> comparison;
    if (compareKind)
        comparison = statements::runBalanceComparison(
            data, *compareKind, statements::dateOfDays(dataBase), secondDate, companies.codes);
    else
        data.ExecutaConsultasBalanco(companies.codes, dataBase);

    // The user is the session's, not the option's: over ODBC it is the name the database reports.
    QJsonObject parameters{
        {QStringLiteral("date"), isoDate(dataBase)},
        {QStringLiteral("companies"), companies.json()},
        {QStringLiteral("user"), session.user()},
    };
    // An empty optional equals neither kind, so a plain statement gets no comparison parameter.
    if (compareKind == statements::BalanceComparisonKind::BaseDate)
        parameters.insert(QStringLiteral("compare_date"),
                          isoDate(statements::daysOfDate(secondDate)));
    if (compareKind == statements::BalanceComparisonKind::Companies)
        parameters.insert(QStringLiteral("compare"), QStringLiteral("companies"));
    if (explainOne) {
        // The row count is known only once the statement has run, so a bad line number is refused
        // this late.
        const int line = explainedLine(options.value(QStringLiteral("explain")),
                                       data.Qr_Relatorio.rows().rowCount());
        statements::BalanceSheetDetail detail(dataBase);
        writeJson(QJsonObject{{QStringLiteral("statement"), QStringLiteral("balanco")},
                              {QStringLiteral("parameters"), parameters},
                              {QStringLiteral("explain"),
                               explanationJson(detail.explain(data.Qr_Relatorio.rows(), line),
                                               data.Qr_Relatorio.rows(), line)}},
                  outputs.jsonPath);
        return 0;
    }
    if (explainAll) return checkAllFigures(data.Qr_Relatorio.rows(), dataBase);
    if (!outputs.jsonPath.isEmpty()) {
        QJsonObject document =
            statementDocument(QStringLiteral("balanco"), parameters,
                              {{QStringLiteral("Qr_Relatorio"), &data.Qr_Relatorio.rows()}});
        if (comparison)
            document.insert(
                QStringLiteral("comparison"),
                comparisonJson(*comparison, statements::balanceComparisonKey(comparison->kind)));
        writeJson(document, outputs.jsonPath);
    }
    if (outputs.report.wanted())
        outputs.report.write(
            comparison ? balanceComparisonDocument(data, *comparison, companies.codes, dataBase)
                       : balanceSheetDocument(data, companies.codes, dataBase));
    if (!outputs.xlsxPath.isEmpty()) {
        statements::WorkbookHeader header = statements::workbookHeader(
            data.Q_Empresa, companies.codes, frame::dateToText(dataBase));
        if (comparison)
            statements::writeBalanceComparisonWorkbook(*comparison, std::move(header),
                                                       outputs.xlsxPath);
        else
            statements::writeBalanceSheetWorkbook(data, std::move(header), outputs.xlsxPath);
    }
    return 0;
}

}  // namespace orvex::host
