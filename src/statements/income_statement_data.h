#pragma once

#include "statements/company_codes.h"

#include "db/query.h"

#include <QStringList>

#include <functional>

namespace orvex::statements {

// The income statement's queries and its data run, free of widgets: the statement window and the
// batch tool each own one. The queries stay open after a run because the report reads them.
class IncomeStatementData {
public:
    IncomeStatementData();

    // What the caller tells the user when the run finds no family and group movement.
    static QString noDataMessage();

    // Steps 1 to 7 of the data run. Dates are days since 1899-12-30 and are not validated. Returns
    // false when the family and group movement has no rows: the run then stops after opening
    // Qr_Relatorio and the other three data queries keep the previous run's rows. A list without
    // companies, and companies the user may not see, are refused before any query; database
    // errors rise to the caller. With `stopWithoutMovement` false the run goes on to the other
    // queries all the same (a column of a comparison: a company with expenses but no movement
    // still has them) and still returns whether there was movement.
    bool ExecutaConsultasDRE(const CompanyCodes& companies, double dataInicial, double dataFinal,
                             bool listarObjetoCusto, bool stopWithoutMovement = true);
    // The same with the company list as typed, read into codes first (CompanyListRefused for a
    // line that is not one).
    bool ExecutaConsultasDRE(const QStringList& companyLines, double dataInicial, double dataFinal,
                             bool listarObjetoCusto);

    // Told the name of each query as the run starts it (Q_ParamEmpresa for the company keys).
    std::function<void(const QString& query)> stepStarted;

    db::Query Q_Empresa;
    db::Query Q_ParamEmpresa;
    db::Query Qr_Relatorio;
    db::Query Qr_DespesaContabil;
    db::Query Qr_LucroBrutoAtualizado;
    db::Query Qr_LucroLiquido;
};

}  // namespace orvex::statements
