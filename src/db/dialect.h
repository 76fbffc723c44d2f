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
//   upper(x), round(x, 2), ...  ora_upper(x), ora_round(x, 2): the Oracle built-ins under names of
//                               their own, so a host sharing the connection keeps SQLite's
//   a LIKE p [ESCAPE e]         a GLOB ora_like_glob(p [, e]): case-sensitive as in Oracle
//                               without touching the connection's LIKE
//   orvex.clausula_in, ...      temp.clausula_in: the session's own tables (sessionTables)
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

// The tables whose rows are each session's own (Oracle's global temporary tables), as
// SCHEMA.TABLE in upper case. On SQLite each lives in the connection's temp schema under the
// table's name, created by the suite; toSqlite maps the Oracle name there.
const QStringList& sessionTables();

// The SQLite function that stands for an Oracle built-in ("UPPER" -> "ora_upper"); empty when
// the name is not one of the built-ins install() registers.
QString builtinFunction(const QString& oracleName);

// Registers the Oracle built-ins under their ora_ names (ora_nvl, ora_nvl2, ora_decode,
// ora_to_date, ora_to_char, ora_to_number, ora_trunc, ora_round, Unicode ora_upper and ora_lower,
// ora_add_months, ora_last_day, ora_greatest, ora_least, ora_lpad, ora_rpad, ora_translate,
// ora_sysdate, ora_concat, ora_like_glob) on a connection. Nothing else of the connection changes:
// SQLite's own functions, LIKE and its settings keep their meaning for whoever else uses it.
// uninstall() unregisters them all, so the connection keeps no pointer into this code (the backend
// calls it when the last holder lets the connection go).
void install(sqlite3* db);
void uninstall(sqlite3* db) noexcept;

// While it lives, statements prepared on the connection refuse double-quoted strings (a
// misspelt "NAME" is an error, as in Oracle, not a text); the connection's setting is put back
// afterwards. A text without a double quote leaves the setting alone: changing it expires every
// statement prepared on the connection, and the suite routines' own would be prepared again
// after each query.
class StrictQuotes {
public:
    StrictQuotes(sqlite3* db, const QByteArray& sql);
    ~StrictQuotes();
    StrictQuotes(const StrictQuotes&) = delete;
    StrictQuotes& operator=(const StrictQuotes&) = delete;

private:
    sqlite3* db_;
    int previous_ = 1;
};

}  // namespace orvex::db::dialect
