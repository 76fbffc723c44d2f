#pragma once

#include "bands/document.h"
#include "reporting/figure_detail.h"

#include <QString>

#include <functional>

namespace orvex::bands {
class Report;
}

namespace orvex::reporting {

class RunObserver;

// A report window's run as the report form base drives it (TF_Print_Form5::runReport): the data
// run on the parameters the window read from its fields, then the report it fills. Free of
// widgets, so the batch tool runs the same thing.
class ReportRun {
public:
    virtual ~ReportRun() = default;

    // The data run, watched by `observer` when there is one. False when there is nothing to
    // print. A cancel through the observer ends in RunCancelled; failures rise.
    virtual bool execute(RunObserver* observer) = 0;
    // What the user is told when execute finds nothing.
    virtual QString noDataMessage() const = 0;
    // The report the last run filled; the preview generates its pages as it opens.
    virtual bands::Report& reportLayout() = 0;
    // The pages of the last run, for the printer.
    virtual bands::Document generate(RunObserver* observer) = 0;
    // What the preview offers as Excel under "Salvar como...", writing the last run to the path
    // it is given; empty for nothing.
    virtual std::function<void(const QString& path)> workbookWriter() = 0;
    // What a linked figure of the last run opens in the preview (its rows); empty for nothing.
    virtual FigureOpener figureOpener() { return {}; }
};

}  // namespace orvex::reporting
