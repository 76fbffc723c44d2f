/*
 * Loads embedded SQL text and puts the companies of a data run into the parameter list that its
 * queries read. A run in columns goes through fillColumnCompanyKeys, which checks rights and fills
 * keys 1 and 2, then builds a ColumnKeys, whose rows last as long as the object; rowsByColumn
 * afterwards splits the combined result into one set per column. Q_ParamEmpresa links the steps:
 * fillCompanyKeys leaves it open and ColumnKeys walks the same rows again, so that order must be
 * kept.
 */
#include "statements/company_list.h"

#include "db/error.h"
#include "db/query.h"
#include "db/result_set.h"
#include "db/value.h"
#include "frame/clausula_in.h"

#include <QFile>

#include <algorithm>
#include <set>
#include <utility>

namespace orvex::statements {

namespace {
constexpr int kCompanyKey = 1;
constexpr int kWarehouseKey = 2;
// Column n's keys (see ColumnKeys): one value per row, as every row of the parameter list holds.
constexpr int kColumnCompanyKey = 1000;
constexpr int kColumnWarehouseKey = 2000;
constexpr int kColumnStartKey = 3000;
constexpr int kColumnEndKey = 4000;
constexpr int kColumnPartKey = 5000;
// The key blocks lie 1000 apart, so column 999, the last one allowed, takes company key 1999 and
// stops just short of warehouse key 2000. A higher limit needs wider spacing.
constexpr size_t kMaxColumns = 1000;
}  // namespace

QStringList statementSql(const QString& folder, const QString& query) {
    const QString path = QStringLiteral(":/statements/sql/%1/%2.sql").arg(folder, query);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("Instrução SQL não encontrada: %1").arg(path));
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    // A statement that adds up a row source names it on a line of its own; the drill-down opens
    // the same file, so the figure and its rows have one definition.
    static const QString marker = QStringLiteral("-- @linhas ");
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // The marker line is replaced by the named file's lines, and the recursion expands markers
        // inside that file the same way. Indentation before the marker and blanks around the name
        // do not matter.
        if (trimmed.startsWith(marker))
            lines += statementSql(folder, trimmed.mid(marker.size()).trimmed());
        else
            lines += line;
    }
    return lines;
}

std::vector<int> warehouseCodes(const QString& almoxarifados) {
    std::vector<int> codes;
    if (almoxarifados.isEmpty()) return codes;
    // Empty parts are kept and become -1: "3, 5,,x" gives 3, 5, -1, -1. A text of blanks only is
    // not empty, so it gives one -1.
    for (const QString& element : almoxarifados.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        bool ok = false;
        const int code = element.trimmed().toInt(&ok, 10);
        codes.push_back(ok ? code : -1);
    }
    return codes;
}

void checkCompanyRights(const CompanyCodes& companies) {
    QList<std::int32_t> codes;
    for (const std::int32_t code : companies)
        if (!codes.contains(code)) codes << code;
    // Every company in one statement (in slices, far below the column limit): the permission
    // table's file is read in one transaction per run, not in one per company.
    constexpr qsizetype kPerStatement = 100;
    QList<std::int32_t> refused;
    // 250 distinct codes go out in slices of 100, 100 and 50; with no codes nothing runs and
    // nothing is refused.
    for (qsizetype first = 0; first < codes.size(); first += kPerStatement) {
        const qsizetype count = std::min(kPerStatement, codes.size() - first);
        QStringList columns;
        // arg(i) fills both places: i = 3 gives parameter :empresa3 and column PERMITIDA3. The
        // numbers restart at 0 in each slice, hence codes[first + i] below.
        for (qsizetype i = 0; i < count; ++i)
            columns << QStringLiteral("orvex.permissao_empresa(:empresa%1) PERMITIDA%1").arg(i);
        db::Query permissao;
        permissao.setSql(
            {QStringLiteral("select %1 from orvex.dual").arg(columns.join(QStringLiteral(", ")))});
        for (qsizetype i = 0; i < count; ++i)
            permissao.setParam(QStringLiteral("empresa%1").arg(i), db::Value(codes[first + i]));
        permissao.open();
        for (qsizetype i = 0; i < count; ++i) {
            if (permissao.field(QStringLiteral("PERMITIDA%1").arg(i)).toInt() != 1)
                refused << codes[first + i];
        }
        permissao.close();
    }
    if (refused.isEmpty()) return;
    QStringList texts;
    for (const std::int32_t code : refused) texts << QString::number(code);
    throw CompanyRightsRefused(QStringLiteral("Sem permissão para a(s) empresa(s): %1")
                                   .arg(texts.join(QStringLiteral(", "))));
}

