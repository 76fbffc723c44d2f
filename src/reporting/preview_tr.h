#pragma once

#include <QCoreApplication>

namespace orvex::reporting {

// Texts of the preview window. The module switches languages for its report windows and message
// boxes only; the preview shows these Portuguese texts in every language.
struct PreviewTr {
    Q_DECLARE_TR_FUNCTIONS(TF_Preview)
};

}  // namespace orvex::reporting
