#pragma once

#include "bands/document.h"
#include "bands/report.h"

namespace orvex::bands {

// Generates the pages of a report: runs its before-print events, reads its pipelines from the
// first row (leaving sub-report pipelines where they stood) and lays the bands out page by page.
// Needs a QGuiApplication for text measurement. Exceptions of band logic propagate.
Document generate(Report& report);

}  // namespace orvex::bands
