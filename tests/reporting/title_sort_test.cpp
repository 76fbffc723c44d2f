/*
 * Checks sorting by a clicked column title at two levels. The first test gives orderByTitle plain
 * lists of SQL lines and compares the rewritten text; the second runs CliqueTitulo on an open
 * query over an in-memory SQLite database and looks at the rows, the SQL and the wait cursor.
 */
#include "reporting/title_sort.h"
#include "reporting/consult_form.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "db/error.h"
#include "db/query.h"
#include "frame/global_form.h"

#include <QApplication>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace orvex::reporting {
namespace {

// These two lines are compared as whole strings with the rewritten SQL, so their text must match
// what orderByTitle looks for and writes.
const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

TEST(OrderByTitle, RewritesTheLinesFromTheLastOrderingMarker) {
    struct Case {
        const char* name;
        QStringList lines;
        QString field;
        QStringList expected;
    };
    const QString select = QStringLiteral("select * from t");
    // Everything from the last ordering marker on is replaced, and earlier lines stay: in the
    // third case "y" goes but the first marker and "x" remain. The WHERE marker is added only when
    // no ordering marker counts, so that case gets none.
    const Case cases[] = {
        {"without markers the pair is appended",
         {select},
         "NOME",
         {select, W, O, "ORDER BY \"NOME\""}},
        {"a previous ordering is replaced",
         {select, W, "where a = 1", O, "ORDER BY \"A\""},
         "Data",
         {select, W, "where a = 1", O, "ORDER BY \"Data\""}},
        {"the last marker counts",
         {select, O, "x", O, "y"},
         "B",
         {select, O, "x", O, "ORDER BY \"B\""}},
        {"a marker on the first line counts as none",
         {O, select},
         "B",
         {O, select, W, O, "ORDER BY \"B\""}},
        {"a quote in the name is doubled", {select}, "a\"b", {select, W, O, "ORDER BY \"a\"\"b\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.lines;
        orderByTitle(lines, c.field);
        EXPECT_EQ(lines, c.expected);
    }
}

TEST(CliqueTitulo, ReordersTheQueryByTheClickedColumnAndReopensIt) {
    // The handle is opened and closed by the test itself; the connection only borrows it inside
    // the inner block.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
    db::dialect::install(handle);
    {
        db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        db::Query q;
        // The rows start as Caio, Ana, Bia, so neither the original order nor the order by codigo
        // could pass for the order by name.
        q.setSql(
            {"select codigo, nome from (select 1 as codigo, 'Caio' as nome union all select 2, "
             "'Ana'",
             "union all select 3, 'Bia')"});
        q.open();
        const frame::FormPtr<TF_Consult_Form5> form(frame::createForm<TF_Consult_Form5>());
        // Columns count from zero: 1 is nome, 0 is codigo.
        form->CliqueTitulo(q, 1);
        ASSERT_TRUE(q.isOpen());
        QStringList names;
        for (q.first(); !q.eof(); q.next()) names << q.field("NOME").toString();
        EXPECT_EQ(names, QStringList({"Ana", "Bia", "Caio"}));
        EXPECT_EQ(q.sql().last(), "ORDER BY \"NOME\"");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";

        form->CliqueTitulo(q, 0);
        // Read without calling first(), so this also checks that the reopened query stands on its
        // first row.
        EXPECT_EQ(q.field("CODIGO").toInt(), 1);
        // Two lines of select, the two markers and one ORDER BY make 5; a second click that
        // appended would give more.
        EXPECT_EQ(q.sql().size(), 5) << "the ordering replaced, not added";
        // The query has columns 0 and 1 only, so 2 must throw, and the wait cursor must not be
        // left behind on that path either.
        EXPECT_THROW(form->CliqueTitulo(q, 2), Error);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        q.close();
        connection.release();
    }
    // Comes after the block, when the query and connection are gone, because sqlite3_close refuses
    // a handle that still has unfinalized statements.
    sqlite3_close(handle);
}

}  // namespace
}  // namespace orvex::reporting
