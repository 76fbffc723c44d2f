#pragma once

#include "db/odbc_far_side.h"

namespace orvex::db::odbc {

// A SQLite suite database reached through the SQLite ODBC driver, standing in for the suite's
// Oracle: statements in their dialect translation, sent as UTF-8 through the narrow call (the
// driver's wide call breaks a surrogate pair); dates as day numbers. An own log-in attaches the
// other schema files of the main file's folder under their names and logs the user on through the
// suite's routine, as the embedded backend does.
//
// The driver passes every value on as SQLite's text of it and types a computed column from its
// first row. A query's rows are therefore asked for as tagged texts (odbc_value_tags.h): the
// query runs as the body of a common table expression whose columns the tag function wraps, and
// every value comes back of the kind and with the digits the embedded backend gives, a table
// column keeping its declared kind (dates, reals). Rows of anything else (PRAGMA, ...) are read
// from the driver's text by their form. The rules need the Oracle built-ins' extension loaded
// into the driver's connection (LoadExt=), which also brings the tag function.
class SqliteSide final : public FarSide {
public:
    // Before an own log-in through the SQLite driver (DRIVER naming it): a Database= file that
    // does not exist is refused, and the driver is told never to create one.
    static void checkBeforeConnect(QString& connectionString);

    Kind kind() const override { return Kind::Sqlite; }
    std::shared_ptr<const PreparedText> prepare(const QString& oracleText) const override;
    TextCall textCall() const override { return TextCall::Utf8; }
    bool datesAsDays() const override { return true; }
    void check(const Link& link) const override;
    void afterLogIn(const Link& link, const Connection& connection) const override;
    ResultSet rows(void* dbc, Canceller* canceller, const MarkedText& marked,
                   const ParamMap& params, const QSet<QString>& quotedNames) const override;
};

}  // namespace orvex::db::odbc
