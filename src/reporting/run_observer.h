#pragma once

#include "db/error.h"

#include <QString>

namespace orvex::reporting {

// What watches a long run: told each step, asked often whether to go on.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void stepStarted(const QString& step) = 0;
    // Asked between steps and every few milliseconds while the database works; false cancels.
    virtual bool keepGoing() = 0;
};

// A run the user cancelled: a silent abort.
class RunCancelled : public SilentAbort {};

// Tells the observer (if any) that a step starts, then raises RunCancelled when it says stop.
void startStep(RunObserver* observer, const QString& step);

}  // namespace orvex::reporting
