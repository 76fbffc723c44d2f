#pragma once

#include "reporting/run_observer.h"

#include <functional>

namespace orvex::statements {

// Runs `work` with `observer` watching the "Data_Base" connection. A cancel stops the running
// statement, puts parameter-list keys 1 and 2 back as they were before `work` and ends in
// reporting::RunCancelled. Any other failure rises as it is. Without an observer `work` just
// runs. The observer runs on this thread, inside the database's own progress callback: it may
// process events but must not touch the connection.
void runCancellable(reporting::RunObserver* observer, const std::function<void()>& work);

}  // namespace orvex::statements
