#pragma once

#include <QCoreApplication>

namespace orvex::frame {

// Translation contexts of the module's catalogues (translations/orvex_reports_*.ts).

// Titles and button captions of the module's message boxes; their source texts are the English
// box defaults, which is also what Portuguese shows.
struct MessageBoxTr {
    Q_DECLARE_TR_FUNCTIONS(MessageBox)
};

// Caption, toolbar captions and hints of a report window.
struct PrintFormTr {
    Q_DECLARE_TR_FUNCTIONS(TF_Print_Form5)
};

// Caption of the base window and the exit button and menu of the single window base.
struct GlobalFormTr {
    Q_DECLARE_TR_FUNCTIONS(TF_Global_Form5)
};
struct SingleFormTr {
    Q_DECLARE_TR_FUNCTIONS(TF_Single_Form5)
};

// The error dialog's button and menu, and its line for a message that could not be read.
struct ErroTr {
    Q_DECLARE_TR_FUNCTIONS(TF_Erro)
};

// The accounting-inconsistency window: caption, print button, grid columns and footer.
struct InconsistenciaTr {
    Q_DECLARE_TR_FUNCTIONS(TF_ProcessarContabilizacaoInconsistencia)
};

}  // namespace orvex::frame
