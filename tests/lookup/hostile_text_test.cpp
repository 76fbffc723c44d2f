// Whatever the user types reaches SQL only as a quoted literal: each hostile text either finds
// exactly the rows a bound parameter finds, or is refused with an error; nothing else runs.

#include "lookup/pesquisa_global2.h"
#include "lookup/query_builder.h"

#include "lookup_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

using namespace orvex;

namespace {

// Mixes quotes, comment marks, LIKE wildcards, line breaks, parameter markers and non-ASCII
// letters. The clause marker inside one text checks that typed text is not mistaken for a line of
// the statement. The last text is 3999 letters plus a quote, 4000 characters, and grows to 4001
// once the quote is doubled.
QStringList corpus() {
    return {
        QStringLiteral("'"),
        QStringLiteral("''"),
        QStringLiteral("a' OR '1'='1"),
        QStringLiteral("x'; DROP TABLE cliente; --"),
        QStringLiteral("') union select 1, 'x', 1, 1 from cliente --"),
        QStringLiteral("%"),
        QStringLiteral("_"),
        QStringLiteral("--"),
        QStringLiteral(";"),
        QStringLiteral("/*"),
        QStringLiteral("*/ or 1=1 /*"),
        QStringLiteral("a\nb"),
        QStringLiteral("a\r\n/* Clausula ORDER BY */\r\nb"),
        QStringLiteral("\"nome\""),
        QStringLiteral(":WordSearch"),
        QStringLiteral("?"),
        QStringLiteral("\\'"),
        QStringLiteral("ação ÇÃO €"),
        QString(3999, QLatin1Char('A')) + QLatin1Char('\''),
    };
}

class HostileTextTest : public test::LookupTest {};

// Runs each text through each of four operators and compares the rows in the window with those
// SQLite returns when the same text is bound as a parameter. The bound query bypasses the builder,
// so a quoting mistake shows up as a difference in the codes.
TEST_F(HostileTextTest, TypedTextIsOnlyEverALiteral) {
    const QStringList texts = corpus();
    for (int i = 0; i < texts.size(); ++i) {
        // Each text is also stored as a name, with codes from 100 up, so that even an exact search
        // has a row to find. Quotes are doubled here by hand, independently of the builder under
        // test.
        const QByteArray text = texts[i].toUtf8();
        exec(QStringLiteral("insert into cliente (codigo, nome) values (%1, '%2')")
                 .arg(100 + i)
                 .arg(QString(texts[i]).replace(QLatin1Char('\''), QStringLiteral("''"))));
    }
    // Snapshot taken after the inserts, 7 fixture rows plus 19 texts; the same query at the end
    // shows whether any search removed or added a row.
    const std::vector<qint64> all = codes(QStringLiteral("select codigo from cliente"));

    struct Operator {
        int entry;          // in TF_PesquisaGlobal2's list
        const char* shape;  // the bound form of the trimmed text
        const char* condition;
    };
    // In a shape only %1 is replaced, and the other percent signs stay as LIKE wildcards: for
    // "beta", "%%1%" gives "%beta%", "%1%" gives "beta%" and "%%1" gives "%beta". A typed % stays
    // a wildcard too: "%%%" matches each name except the null one, 25 of the 26 rows.
    const Operator operators[] = {
        {0, "%%1%", "nome like ?"},
        {1, "%1%", "nome like ?"},
        {2, "%%1", "nome like ?"},
        {3, "%1", "nome = ?"},
    };
    lookup::TF_PesquisaGlobal2 window;
    for (const QString& typed : texts) {
        for (const Operator& op : operators) {
            SCOPED_TRACE(typed.left(40).toStdString() + " / " + op.condition);
            const QString bound = QString::fromLatin1(op.shape).arg(lookup::trimControl(typed));
            std::vector<qint64> expected =
                codes(QStringLiteral("select codigo from cliente where ") + op.condition, bound);
            std::vector<qint64> found;
            // The errors list grows over the whole test, so only a change in its size tells
            // whether this particular search was refused.
            const int errorsBefore = static_cast<int>(errors.size());
            whileOpen(window, [&] {
                window.ComboBox1->setCurrentIndex(1);
                window.ComboBox2->setCurrentIndex(op.entry);
                // Identical mode compares the column as stored, which is what the bound condition
                // does; the upper and lower modes would find other rows.
                window.RadioIdentico->setChecked(true);
                window.Word_Search->setText(typed);
                window.Pesquisar1->trigger();
                // The rows are copied out while the window is still open; the cancel that follows
                // ends the loop and lets Open return.
                for (int r = 0; r < window.model().resultRowCount(); ++r) {
                    found.push_back(window.model().value(r, 0).toInt());
                }
                window.B_Cancela->click();
            });
            window.Open(QStringLiteral("select codigo, nome from cliente"), 1, 2, 1,
                        lookup::pgWordSearch);
            // Neither statement has an ORDER BY, so the rows are compared as sorted lists.
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            if (errors.size() == errorsBefore) {
                EXPECT_EQ(found, expected);
            } else {
                EXPECT_TRUE(found.empty());
            }
        }
    }
    // Nothing typed ran as SQL; every search ran.
    EXPECT_EQ(codes(QStringLiteral("select codigo from cliente")), all);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The column name reaches SQL in the search condition and again when the list is ordered, so both
// paths are exercised. In the statement the doubled quote stands for one quote, which makes the
// column's real name x" from cliente; -- as the combo box must show it.
TEST_F(HostileTextTest, ColumnNameIsOnlyEverAnIdentifier) {
    // A column whose name tries to close the identifier and comment out the rest.
    const QString sql =
        QStringLiteral("select codigo, nome as \"x\"\" from cliente; --\" from cliente");
    lookup::TF_PesquisaGlobal2 window;
    std::vector<qint64> found;
    whileOpen(window, [&] {
        EXPECT_EQ(window.ComboBox1->itemText(1), QStringLiteral("x\" from cliente; --"));
        window.ComboBox1->setCurrentIndex(1);
        window.Word_Search->setText(QStringLiteral("alfa"));
        window.Pesquisar1->trigger();
        // Emitted directly, as a click on the second column's title would do, so the odd name is
        // also used for ordering.
        emit window.DBGrid1->horizontalHeader()->sectionClicked(1);
        for (int r = 0; r < window.model().resultRowCount(); ++r) {
            found.push_back(window.model().value(r, 0).toInt());
        }
        window.B_Cancela->click();
    });
    window.Open(sql, 1, 2, 1, lookup::pgWordSearch);
    // Compared without sorting: 'ALFA LTDA' comes before 'Beta alfa' by name and by code. Both
    // must be found from "alfa", whatever the case.
    EXPECT_EQ(found, (std::vector<qint64>{1, 2}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
