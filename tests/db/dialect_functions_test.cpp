/*
 * Evaluates SQL expressions through an adopted test database and checks that they give Oracle's
 * results or raise Oracle's messages. The result tables hold Case rows, and one parameterised test
 * wraps each expression in a select from dual and compares the value. Errors, the clock and LIKE
 * need other checks and have tests of their own. The last test looks from the other side: the host
 * that owns the handle must see plain SQLite behaviour before, during and after the module's hold.
 */
#include "db/error.h"
#include "test_support.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace orvex::db {
namespace {

// Day numbers worked out from 2024-01-01 = 45292 (days since 1899-12-30).
constexpr double k2024_01_31 = 45292 + 30;
// 2024 is a leap year: 29 February is 31 + 28 days after 1 January, day 45351, and 1 March follows
// as 45352.
constexpr double k2024_02_29 = 45292 + 31 + 28;
constexpr double k2024_03_01 = 45292 + 31 + 29;
constexpr double k2024_03_15 = k2024_03_01 + 14;
constexpr double k2024_03_31 = k2024_03_01 + 30;
// 31 December is one day before 45292 and the 15th is 16 days earlier still, which gives 45275.
constexpr double k2023_12_15 = 45292 - 17;

struct Case {
    const char* expression;
    // A default Value() stands for NULL. The type matters too, as it selects the comparison made
    // by the test.
    Value expected;
};

// GoogleTest finds this overload through the namespace of Case, so it has to stay beside the type.
// Failures then show the expression instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.expression;
}

// Only carries the parameter type. Instantiated tests run under prefixed names such as
// Nulls/Builtin, apart from the plain TEST(Builtin, ...) cases further down.
class Builtin : public testing::TestWithParam<Case> {};

TEST_P(Builtin, GivesOraclesResult) {
    test::AdoptedDb db;
    const Case& c = GetParam();
    const Value result = db.scalar(QStringLiteral("select %1 from dual").arg(c.expression));
    // A Double expectation also accepts an Integer result, as a whole number may come back as
    // either. The comparison tolerates the last few bits, since fractions such as 5.7 have no
    // exact binary form.
    if (c.expected.type() == Value::Type::Double) {
        ASSERT_TRUE(result.type() == Value::Type::Double || result.type() == Value::Type::Integer)
            << result.toString().toStdString();
        EXPECT_DOUBLE_EQ(result.toDouble(), c.expected.toDouble());
    } else {
        // Text, NULL, integers and dates must be equal outright. The quarter days used for 06:00
        // are exact in binary, so dates need no tolerance.
        EXPECT_EQ(result, c.expected) << result.toString().toStdString();
    }
}

// Unlike the = operator, decode counts two NULLs as a match, and with no match and no default it
// gives NULL. Concatenation skips NULLs and is NULL only when no text is left. In the mixed row
// 0.5 turns into .5 without its zero, so 12, 3 and .5 join to 123.5.
const Case kNullHandling[] = {
    {"nvl(null, 2)", 2},
    {"nvl('', 'x')", "x"},  // '' is NULL in Oracle
    {"nvl(1, 2)", 1},
    {"nvl2(null, 'a', 'b')", "b"},
    {"nvl2(0, 'a', 'b')", "a"},
    {"decode(null, null, 'n', 'x')", "n"},
    {"decode(2, 1, 'a', 2, 'b')", "b"},
    {"decode(3, 1, 'a')", Value()},
    {"decode(3, 1, 'a', 'd')", "d"},
    {"decode(1, '1', 'y', 'n')", "y"},
    {"decode('', null, 'vazio', 'cheio')", "vazio"},
    {"ora_concat('a', null, 'b')", "ab"},
    {"ora_concat(null, null)", Value()},
    {"'12' || null || 3 || 0.5", "123.5"},
    {"greatest(1, 3, 2)", 3},
    {"least(1, null)", Value()},
    {"least('b', 'a')", "a"},
};
INSTANTIATE_TEST_SUITE_P(Nulls, Builtin, testing::ValuesIn(kNullHandling));

