// Values through the SQLite ODBC driver against the embedded backend on the same file: every value
// comes back as the embedded backend gives it, whatever the driver guessed from a column's first
// row; long and unusual texts arrive whole.
#include "odbc_test_support.h"
#include "test_support.h"

#include "db/backend.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

namespace orvex::db::test {
namespace {

const QString kEmbedded = QStringLiteral("Embedded");

// Equal as the comparison of the two backends counts it: the same kind and value, numbers to
// 1e-12 relative (the driver passes reals on as 15-digit text).
::testing::AssertionResult sameValue(const Value& odbc, const Value& embedded) {
    if (odbc.type() != embedded.type()) {
        return ::testing::AssertionFailure()
               << "kind " << int(odbc.type()) << " '" << odbc.toString().toStdString()
               << "' vs kind " << int(embedded.type()) << " '" << embedded.toString().toStdString()
               << "'";
    }
    if (odbc.type() == Value::Type::Double || odbc.type() == Value::Type::DateTime) {
        const double a = odbc.toDouble();
        const double b = embedded.toDouble();
        if (a == b || std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)))
            return ::testing::AssertionSuccess();
    } else if (odbc == embedded) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "'" << odbc.toString().toStdString() << "' vs '"
                                         << embedded.toString().toStdString() << "'";
}

class OdbcValues : public ::testing::Test {
protected:
    void SetUp() override {
        if (sqliteOdbcDriver().isEmpty()) GTEST_SKIP() << "SQLite ODBC driver not installed";
        ASSERT_TRUE(dir_.isValid());
        const QString file = dir_.filePath(QStringLiteral("t.db"));
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &native_), SQLITE_OK);
        embedded_.adopt(native_);
        odbc_.setParams(
            {QStringLiteral("DRIVER TYPE=ODBC"),
             QStringLiteral("ODBC CONNECTION STRING=") +
                 sqliteOdbcConnectionString(file, {QStringLiteral(ORVEX_ORACLE_EXTENSION)})});
    }
    void TearDown() override {
        odbc_.release();
        embedded_.release();
        sqlite3_close(native_);
    }

    void exec(const char* sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(native_, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
    }

    static ResultSet rows(const QString& database, const QString& sql,
                          const ParamMap& params = {}) {
        Query q(database);
        q.setSql({sql});
        for (const auto& [name, value] : params) q.setParam(name, value);
        q.open();
        return q.rows();
    }

    // The statement through both backends, compared field by field.
    void expectSameRows(const QString& sql) {
        SCOPED_TRACE(sql.toStdString());
        const ResultSet odbc = rows(QStringLiteral("Data_Base"), sql);
        const ResultSet embedded = rows(kEmbedded, sql);
        ASSERT_EQ(odbc.fieldNames(), embedded.fieldNames());
        ASSERT_EQ(odbc.rowCount(), embedded.rowCount());
        for (int r = 0; r < odbc.rowCount(); ++r) {
            for (int c = 0; c < odbc.fieldCount(); ++c) {
                EXPECT_TRUE(sameValue(odbc.row(r)[size_t(c)], embedded.row(r)[size_t(c)]))
                    << "row " << r << ", " << odbc.fieldNames()[c].toStdString();
            }
        }
    }

    QTemporaryDir dir_;
    sqlite3* native_ = nullptr;
    Connection odbc_{QStringLiteral("Data_Base")};
    Connection embedded_{kEmbedded};
};

TEST_F(OdbcValues, ComeBackPerValueAsTheEmbeddedBackendGivesThem) {
    exec(
        "create table v (k integer, x real, s varchar(40), i integer, n numeric, d date, "
        "b blob, u)");
    exec(
        "insert into v values "
        "(1, 0, null, 0, 5, 45747.5, null, 7), "
        "(2, 22430.72, '0012845', 3, 2.5, 45748, x'00ff', 'texto'), "
        "(3, 0.30000000000000004, '1E5', -7, 7, null, null, 2.5), "
        "(4, 1e300, '98765432109876543210', 9223372036854775807, null, 45749.25, null, null), "
        "(5, -1.5e-7, '12845', null, 1, 0, null, null)");
    const char* statements[] = {
        // Table columns keep their declared kind.
        "select k, x, s, i, n, d, b, u from v order by k",
        // Computed: an integer 0 first, then reals.
        "select case when k = 1 then 0 else x end as y from v order by k",
        // Computed: NULL first, then texts that look like numbers to a careless reader.
        "select case when k = 1 then null else s end as t from v order by k",
        // Computed: NULL first, then numbers of both kinds.
        "select case when k = 1 then null else x end as y, "
        "case when k = 1 then null else i end as j from v order by k",
        // Computed: a text first, then texts only digits long.
        "select case when k = 1 then 'a' else s end as t from v order by k",
        // Arithmetic and aggregates, as the statements' totals are.
        "select k, nvl(i, 0) + x as m, k * 1.5 as a, k / 2 as h, x || '' as c from v order by k",
        "select sum(x) as total, count(*) as n, max(s) as m, min(i) as lo from v",
        // Rows of a statement that is no query, read from the driver's text.
        "pragma table_info(v)",
    };
    for (const char* sql : statements) expectSameRows(QString::fromLatin1(sql));
}

TEST_F(OdbcValues, LongTextArrivesWhole) {
    exec("create table t (s text)");
    // Four million characters, accented and outside the Basic Multilingual Plane among them.
    QString text;
    text.reserve(4'000'000);
    const QString piece = QStringLiteral("Compensação de adiantamento \U0001F4B0 nº ");
    while (text.size() < 4'000'000) text += piece + QString::number(text.size()) + QLatin1Char(';');
    Query insert;
    insert.setSql({QStringLiteral("insert into t (s) values (:s)")});
    insert.setParam(QStringLiteral("s"), text);
    insert.exec();
    const ResultSet back = rows(QStringLiteral("Data_Base"), QStringLiteral("select s from t"));
    ASSERT_EQ(back.rowCount(), 1);
    const QString fetched = back.row(0)[0].toString();
    EXPECT_EQ(fetched.size(), text.size());
    EXPECT_TRUE(fetched == text);
}

TEST_F(OdbcValues, TextsOutsideTheBasicPlaneAndWithANulAreHandled) {
    const QString emoji = QStringLiteral("a\U0001F600b");
    // In the statement's own text and as a bound value.
    EXPECT_EQ(
        rows(QStringLiteral("Data_Base"), QStringLiteral("select 'a\U0001F600b' as t from dual"))
            .row(0)[0],
        Value(emoji));
    EXPECT_EQ(rows(QStringLiteral("Data_Base"), QStringLiteral("select :p as t from dual"),
                   {{QStringLiteral("P"), emoji}})
                  .row(0)[0],
              Value(emoji));
    // A NUL cannot pass through the driver: refused with a message that says so.
    const QString withNul[] = {
        QStringLiteral("select :p as t from dual"),
        QString(QStringLiteral("select 'a") + QChar(0) + QStringLiteral("b' as t from dual"))};
    for (const QString& sql : withNul) {
        try {
            rows(QStringLiteral("Data_Base"), sql,
                 {{QStringLiteral("P"),
                   QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))}});
            ADD_FAILURE() << "a NUL was accepted";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("caractere nulo")))
                << e.message().toStdString();
        }
    }
}

}  // namespace
}  // namespace orvex::db::test
