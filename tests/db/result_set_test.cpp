/*
 * Runs ResultSet on literal column names and rows, with no database behind it. The tests cover the
 * cursor and its two ends, reads from an empty set, and column lookup by name or index.
 */
#include "db/result_set.h"
#include "db/error.h"

#include <gtest/gtest.h>

namespace orvex::db {
namespace {

ResultSet threeRows() {
    return ResultSet({"CODIGO", "Data"}, {{1, "a"}, {2, "b"}, {3, "c"}});
}

TEST(ResultSet, CursorWalksTheRows) {
    ResultSet rows = threeRows();
    EXPECT_EQ(rows.recNo(), 0);
    EXPECT_FALSE(rows.eof());
    int sum = 0;
    // Visits 1, 2 and 3, hence the sum of 6; the loop leaves the cursor past the last row, where
    // the next checks begin.
    for (rows.first(); !rows.eof(); rows.next())
        sum += static_cast<int>(rows.field("codigo").toInt());
    EXPECT_EQ(sum, 6);
    EXPECT_FALSE(rows.next());
    // Past the end the last row is still the one read.
    EXPECT_EQ(rows.field("CODIGO"), 3);
    rows.last();
    EXPECT_EQ(rows.field(1), "c");
    EXPECT_TRUE(rows.prior());
    EXPECT_EQ(rows.field("data"), "b");
    rows.moveTo(0);
    EXPECT_FALSE(rows.prior());
    EXPECT_TRUE(rows.bof());
}

TEST(ResultSet, EmptySetIsAtEofAndReadsNull) {
    ResultSet rows({"VALOR_TOTAL"}, {});
    EXPECT_TRUE(rows.eof());
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(rows.field("VALOR_TOTAL").isNull());
    // An unknown column throws even with no rows, while a known one reads as null.
    EXPECT_THROW(rows.field("OUTRO"), Error);
}

TEST(ResultSet, FieldLookupIgnoresCase) {
    const ResultSet rows = threeRows();
    EXPECT_EQ(rows.fieldIndex("data"), 1);
    EXPECT_EQ(rows.fieldIndex("DATA"), 1);
    EXPECT_EQ(rows.fieldIndex("nada"), -1);
    try {
        rows.field("nada");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Campo 'nada' não encontrado");
    }
}

}  // namespace
}  // namespace orvex::db
