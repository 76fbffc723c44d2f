#pragma once

#include "statements/field_date.h"

#include "db/error.h"

namespace orvex::statements {

// The parameter fields of the statement windows, so that a refusal can put the focus back on
// the one it is about.
enum class ParameterField { DataInicial, DataFinal, DataBase, DataComparacao, Empresa };

// Parameters a run refuses before any query, with the field to correct.
class ParametersRefused : public Error {
public:
    ParametersRefused(ParameterField field, const QString& message)
        : Error(message, Kind::BadInput), field_(field) {}

    ParameterField field() const { return field_; }

private:
    ParameterField field_;
};

// Both dates given, the start not after the end. An empty date would select all history or
// nothing, and a reversed period computes a plausible but wrong statement from reversed stock.
void checkPeriod(const FieldDate& dataInicial, const FieldDate& dataFinal);

// The balance sheet's base date given.
void checkBaseDate(const FieldDate& dataBase);

// The balance sheet's second base date given, when its columns are compared with another date.
void checkComparisonDate(const FieldDate& dataComparacao);

}  // namespace orvex::statements
