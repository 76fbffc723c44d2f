// Linked into the plug-in: its two statement exports create these windows.

#include "balance_sheet_window.h"
#include "income_statement_window.h"

#include "frame/statement_launch.h"

namespace {

using orvex::frame::registerStatementWindow;
using orvex::frame::StatementKind;

const bool registered =
    registerStatementWindow(
        StatementKind::DemonstrativoResultadoExercicio,
        [] { return new orvex::statements::TF_RDemonstrativoResultadoExercicio; }) &&
    registerStatementWindow(StatementKind::BalancoPatrimonialFinanceiro,
                            [] { return new orvex::statements::TF_RBalancoPatrimonialFinanceiro; });

}  // namespace