// A number mask reserves a place for the sign, so 1 under '00' is a blank and 01, and 123, too
// wide for it, fills all three places with #. FM drops the blank. Halves round away from zero,
// -2.5 to -3, and are judged on the decimal digits: 1.005 gives 1.01 although its double lies
// slightly below. Negative places work left of the point, so 1234 at -2 becomes 1200.
const Case kNumbers[] = {
    {"to_char(1, '00')", " 01"},
    {"to_char(-1, '00')", "-01"},
    {"to_char(12, '00')", " 12"},
    {"to_char(123, '00')", "###"},
    {"to_char(1234.5, '9,999.99')", " 1,234.50"},
    {"to_char(5, '9,999')", "     5"},
    {"to_char(0.5, '0.00')", " 0.50"},
    {"to_char(2.345, '0.00')", " 2.35"},  // decimal half-up, though the double is 2.34499...
    {"to_char(-2.5, 'FM990.0')", "-2.5"},
    {"to_char(0.5)", ".5"},
    {"to_char(42)", "42"},
    {"to_number('12,5')", 12.5},
    {"to_number('12.5')", 12.5},
    {"to_number(' 7 ')", 7},
    {"to_number(null)", Value()},
    {"trunc(5.79)", 5},
    {"trunc(5.79, 1)", 5.7},
    {"trunc(-5.79)", -5},
    {"trunc(1234, -2)", 1200},
    {"round(1.005, 2)", 1.01},
    {"round(-2.5)", -3},
    {"round(2.5)", 3},
    {"round(0.125, 2)", 0.13},
    {"round(1234.5678, -2)", 1200},
    {"round(null, 2)", Value()},
    {"lpad('5', 3, '0')", "005"},
    {"rpad('ab', 4)", "ab  "},
    // Places far past a double's digits leave it whole or make it zero.
    {"round(1.5, 1e10)", 1.5},
    {"trunc(1.5, 1e10)", 1.5},
    {"round(1.5, -1e10)", 0},
    {"round(2.5, 1e300)", 2.5},
    {"trunc(2.5, '-1e300')", 0},
    // A filler that adds nothing gives nothing, as '' (NULL) does.
    {"lpad('a', 5, x'')", Value()},
    {"rpad('a', 5, x'')", Value()},
};
INSTANTIATE_TEST_SUITE_P(Numbers, Builtin, testing::ValuesIn(kNumbers));

// Without a mask, text is read day first, with an optional time. add_months keeps the time of day
// and clips to the month's length, so 31 January goes to 29 February; from the last day of a month
// it lands on the last day again, so 29 February goes to 31 March. trunc cuts to the day, or with
// a mask to the first day of the month or year.
const Case kDates[] = {
    {"to_date('31/01/2024')", Value::dateTime(k2024_01_31)},
    {"to_date('31/01/2024 06:00:00')", Value::dateTime(k2024_01_31 + 0.25)},
    {"to_date('2024-03-15', 'YYYY-MM-DD')", Value::dateTime(k2024_03_15)},
    {"to_date(45000)", Value::dateTime(45000)},
    {"to_char(to_date('05/03/2024'), 'DD/MM/YYYY')", "05/03/2024"},
    {"to_char(to_date('05/03/2024 13:45:10'), 'HH24:MI:SS')", "13:45:10"},
    {"to_char(to_date('05/03/2024'), 'YYYY')", "2024"},
    {"to_char(to_date('05/03/2024'), 'MM')", "03"},
    {"to_char(to_date('05/03/2024'))", "05/03/2024"},
    {"trunc(to_date('15/03/2024 10:00:00'))", Value::dateTime(k2024_03_15)},
    {"trunc(to_date('15/03/2024 10:00:00'), 'MM')", Value::dateTime(k2024_03_01)},
    {"trunc(to_date('15/03/2024'), 'YYYY')", Value::dateTime(45292)},
    {"add_months(to_date('31/01/2024'), 1)", Value::dateTime(k2024_02_29)},
    {"add_months(to_date('29/02/2024'), 1)", Value::dateTime(k2024_03_31)},
    {"add_months(to_date('15/01/2024 06:00:00'), -1)", Value::dateTime(k2023_12_15 + 0.25)},
    {"last_day(to_date('10/02/2024'))", Value::dateTime(k2024_02_29)},
    {"to_date(null)", Value()},
    {"to_date('')", Value()},
    {"to_date('')", Value()},
};
INSTANTIATE_TEST_SUITE_P(Dates, Builtin, testing::ValuesIn(kDates));

