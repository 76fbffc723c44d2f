#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

namespace orvex::db::dialect {

// The Oracle schemas; each is an attached SQLite database of the same name.
const QStringList& schemas();

// The SQLite function that stands for an Oracle routine: "ORVEX.PKG_ORVEX.Get_Empresa" becomes
// "orvex__pkg_orvex__get_empresa" (lower case, parts joined by two underscores).
QString routineName(const QString& dottedName);

// Rewrites one Oracle statement, or a BEGIN ... END; block, into the SQLite statements that do
// the same, in order. Parameters (:name) are kept as they are.
std::vector<QString> toSqlite(const QString& oracleSql);

// Registers the Oracle built-ins (nvl, decode, to_date, to_char, to_number, trunc, round, upper,
// lower, ora_sysdate, ora_concat, ...) and sets case-sensitive LIKE on a connection.
void install(sqlite3* db);

}  // namespace orvex::db::dialect
