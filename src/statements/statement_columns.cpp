/*
 * Puts a statement's figures side by side for several periods, dates or companies. A plan function
 * first lists the columns with their labels, periods and companies; the run function hands that
 * plan to the data object's queries, copies the results into the columns and, where the last
 * column is a total, moves it out into its own member. Income figures are matched by their
 * position in incomeFigures(), balance lines by their BalanceLinePlace. Blank figures stay
 * distinct from zero throughout, and the variations are computed from the finished columns.
 */
#include "statements/statement_columns.h"

#include "statements/balance_sheet_data.h"
#include "statements/detail_rows.h"
#include "statements/income_statement_data.h"
#include "statements/tr.h"

#include "db/result_set.h"
#include "frame/date_time.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvex::statements {

// One blank side counts as zero, so a blank current against a base of 50 gives -50; two blanks
// stay blank.
Figure variation(Figure current, Figure base) {
    if (!current && !base) return std::nullopt;
    return current.value_or(0) - base.value_or(0);
}

Figure variationPercent(Figure current, Figure base) {
    if (!base || *base == 0) return std::nullopt;
    // Dividing by the absolute base keeps the sign of the change: from -200 to -100 gives 100 /
    // 200 * 100 = +50. The variation has a value here because the base is known to have one.
    return *variation(current, base) / std::fabs(*base) * 100;
}

ComparisonRefused::ComparisonRefused(int months)
    : Error(StatementsTr::tr("A comparação mês a mês abrange no máximo %1 meses; o período "
                             "informado abrange %2.")
                .arg(kMaxComparisonMonths)
                .arg(months),
            Kind::BadInput),
      months_(months) {}

namespace {

// A company without a known name is labelled with its code.
QString companyLabel(std::int32_t code, const QHash<std::int32_t, QString>& names) {
    return names.value(code, QString::number(code));
}

// Each company once, in the list's order: the statements test membership, so a code given twice
// is one company.
CompanyCodes distinct(const CompanyCodes& companies) {
    CompanyCodes out;
    for (const std::int32_t code : companies)
        if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    return out;
}

// A whole month reads as MM/yyyy; a partial one, such as the first month of a period starting on
// the 15th, shows its dates. The year and month of the two ends are not compared, so the period
// has to lie within one month.
QString monthLabel(const Period& month) {
    if (month.from.day() == 1 && isMonthEnd(month.to))
        return month.from.toString(QStringLiteral("MM/yyyy"));
    return periodText(month);
}

// A row's figure; blank where it is null or the rows have no such column.
Figure figureAt(const db::ResultSet& rows, int row, const QString& column) {
    const db::Value value = rowField(rows, row, column);
    if (value.isNull()) return std::nullopt;
    return value.toDouble();
}

// A column of the first row; blank when there is none.
Figure firstFigure(const db::ResultSet& rows, const QString& column) {
    if (rows.isEmpty()) return std::nullopt;
    return figureAt(rows, 0, column);
}

// Results come out in the order of incomeFigures(), one entry per definition, which is what lets
// other code pair them by index. The expense total is taken from VALOR_TOTAL in the first expense
// row, so the rows are not summed here.
std::vector<Figure> readIncomeFigures(const IncomeStatementData::ColumnRows& rows) {
    std::vector<Figure> figures;
    for (const IncomeFigureDef& def : incomeFigures()) {
        const QString column = QString::fromLatin1(def.column);
        if (column == QLatin1String("TOTAL_DESPESAS"))
            figures.push_back(firstFigure(rows.despesas, QStringLiteral("VALOR_TOTAL")));
        else if (column == QLatin1String("LUCRO_LIQUIDO") ||
                 column == QLatin1String("PERC_SOBRE_FATURAMENTO"))
            figures.push_back(firstFigure(rows.lucroLiquido, column));
        else
            figures.push_back(firstFigure(rows.lucroBruto, column));
    }
    return figures;
}

// A column without movement still carries what the rest of its statement finds (a company
// with expenses only), so that the columns add up to the total; one where nothing at all moved
// stays blank.
void readIncomeColumn(IncomeColumn& column, const IncomeStatementData::ColumnRows& rows) {
    column.hasData = rows.movement;
    // The blanks are sized to the full list because the variation functions index the figures
    // without a bounds test.
    column.figures = std::vector<Figure>(incomeFigures().size());
    std::vector<Figure> figures = readIncomeFigures(rows);
    // Nulls and zeros do not count as a finding, so a column without movement whose figures are
    // all zero or null is shown blank and not as a row of zeros.
    if (column.hasData ||
        std::any_of(figures.begin(), figures.end(), [](Figure f) { return f && *f != 0; }))
        column.figures = std::move(figures);
}

QHash<std::int32_t, QString> openCompanyLabels(db::Query& Q_Empresa) {
    // An already open query is reused as it stands and not read again.
    if (!Q_Empresa.isOpen()) Q_Empresa.open();
    return companyLabels(Q_Empresa.rows());
}

}  // namespace

