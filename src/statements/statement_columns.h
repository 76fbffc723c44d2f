#pragma once

#include "statements/company_codes.h"
#include "statements/statement_periods.h"

#include "db/error.h"
#include "db/value.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvex::db {
class ResultSet;
}

namespace orvex::statements {

class IncomeStatementData;
class BalanceSheetData;

// A figure that may be blank: null in the statement (sales returns of a period without any), or
// a column whose run found nothing.
using Figure = std::optional<double>;

// current - base, a blank side read as 0; blank when both are.
Figure variation(Figure current, Figure base);
// variation / |base| * 100; blank where the base is blank or 0, so a sign change reads as the
// distance travelled over the size of the base.
Figure variationPercent(Figure current, Figure base);

// A comparison that cannot be built: more months than month by month takes.
class ComparisonRefused : public Error {
public:
    explicit ComparisonRefused(int months);
    int months() const { return months_; }

private:
    int months_;
};

// ---- Income statement

enum class IncomeComparisonKind { PreviousPeriod, LastYear, Months, Companies };

// The names a comparison goes by in the batch tool's --compare and the kept settings:
// previous, last-year, months, companies. nullopt for anything else (no comparison).
QString incomeComparisonKey(IncomeComparisonKind kind);
std::optional<IncomeComparisonKind> incomeComparisonFromKey(const QString& key);

// How a figure of the face of the statement behaves across columns: flows add up over months
// and companies; the opening stock of a period is its first month's and the closing stock its
// last month's (over companies both add up); a ratio adds up over nothing.
enum class FigureBehaviour { Flow, OpeningStock, ClosingStock, Ratio };

struct IncomeFigureDef {
    const char* column;  // as the statement's queries name it (TOTAL_DESPESAS: VALOR_TOTAL)
    FigureBehaviour behaviour;
};
// The face of the statement, top to bottom.
const std::vector<IncomeFigureDef>& incomeFigures();

// One column: the statement run alone for a period and a list of companies.
struct IncomeColumn {
    QString label;
    Period period;
    CompanyCodes companies;
    // False: the run found no movement. Its figures are then what the rest of the statement
    // found (expenses, interest), all blank when nothing at all was found.
    bool hasData = false;
    std::vector<Figure> figures;  // in the order of incomeFigures()

    Figure figure(const QString& column) const;
};

struct IncomeComparison {
    IncomeComparisonKind kind;
    // Previous period and last year: the current period, then the one it is compared with.
    // Months: one per month. Companies: one per company, in the list's order, each once.
    std::vector<IncomeColumn> columns;
    // Months and companies: the run for the whole period and list.
    std::optional<IncomeColumn> total;

    bool hasVariation() const { return !total.has_value(); }
    // Per figure: columns[0] against columns[1].
    std::vector<Figure> variation() const;
    std::vector<Figure> variationPercent() const;
};

// The columns a comparison runs, without running them: labels, periods and companies, the
// total/consolidated column last. ComparisonRefused for more than 24 months. `companyNames`
// labels a company column (the display form; the code alone when missing).
std::vector<IncomeColumn> planIncomeColumns(IncomeComparisonKind kind, const Period& period,
                                            const CompanyCodes& companies,
                                            const QHash<std::int32_t, QString>& companyNames);

// Runs every column's statement on `data` in one pass (ExecutaConsultasDREColunas), each column
// the statement run alone for its period and companies; data's queries are left with the current
// period (or the whole period and list) for the listings. nullopt when that column finds no
// movement (the statement's no-data stop).
std::optional<IncomeComparison> runIncomeComparison(IncomeStatementData& data,
                                                    IncomeComparisonKind kind, const Period& period,
                                                    const CompanyCodes& companies,
                                                    bool listarObjetoCusto = false);

// ---- Balance sheet

enum class BalanceComparisonKind { BaseDate, Companies };

// The names a balance comparison goes by in the kept settings and the batch tool: date,
// companies. nullopt for anything else (no comparison).
QString balanceComparisonKey(BalanceComparisonKind kind);
std::optional<BalanceComparisonKind> balanceComparisonFromKey(const QString& key);

// Where a line of the balance sheet sits; lines of different runs are matched by it. Lines with
// the same place (movements of the result account with the same text) are told apart by their
// order within it.
struct BalanceLinePlace {
    int side = 0;
    QString sideName;
    int group = 0;
    QString groupName;
    db::Value subgroup;
    QString subgroupText;
    QString detail;
    int occurrence = 0;

    bool sameAs(const BalanceLinePlace& other) const;
};

struct BalanceColumn {
    QString label;
    QDate baseDate;
    CompanyCodes companies;
    // The statement's lines in its order, each with its SALDO and SALDO_COMPUTADO.
    struct Line {
        BalanceLinePlace place;
        Figure saldo;
        Figure saldoComputado;
    };
    std::vector<Line> lines;

    // The balance result: the total of SALDO_COMPUTADO.
    double result() const;
    // The total of SALDO over a group's lines, as the statement's subtotal adds them.
    double groupTotal(int group) const;
};

// A line of the comparison: its place and SALDO in each column (blank where that run has no such
// line).
struct BalanceRow {
    BalanceLinePlace place;
    std::vector<Figure> saldo;
};

struct BalanceComparison {
    BalanceComparisonKind kind;
    // Base date: the base date, then the second one. Companies: one per company, each once.
    std::vector<BalanceColumn> columns;
    // Companies: the run for the whole list.
    std::optional<BalanceColumn> total;

    // The columns, then the total: the order of every printed or written column.
    std::vector<const BalanceColumn*> runs() const;
    // Base date: the base date against the second one.
    bool hasVariation() const;
    // Every line of any column, in the statement's order (side, group, subgroup, detail), with
    // one SALDO per column and the total last.
    std::vector<BalanceRow> rows() const;
};

std::vector<BalanceColumn> planBalanceColumns(BalanceComparisonKind kind, const QDate& baseDate,
                                              const QDate& secondDate,
                                              const CompanyCodes& companies,
                                              const QHash<std::int32_t, QString>& companyNames);

// Base date: each column is ExecutaConsultasBalanco for its date, the base date last. Companies:
// one pass grouped by company list (ExecutaConsultasBalancoColunas), each column the statement
// for its list alone, data's Qr_Relatorio left with the whole list's.
BalanceComparison runBalanceComparison(BalanceSheetData& data, BalanceComparisonKind kind,
                                       const QDate& baseDate, const QDate& secondDate,
                                       const CompanyCodes& companies);

// The display forms (RAZAO_SOCIAL) of the companies the user may see, by code, read from the
// open company list query.
QHash<std::int32_t, QString> companyLabels(const db::ResultSet& Q_Empresa);

}  // namespace orvex::statements
