#pragma once

#include "statements/statement_columns.h"

#include <QJsonObject>
#include <QString>

namespace orvex::host {

// The --compare values of the batch tool and what they mean.
// dre: previous | last-year | months | companies. Bad values are refused as bad arguments.
statements::IncomeComparisonKind incomeComparisonKind(const QString& value);

// {"kind", "columns": [{"label", "from", "to", "companies", "has_data", "figures": {...}}],
//  "total": {...}} for months and companies, or "variation" and "variation_percent" (figures by
// name, null where blank) for a period against another.
QJsonObject comparisonJson(const statements::IncomeComparison& comparison, const QString& kind);

// {"kind", "columns": [{"label", "date", "companies", "result", "lines": [...]}], "total"},
// and for a second base date "variation": {"result", "result_percent", "lines": [...]}.
QJsonObject comparisonJson(const statements::BalanceComparison& comparison, const QString& kind);

}  // namespace orvex::host