// The edges of Oracle's dates still work: 9999-12-31 is 2958465, 4712 BC starts the range.
const Case kDateRange[] = {
    {"add_months(to_date('15/06/9999'), 6)", Value::dateTime(2958465 - 16)},
    {"last_day(to_date('01/12/9999'))", Value::dateTime(2958465)},
    {"add_months(to_date('31/12/9999'), -12 * 8100)", Value::dateTime(1)},
    {"to_char(to_date(2958465.5), 'DD/MM/YYYY HH24')", "31/12/9999 12"},
};
// 15 December 9999 lies 16 days before the last day. Going back 12 * 8100 months is 8100 years,
// from 31/12/9999 to 31/12/1899, which is day 1. The half day in 2958465.5 is 12 o'clock.
INSTANTIATE_TEST_SUITE_P(DateRange, Builtin, testing::ValuesIn(kDateRange));

// SQLite's own upper and lower change ASCII letters only, so the accented rows need the module's
// versions. In translate('abcab', 'abc', 'x') each a becomes x while b and c vanish, leaving xx.
// The emoji is one character although UTF-16 stores it in two units.
const Case kText[] = {
    {"upper('ação')", "AÇÃO"},
    {"lower('ÇÃO')", "ção"},
    {"upper(null)", Value()},
    // translate: character for character; a character without a counterpart goes, the first
    // place of a repeated one counts, extra characters of the third list are unused.
    {"translate('AÇÃO', 'ÁÃÇ', 'AAC')", "ACAO"},
    {"translate('abcab', 'abc', 'x')", "xx"},
    {"translate('aab', 'aa', 'xy')", "xxb"},
    {"translate('a', 'a', 'xyz')", "x"},
    {"translate('a😀b', '😀', '-')", "a-b"},
    {"translate(1234, '1', '9')", "9234"},
    // NULL in, NULL out; '' is NULL, and so is a result with nothing left.
    {"translate(null, 'a', 'b')", Value()},
    {"translate('a', '', 'b')", Value()},
    {"translate('a', 'a', '')", Value()},
    {"translate('bb', 'ab', 'a')", Value()},
};
INSTANTIATE_TEST_SUITE_P(Text, Builtin, testing::ValuesIn(kText));

