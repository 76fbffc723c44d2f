/*
 * Checks what becomes of values that reach temp.clausula_in as text. The tests insert through one
 * helper that binds the text under key 1, then read the stored value back with SQL. Numbers and
 * dates must arrive as numbers, text must stay text, and empty input must become null. Input that
 * cannot be converted must make the insert fail with an ORA- message on the connection.
 */
#include "suite_fixture.h"

#include <sqlite3.h>

#include <cmath>

namespace orvex::suite::test {

class ClausulaIn : public SuiteDatabase {
protected:
    // Inserts as the module does: the value bound as text under :DADOS.
    int insert(const char* column, const QString& value) {
        // Only the column name goes into the SQL; the value is always bound.
        const QByteArray sql =
            QStringLiteral("INSERT INTO temp.clausula_in ( CHAVE , %1 ) VALUES ( 1 , ?1 )")
                .arg(QLatin1String(column))
                .toUtf8();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr);
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        // The step's code is kept for the caller. Finalizing leaves the error of a failed step on
        // db_, where the tests read its message.
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        return rc;
    }
};

TEST_F(ClausulaIn, TextNumbersAreStoredAsNumbers) {
    struct Case {
        const char* text;
        double number;
    };
    // A lone point or comma is the decimal mark; with both, the point groups thousands, so
    // "1.234,5" is 1234.5.
    const Case cases[] = {{"5", 5},   {"5,5", 5.5},     {"1.5", 1.5},
                          {" 7 ", 7}, {"-2,25", -2.25}, {"1.234,5", 1234.5}};
    for (const Case& c : cases) {
        // The queries below read a single value, so the previous case's row must go.
        exec("DELETE FROM temp.clausula_in");
        ASSERT_EQ(insert("NUMERO", QString::fromLatin1(c.text)), SQLITE_DONE) << c.text;
        EXPECT_EQ(text("SELECT typeof(numero) FROM temp.clausula_in"), QStringLiteral("real"))
            << c.text;
        EXPECT_DOUBLE_EQ(number("SELECT numero FROM temp.clausula_in"), c.number) << c.text;
    }
    EXPECT_NE(insert("NUMERO", QStringLiteral("abc")), SQLITE_DONE);
    EXPECT_TRUE(QString::fromUtf8(sqlite3_errmsg(db_)).startsWith(QStringLiteral("ORA-01722")));
}

TEST_F(ClausulaIn, NumbersMatchIntegerCodesInInConditions) {
    exec(
        "INSERT INTO orvex_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'A'), (5, 'B'), "
        "(7, 'C')");
    insert("NUMERO", QStringLiteral("5"));
    insert("NUMERO", QStringLiteral("7,0"));
    // A row under another key must not count: 5 + 7 gives 12, and company 1 would make it 13.
    exec("INSERT INTO temp.clausula_in (chave, numero) VALUES (2, 1)");
    EXPECT_EQ(number("SELECT sum(codigo_empresa) FROM orvex_fis.empresa WHERE codigo_empresa IN"
                     " (select numero from temp.clausula_in c where c.chave = 1)"),
              12);
}

TEST_F(ClausulaIn, TextDatesAreStoredAsDays) {
    // The converters are innocuous: the schema's triggers may call them from an untrusted schema.
    exec("PRAGMA trusted_schema = OFF");
    ASSERT_EQ(insert("DATA", QStringLiteral("31/12/2025")), SQLITE_DONE);
    ASSERT_EQ(insert("DATA", QStringLiteral("31/12/2025 14:30:00")), SQLITE_DONE);
    const double midnight = day(2025, 12, 31);
    EXPECT_DOUBLE_EQ(number("SELECT min(data) FROM temp.clausula_in"), midnight);
    // 14:30 = 14.5 / 24 of a day.
    EXPECT_NEAR(number("SELECT max(data) FROM temp.clausula_in"), midnight + 14.5 / 24, 1e-9);
    // February has no 31st, so the date is refused, not rolled over into March.
    EXPECT_NE(insert("DATA", QStringLiteral("31/02/2025")), SQLITE_DONE);
    EXPECT_TRUE(QString::fromUtf8(sqlite3_errmsg(db_)).startsWith(QStringLiteral("ORA-01858")));
}

TEST_F(ClausulaIn, TextStaysTextAndEmptyIsNull) {
    ASSERT_EQ(insert("CARACTER", QStringLiteral("5")), SQLITE_DONE);
    EXPECT_EQ(text("SELECT typeof(caracter) FROM temp.clausula_in"), QStringLiteral("text"));
    exec("DELETE FROM temp.clausula_in");
    // A null QString is bound as text of zero length, not as NULL, so the null comes from the
    // database side.
    ASSERT_EQ(insert("NUMERO", QString()), SQLITE_DONE);
    EXPECT_TRUE(isNull("SELECT numero FROM temp.clausula_in"));
}

}  // namespace orvex::suite::test
