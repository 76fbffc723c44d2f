#pragma once

#include <QCoreApplication>

namespace orvex::reporting {

// Texts of the preview window and its find bar (translations/orvex_reporting_*.ts).
struct PreviewTr {
    Q_DECLARE_TR_FUNCTIONS(TF_Preview)
};

}  // namespace orvex::reporting
