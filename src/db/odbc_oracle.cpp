/*
 * Sends Oracle statements with only their markers rewritten and collects the fetched rows into a
 * ResultSet. The columns are described once after execution, and each described type is mapped to
 * one way of reading. The row loop follows that list, so a column is read the same way in every
 * row, whatever the values look like.
 */
#include "db/odbc_oracle.h"

#include <sql.h>
#include <sqlext.h>

namespace orvex::db::odbc {

namespace {

enum class Fetch { Integer, Double, Timestamp, Text, Binary };

Fetch fetchKind(const Column& column) {
    switch (column.sqlType) {
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
        case SQL_BIT:
            return Fetch::Integer;
        // Eighteen nines stay below the 64-bit limit of about 9.22e18, while 19 digits may pass
        // it. NUMBER(10,0) is thus read as Integer, but NUMBER(10,2), NUMBER(19,0) and a column
        // described with size 0 as Double.
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            // NUMBER(p) up to 18 digits fits a 64-bit integer; with a scale it is a real number.
            return column.scale == 0 && column.size > 0 && column.size <= 18 ? Fetch::Integer
                                                                             : Fetch::Double;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return Fetch::Double;
        // ODBC 3 and ODBC 2 codes: a driver may answer with either.
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIMESTAMP:
        case SQL_TYPE_TIME:
        case SQL_DATE:
        case SQL_TIMESTAMP:
        case SQL_TIME:
            return Fetch::Timestamp;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            return Fetch::Binary;
        // Character types land here, and so does any type code not listed above.
        default:
            return Fetch::Text;
    }
}

// An empty optional stands for SQL NULL and becomes a null Value, distinct from 0 or an empty
// text.
template <typename T>
Value orNull(const std::optional<T>& v) {
    return v ? Value(*v) : Value();
}

}  // namespace

std::shared_ptr<const PreparedText> OracleSide::prepare(const QString& oracleText) const {
    auto prepared = std::make_shared<PreparedText>();
    prepared->side = kind();
    // The single statement is also the last one, so it gives the rows; quotedNames stays empty
    // because rows() here ignores it.
    prepared->statements.push_back(toQuestionMarks(oracleText));
    return prepared;
}

ResultSet OracleSide::rows(void* dbc, Canceller* canceller, const MarkedText& marked,
                           const ParamMap& params, const QSet<QString>&) const {
    Statement stmt = execute(dbc, canceller, marked, params);
    const std::vector<Column> columns = stmt.describe();
    QStringList names;
    std::vector<Fetch> kinds;
    for (const Column& column : columns) {
        // Oracle reports unquoted names in upper case already.
        names << column.name;
        kinds.push_back(fetchKind(column));
    }
    std::vector<std::vector<Value>> all;
    while (stmt.fetch()) {
        std::vector<Value> row;
        row.reserve(columns.size());
        // Columns count from 1 in the statement but from 0 in kinds, so column 1 uses kinds[0].
        for (int c = 1; c <= int(columns.size()); ++c) {
            switch (kinds[size_t(c - 1)]) {
                case Fetch::Integer:
                    row.push_back(orNull(stmt.integer(c)));
                    break;
                case Fetch::Double:
                    row.push_back(orNull(stmt.real(c)));
                    break;
                case Fetch::Timestamp: {
                    const std::optional<double> days = stmt.timestampDays(c);
                    // Going through Value::dateTime keeps the day count a date; Value(*days) would
                    // make it a plain real.
                    row.push_back(days ? Value::dateTime(*days) : Value());
                    break;
                }
                case Fetch::Text:
                    row.push_back(orNull(stmt.text(c)));
                    break;
                case Fetch::Binary:
                    row.push_back(orNull(stmt.bytes(c)));
                    break;
            }
        }
        all.push_back(std::move(row));
    }
    return ResultSet(std::move(names), std::move(all));
}

}  // namespace orvex::db::odbc
