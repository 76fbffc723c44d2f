/*
 * Checks the per-key value lists that SQL IN conditions read from temp.clausula_in.
 * InsereClausulaIn adds one row under a key and chooses the column by the value's type, and
 * LimpaClausulaIn deletes a key's rows. Both act on the adopted session's database, so the fixture
 * reads the result straight from the temp table and compares it by position.
 */
#include "frame/clausula_in.h"

#include "db/error.h"
#include "session_fixture.h"

#include <cstdint>

using orvex::frame::InsereClausulaIn;
using orvex::frame::LimpaClausulaIn;
using orvex::frame::Variant;

namespace {

class ClausulaIn : public orvex::test::AdoptedSession {
protected:
    // chave, numero, data, caracter of every row, in insertion order.
    std::vector<std::vector<QVariant>> table() {
        return suite.rows(QStringLiteral(
            "SELECT chave, numero, data, caracter FROM temp.clausula_in ORDER BY rowid"));
    }
};

}  // namespace

TEST_F(ClausulaIn, NumbersGoToNumero) {
    // A double and an integer end in the same column; data and caracter stay NULL, which isValid()
    // reports as false.
    InsereClausulaIn(1, Variant(5.0));
    InsereClausulaIn(1, Variant(std::int32_t{7}));
    InsereClausulaIn(1, Variant(5.5));  // sent as "5,5"
    const auto rows = table();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].toInt(), 1);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 5.0);
    EXPECT_FALSE(rows[0][2].isValid());
    EXPECT_FALSE(rows[0][3].isValid());
    EXPECT_DOUBLE_EQ(rows[1][1].toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(rows[2][1].toDouble(), 5.5);
    // What the statements do with the list: an IN condition over integer codes.
    const auto matched = suite.rows(
        QStringLiteral("SELECT count(*) FROM (SELECT 5 AS c UNION ALL SELECT 7 UNION ALL SELECT 6) "
                       "WHERE c IN (SELECT numero FROM temp.clausula_in c WHERE c.chave = 1)"));
    // Of the codes 5, 7 and 6, the first two equal the stored 5.0 and 7.0, while 5.5 equals none
    // of them, so the count is 2.
    EXPECT_EQ(matched[0][0].toInt(), 2);
}

TEST_F(ClausulaIn, DatesGoToDataAndTextsToCaracter) {
    InsereClausulaIn(3, Variant::date(45000.0));
    // The fraction of the day must survive: 45000.75 is read back as it was, not cut to 45000.
    InsereClausulaIn(3, Variant::date(45000.75));
    InsereClausulaIn(3, Variant(QStringLiteral("Almoxarifado Central")));
    const auto rows = table();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0][1].isValid());
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 45000.0);
    EXPECT_DOUBLE_EQ(rows[1][2].toDouble(), 45000.75);
    EXPECT_EQ(rows[2][3].toString(), QStringLiteral("Almoxarifado Central"));
    EXPECT_FALSE(rows[2][1].isValid());
}

TEST_F(ClausulaIn, RefusedValueWritesNothing) {
    // A boolean has no column to go to, so the call throws and leaves no row behind.
    EXPECT_THROW(InsereClausulaIn(1, Variant(true)), orvex::Error);
    EXPECT_TRUE(table().empty());
}

TEST_F(ClausulaIn, LimpaRemovesOnlyItsKey) {
    InsereClausulaIn(1, Variant(std::int32_t{10}));
    InsereClausulaIn(2, Variant(std::int32_t{20}));
    // Key 1 gets rows on both sides of key 2's, so the delete has to go by key and not by
    // position.
    InsereClausulaIn(1, Variant(std::int32_t{11}));
    LimpaClausulaIn(1);
    auto rows = table();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 2);
    // A key without rows is no error and changes nothing.
    LimpaClausulaIn(99);
    EXPECT_EQ(table().size(), 1u);
}
