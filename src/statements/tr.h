#pragma once

#include <QCoreApplication>

namespace orvex::statements {

// Texts of the statement windows and of a run's progress (translations/orvex_statements_*.ts).
struct StatementsTr {
    Q_DECLARE_TR_FUNCTIONS(Statements)
};

}  // namespace orvex::statements
