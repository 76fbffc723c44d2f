#include "statement_command.h"

#include "json_output.h"

namespace orvex::host {

QStringList companyLinesFromOption(const QString& text) {
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QJsonObject statementDocument(const QString& name, const QJsonObject& parameters,
                              const std::vector<std::pair<QString, const db::ResultSet*>>& queries) {
    QJsonObject q;
    for (const auto& [queryName, rows] : queries) q.insert(queryName, rowsToJson(*rows));
    return QJsonObject{{QStringLiteral("statement"), name},
                       {QStringLiteral("parameters"), parameters},
                       {QStringLiteral("queries"), q}};
}

}  // namespace orvex::host
