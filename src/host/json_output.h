#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace orvex::db {
class ResultSet;
}

namespace orvex::host {

// Every row of a result set as JSON objects keyed by the field names: numbers as numbers, nulls as
// null, date-times as YYYY-MM-DD (with THH:MM:SS when not midnight), blobs as base64.
QJsonArray rowsToJson(const db::ResultSet& rows);

// Writes the document to a file, or to stdout for "-".
void writeJson(const QJsonObject& document, const QString& path);

}  // namespace orvex::host
