#pragma once

#include <QString>

#include <vector>

namespace orvex::db::odbc {

// A statement with its :name markers turned into the ? markers ODBC drivers accept, and the
// upper-case name of each ? in order (a name used twice is bound at both places). Strings,
// quoted names, comments and := are left alone.
struct MarkedText {
    QString sql;
    std::vector<QString> names;
};

MarkedText toQuestionMarks(const QString& sql);

}  // namespace orvex::db::odbc
