#include "statements/balance_sheet_data.h"

#include "statements/company_list.h"

namespace orvex::statements {

BalanceSheetData::BalanceSheetData() {
    Q_Empresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_Empresa")));
    Q_ParamEmpresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_ParamEmpresa")));
    Qr_Relatorio.setSql(statementSql(QStringLiteral("balanco"), QStringLiteral("Qr_Relatorio")));
}

void BalanceSheetData::ExecutaConsultasBalanco(const QStringList& companyLines, double dataBase) {
    ExecutaConsultasBalanco(companyCodes(companyLines), dataBase);
}

void BalanceSheetData::ExecutaConsultasBalanco(const CompanyCodes& companies, double dataBase) {
    requireCompanies(companies);
    checkCompanyRights(companies);
    if (stepStarted) stepStarted(QStringLiteral("Q_ParamEmpresa"));
    fillCompanyKeys(companies, Q_ParamEmpresa);

    if (stepStarted) stepStarted(QStringLiteral("Qr_Relatorio"));
    Qr_Relatorio.close();
    Qr_Relatorio.setParam(QStringLiteral("DATA_BASE"), db::Value::dateTime(dataBase));
    Qr_Relatorio.open();
}

}  // namespace orvex::statements
