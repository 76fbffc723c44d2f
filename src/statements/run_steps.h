#pragma once

#include <QString>

namespace orvex::statements {

enum class StatementName { IncomeStatement, BalanceSheet };
constexpr StatementName kBalanceSheet = StatementName::BalanceSheet;

// The step name of a run's last part, after its queries.
inline const QString kGenerationStep = QStringLiteral("generate");

// What a progress display shows for a step of a run: the query the data run starts, or the
// generation step; in the module's language.
QString stepText(const QString& step, StatementName statement = StatementName::IncomeStatement);

}  // namespace orvex::statements
