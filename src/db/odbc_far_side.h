#pragma once

#include "db/backend.h"
#include "db/odbc_markers.h"
#include "db/odbc_transport.h"

#include <QSet>

namespace orvex::db {
class Connection;
}

namespace orvex::db::odbc {

// The rules of the database on the far side of the driver: what a statement in Oracle SQL
// becomes, how text and dates travel, what an own log-in adds, and how each fetched value is read.
struct PreparedText;

class FarSide {
public:
    enum class Kind { Oracle, Sqlite };

    virtual ~FarSide() = default;
    virtual Kind kind() const = 0;

    virtual std::shared_ptr<const PreparedText> prepare(const QString& oracleText) const = 0;
    virtual TextCall textCall() const = 0;
    virtual bool datesAsDays() const = 0;
    // Once connected, by an own log-in or with a host's handle: refuses a link these rules cannot
    // serve.
    virtual void check(const Link& link) const;
    // Once an own log-in is connected; throws to refuse it.
    virtual void afterLogIn(const Link& link, const Connection& connection) const;

    // Runs a statement, its markers bound; the statement is returned for its rows.
    Statement execute(void* dbc, Canceller* canceller, const MarkedText& marked,
                      const ParamMap& params) const;
    // Runs the statement that gives the rows and returns all of them. Field names follow
    // Oracle's rule: unquoted names in upper case, those written in double quotes (quotedNames)
    // as written.
    virtual ResultSet rows(void* dbc, Canceller* canceller, const MarkedText& marked,
                           const ParamMap& params, const QSet<QString>& quotedNames) const = 0;
};

// A statement made ready for one far side.
struct PreparedText final : CompiledText {
    FarSide::Kind side = FarSide::Kind::Oracle;
    std::vector<MarkedText> statements;  // in order; the last one gives the rows
    QSet<QString> quotedNames;
};

// The rules of the database the link reaches, told apart by SQL_DBMS_NAME; any other database
// is refused.
std::unique_ptr<FarSide> farSideOf(const Link& link);

}  // namespace orvex::db::odbc