namespace {
constexpr std::pair<IncomeComparisonKind, const char*> kIncomeComparisonKeys[] = {
    {IncomeComparisonKind::PreviousPeriod, "previous"},
    {IncomeComparisonKind::LastYear, "last-year"},
    {IncomeComparisonKind::Months, "months"},
    {IncomeComparisonKind::Companies, "companies"},
};
}  // namespace

// The same table serves both directions, so a key made here is read back as the same kind by
// incomeComparisonFromKey. A kind without an entry gives an empty string.
QString incomeComparisonKey(IncomeComparisonKind kind) {
    for (const auto& [k, key] : kIncomeComparisonKeys)
        if (k == kind) return QString::fromLatin1(key);
    return {};
}

std::optional<IncomeComparisonKind> incomeComparisonFromKey(const QString& key) {
    for (const auto& [k, name] : kIncomeComparisonKeys)
        if (key == QLatin1String(name)) return k;
    return std::nullopt;
}

// The order here fixes the index of each figure in every IncomeColumn. The list is built once and
// static, so references to it stay valid.
const std::vector<IncomeFigureDef>& incomeFigures() {
    using enum FigureBehaviour;
    static const std::vector<IncomeFigureDef> figures{
        {"RECEITAS_VENDAS", Flow},
        {"DEVOLUCAO_VENDAS", Flow},
        {"RECEITA_LIQUIDA", Flow},
        {"ESTOQUE_INICIAL", OpeningStock},
        {"COMPRAS", Flow},
        {"DEVOLUCAO_COMPRAS", Flow},
        {"ESTOQUE_FINAL", ClosingStock},
        {"CMV", Flow},
        {"LUCRO_BRUTO", Flow},
        {"DESCONTOS_CONCEDIDOS", Flow},
        {"JUROS_COBRADOS", Flow},
        {"ABATIMENTO_CONCEDIDO", Flow},
        {"ABATIMENTO_ACORDO", Flow},
        {"BAIXA_CANCELAMENTO", Flow},
        {"BAIXA_CANCELAMENTO_PAGAR", Flow},
        {"DESCONTOS_OBTIDOS", Flow},
        {"JUROS_PAGOS", Flow},
        {"RECEITAS_DIVERSAS", Flow},
        {"AJUSTES_CC", Flow},
        {"LUCRO_BRUTO_ATUALIZADO", Flow},
        {"TOTAL_DESPESAS", Flow},
        {"LUCRO_LIQUIDO", Flow},
        {"PERC_SOBRE_FATURAMENTO", Ratio},
    };
    return figures;
}

// Names are matched without regard to case. A known name also throws when the column's figures are
// shorter than the list, as in a column that has been planned but not read.
Figure IncomeColumn::figure(const QString& column) const {
    const auto& defs = incomeFigures();
    for (size_t i = 0; i < defs.size() && i < figures.size(); ++i)
        if (column.compare(QLatin1String(defs[i].column), Qt::CaseInsensitive) == 0)
            return figures[i];
    throw Error(QStringLiteral("unknown figure %1").arg(column));
}

// Column 0 is the current period and column 1 its base, as planIncomeColumns orders them. The
// result is empty, and not a list of blanks, when the comparison has no variation.
std::vector<Figure> IncomeComparison::variation() const {
    std::vector<Figure> out;
    if (!hasVariation() || columns.size() < 2) return out;
    // The namespace qualifier is needed because the member function of the same name hides the
    // free one.
    for (size_t i = 0; i < incomeFigures().size(); ++i)
        out.push_back(statements::variation(columns[0].figures[i], columns[1].figures[i]));
    return out;
}

std::vector<Figure> IncomeComparison::variationPercent() const {
    std::vector<Figure> out;
    if (!hasVariation() || columns.size() < 2) return out;
    for (size_t i = 0; i < incomeFigures().size(); ++i)
        out.push_back(statements::variationPercent(columns[0].figures[i], columns[1].figures[i]));
    return out;
}

