/*
 * Turns income and balance comparisons into JSON objects of one shape: the kind, an array of
 * columns, then an optional total and an optional variation. Small helpers build the parts, from a
 * single figure up to a whole column, and both comparisonJson functions assemble them. Blank
 * figures are written as null rather than left out, so a reader can tell an empty figure from a
 * zero. It also maps the --compare text to an income comparison kind.
 */
#include "host/comparison_json.h"

#include "host/batch_options.h"
#include "host/statement_command.h"

#include <QJsonArray>

namespace orvex::host {

namespace {

using statements::Figure;

QJsonValue json(const Figure& figure) {
    return figure ? QJsonValue(*figure) : QJsonValue(QJsonValue::Null);
}

QJsonArray json(const statements::CompanyCodes& codes) {
    QJsonArray array;
    for (const std::int32_t code : codes) array.append(code);
    return array;
}

// Names and figures are paired by position, so figures must be in the order of
// statements::incomeFigures(). The loop stops at the shorter list: with 12 names and 10 figures
// the last two names are absent, whereas a blank figure keeps its name with null.
QJsonObject incomeFigures(const std::vector<Figure>& figures) {
    QJsonObject object;
    const auto& defs = statements::incomeFigures();
    for (size_t i = 0; i < defs.size() && i < figures.size(); ++i)
        object.insert(QString::fromLatin1(defs[i].column), json(figures[i]));
    return object;
}

QJsonObject columnJson(const statements::IncomeColumn& column) {
    return QJsonObject{
        {QStringLiteral("label"), column.label},
        {QStringLiteral("from"), isoDate(statements::daysOfDate(column.period.from))},
        {QStringLiteral("to"), isoDate(statements::daysOfDate(column.period.to))},
        {QStringLiteral("companies"), json(column.companies)},
        {QStringLiteral("has_data"), column.hasData},
        {QStringLiteral("figures"), incomeFigures(column.figures)},
    };
}

// The place is written both on column lines and on variation lines, so the two can be matched by
// it. A missing subgroup or an empty detail becomes null, which keeps a missing subgroup apart
// from one numbered 0.
QJsonObject placeJson(const statements::BalanceLinePlace& place) {
    return QJsonObject{
        {QStringLiteral("side"), place.side},
        {QStringLiteral("group"), place.group},
        {QStringLiteral("group_name"), place.groupName},
        {QStringLiteral("subgroup"), place.subgroup.isNull()
                                         ? QJsonValue(QJsonValue::Null)
                                         : QJsonValue(static_cast<qint64>(place.subgroup.toInt()))},
        {QStringLiteral("subgroup_text"), place.subgroupText},
        {QStringLiteral("detail"),
         place.detail.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(place.detail)},
    };
}

QJsonObject columnJson(const statements::BalanceColumn& column) {
    QJsonArray lines;
    for (const auto& line : column.lines) {
        QJsonObject object = placeJson(line.place);
        // Added to the place's object, so place and balances sit at one level.
        object.insert(QStringLiteral("saldo"), json(line.saldo));
        object.insert(QStringLiteral("saldo_computado"), json(line.saldoComputado));
        lines.append(object);
    }
    return QJsonObject{
        {QStringLiteral("label"), column.label},
        {QStringLiteral("date"), isoDate(statements::daysOfDate(column.baseDate))},
        {QStringLiteral("companies"), json(column.companies)},
        {QStringLiteral("result"), column.result()},
        {QStringLiteral("lines"), lines},
    };
}

}  // namespace

statements::IncomeComparisonKind incomeComparisonKind(const QString& value) {
    // The window keeps the same keys in the user's settings.
    if (const auto kind = statements::incomeComparisonFromKey(value)) return *kind;
    throw badArguments(
        QStringLiteral("--compare: '%1' is not one of previous, last-year, months, companies")
            .arg(value));
}

QJsonObject comparisonJson(const statements::IncomeComparison& comparison, const QString& kind) {
    QJsonArray columns;
    for (const auto& column : comparison.columns) columns.append(columnJson(column));
    QJsonObject object{{QStringLiteral("kind"), kind}, {QStringLiteral("columns"), columns}};
    if (comparison.total) object.insert(QStringLiteral("total"), columnJson(*comparison.total));
    if (comparison.hasVariation()) {
        // Variations go through the same pairing by position as a column's figures, so they carry
        // the same names.
        object.insert(QStringLiteral("variation"), incomeFigures(comparison.variation()));
        object.insert(QStringLiteral("variation_percent"),
                      incomeFigures(comparison.variationPercent()));
    }
    return object;
}

QJsonObject comparisonJson(const statements::BalanceComparison& comparison, const QString& kind) {
    QJsonArray columns;
    for (const auto& column : comparison.columns) columns.append(columnJson(column));
    QJsonObject object{{QStringLiteral("kind"), kind}, {QStringLiteral("columns"), columns}};
    if (comparison.total) object.insert(QStringLiteral("total"), columnJson(*comparison.total));
    if (comparison.hasVariation()) {
        QJsonArray lines;
        // saldo[0] and saldo[1] follow the order of the columns: first the current one, then the
        // base. hasVariation() has to vouch for both, since they are read here without a size
        // check.
        for (const statements::BalanceRow& row : comparison.rows()) {
            QJsonObject line = placeJson(row.place);
            line.insert(QStringLiteral("variation"),
                        json(statements::variation(row.saldo[0], row.saldo[1])));
            line.insert(QStringLiteral("variation_percent"),
                        json(statements::variationPercent(row.saldo[0], row.saldo[1])));
            lines.append(line);
        }
        // The variation of the result comes from the two column results, not from adding up the
        // line variations.
        const double current = comparison.columns[0].result();
        const double base = comparison.columns[1].result();
        object.insert(
            QStringLiteral("variation"),
            QJsonObject{{QStringLiteral("result"), json(statements::variation(current, base))},
                        {QStringLiteral("result_percent"),
                         json(statements::variationPercent(current, base))},
                        {QStringLiteral("lines"), lines}});
    }
    return object;
}

}  // namespace orvex::host
