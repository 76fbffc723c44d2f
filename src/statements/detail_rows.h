#pragma once

#include "db/result_set.h"
#include "db/value.h"

#include <QString>

namespace orvex::statements {

// Reading the rows behind a figure by column name, for the drill-downs of both statements.

// A row's value of a column; null when the rows have no such column.
db::Value rowField(const db::ResultSet& rows, int row, const QString& name);
// A column added up over every row; 0 when the rows have no such column.
double columnTotal(const db::ResultSet& rows, const QString& name);

}  // namespace orvex::statements