// Fills in labels, periods and companies but no figures. The order matters to runIncomeComparison:
// the current period comes first when two periods are compared, while months and companies end
// with the column for the whole.
std::vector<IncomeColumn> planIncomeColumns(IncomeComparisonKind kind, const Period& period,
                                            const CompanyCodes& companies,
                                            const QHash<std::int32_t, QString>& companyNames) {
    const auto column = [&](const QString& label, const Period& p, const CompanyCodes& codes) {
        IncomeColumn c;
        c.label = label;
        c.period = p;
        c.companies = codes;
        return c;
    };
    std::vector<IncomeColumn> plan;
    switch (kind) {
        case IncomeComparisonKind::PreviousPeriod:
        case IncomeComparisonKind::LastYear: {
            const Period base = kind == IncomeComparisonKind::PreviousPeriod
                                    ? previousPeriod(period)
                                    : samePeriodLastYear(period);
            plan.push_back(column(periodText(period), period, companies));
            plan.push_back(column(periodText(base), base, companies));
            break;
        }
        case IncomeComparisonKind::Months: {
            const int months = monthCount(period);
            // Refused before a month column is planned, so an overlong period does not reach the
            // statement's queries.
            if (months > kMaxComparisonMonths) throw ComparisonRefused(months);
            for (const Period& month : monthsOf(period))
                plan.push_back(column(monthLabel(month), month, companies));
            plan.push_back(column(StatementsTr::tr("Total"), period, companies));
            break;
        }
        case IncomeComparisonKind::Companies:
            // For the list 3, 5, 3 this plans columns for 3 and 5, followed by the consolidated
            // one, which keeps the list as given.
            for (const std::int32_t code : distinct(companies))
                plan.push_back(column(companyLabel(code, companyNames), period, {code}));
            plan.push_back(column(StatementsTr::tr("Consolidado"), period, companies));
            break;
    }
    return plan;
}

// Plans the columns, runs the queries for them in one call and reads the results back by the same
// index, so plan, companiesOf, periodsOf, parts and rows must stay in step. Returns nothing when
// the current column had no movement, even if it had expenses.
std::optional<IncomeComparison> runIncomeComparison(IncomeStatementData& data,
                                                    IncomeComparisonKind kind, const Period& period,
                                                    const CompanyCodes& companies,
                                                    bool listarObjetoCusto) {
    std::vector<IncomeColumn> plan =
        planIncomeColumns(kind, period, companies, openCompanyLabels(data.Q_Empresa));
    // The current period, or the whole period and list, is left in the queries for the listings.
    const size_t current =
        kind == IncomeComparisonKind::PreviousPeriod || kind == IncomeComparisonKind::LastYear
            ? 0
            : plan.size() - 1;
    // One pass for every column: each source row is read once. The months tile the period and
    // the companies (each once) the list, so the total adds up their movements.
    std::vector<CompanyCodes> companiesOf;
    std::vector<ColumnPeriod> periodsOf;
    std::vector<std::vector<size_t>> parts;
    for (size_t i = 0; i < plan.size(); ++i) {
        companiesOf.push_back(plan[i].companies);
        periodsOf.push_back({daysOfDate(plan[i].period.from), daysOfDate(plan[i].period.to)});
        // Each column starts out made of its own movement alone; a total's entry is replaced
        // below.
        parts.push_back({i});
    }
    if (current != 0) {
        // With three months and a total, parts becomes {0}, {1}, {2}, {0, 1, 2}: the last column
        // is the sum of the others and not a part of its own.
        parts.back().clear();
        for (size_t i = 0; i + 1 < plan.size(); ++i) parts.back().push_back(i);
    }
    const std::vector<IncomeStatementData::ColumnRows> rows =
        data.ExecutaConsultasDREColunas(companiesOf, periodsOf, parts, current, listarObjetoCusto);
    // The statement's no-data stop, for the current period or the whole.
    if (!rows[current].movement) return std::nullopt;
    for (size_t i = 0; i < plan.size(); ++i) readIncomeColumn(plan[i], rows[i]);

    IncomeComparison comparison{kind, std::move(plan), std::nullopt};
    // A non-zero current is the index of the total. It is moved out and then dropped from the
    // columns, so that code walking them does not count it twice.
    if (current != 0) {
        comparison.total = std::move(comparison.columns.back());
        comparison.columns.pop_back();
    }
    return comparison;
}

namespace {
constexpr std::pair<BalanceComparisonKind, const char*> kBalanceComparisonKeys[] = {
    {BalanceComparisonKind::BaseDate, "date"},
    {BalanceComparisonKind::Companies, "companies"},
};
}  // namespace

QString balanceComparisonKey(BalanceComparisonKind kind) {
    for (const auto& [k, key] : kBalanceComparisonKeys)
        if (k == kind) return QString::fromLatin1(key);
    return {};
}

