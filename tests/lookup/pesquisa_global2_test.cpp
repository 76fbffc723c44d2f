#include "lookup/pesquisa_global2.h"

#include "lookup_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace orvex;
using lookup::pgWordSearch;
using lookup::TF_PesquisaGlobal2;

namespace {

class PesquisaGlobal2Test : public test::LookupTest {
protected:
    TF_PesquisaGlobal2 window;
};

TEST_F(PesquisaGlobal2Test, DiffersFromItsTwinWhereTheTableSays) {
    const QString sql = QStringLiteral("select rowid, nome, codigo from cliente");
    whileOpen(window, [&] {
        QStringList ops;
        for (int i = 0; i < window.ComboBox2->count(); ++i) ops << window.ComboBox2->itemText(i);
        EXPECT_EQ(ops, (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">",
                                    ">=", "<>"}));
        EXPECT_TRUE(window.ComboBox2->font().bold());
        // DefaultOperator 1 is this list's "Contendo"; ROWID is an ordinary column.
        EXPECT_EQ(window.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(window.ComboBox1->count(), 3);
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("NOME"));
        EXPECT_FALSE(window.DBGrid1->isColumnHidden(0));
        EXPECT_EQ(window.focusWidget(), window.Word_Search);
        // The search button works with an empty text; one row does not close the window.
        EXPECT_TRUE(window.B_Pesquisa->isEnabled());
        window.B_Pesquisa->click();
        EXPECT_EQ(window.model().resultRowCount(), 6);
        window.Word_Search->setText(QStringLiteral("gama"));
        // Enter anywhere in the panel searches and moves to the grid.
        QTest::keyClick(window.ComboBox1, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.model().resultRowCount(), 1);
        EXPECT_EQ(window.focusWidget(), window.DBGrid1);
        QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(window.Open(sql, 3, 2, 1, pgWordSearch), db::Value(3));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
