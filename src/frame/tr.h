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

}  // namespace orvex::frame
