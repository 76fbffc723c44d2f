#pragma once

#include "db/result_set.h"
#include "db/value.h"

#include <QString>

namespace orvex::statements {

// What the drill-downs of both statements share: how a figure follows from its rows, and reading
// those rows by column name.

// How a figure follows from its rows, for the reader who recomputes it by hand.
enum class FigureComputation {
    Sum,      // the total of the rows' amounts
    Balance,  // per account: SALDO_ANTERIOR (running total) - VALOR_DEBITO + VALOR_CREDITO
    Share,    // per document, title or allocation: its part of a value, then the total
    Stock,    // per material: quantity (or weight) times average cost, then the total
    Lines,    // a line that adds other lines of the statement, each with its sign (SINAL)
};

// The computation as a JSON-able name, for the batch tool.
QString computationName(FigureComputation computation);

// A key column of a figure against a row source's: null matches null, as a GROUP BY puts them
// together, and codes compare as numbers.
bool sameKeyValue(const db::Value& a, const db::Value& b);

// A row's value of a column; null when the rows have no such column.
db::Value rowField(const db::ResultSet& rows, int row, const QString& name);
// A column added up over every row; 0 when the rows have no such column.
double columnTotal(const db::ResultSet& rows, const QString& name);

}  // namespace orvex::statements
