/*
 * Tests the table model that shows the result of a query, together with the text formatting and
 * the sort order of single values. The fixture fills an in-memory SQLite table, lends its handle
 * to the connection and gives the query its SQL without opening it. A test opens the query, hands
 * it to the model and reads cells back. When the query is opened or changed after that, reload
 * brings the model up to date.
 */
#include "frame/result_set_model.h"

#include "db/connection.h"
#include "db/query.h"
#include "frame/date_time.h"

#include <QTableView>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace orvex;
using frame::ResultSetModel;

namespace {

// An in-memory table of 600 rows reached through "Data_Base": more rows than one batch.
class ResultSetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
        exec("create table t (codigo integer, valor real, data date, nome text)");
        // Row 7, for example, holds 7, 10.5, day 45007 and 'nome 7', so an expected cell follows
        // from its row number.
        exec(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 600) "
            "insert into t select i, i * 1.5, 45000 + i, 'nome ' || i from n");
        connection.adopt(handle);
        query.setSql(
            {QStringLiteral("select codigo, valor as \"Valor\", data, nome from t "
                            "order by codigo")});
    }
    void TearDown() override {
        // The order matters: sqlite3_close refuses with SQLITE_BUSY while a statement is
        // unfinished, and the connection has to let go of the handle before the fixture, which
        // opened it, closes it.
        query.close();
        connection.release();
        sqlite3_close(handle);
    }
    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    sqlite3* handle = nullptr;
    db::Connection connection{QStringLiteral("Data_Base")};
    db::Query query;
};

TEST_F(ResultSetModelTest, ColumnsInResultOrderTitledAsTheDatabaseReportsThem) {
    query.open();
    ResultSetModel model;
    model.setQuery(&query);
    ASSERT_EQ(model.columnCount(), 4);
    // Only the quoted alias keeps its case; the unquoted names are reported in upper case. The
    // lookup of "valor" below still finds column 1, so it ignores case.
    const QStringList titles = {QStringLiteral("CODIGO"), QStringLiteral("Valor"),
                                QStringLiteral("DATA"), QStringLiteral("NOME")};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), titles[c]);
    }
    EXPECT_EQ(model.fieldIndex(QStringLiteral("valor")), 1);
    EXPECT_EQ(model.fieldIndex(QStringLiteral("X")), -1);
}

TEST_F(ResultSetModelTest, RowsAreHandedOverABatchAtATime) {
    query.open();
    ResultSetModel model;
    model.setQuery(&query);
    EXPECT_EQ(model.resultRowCount(), 600);
    EXPECT_EQ(model.rowCount(), ResultSetModel::kBatchSize);
    ASSERT_TRUE(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    // These counts hold for a batch size from 200 to 300: one batch, then two, and the last fetch
    // ends at 600 even when less than a full batch remains.
    EXPECT_EQ(model.rowCount(), 2 * ResultSetModel::kBatchSize);
    model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), 600);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    // The last row is row 600 of the table.
    EXPECT_EQ(model.data(model.index(599, 0)).toString(), QStringLiteral("600"));

    // A view asks only for what it shows.
    model.reload();
    QTableView view;
    view.setModel(&model);
    view.resize(300, 200);
    // The small view needs only the first rows, so the reloaded model must not have handed over
    // all 600 again. Scrolling to the end then makes the view ask for a further batch.
    EXPECT_LT(model.rowCount(), 600);
    view.scrollToBottom();
    EXPECT_GT(model.rowCount(), ResultSetModel::kBatchSize);
}

TEST_F(ResultSetModelTest, ShowsFieldsInTheModulesFormats) {
    frame::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    // Day 45001 is 16/03/2023 (45000 is 15/03/2023); row 1 has valor 1.5.
    query.open();
    ResultSetModel model;
    model.setQuery(&query);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("1,5"));
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("16/03/2023"));
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), QStringLiteral("nome 1"));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(model.data(model.index(0, 3), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignVCenter);

    struct Case {
        db::Value value;
        const char* text;
    };
    // A null gives an empty text, and a real gets a decimal comma but no thousands separator. The
    // fraction of a date is its time of day: 0.5 of day 45000 is noon.
    const Case cases[] = {
        {db::Value(), ""},
        {db::Value(-42), "-42"},
        {db::Value(1234567.25), "1234567,25"},
        {db::Value::dateTime(45000.5), "15/03/2023 12:00:00"},
        {db::Value(QStringLiteral("ação")), "ação"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::displayText(c.value), QString::fromUtf8(c.text));
    }
}

// The order both the figure rows and the search grid sort a column in; a column of mixed types
// still gets one consistent order, numbers before texts.
TEST(SortsBefore, NullsThenNumbersAndDatesByValueThenTexts) {
    // The date sorts among the numbers by its day count, so 45000 follows 9000. The text "100" is
    // not read as a number and therefore comes after both, ahead of "amora".
    std::vector<db::Value> values{db::Value("banana"), db::Value(9000), db::Value(),
                                  db::Value("100"),    db::Value(2.5),  db::Value::dateTime(45000),
                                  db::Value("amora")};
    std::stable_sort(values.begin(), values.end(), frame::sortsBefore);
    const std::vector<db::Value> sorted{
        db::Value(),      db::Value(2.5),     db::Value(9000),    db::Value::dateTime(45000),
        db::Value("100"), db::Value("amora"), db::Value("banana")};
    EXPECT_EQ(values, sorted);
}

TEST_F(ResultSetModelTest, ReloadFollowsTheQuery) {
    ResultSetModel model;
    model.setQuery(&query);  // closed: nothing to show
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    query.open();
    model.reload();
    EXPECT_EQ(model.columnCount(), 4);
    query.close();
    query.setSql({QStringLiteral("select nome from t where codigo = 7")});
    query.open();
    model.reload();
    // The new statement has one column, so reload must replace the four old ones and not just
    // refresh the rows.
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("nome 7"));
    // Row 1 lies past the single row, so index returns an invalid index and data answers with an
    // invalid QVariant.
    EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
}

}  // namespace
