#include "commands.h"

#include "db/error.h"

namespace orvex::host {

int runDre(const QStringList&) {
    throw Error(QStringLiteral("orvex-report dre: not built yet"));
}

}  // namespace orvex::host
