#pragma once

#include <QStringList>

namespace orvex::host {

// Sub-commands of orvex-report. Each returns the exit code; bad arguments throw UsageError (2),
// other failures orvex::Error (1).
int runDemoDb(const QStringList& args);
int runDre(const QStringList& args);
int runBalanco(const QStringList& args);

}  // namespace orvex::host