TEST(Builtin, InvalidInputRaisesOraclesMessage) {
    struct Failure {
        const char* expression;
        const char* message;
    };
    // Each message is compared as a prefix, so a row may give just the code. 1e999 is too large
    // for a double and becomes infinity, hence the numeric overflow; 1e300 is a valid double but
    // no valid date, hence ORA-01841. Adding 7 months to June 9999 would reach January 10000, one
    // month past the case that still works.
    const Failure failures[] = {
        {"to_number('abc')", "ORA-01722: invalid number"},
        {"to_char('x', '00')", "ORA-01722: invalid number"},
        {"to_date('31/02/2024')", "ORA-01847"},
        {"to_date('xx/01/2024')", "ORA-01858"},
        {"to_date('13/13/2024')", "ORA-01843"},
        {"to_date('01/01/2024 x')", "ORA-01858"},
        // Numbers an Oracle NUMBER cannot hold, and dates outside 4712 BC .. AD 9999.
        {"to_char(1e999, '999')", "ORA-01426: numeric overflow"},
        {"to_char(-1e999)", "ORA-01426"},
        {"round(1e999, 2)", "ORA-01426"},
        {"lpad('a', 1e999)", "ORA-01426"},
        {"'a' || 1e999", "ORA-01426"},
        {"round(1.5, 1e999)", "ORA-01426"},
        {"to_char(1e300, 'DD/MM/YYYY')", "ORA-01841"},
        {"to_char(to_date(1e300))", "ORA-01841"},
        {"last_day(1e300)", "ORA-01841"},
        {"last_day(-1e300)", "ORA-01841"},
        {"trunc(to_date(1e300))", "ORA-01841"},
        {"round(to_date(-1e300))", "ORA-01841"},
        {"trunc(1e300, 'MM')", "ORA-01841"},
        {"add_months(to_date('31/01/2024'), '1e32')", "ORA-01841"},
        {"add_months(to_date('31/01/2024'), 2e9)", "ORA-01841"},
        {"add_months(to_date('31/01/2024'), -2e9)", "ORA-01841"},
        {"add_months(to_date('15/06/9999'), 7)", "ORA-01841"},
        {"add_months(to_date('31/01/2024'), 1e999)", "ORA-01426"},
        {"to_date(1e300) || 'x'", "ORA-01841"},
    };
    // One database serves all rows, so an expression that failed must leave the connection fit for
    // the next.
    test::AdoptedDb db;
    for (const Failure& f : failures) {
        try {
            db.scalar(QStringLiteral("select %1 from dual").arg(f.expression));
            ADD_FAILURE() << f.expression << " raised nothing";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(QLatin1String(f.message)))
                << f.expression << ": " << e.message().toStdString();
        }
    }
}

