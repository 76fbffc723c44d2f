#pragma once

#include "db/error.h"

#include <QString>

#include <functional>

namespace orvex::statements {

// What watches a long statement run: told each step, asked often whether to go on.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void stepStarted(const QString& step) = 0;
    // Asked between steps and every few milliseconds while the database works; false cancels.
    virtual bool keepGoing() = 0;
};

// Runs `work` with `observer` watching the "Data_Base" connection. A cancel stops the running
// statement, puts parameter-list keys 1 and 2 back as they were before `work` and ends in
// SilentAbort. Any other failure rises as it is. Without an observer `work` just runs.
// The observer runs on this thread, inside the database's own progress callback: it may process
// events but must not touch the connection.
void runCancellable(RunObserver* observer, const std::function<void()>& work);

// A run the user cancelled: a silent abort.
class RunCancelled : public SilentAbort {};

// Tells the observer (if any) that a step starts, then raises RunCancelled when it says stop.
void startStep(RunObserver* observer, const QString& step);

}  // namespace orvex::statements
