/*
 * Runs the balance sheet query for one company list or for several in one pass. Both runs first
 * fill the company keys, then hold a ColumnKeys object while the statement query opens. The single
 * run leaves Qr_Relatorio open with its rows; the run by columns splits one result into a set per
 * list and copies the set of the chosen list into Qr_Relatorio.
 */
#include "statements/balance_sheet_data.h"

#include "statements/company_list.h"

namespace orvex::statements {

BalanceSheetData::BalanceSheetData() {
    Q_Empresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_Empresa")));
    Q_ParamEmpresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_ParamEmpresa")));
    Qr_Relatorio.setSql(statementSql(QStringLiteral("balanco"), QStringLiteral("Qr_Relatorio")));
    Qr_RelatorioColunas.setSql(
        statementSql(QStringLiteral("balanco"), QStringLiteral("Qr_RelatorioColunas")));
}

void BalanceSheetData::ExecutaConsultasBalanco(const QStringList& companyLines, double dataBase) {
    ExecutaConsultasBalanco(companyCodes(companyLines), dataBase);
}

void BalanceSheetData::ExecutaConsultasBalanco(const CompanyCodes& companies, double dataBase) {
    // A single list goes through the same key code as several, as a list of one column.
    fillColumnCompanyKeys({companies}, Q_ParamEmpresa, stepStarted);
    const ColumnKeys columnKeys({companies}, Q_ParamEmpresa);

    if (stepStarted) stepStarted(QStringLiteral("Qr_Relatorio"));
    Qr_Relatorio.close();
    Qr_Relatorio.setParam(QStringLiteral("DATA_BASE"), db::Value::dateTime(dataBase));
    Qr_Relatorio.open();
}

std::vector<db::ResultSet> BalanceSheetData::ExecutaConsultasBalancoColunas(
    const std::vector<CompanyCodes>& columns, double dataBase, size_t current) {
    fillColumnCompanyKeys(columns, Q_ParamEmpresa, stepStarted);
    {
        const ColumnKeys columnKeys(columns, Q_ParamEmpresa);
        // Announced under the single run's name, so the observer gets the same step for both.
        if (stepStarted) stepStarted(QStringLiteral("Qr_Relatorio"));
        Qr_RelatorioColunas.close();
        Qr_RelatorioColunas.setParam(QStringLiteral("DATA_BASE"), db::Value::dateTime(dataBase));
        Qr_RelatorioColunas.open();
    }
    // Ordered by column first, each list's lines keep the statement's order.
    std::vector<db::ResultSet> out = rowsByColumn(Qr_RelatorioColunas.rows(), columns.size(),
                                                  QStringLiteral("Qr_RelatorioColunas"));
    Qr_RelatorioColunas.close();

    Qr_Relatorio.close();
    // With three sets in `out`, `current` 2 takes the last one and 3 copies nothing.
    if (current < out.size()) Qr_Relatorio.rows() = out[current];
    return out;
}

}  // namespace orvex::statements
