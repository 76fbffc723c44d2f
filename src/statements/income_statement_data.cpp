#include "statements/income_statement_data.h"

#include "statements/company_list.h"

namespace orvex::statements {

namespace {

const QString kFolder = QStringLiteral("dre");

// Column of the query's current row as a number; a null column or a query without rows gives 0.
double firstRowNumber(const db::Query& query, const QString& column) {
    if (query.isEmpty()) return 0;
    const db::Value& value = query.field(column);
    return value.isNull() ? 0 : value.toDouble();
}

}  // namespace

QString IncomeStatementData::noDataMessage() {
    return QStringLiteral(
        "Atenção! Não há dados para a Impressão do Relatório para os parâmetros informados!.");
}

IncomeStatementData::IncomeStatementData() {
    Q_Empresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_Empresa")));
    Q_ParamEmpresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_ParamEmpresa")));
    Qr_Relatorio.setSql(statementSql(kFolder, QStringLiteral("Qr_Relatorio")));
    Qr_DespesaContabil.setSql(statementSql(kFolder, QStringLiteral("Qr_DespesaContabil")));
    Qr_LucroBrutoAtualizado.setSql(
        statementSql(kFolder, QStringLiteral("Qr_LucroBrutoAtualizado")));
    Qr_LucroLiquido.setSql(statementSql(kFolder, QStringLiteral("Qr_LucroLiquido")));
}

bool IncomeStatementData::ExecutaConsultasDRE(const QStringList& companyLines, double dataInicial,
                                              double dataFinal, bool listarObjetoCusto) {
    return ExecutaConsultasDRE(companyCodes(companyLines), dataInicial, dataFinal,
                               listarObjetoCusto);
}

bool IncomeStatementData::ExecutaConsultasDRE(const CompanyCodes& companies, double dataInicial,
                                              double dataFinal, bool listarObjetoCusto,
                                              bool stopWithoutMovement) {
    const auto step = [this](const char* query) {
        if (stepStarted) stepStarted(QString::fromLatin1(query));
    };
    requireCompanies(companies);
    checkCompanyRights(companies);
    step("Q_ParamEmpresa");
    fillCompanyKeys(companies, Q_ParamEmpresa);

    const db::Value inicio = db::Value::dateTime(dataInicial);
    const db::Value fim = db::Value::dateTime(dataFinal);

    step("Qr_Relatorio");
    Qr_Relatorio.close();
    Qr_Relatorio.setParam(QStringLiteral("DATA_INICIAL"), inicio);
    Qr_Relatorio.setParam(QStringLiteral("DATA_FINAL"), fim);
    Qr_Relatorio.open();
    const bool movement = !Qr_Relatorio.isEmpty();
    if (!movement && stopWithoutMovement) return false;

    step("Qr_DespesaContabil");
    Qr_DespesaContabil.close();
    Qr_DespesaContabil.setParam(QStringLiteral("DATA_INICIAL"), inicio);
    Qr_DespesaContabil.setParam(QStringLiteral("DATA_FINAL"), fim);
    Qr_DespesaContabil.setParam(QStringLiteral("listar_objeto_custo"), listarObjetoCusto ? 1 : 0);
    Qr_DespesaContabil.open();

    // Qr_Relatorio's period totals are repeated on every row; the first one carries them.
    step("Qr_LucroBrutoAtualizado");
    Qr_LucroBrutoAtualizado.close();
    Qr_LucroBrutoAtualizado.setParam(QStringLiteral("DATA_INICIAL"), inicio);
    Qr_LucroBrutoAtualizado.setParam(QStringLiteral("DATA_FINAL"), fim);
    for (const char* total : {"RECEITAS_VENDAS", "ESTOQUE_INICIAL", "COMPRAS", "ESTOQUE_FINAL"}) {
        const QString name = QString::fromLatin1(total);
        Qr_LucroBrutoAtualizado.setParam(name, firstRowNumber(Qr_Relatorio, name));
    }
    Qr_LucroBrutoAtualizado.open();

    step("Qr_LucroLiquido");
    Qr_LucroLiquido.close();
    Qr_LucroLiquido.setParam(
        QStringLiteral("LUCRO_BRUTO"),
        firstRowNumber(Qr_LucroBrutoAtualizado, QStringLiteral("LUCRO_BRUTO_ATUALIZADO")));
    Qr_LucroLiquido.setParam(QStringLiteral("TOTAL_DESPESAS"),
                             firstRowNumber(Qr_DespesaContabil, QStringLiteral("VALOR_TOTAL")));
    Qr_LucroLiquido.setParam(QStringLiteral("VALOR_VENDA"),
                             firstRowNumber(Qr_Relatorio, QStringLiteral("RECEITAS_VENDAS")));
    Qr_LucroLiquido.open();
    return movement;
}

}  // namespace orvex::statements
