#pragma once

#include <QByteArray>

namespace orvex::bench {

// Benches run on machines without a display: Qt's offscreen platform unless QT_QPA_PLATFORM
// names another. Call before the application object is made; `platform` may carry options
// ("offscreen:configfile=...").
void useOffscreenPlatformByDefault(const QByteArray& platform = QByteArrayLiteral("offscreen"));

}  // namespace orvex::bench
