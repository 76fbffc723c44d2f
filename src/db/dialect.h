#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

// Oracle SQL on SQLite. toSqlite rewrites, never inside strings, quoted names or comments:
//   BEGIN a; b; END;            the statements a and b, in order (a call becomes SELECT f(...))
//   schema.package.routine      schema__package__routine(...) -- with or without arguments
//   schema.routine(...)         schema__routine(...) (not the table of INSERT INTO schema.t (...))
//   table(f(...))               the table-valued function f(...)
//   SYSDATE, USER               ora_sysdate(), ora_user()
//   SET ROLE r IDENTIFIED BY p  SELECT ora_set_role('r', 'p')
//   DELETE t ...                DELETE FROM t ...
//   FROM dual                   FROM (SELECT 'X' AS DUMMY) dual; schema.dual stays a table
//   MINUS                       EXCEPT
//   a || b || c                 ora_concat(a, b, c), which skips NULL operands as Oracle does
//   q'[...]', nq'{...}', N'...' the plain literal '...' of the same text
// A statement that is not well formed (an unterminated literal, quoted name or comment, [x] or
// `x` quoting, parentheses or CASE ... END that do not pair up, nesting past 1000 levels) is
// refused with DatabaseError and Oracle's message where one fits; it is never repaired.
// ora_user, ora_set_role and ora_logon are the suite's; install() registers the rest.
//
// Traps the dialect does not handle; statements must avoid them:
//   - '' is NULL in Oracle only: write null, never ''. (nvl, nvl2, decode and || do treat ''
//     as NULL, but IS NULL and comparisons do not.)
//   - SQLite divides integers as integers: money and quantity columns are REAL; write 100.0
//     where a literal decides the division.
//   - SQLite sorts NULLs first in ascending order: write NULLS LAST where order matters.
//   - Division by zero gives NULL instead of an error: guard divisors.
//   - No (+) outer joins: write ANSI joins.
//   - A three-part name that starts with a schema is a routine: qualify columns by a table
//     alias (t.valor), never as schema.table.column.
//   - || binds tighter than + and - in SQLite and its operands are taken as primaries here:
//     parenthesise arithmetic operands ((a + 1) || 'x').
//   - A computed column without an alias is named after the rewritten expression
//     (ORA_CONCAT(...), ORA_SYSDATE()): alias every computed column that is read by name.
//   - A date computed by arithmetic (d + 1) or read through a sub-select of an expression comes
//     back as a number; only DATE columns and the date functions' own results are typed dates.
namespace orvex::db::dialect {

// The Oracle schemas; each is an attached SQLite database of the same name.
const QStringList& schemas();

// The SQLite function that stands for an Oracle routine: "ORVEX.PKG_ORVEX.Get_Empresa" becomes
// "orvex__pkg_orvex__get_empresa" (lower case, parts joined by two underscores).
QString routineName(const QString& dottedName);

// Rewrites one Oracle statement, or a BEGIN ... END; block, into the SQLite statements that do
// the same, in order. Parameters (:name) are kept as they are.
std::vector<QString> toSqlite(const QString& oracleSql);

// Registers the Oracle built-ins (nvl, nvl2, decode, to_date, to_char, to_number, trunc, round,
// Unicode upper and lower, add_months, last_day, greatest, least, lpad, rpad, ora_sysdate,
// ora_concat) on a connection, makes LIKE case-sensitive and refuses double-quoted strings in
// statements (a misspelt "NAME" is an error, as in Oracle, not a text).
void install(sqlite3* db);

}  // namespace orvex::db::dialect
