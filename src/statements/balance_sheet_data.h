#pragma once

#include "statements/company_codes.h"

#include "db/query.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orvex::statements {

// The financial balance sheet's queries and its data run, free of widgets: the statement window
// and the batch tool each own one. Qr_Relatorio stays open after a run because the report reads
// it; every line of the statement is one of its rows.
class BalanceSheetData {
public:
    BalanceSheetData();

    // Fills parameter-list keys 1 and 2 from the companies, then reopens Qr_Relatorio at the base
    // date (days since 1899-12-30). No check for rows. A list without companies, and companies the
    // user may not see, are refused before any query; database errors rise to the caller.
    void ExecutaConsultasBalanco(const CompanyCodes& companies, double dataBase);
    // The same with the company list as typed, read into codes first (CompanyListRefused for a
    // line that is not one).
    void ExecutaConsultasBalanco(const QStringList& companyLines, double dataBase);

    // The statement for several company lists at one base date, in one pass: per list, the rows
    // Qr_Relatorio gives for that list alone, in its order. Keys 1 and 2 are left with every
    // list's companies and warehouses, and Qr_Relatorio (closed) with the rows of list `current`,
    // as a run for that list alone leaves them when `current` names them all. Refusals as above,
    // for any list.
    std::vector<db::ResultSet> ExecutaConsultasBalancoColunas(
        const std::vector<CompanyCodes>& columns, double dataBase, size_t current);

    // Told the name of each query as the run starts it (Q_ParamEmpresa for the company keys).
    std::function<void(const QString& query)> stepStarted;

    db::Query Q_Empresa;
    db::Query Q_ParamEmpresa;
    db::Query Qr_Relatorio;
    // The statement with a first column COLUNA: the index of the company list of the line.
    db::Query Qr_RelatorioColunas;
};

}  // namespace orvex::statements