void fillCompanyKeys(const CompanyCodes& companies, db::Query& Q_ParamEmpresa) {
    // Key 1 has to be complete before Q_ParamEmpresa opens, because that query takes its companies
    // from it. A code given twice is inserted twice.
    frame::LimpaClausulaIn(kCompanyKey);
    for (const std::int32_t code : companies)
        frame::InsereClausulaIn(kCompanyKey, frame::Variant(code));

    frame::LimpaClausulaIn(kWarehouseKey);
    // Closing first makes open() run the query against the new key 1 instead of keeping the rows
    // of an earlier list.
    Q_ParamEmpresa.close();
    Q_ParamEmpresa.open();
    for (Q_ParamEmpresa.first(); !Q_ParamEmpresa.eof(); Q_ParamEmpresa.next()) {
        const QString list = Q_ParamEmpresa.field(QStringLiteral("ALMOXARIFADOS")).toString();
        for (int code : warehouseCodes(list))
            frame::InsereClausulaIn(kWarehouseKey, frame::Variant(static_cast<std::int32_t>(code)));
    }
}

void clearColumnKeys() {
    db::Query q;
    q.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_LimpaClausulaInColunas")));
    q.exec();
}

ColumnKeys::ColumnKeys(const std::vector<CompanyCodes>& columns, db::Query& Q_ParamEmpresa,
                       const std::vector<ColumnPeriod>& periods,
                       const std::vector<std::vector<size_t>>& parts) {
    // Counts and part numbers are checked before the first write, so a bad call leaves the
    // parameter list as it was. An empty `periods` or `parts` means not given; otherwise entry n
    // belongs to column n.
    if (columns.size() > kMaxColumns)
        throw Error(QStringLiteral("Mais de %1 colunas numa leitura").arg(kMaxColumns));
    if (!periods.empty() && periods.size() != columns.size())
        throw Error(
            QStringLiteral("%1 períodos para %2 colunas").arg(periods.size()).arg(columns.size()));
    if (!parts.empty() && parts.size() != columns.size())
        throw Error(
            QStringLiteral("%1 partes para %2 colunas").arg(parts.size()).arg(columns.size()));
    for (const std::vector<size_t>& of : parts)
        for (const size_t part : of)
            if (part >= columns.size())
                throw Error(
                    QStringLiteral("Parte %1 fora das %2 colunas").arg(part).arg(columns.size()));
    // Removes whatever an earlier run left under these keys, which would otherwise mix with this
    // run's rows.
    clearColumnKeys();
    // C++ runs no destructor for an object whose constructor threw, so rows already inserted must
    // be removed here before the error goes on.
    try {
        // Each pair once: a company or warehouse named twice in a column counts once in it, as
        // the membership tests of keys 1 and 2 count it.
        std::set<std::pair<std::int32_t, size_t>> companies;
        std::set<std::pair<std::int32_t, size_t>> warehouses;
        for (size_t column = 0; column < columns.size(); ++column)
            for (const std::int32_t code : columns[column]) companies.insert({code, column});
        // Q_ParamEmpresa holds the companies of all columns together, so a row is taken only for
        // the columns that list its company. With column 0 = {1, 2} and column 1 = {2}, company
        // 2's warehouses go under keys 2000 and 2001, company 1's under 2000 alone.
        for (Q_ParamEmpresa.first(); !Q_ParamEmpresa.eof(); Q_ParamEmpresa.next()) {
            const auto company = static_cast<std::int32_t>(
                Q_ParamEmpresa.field(QStringLiteral("CODIGO_EMPRESA")).toInt());
            const QString list = Q_ParamEmpresa.field(QStringLiteral("ALMOXARIFADOS")).toString();
            for (size_t column = 0; column < columns.size(); ++column) {
                if (!companies.contains({company, column})) continue;
                for (const int code : warehouseCodes(list))
                    warehouses.insert({static_cast<std::int32_t>(code), column});
            }
        }
        for (const auto& [code, column] : companies)
            frame::InsereClausulaIn(kColumnCompanyKey + static_cast<std::int32_t>(column),
                                    frame::Variant(code));
        for (const auto& [code, column] : warehouses)
            frame::InsereClausulaIn(kColumnWarehouseKey + static_cast<std::int32_t>(column),
                                    frame::Variant(code));
        for (size_t column = 0; column < periods.size(); ++column) {
            const auto key = static_cast<std::int32_t>(column);
            frame::InsereClausulaIn(kColumnStartKey + key,
                                    frame::Variant::date(periods[column].dataInicial));
            frame::InsereClausulaIn(kColumnEndKey + key,
                                    frame::Variant::date(periods[column].dataFinal));
        }
        for (size_t column = 0; column < columns.size(); ++column) {
            // Given parts {0, 1} for column 2, key 5002 gets 0 and 1; with no parts at all it gets
            // 2, the column itself.
            const std::vector<size_t> own{column};
            for (const size_t part : parts.empty() ? own : parts[column])
                frame::InsereClausulaIn(kColumnPartKey + static_cast<std::int32_t>(column),
                                        frame::Variant(static_cast<std::int32_t>(part)));
        }
    } catch (...) {
        clearColumnKeys();
        throw;
    }
}