TEST(Builtin, SysdateIsTheLocalDateTime) {
    test::AdoptedDb db;
    const Value now = db.scalar(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    // SQLite has no date type of its own, so the DateTime type has to be supplied by the module.
    ASSERT_EQ(now.type(), Value::Type::DateTime);
    // The same calendar day as the clock (a run across midnight may see the next day).
    const double today = daysFromDate(QDate::currentDate());
    // Normally now lies between today and today + 1. It is read before the clock, so a run across
    // midnight can find it on the day before today.
    EXPECT_GE(now.toDateTime(), today - 1);
    EXPECT_LT(now.toDateTime(), today + 2);
}

TEST(Builtin, LikeTellsUpperFromLowerCase) {
    test::AdoptedDb db;
    db.db.exec(
        "CREATE TABLE sessao(name TEXT); INSERT INTO sessao VALUES ('*BDE*LANGUAGE'), "
        "('*bde*LANGUAGE'), ('x*BDE*');");
    // Only the first row counts: the second differs in case and the third has an x in front.
    // SQLite's own LIKE ignores the case of ASCII letters and would count two.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from sessao where name like '*BDE*%'")), 1);

    // GLOB's own wildcards are plain characters of a LIKE pattern; _ is one character (not a
    // byte); the escape character makes % and _ literal; '' (NULL) matches nothing.
    struct LikeCase {
        const char* value;
        const char* pattern;
        int matches;  // -1: NULL
    };
    const LikeCase cases[] = {
        {"a*c", "a*c", 1},   {"abc", "a*c", 0},   {"a?c", "a?_", 1},   {"abc", "a?c", 0},
        {"[x]", "[x]", 1},   {"x", "[x]", 0},     {"ação", "a_ão", 1}, {"ação", "a__o", 1},
        {"ABC", "abc", 0},   {"abc", "%", 1},     {"abc", "", -1},     {"ab", "a%b", 1},
        {"a%b", "a\\%b", 1}, {"axb", "a\\%b", 0}, {"a_b", "a\\_b", 1},
    };
    for (const LikeCase& c : cases) {
        // Two conditions are needed to tell false from NULL. For NULL neither the test nor its
        // negation holds, and with no else the result is NULL.
        const QString sql = QStringLiteral(
            "select case when :v like :p escape '\\' then 1 when not (:v like :p escape '\\')"
            " then 0 end from dual");
        const Value result = db.scalar(sql, {{"v", c.value}, {"p", c.pattern}});
        EXPECT_EQ(result, c.matches < 0 ? Value() : Value(c.matches))
            << c.value << " " << c.pattern;
    }
    // The concatenation binds tighter than LIKE, so the pattern is 'a%c'.
    EXPECT_EQ(db.scalar("select 1 from dual where 'abc' like 'a%' || 'c'"), 1);
    // A pattern ending in its escape character has nothing left to escape, and that is an error,
    // not a mismatch.
    EXPECT_THROW(db.scalar("select 1 from dual where 'a' like 'a\\' escape '\\'"), Error);
}

// The connection of a host keeps its own meaning of every statement while the module holds it,
// and nothing of the module is left on it once let go.
TEST(Builtin, HostStatementsKeepTheirMeaning) {
    test::MemoryDb host;
    // The probes sit where SQLite and Oracle differ: accented letters, the case rule of LIKE, the
    // type that round returns, and a double-quoted name that matches no column.
    const char* probes[] = {
        "select upper('ação')",      "select 'ABC' like 'abc'", "select round(2.5)",
        "select typeof(round(2.0))", "select \"texto\"",        "select lower('ÀB')",
    };
    auto hostResults = [&] {
        QStringList out;
        for (const char* sql : probes) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(host.handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
                // An error is recorded as text, so a probe that starts to fail shows up as a
                // changed result.
                out << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(host.handle()));
            } else {
                sqlite3_step(stmt);
                // The text belongs to the statement and is copied into a QString before
                // sqlite3_finalize() frees it.
                out << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            }
            sqlite3_finalize(stmt);
        }
        return out;
    };
    // Counts the functions whose names start with ora_ on the host's handle. The underscore is
    // escaped because LIKE would otherwise take it for a wildcard.
    auto functionCount = [&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(
            host.handle(),
            "select count(*) from pragma_function_list where name like 'ora\\_%' escape '\\'", -1,
            &stmt, nullptr);
        sqlite3_step(stmt);
        const int n = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return n;
    };
    const QStringList before = hostResults();
    // Fixes the starting point as plain SQLite, so that the later comparisons with before have a
    // known meaning.
    EXPECT_EQ(before, (QStringList{"AçãO", "1", "3.0", "real", "texto", "Àb"}));
    {
        Connection module("Data_Base");
        module.adopt(host.handle());
        Connection other("Outra");  // a second holder of the same handle
        other.adopt(host.handle());
        EXPECT_EQ(hostResults(), before);
        // The module's own statements have Oracle's meaning meanwhile.
        EXPECT_EQ(test::scalar(QStringLiteral("select upper('ação') || round(2.5) from dual")),
                  "AÇÃO3");
        // The host's probe gets the string texto from the same text, as SQLite falls back to a
        // literal; Oracle knows only a name here.
        EXPECT_THROW(test::scalar(QStringLiteral("select \"texto\" from dual")), Error);
        // The functions are shared by both holders of the handle: the first release must leave
        // them in place, and the last one removes them.
        other.release();
        EXPECT_GT(functionCount(), 0);  // still held by the module
        module.release();
        EXPECT_EQ(functionCount(), 0);
        // Adopted once more so that the end of the scope has to clean up as release() did.
        module.adopt(host.handle());
    }
    EXPECT_EQ(functionCount(), 0);
    EXPECT_EQ(hostResults(), before);
}

}  // namespace
}  // namespace orvex::db