std::optional<BalanceComparisonKind> balanceComparisonFromKey(const QString& key) {
    for (const auto& [k, name] : kBalanceComparisonKeys)
        if (key == QLatin1String(name)) return k;
    return std::nullopt;
}

// The side, its name and the group's name are left out of the comparison. The occurrence is part
// of it, which keeps lines that are otherwise alike apart.
bool BalanceLinePlace::sameAs(const BalanceLinePlace& other) const {
    return group == other.group && subgroup == other.subgroup &&
           subgroupText == other.subgroupText && detail == other.detail &&
           occurrence == other.occurrence;
}

// Sums SALDO_COMPUTADO, whereas groupTotal sums SALDO, so the group totals need not add up to this
// result. Blanks count as zero in both.
double BalanceColumn::result() const {
    return std::accumulate(lines.begin(), lines.end(), 0.0, [](double sum, const Line& line) {
        return sum + line.saldoComputado.value_or(0);
    });
}

double BalanceColumn::groupTotal(int group) const {
    double total = 0;
    for (const Line& line : lines)
        if (line.place.group == group) total += line.saldo.value_or(0);
    return total;
}

namespace {

// The statement's order: group, subgroup, detail, nulls after values.
bool placedBefore(const BalanceLinePlace& a, const BalanceLinePlace& b) {
    // The numbers are compared as numbers, so subgroup 9 comes before 10. Where one side is null,
    // the answer is whether that side is b, which puts nulls last; the details follow the same
    // pattern with empty text.
    if (a.group != b.group) return a.group < b.group;
    if (a.subgroup.isNull() != b.subgroup.isNull()) return b.subgroup.isNull();
    if (!a.subgroup.isNull() && a.subgroup.toDouble() != b.subgroup.toDouble())
        return a.subgroup.toDouble() < b.subgroup.toDouble();
    if (a.detail.isEmpty() != b.detail.isEmpty()) return b.detail.isEmpty();
    return a.detail < b.detail;
}

// Moves the result set's cursor from the first row to the end, and keeps the lines in the order
// the query returned them.
std::vector<BalanceColumn::Line> readBalanceLines(db::ResultSet& Qr_Relatorio) {
    std::vector<BalanceColumn::Line> lines;
    const auto text = [&](const char* column) {
        return Qr_Relatorio.field(QString::fromLatin1(column)).toString();
    };
    for (Qr_Relatorio.first(); !Qr_Relatorio.eof(); Qr_Relatorio.next()) {
        BalanceColumn::Line line;
        BalanceLinePlace& place = line.place;
        place.side =
            static_cast<int>(Qr_Relatorio.field(QStringLiteral("CODIGO_GRANDE_GRUPO")).toInt());
        place.sideName = text("DESCRICAO_GRANDE_GRUPO");
        place.group = static_cast<int>(Qr_Relatorio.field(QStringLiteral("CODIGO_GRUPO")).toInt());
        place.groupName = text("DESCRICAO_GRUPO");
        place.subgroup = Qr_Relatorio.field(QStringLiteral("CODIGO_SUBGRUPO"));
        place.subgroupText = text("DESCRICAO_SUBGRUPO");
        place.detail = text("DETALHES_1");
        // Numbers repeated lines within one run. The third of three equal lines first matches the
        // first one and steps up, then matches the second and steps up again. This relies on the
        // earlier lines being visited in reading order.
        for (const BalanceColumn::Line& earlier : lines)
            if (earlier.place.sameAs(place)) ++place.occurrence;
        line.saldo = figureAt(Qr_Relatorio, Qr_Relatorio.recNo(), QStringLiteral("SALDO"));
        line.saldoComputado =
            figureAt(Qr_Relatorio, Qr_Relatorio.recNo(), QStringLiteral("SALDO_COMPUTADO"));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

// The pointers lead into this object, so they hold only while it lives and its columns are left
// unchanged. The total, if present, comes last, and rows() lays out its figures in the same order.
std::vector<const BalanceColumn*> BalanceComparison::runs() const {
    std::vector<const BalanceColumn*> all;
    for (const BalanceColumn& column : columns) all.push_back(&column);
    if (total) all.push_back(&*total);
    return all;
}

bool BalanceComparison::hasVariation() const {
    return kind == BalanceComparisonKind::BaseDate && runs().size() == 2;
}

// Merges the lines of the runs into one row per place. A line found in the second of two runs
// alone gives the figures blank, saldo, so a missing line can be told from a zero balance.
std::vector<BalanceRow> BalanceComparison::rows() const {
    const std::vector<const BalanceColumn*> all = runs();

    std::vector<BalanceRow> rows;
    for (size_t c = 0; c < all.size(); ++c) {
        for (const BalanceColumn::Line& line : all[c]->lines) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const BalanceRow& r) {
                return r.place.sameAs(line.place);
            });
            if (row == rows.end()) {
                rows.push_back({line.place, std::vector<Figure>(all.size())});
                // Adding to the vector invalidates iterators, so the new row is looked up again
                // from the end.
                row = rows.end() - 1;
            }
            row->saldo[c] = line.saldo;
        }
    }
    // A stable sort leaves rows that compare equal, such as repeated occurrences, in the order
    // they were first met.
    std::stable_sort(rows.begin(), rows.end(), [](const BalanceRow& a, const BalanceRow& b) {
        return placedBefore(a.place, b.place);
    });
    return rows;
}

