#pragma once

#include <QCoreApplication>

namespace orvex::bands {

// Translation context of the engine's user texts (translations/orvex_bands_*.ts): the viewer's
// status line.
struct BandsTr {
    Q_DECLARE_TR_FUNCTIONS(Bands)
};

}  // namespace orvex::bands
