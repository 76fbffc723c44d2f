/*
 * Announces a step first, then turns the observer's refusal to continue into an exception; without
 * an observer it does nothing.
 */
#include "reporting/run_observer.h"

namespace orvex::reporting {

void startStep(RunObserver* observer, const QString& step) {
    if (!observer) return;
    observer->stepStarted(step);
    if (!observer->keepGoing()) throw RunCancelled();
}

}  // namespace orvex::reporting
