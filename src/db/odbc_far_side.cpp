/*
 * Chooses the rule set for a connected link from its reported DBMS name, and holds the
 * bind-then-run sequence that both rule sets share.
 */
#include "db/odbc_far_side.h"

#include "db/error.h"
#include "db/odbc_oracle.h"
#include "db/odbc_sqlite.h"

namespace orvex::db::odbc {

void FarSide::check(const Link&) const {}

void FarSide::afterLogIn(const Link&, const Connection&) const {}

Statement FarSide::execute(void* dbc, Canceller* canceller, const MarkedText& marked,
                           const ParamMap& params) const {
    Statement stmt(dbc, canceller);
    // The virtual answers decide how dates and text travel, so a subclass changes them without
    // overriding this method.
    stmt.bind(marked, params, datesAsDays());
    stmt.execute(marked.sql, textCall());
    return stmt;
}

std::unique_ptr<FarSide> farSideOf(const Link& link) {
    const QString dbms = link.dbmsName();
    // A prefix match ignoring case, so a name like "Oracle8" also selects OracleSide.
    if (dbms.startsWith(QLatin1String("Oracle"), Qt::CaseInsensitive))
        return std::make_unique<OracleSide>();
    if (dbms.startsWith(QLatin1String("SQLite"), Qt::CaseInsensitive))
        return std::make_unique<SqliteSide>();
    throw DatabaseError(
        QStringLiteral("Banco de dados '%1' não suportado pela conexão ODBC (só Oracle ou SQLite)")
            .arg(dbms));
}

}  // namespace orvex::db::odbc
