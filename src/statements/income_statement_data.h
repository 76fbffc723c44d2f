#pragma once

#include "statements/company_codes.h"
#include "statements/company_list.h"

#include "db/query.h"

#include <QStringList>

#include <functional>
#include <vector>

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

    // One column's rows of a run in columns.
    struct ColumnRows {
        bool movement = false;  // Qr_Relatorio has rows
        db::ResultSet relatorio;
        db::ResultSet despesas;
        db::ResultSet lucroBruto;
        db::ResultSet lucroLiquido;
    };

    // The statement for several lists of companies and periods in one pass (one column each,
    // `periods` as many as `columns`): every source row is read once and added to the column of
    // its company and period. A column with `parts` (ColumnKeys) adds up their movements instead
    // of reading its own; the caller gives parts only where their rows are exactly the column's
    // (the months of its period, the companies of its list). Its stock is its own, as is every
    // column's. Each column's rows are those of the statement run alone for it; the
    // queries are left with column `current`'s, as after ExecutaConsultasDRE (the cost-object
    // option applies to every column). Never stops for a column without movement. Refusals as
    // ExecutaConsultasDRE's, for any column.
    std::vector<ColumnRows> ExecutaConsultasDREColunas(
        const std::vector<CompanyCodes>& columns, const std::vector<ColumnPeriod>& periods,
        const std::vector<std::vector<size_t>>& parts, size_t current, bool listarObjetoCusto);

    // Told the name of each query as the run starts it (Q_ParamEmpresa for the company keys).
    std::function<void(const QString& query)> stepStarted;

    db::Query Q_Empresa;
    db::Query Q_ParamEmpresa;
    db::Query Qr_Relatorio;
    db::Query Qr_DespesaContabil;
    db::Query Qr_LucroBrutoAtualizado;
    db::Query Qr_LucroLiquido;
    // The same statement in columns: Qr_Relatorio and Qr_DespesaContabil are their single column,
    // and Qr_LucroBrutoAtualizado works out a column from its adjustments here and its totals in
    // Qr_Relatorio.
    db::Query Qr_RelatorioColunas;
    db::Query Qr_DespesaContabilColunas;
    db::Query Qr_LucroBrutoAtualizadoColunas;

private:
    // Opens Qr_LucroBrutoAtualizado and then Qr_LucroLiquido for one column from its family and
    // group rows, its expense rows and its adjustments (no rows: none); neither reads a table.
    void openProfit(const db::ResultSet& relatorio, const db::ResultSet& despesas,
                    const db::ResultSet& ajustes);
};

}  // namespace orvex::statements
