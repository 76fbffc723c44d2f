/*
 * Turns query results into JSON and writes JSON documents out. rowsToJson() walks the rows and
 * passes each cell to toJson(), which picks the JSON form by the value's type and leaves
 * date-times to dateText(). writeJson() is independent of this and takes any finished object.
 */
#include "host/json_output.h"

#include "db/error.h"
#include "db/result_set.h"
#include "frame/output_file.h"

#include <QDate>
#include <QIODevice>
#include <QJsonDocument>

#include <cmath>
#include <cstdio>

namespace orvex::host {

namespace {

QString dateText(double days) {
    // Days count from 1899-12-30, with the time as the fraction: 45292.5 gives 2024-01-01 and
    // 43200 seconds, so 2024-01-01T12:00:00. Using floor keeps the fraction from going negative
    // for dates before day 0.
    const double whole = std::floor(days);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    const qint64 seconds = std::llround((days - whole) * 86400.0);
    if (seconds == 0 || seconds == 86400) return date.toString(Qt::ISODate);
    return date.toString(Qt::ISODate) + QLatin1Char('T') +
           QTime(0, 0).addSecs(static_cast<int>(seconds)).toString(QStringLiteral("HH:mm:ss"));
}

QJsonValue toJson(const db::Value& v) {
    switch (v.type()) {
        case db::Value::Type::Null:
            return QJsonValue::Null;
        case db::Value::Type::Integer:
            return QJsonValue(static_cast<qint64>(v.toInt()));
        case db::Value::Type::Double:
            return QJsonValue(v.toDouble());
        case db::Value::Type::Text:
            return QJsonValue(v.toString());
        case db::Value::Type::DateTime:
            return QJsonValue(dateText(v.toDateTime()));
        case db::Value::Type::Blob:
            return QJsonValue(QString::fromLatin1(v.toBlob().toBase64()));
    }
    return QJsonValue::Null;
}

}  // namespace

QJsonArray rowsToJson(const db::ResultSet& rows) {
    QJsonArray out;
    const QStringList& names = rows.fieldNames();
    for (int r = 0; r < rows.rowCount(); ++r) {
        QJsonObject object;
        const auto& row = rows.row(r);
        // Cells are matched to names by position. A repeated field name would overwrite the
        // earlier value, so queries need distinct column names.
        for (int c = 0; c < names.size(); ++c) object.insert(names[c], toJson(row[size_t(c)]));
        out.append(object);
    }
    return out;
}

void writeJson(const QJsonObject& document, const QString& path) {
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    frame::writeOutput(path, [&](QIODevice& out) { out.write(bytes); });
}

}  // namespace orvex::host
