#pragma once

#include "db/result_set.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace orvex::reporting {

// The rows behind one figure of a report, as its detail window lists them.
struct FigureDetail {
    QString title;      // what the figure is: its line's captions
    double figure = 0;  // the figure as the report prints it
    double total = 0;   // what the rows come to, rounded as the figure is
    // How the figure follows from its rows when that is not their plain sum (a balance carried
    // from a running total, a stock at average cost); empty for a sum.
    QString computation;

    struct Part {
        QString name;  // the row source
        db::ResultSet rows;
        QString amountField;       // the column that enters the figure; empty for none
        QStringList hiddenFields;  // kept for drilling further, not shown
    };
    std::vector<Part> parts;

    bool ties() const { return std::abs(figure - total) < 0.005; }
};

// A row of a detail that is itself a sum opens its own rows; nullopt for a row that does not.
using FigureDrill =
    std::function<std::optional<FigureDetail>(const FigureDetail& detail, int part, int row)>;

// What a linked figure of a report opens: the detail window of the figure named by `link`, over
// `parent`. Set by the report's owner on the preview; failures rise to the caller's handling.
using FigureOpener = std::function<void(const QString& link, QWidget* parent)>;

}  // namespace orvex::reporting
