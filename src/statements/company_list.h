#pragma once

#include "statements/company_codes.h"

#include "db/error.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvex::db {
class Query;
class ResultSet;
class Value;
}  // namespace orvex::db

namespace orvex::statements {

// The text of an embedded statement, as lines: :/statements/sql/<folder>/<query>.sql. A line
// "-- @linhas NAME" stands for the text of NAME.sql of the same folder (a row source).
QStringList statementSql(const QString& folder, const QString& query);

// The warehouse list of a company's balance parameters: split at commas only; each element
// trimmed and read as an integer, -1 when it is not one. An empty text gives nothing.
std::vector<int> warehouseCodes(const QString& almoxarifados);

// A run refused because the session's user may not see some of its companies.
class CompanyRightsRefused : public Error {
public:
    explicit CompanyRightsRefused(const QString& message) : Error(message, Kind::BadInput) {}
};

// Before any query of a data run: every company must be one the session's user may see
// (orvex.permissao_empresa), else CompanyRightsRefused names the others, each once, in the order
// given: "Sem permissão para a(s) empresa(s): 1, 7".
void checkCompanyRights(const CompanyCodes& companies);

// The first two steps of both statements' data runs: parameter-list key 1 gets the companies, in
// order; key 2 the warehouses of their balance parameters, read through Q_ParamEmpresa (closed
// and reopened).
void fillCompanyKeys(const CompanyCodes& companies, db::Query& Q_ParamEmpresa);

// A column's period, in days since 1899-12-30.
struct ColumnPeriod {
    double dataInicial = 0;
    double dataFinal = 0;
};

// Parameter-list keys for a statement run in columns (n from 0): column n's companies under key
// 1000 + n, the warehouses their balance parameters list under key 2000 + n and, when `periods`
// are given (one per column), its period's first and last day under 3000 + n and 4000 + n. Under
// 5000 + n go the columns whose rows make up column n: its `parts` when given (the months of a
// period, the companies of a list, whose rows are then read once, for the parts), else itself. At
// most 1000 columns. They belong to one run: filled before its statement and removed after it (also
// when it fails), so no other run reads them. `Q_ParamEmpresa` is open on the parameters of key 1,
// which holds every column's companies (fillCompanyKeys).
class ColumnKeys {
public:
    ColumnKeys(const std::vector<CompanyCodes>& columns, db::Query& Q_ParamEmpresa,
               const std::vector<ColumnPeriod>& periods = {},
               const std::vector<std::vector<size_t>>& parts = {});
    ~ColumnKeys();
    ColumnKeys(const ColumnKeys&) = delete;
    ColumnKeys& operator=(const ColumnKeys&) = delete;
};

// The rows of a statement run in columns, each to its column without the first field (COLUNA,
// from 0), in their order; a column without rows gets an empty set with the same fields. A column
// number outside 0..columns-1 is an error naming `query`.
std::vector<db::ResultSet> rowsByColumn(const db::ResultSet& all, size_t columns,
                                        const QString& query);

// The first steps of a data run in columns: every column and the whole must name a company and
// the user must be allowed to see them all (refused before any query); then `stepStarted` hears
// "Q_ParamEmpresa" and fillCompanyKeys fills keys 1 and 2 with every column's companies, each once
// in the order first met (one column: its list as given).
void fillColumnCompanyKeys(const std::vector<CompanyCodes>& columns, db::Query& Q_ParamEmpresa,
                           const std::function<void(const QString&)>& stepStarted);

// Removes the rows of the column keys (a run that was stopped before it could).
void clearColumnKeys();

// A company list's text with the text form of a search result added as a new last line; a null
// result leaves it unchanged. Codes already listed are not looked for.
QString withCompanyAppended(const QString& companyListText, const db::Value& code);

}  // namespace orvex::statements