// For two dates the base date is column 0 and the second date column 1. For companies, the
// consolidated column comes last, where runBalanceComparison expects it.
std::vector<BalanceColumn> planBalanceColumns(BalanceComparisonKind kind, const QDate& baseDate,
                                              const QDate& secondDate,
                                              const CompanyCodes& companies,
                                              const QHash<std::int32_t, QString>& companyNames) {
    const auto column = [&](const QString& label, const QDate& date, const CompanyCodes& codes) {
        BalanceColumn c;
        c.label = label;
        c.baseDate = date;
        c.companies = codes;
        return c;
    };
    std::vector<BalanceColumn> plan;
    if (kind == BalanceComparisonKind::BaseDate) {
        for (const QDate& date : {baseDate, secondDate})
            plan.push_back(column(frame::dateToText(daysOfDate(date)), date, companies));
        return plan;
    }
    for (const std::int32_t code : distinct(companies))
        plan.push_back(column(companyLabel(code, companyNames), baseDate, {code}));
    plan.push_back(column(StatementsTr::tr("Consolidado"), baseDate, companies));
    return plan;
}

BalanceComparison runBalanceComparison(BalanceSheetData& data, BalanceComparisonKind kind,
                                       const QDate& baseDate, const QDate& secondDate,
                                       const CompanyCodes& companies) {
    std::vector<BalanceColumn> plan = planBalanceColumns(kind, baseDate, secondDate, companies,
                                                         openCompanyLabels(data.Q_Empresa));
    if (kind == BalanceComparisonKind::BaseDate) {
        // One run per date, the base date last.
        for (size_t i = plan.size(); i-- > 0;) {
            // The next run replaces the rows in Qr_Relatorio, so the lines are copied out before
            // going on. Walking the plan backwards leaves the queries holding the base date, which
            // is column 0.
            data.ExecutaConsultasBalanco(plan[i].companies, daysOfDate(plan[i].baseDate));
            plan[i].lines = readBalanceLines(data.Qr_Relatorio.rows());
        }
    } else {
        // One pass for every company and the whole list, which is left to the report.
        std::vector<CompanyCodes> lists;
        // The lists are in plan order, so result i belongs to column i, and the index plan.size()
        // - 1 passed below picks the whole list.
        for (const BalanceColumn& column : plan) lists.push_back(column.companies);
        std::vector<db::ResultSet> rows =
            data.ExecutaConsultasBalancoColunas(lists, daysOfDate(baseDate), plan.size() - 1);
        for (size_t i = 0; i < plan.size(); ++i) plan[i].lines = readBalanceLines(rows[i]);
    }

    BalanceComparison comparison{kind, std::move(plan), std::nullopt};
    // Between two dates neither column is a total, so both stay where they are.
    if (kind == BalanceComparisonKind::Companies) {
        comparison.total = std::move(comparison.columns.back());
        comparison.columns.pop_back();
    }
    return comparison;
}

// If either column is missing, the result is empty, and companyLabel then falls back to the codes.
QHash<std::int32_t, QString> companyLabels(const db::ResultSet& Q_Empresa) {
    QHash<std::int32_t, QString> labels;
    const int code = Q_Empresa.fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
    const int name = Q_Empresa.fieldIndex(QStringLiteral("RAZAO_SOCIAL"));
    if (code < 0 || name < 0) return labels;
    for (int r = 0; r < Q_Empresa.rowCount(); ++r) {
        const auto& row = Q_Empresa.row(r);
        // Inserting replaces an earlier entry, so if a code appears in several rows the last name
        // is kept.
        labels.insert(static_cast<std::int32_t>(row[size_t(code)].toInt()),
                      row[size_t(name)].toString());
    }
    return labels;
}

}  // namespace orvex::statements
