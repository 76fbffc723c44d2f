#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace orvex::db {
class ResultSet;
}

namespace orvex::host {

// "--companies 1,2,3" split at commas into company lines, as if typed one per line.
QStringList companyLinesFromOption(const QString& text);

// {"statement": name, "parameters": {...}, "queries": {"Qr_...": [rows], ...}}
QJsonObject statementDocument(const QString& name, const QJsonObject& parameters,
                              const std::vector<std::pair<QString, const db::ResultSet*>>& queries);

}  // namespace orvex::host
