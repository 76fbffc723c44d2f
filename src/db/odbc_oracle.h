#pragma once

#include "db/odbc_far_side.h"

namespace orvex::db::odbc {

// Oracle, the suite's own database: statements go as written (only :name markers become ?),
// text as UTF-16, dates as timestamps; values are read by the type the driver describes, which
// Oracle takes from the statement, not from the rows.
class OracleSide final : public FarSide {
public:
    Kind kind() const override { return Kind::Oracle; }
    std::shared_ptr<const PreparedText> prepare(const QString& oracleText) const override;
    TextCall textCall() const override { return TextCall::Wide; }
    bool datesAsDays() const override { return false; }
    ResultSet rows(void* dbc, Canceller* canceller, const MarkedText& marked,
                   const ParamMap& params, const QSet<QString>& quotedNames) const override;
};

}  // namespace orvex::db::odbc
