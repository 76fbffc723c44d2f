#pragma once

#include <QStringList>

namespace orvex::host {

// Sub-commands of orvex-report. Each returns the exit code; failures throw orvex::Error, of kind
// BadInput for bad arguments or input (2), any other (1).
int runDemoDb(const QStringList& args);
int runDre(const QStringList& args);
int runBalanco(const QStringList& args);

}  // namespace orvex::host
