/*
 * Refuses a statement's dates before use by throwing ParametersRefused, which carries the message
 * for the user and the field to correct; a check that returns has found nothing to refuse.
 */
#include "statements/statement_parameters.h"

#include "statements/tr.h"

namespace orvex::statements {

void checkPeriod(const FieldDate& dataInicial, const FieldDate& dataFinal) {
    if (!dataInicial)
        throw ParametersRefused(ParameterField::DataInicial,
                                StatementsTr::tr("Informe a data inicial do período."));
    if (!dataFinal)
        throw ParametersRefused(ParameterField::DataFinal,
                                StatementsTr::tr("Informe a data final do período."));
    // Compares the dates themselves, so both emptiness checks must come first. Equal dates pass as
    // a one-day period; a reversed pair is reported on the initial date.
    if (*dataInicial > *dataFinal)
        throw ParametersRefused(
            ParameterField::DataInicial,
            StatementsTr::tr("A data inicial (%1) é posterior à data final (%2).")
                .arg(fieldText(dataInicial), fieldText(dataFinal)));
}

void checkBaseDate(const FieldDate& dataBase) {
    if (!dataBase)
        throw ParametersRefused(ParameterField::DataBase, StatementsTr::tr("Informe a data base."));
}

void checkComparisonDate(const FieldDate& dataComparacao) {
    if (!dataComparacao)
        throw ParametersRefused(ParameterField::DataComparacao,
                                StatementsTr::tr("Informe a segunda data base."));
}

}  // namespace orvex::statements
