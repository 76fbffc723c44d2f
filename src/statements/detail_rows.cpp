/*
 * Fetches the rows behind a statement's figures and packs a figure with those rows into the
 * content of a detail window. RowSourceQueries runs a query with the run's parameters and keeps
 * what was opened through source(), while the free functions compare keys, read cells and add up
 * columns by name.
 */
#include "statements/detail_rows.h"

#include "statements/company_list.h"

#include "db/query.h"

#include <utility>

namespace orvex::statements {

QString computationName(FigureComputation computation) {
    switch (computation) {
        case FigureComputation::Sum:
            return QStringLiteral("sum");
        case FigureComputation::Balance:
            return QStringLiteral("balance");
        case FigureComputation::Share:
            return QStringLiteral("share");
        case FigureComputation::Stock:
            return QStringLiteral("stock");
        case FigureComputation::Lines:
            return QStringLiteral("lines");
    }
    return {};
}

bool sameKeyValue(const db::Value& a, const db::Value& b) {
    // Settled before any conversion, so null against 0 is a mismatch and only null against null
    // matches.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    // One text side is enough to compare as text: "01" and "1" differ here, whereas the numbers 1
    // and 1.0 match below.
    if (a.type() == db::Value::Type::Text || b.type() == db::Value::Type::Text)
        return a.toString() == b.toString();
    return a.toDouble() == b.toDouble();
}

reporting::FigureDetail explanationDetail(const FigureExplanation& e, const QString& title,
                                          const std::function<QString(const RowSource&)>& describe,
                                          const QStringList& hiddenFields,
                                          const QString& unexplained) {
    reporting::FigureDetail d;
    d.title = title;
    d.figure = e.figure;
    d.total = e.explained ? e.total : e.figure;
    if (!e.explained) {
        d.computation = unexplained;
        return d;
    }
    QStringList how;
    for (const RowSource& source : e.sources) {
        const QString text = describe(source);
        // A repeated or empty text is left out of the sentence only; the source still gets its
        // part below.
        if (!text.isEmpty() && !how.contains(text)) how << text;
        d.parts.push_back({source.name, source.rows, source.column, hiddenFields});
    }
    d.computation = how.join(QLatin1Char(' '));
    return d;
}

RowSourceQueries::RowSourceQueries(QString folder, std::map<QString, db::Value> params)
    : folder_(std::move(folder)), params_(std::move(params)) {}

const db::ResultSet& RowSourceQueries::source(const QString& name) {
    if (const auto it = opened_.find(name); it != opened_.end()) return it->second;
    // Inserting into a std::map moves no existing entry, so references handed out earlier stay
    // valid while this object lives. If open() throws, nothing is stored and the next call queries
    // again.
    return opened_.emplace(name, open(name, {})).first->second;
}

db::ResultSet RowSourceQueries::open(const QString& name,
                                     const std::map<QString, db::Value>& extra) const {
    db::Query q;
    q.setSql(statementSql(folder_, name));
    for (const auto& [param, value] : params_) q.setParam(param, value);
    // Set after the run's parameters, so that a name in both ends up with the value from extra.
    for (const auto& [param, value] : extra) q.setParam(param, value);
    q.open();
    return q.rows();
}

db::Value rowField(const db::ResultSet& rows, int row, const QString& name) {
    const int c = rows.fieldIndex(name);
    // Only the column is checked here; the caller passes a row that exists.
    return c < 0 ? db::Value() : rows.row(row).at(size_t(c));
}

double columnTotal(const db::ResultSet& rows, const QString& name) {
    const int c = rows.fieldIndex(name);
    double total = 0;
    if (c < 0) return total;
    for (int r = 0; r < rows.rowCount(); ++r) total += rows.row(r).at(size_t(c)).toDouble();
    return total;
}

}  // namespace orvex::statements
