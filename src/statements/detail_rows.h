#pragma once

#include "db/result_set.h"
#include "db/value.h"
#include "reporting/figure_detail.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace orvex::statements {

// What the drill-downs of both statements share: how a figure follows from its rows, and reading
// those rows by column name.

// How a figure follows from its rows, for the reader who recomputes it by hand.
enum class FigureComputation {
    Sum,      // the total of the rows' amounts
    Balance,  // per account: SALDO_ANTERIOR (running total) - VALOR_DEBITO + VALOR_CREDITO
    Share,    // per document, title or allocation: its part of a value, then the total
    Stock,    // per material: quantity (or weight) times average cost, then the total
    Lines,    // a line that adds other lines of the statement, each with its sign (SINAL)
};

// The computation as a JSON-able name, for the batch tool.
QString computationName(FigureComputation computation);

// A key column of a figure against a row source's: null matches null, as a GROUP BY puts them
// together, and codes compare as numbers.
bool sameKeyValue(const db::Value& a, const db::Value& b);

// One row source a figure adds up, with the figure's rows of it.
struct RowSource {
    QString name;    // the .sql file under the statement's folder
    QString column;  // the row source's column whose amount enters the figure
    FigureComputation computation = FigureComputation::Sum;
    QStringList inputs;  // the columns a row's amount is computed from, for a share or a stock
    db::ResultSet rows;  // the figure's rows only
};

// A figure and the rows behind it. Each statement adds its own key, and its own rule for when
// the figure and its rows agree.
struct FigureExplanation {
    double figure = 0;
    double total = 0;        // what the rows' amounts come to
    bool explained = false;  // false for a figure that no row source explains
    std::vector<RowSource> sources;
};

// The detail window's content for an explanation: a part per row source adding up its column,
// with `hiddenFields` kept for drilling further, and as computation each distinct text
// `describe` gives a source (empty for a plain sum). A figure that is not explained shows itself
// as its total, `unexplained` as its computation and no rows.
reporting::FigureDetail explanationDetail(const FigureExplanation& e, const QString& title,
                                          const std::function<QString(const RowSource&)>& describe,
                                          const QStringList& hiddenFields,
                                          const QString& unexplained);

// The row sources of one statement (the .sql files under `folder`), read with the run's
// parameters. Those the figures add up are opened once and kept; the rows under a row of them
// are opened each time.
class RowSourceQueries {
public:
    RowSourceQueries(QString folder, std::map<QString, db::Value> params);

    // The row source `name` with the run's parameters, opened on first use and kept.
    const db::ResultSet& source(const QString& name);
    // The query `name` with the run's parameters and `extra` (which win where names meet); not
    // kept.
    db::ResultSet open(const QString& name, const std::map<QString, db::Value>& extra) const;

private:
    QString folder_;
    std::map<QString, db::Value> params_;
    std::map<QString, db::ResultSet> opened_;
};

// A row's value of a column; null when the rows have no such column.
db::Value rowField(const db::ResultSet& rows, int row, const QString& name);
// A column added up over every row; 0 when the rows have no such column.
double columnTotal(const db::ResultSet& rows, const QString& name);

}  // namespace orvex::statements
