#include "statements/balance_sheet_data.h"

#include "statements/company_list.h"

#include <algorithm>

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

void BalanceSheetData::fillKeys(const std::vector<CompanyCodes>& columns) {
    CompanyCodes all;
    for (const CompanyCodes& column : columns) {
        requireCompanies(column);
        for (const std::int32_t code : column)
            if (std::find(all.begin(), all.end(), code) == all.end()) all.push_back(code);
    }
    requireCompanies(all);
    checkCompanyRights(all);
    if (stepStarted) stepStarted(QStringLiteral("Q_ParamEmpresa"));
    fillCompanyKeys(columns.size() == 1 ? columns.front() : all, Q_ParamEmpresa);
}

void BalanceSheetData::ExecutaConsultasBalanco(const CompanyCodes& companies, double dataBase) {
    fillKeys({companies});
    const ColumnKeys columnKeys({companies}, Q_ParamEmpresa);

    if (stepStarted) stepStarted(QStringLiteral("Qr_Relatorio"));
    Qr_Relatorio.close();
    Qr_Relatorio.setParam(QStringLiteral("DATA_BASE"), db::Value::dateTime(dataBase));
    Qr_Relatorio.open();
}

std::vector<db::ResultSet> BalanceSheetData::ExecutaConsultasBalancoColunas(
    const std::vector<CompanyCodes>& columns, double dataBase, size_t current) {
    fillKeys(columns);
    std::vector<db::ResultSet> out(columns.size());
    {
        const ColumnKeys columnKeys(columns, Q_ParamEmpresa);
        if (stepStarted) stepStarted(QStringLiteral("Qr_Relatorio"));
        Qr_RelatorioColunas.close();
        Qr_RelatorioColunas.setParam(QStringLiteral("DATA_BASE"), db::Value::dateTime(dataBase));
        Qr_RelatorioColunas.open();
    }
    // Each line to its list, without the COLUNA column: ordered by it first, each list's lines
    // keep the statement's order.
    const db::ResultSet& all = Qr_RelatorioColunas.rows();
    const QStringList names = all.fieldNames().mid(1);
    std::vector<std::vector<std::vector<db::Value>>> rows(columns.size());
    for (int r = 0; r < all.rowCount(); ++r) {
        const std::vector<db::Value>& row = all.row(r);
        const std::int64_t column = row.front().toInt();
        if (row.front().isNull() || column < 0 || static_cast<size_t>(column) >= columns.size())
            throw Error(QStringLiteral("Qr_RelatorioColunas: coluna %1 fora da lista")
                            .arg(row.front().toString()));
        rows[static_cast<size_t>(column)].emplace_back(row.begin() + 1, row.end());
    }
    for (size_t c = 0; c < columns.size(); ++c) out[c] = db::ResultSet(names, std::move(rows[c]));
    Qr_RelatorioColunas.close();

    Qr_Relatorio.close();
    if (current < out.size()) Qr_Relatorio.rows() = out[current];
    return out;
}

}  // namespace orvex::statements
