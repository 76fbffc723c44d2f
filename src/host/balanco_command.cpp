#include "commands.h"

#include "db/error.h"

namespace orvex::host {

int runBalanco(const QStringList&) {
    throw Error(QStringLiteral("orvex-report balanco: not built yet"));
}

}  // namespace orvex::host
