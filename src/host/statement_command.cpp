/*
 * Turns the options of a statement command into checked settings, and its results into JSON and a
 * return code. Bad or contradictory options are refused through badArguments. Company codes come
 * either from --companies at once or from takeVisible later, when a company query is at hand.
 * explainMode needs the StatementOutputs already read, because it refuses rendered outputs and
 * workbooks.
 */
#include "host/statement_command.h"

#include "host/batch_options.h"
#include "host/json_output.h"

#include "db/error.h"
#include "db/query.h"

#include <QDate>
#include <QFileInfo>

#include <cstdio>

namespace orvex::host {

CompanySelection CompanySelection::fromOptions(const BatchOptions& options) {
    CompanySelection selection;
    // The presence of the option decides, not its text, so an empty --companies does not widen the
    // run to every company.
    selection.allVisible = !options.has(QStringLiteral("companies"));
    if (selection.allVisible) return selection;
    try {
        selection.codes = statements::companyCodes({options.value(QStringLiteral("companies"))});
    } catch (const statements::CompanyListRefused& e) {
        throw badArguments(QStringLiteral("--companies: '%1' is not a company code").arg(e.text()));
    }
    if (selection.codes.empty())
        throw badArguments(QStringLiteral("--companies: give at least one company code"));
    return selection;
}

// Codes given on the command line stay as they are and the query is not touched. Otherwise codes
// are appended to the list that fromOptions left empty, so a second call would enter each company
// twice.
void CompanySelection::takeVisible(db::Query& Q_Empresa) {
    if (!allVisible) return;
    // Closed first, so that the rows come from a new open and not from one made earlier. The query
    // stays open afterwards, moved past its last row.
    Q_Empresa.close();
    Q_Empresa.open();
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        codes.push_back(
            static_cast<std::int32_t>(Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).toInt()));
    if (codes.empty()) throw badArguments(QStringLiteral("the user may see no company"));
}

QJsonArray CompanySelection::json() const {
    QJsonArray array;
    for (const std::int32_t code : codes) array.append(code);
    return array;
}

StatementOutputs StatementOutputs::fromOptions(const BatchOptions& options) {
    if (!options.positionals().isEmpty())
        throw badArguments(
            QStringLiteral("unexpected argument '%1'").arg(options.positionals().first()));
    // An empty file name would silently write nothing.
    for (const char* name : {"json", "pdf", "png", "xlsx"}) {
        const QString option = QString::fromLatin1(name);
        if (options.has(option) && options.value(option).isEmpty())
            throw badArguments(QStringLiteral("--%1: give a file name").arg(option));
    }
    StatementOutputs outputs;
    outputs.user = options.value(QStringLiteral("user"), QStringLiteral("DEMO"));
    outputs.report = ReportOutput::fromOptions(options);
    outputs.xlsxPath = options.value(QStringLiteral("xlsx"));
    const bool fileOutputs = outputs.report.wanted() || !outputs.xlsxPath.isEmpty();
    // The default depends on the other outputs: with only --pdf the path is empty and no JSON is
    // asked for, with no file output it is "-" for stdout. An explicit --json wins in both cases,
    // so JSON can be written beside a PDF or workbook.
    outputs.jsonPath =
        options.value(QStringLiteral("json"), fileOutputs ? QString() : QStringLiteral("-"));
    return outputs;
}

ExplainMode explainMode(const BatchOptions& options, const StatementOutputs& outputs,
                        bool comparing) {
    const bool all = options.flag(QStringLiteral("explain-all"));
    const bool one = options.has(QStringLiteral("explain"));
    // Without either option the checks below do not apply, so comparisons and rendered outputs
    // stay allowed.
    if (!all && !one) return ExplainMode::None;
    if (comparing)
        throw badArguments(QStringLiteral("--explain and --explain-all take no comparison"));
    if (all && one)
        throw badArguments(QStringLiteral("--explain and --explain-all exclude each other"));
    if (outputs.report.wanted() || !outputs.xlsxPath.isEmpty())
        throw badArguments(
            QStringLiteral("%1 writes JSON only; leave out --pdf, --png and --xlsx")
                .arg(one ? QStringLiteral("--explain") : QStringLiteral("--explain-all")));
    // Just one of the two options is set by now: neither and both have left above.
    return one ? ExplainMode::One : ExplainMode::All;
}

// Figures without rows are counted but do not affect the result. With 10 figures, 2 of them
// unexplained and 1 not tying, the summary gives 8 checked, 1 differing and 2 unexplained, and the
// result is 1. An empty list gives 0.
int reportFigureTies(const std::vector<FigureTie>& figures, const char* unexplainedAs) {
    int differences = 0;
    int unexplained = 0;
    int checked = 0;
    for (const FigureTie& f : figures) {
        if (!f.explained) {
            ++unexplained;
            continue;
        }
        ++checked;
        // The caller's verdict is used as it stands, not worked out again from the two amounts.
        // Printing rounds to two decimals, so 10.004 against 10.00 marked as not tying shows a
        // difference of 0.00.
        if (f.ties) continue;
        ++differences;
        std::printf("%s: figure %.2f, rows %.2f, difference %.2f\n",
                    f.key.toLocal8Bit().constData(), f.figure, f.total, f.figure - f.total);
    }
    std::fprintf(stderr, "%d figures checked, %d differ, %d %s\n", checked, differences,
                 unexplained, unexplainedAs);
    return differences == 0 ? 0 : 1;
}

QJsonArray rowSourcesJson(const std::vector<statements::RowSource>& sources,
                          SourceColumns columns) {
    QJsonArray json;
    for (const statements::RowSource& source : sources) {
        QJsonObject o{
            {QStringLiteral("source"), source.name},
            {QStringLiteral("computation"), statements::computationName(source.computation)},
            {QStringLiteral("rows"), rowsToJson(source.rows)},
        };
        // Left out entirely when not listed, rather than written empty, so a reader of the JSON
        // must not expect these two keys in every document.
        if (columns == SourceColumns::Listed) {
            o.insert(QStringLiteral("column"), source.column);
            o.insert(QStringLiteral("inputs"), QJsonArray::fromStringList(source.inputs));
        }
        json.append(o);
    }
    return json;
}

QString databaseFolder(const BatchOptions& options) {
    if (options.has(QStringLiteral("odbc"))) {
        if (options.has(QStringLiteral("db")))
            throw badArguments(QStringLiteral("--db and --odbc exclude each other"));
        // The connection string logs the user in, as the host's own log-in does.
        if (options.has(QStringLiteral("user")))
            throw badArguments(
                QStringLiteral("--user: with --odbc the connection string names the user"));
        // Trimmed for the test, so a connection string of blanks is refused like an empty one.
        if (options.value(QStringLiteral("odbc")).trimmed().isEmpty())
            throw badArguments(QStringLiteral("--odbc: empty connection string"));
        return {};
    }
    const QString folder = options.required(QStringLiteral("db"));
    if (!QFileInfo(folder).isDir())
        throw badArguments(QStringLiteral("--db: '%1' is not a folder").arg(folder));
    return folder;
}

// Day 0 is 1899-12-30 and the fraction, the time of day, is cut off by the cast: 45292.75 gives
// 2024-01-01, the same as 45292.
QString isoDate(double days) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(days)).toString(Qt::ISODate);
}

// The result set pointers are dereferenced unchecked and must not be null. Query names must
// differ, because inserting a name again replaces the earlier rows. QJsonObject keeps its keys
// sorted, so the order of the vector does not show in the output.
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
