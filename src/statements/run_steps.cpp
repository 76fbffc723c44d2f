/*
 * Turns the step names of a data run into translated text for a progress display.
 */
#include "statements/run_steps.h"

#include "statements/tr.h"

namespace orvex::statements {

QString stepText(const QString& step, StatementName statement) {
    if (step == kGenerationStep) return StatementsTr::tr("Montando as páginas do relatório");
    if (step == QLatin1String("Q_ParamEmpresa"))
        return StatementsTr::tr("Empresas e almoxarifados selecionados");
    // Both statements have a query of this name, so the name alone does not tell which text fits.
    if (step == QLatin1String("Qr_Relatorio")) {
        return statement == StatementName::BalanceSheet
                   ? StatementsTr::tr("Saldos do balanço")
                   : StatementsTr::tr("Movimento de estoque por família e grupo");
    }
    if (step == QLatin1String("Qr_DespesaContabil"))
        return StatementsTr::tr("Despesas por conta contábil");
    if (step == QLatin1String("Qr_LucroBrutoAtualizado"))
        return StatementsTr::tr("Lucro bruto atualizado");
    if (step == QLatin1String("Qr_LucroLiquido")) return StatementsTr::tr("Lucro líquido");
    // A step without a text of its own shows its raw name, so a new query still displays
    // something.
    return step;
}

}  // namespace orvex::statements
