#include "commands.h"

#include "db/error.h"

namespace orvex::host {

int runDemoDb(const QStringList&) {
    throw Error(QStringLiteral("orvex-report demo-db: not built yet"));
}

}  // namespace orvex::host