ColumnKeys::~ColumnKeys() {
    // A destructor never throws: rows left by a failed delete are replaced by the next run's.
    try {
        clearColumnKeys();
    } catch (...) {
    }
}

std::vector<db::ResultSet> rowsByColumn(const db::ResultSet& all, size_t columns,
                                        const QString& query) {
    const QStringList names = all.fieldNames().mid(1);
    // One list per column from the start, so a column that receives no row still yields a set.
    std::vector<std::vector<std::vector<db::Value>>> rows(columns);
    for (int r = 0; r < all.rowCount(); ++r) {
        const std::vector<db::Value>& row = all.row(r);
        const std::int64_t column = row.front().toInt();
        // The range is checked before the cast to size_t, where a negative number would turn into
        // a huge index.
        if (row.front().isNull() || column < 0 || static_cast<size_t>(column) >= columns)
            throw Error(
                QStringLiteral("%1: coluna %2 fora da lista").arg(query, row.front().toString()));
        rows[static_cast<size_t>(column)].emplace_back(row.begin() + 1, row.end());
    }
    std::vector<db::ResultSet> out;
    out.reserve(columns);
    for (auto& column : rows) out.emplace_back(names, std::move(column));
    return out;
}

void fillColumnCompanyKeys(const std::vector<CompanyCodes>& columns, db::Query& Q_ParamEmpresa,
                           const std::function<void(const QString&)>& stepStarted) {
    CompanyCodes all;
    for (const CompanyCodes& column : columns) {
        requireCompanies(column);
        // Codes keep the order of their first appearance: columns {3, 1} and {1, 2} give 3, 1, 2.
        for (const std::int32_t code : column)
            if (std::find(all.begin(), all.end(), code) == all.end()) all.push_back(code);
    }
    // The loop above checks nothing when there are no columns at all; this call covers that case.
    requireCompanies(all);
    // Rights come before the step is announced and before any key is written, so a refused run
    // leaves the parameter list untouched.
    checkCompanyRights(all);
    if (stepStarted) stepStarted(QStringLiteral("Q_ParamEmpresa"));
    fillCompanyKeys(columns.size() == 1 ? columns.front() : all, Q_ParamEmpresa);
}

QString withCompanyAppended(const QString& companyListText, const db::Value& code) {
    if (code.isNull()) return companyListText;
    // Like adding a line to a list of lines: a text that already ends its last line gets no
    // blank line in between.
    if (companyListText.isEmpty() || companyListText.endsWith(QLatin1Char('\n')))
        return companyListText + code.toString();
    return companyListText + QLatin1Char('\n') + code.toString();
}

}  // namespace orvex::statements
