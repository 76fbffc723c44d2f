/*
 * Sets the platform variable when it is unset or empty, keeping any other value.
 */
#include "offscreen_platform.h"

#include <QtGlobal>

namespace orvex::bench {

void useOffscreenPlatformByDefault(const QByteArray& platform) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace orvex::bench
