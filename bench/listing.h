#pragma once

#include "bands/report.h"
#include "db/result_set.h"

namespace orvex::bench {

// The engine benches' listing: accounts in groups of 25 rows with group sums, on A4 portrait
// pages with 6.35 mm margins and 3.5 mm rows (about 70 rows a page).
db::ResultSet listingRows(int count);
bands::Report listingReport(db::ResultSet* rows);

}  // namespace orvex::bench
