#include "suite_fixture.h"

#include <QByteArray>

namespace orvex::suite::test {

// Material 100 (stock unit KG). Company 1: warehouse 3 gets 10 units / 50 kg for 500 on 05/01
// and 10 / 50 kg for 700 on 20/01, and sends out 4 / 20 kg on 01/02; warehouse 4 gets 5 / 25 kg
// for 300 on 10/01. Company 2, warehouse 9: 100 kg for 5000 on 10/01.
class StockRoutines : public SuiteDatabase {
protected:
    void SetUp() override {
        SuiteDatabase::SetUp();
        exec(
            "INSERT INTO orvex_mat.material (codigo_material, descricao, tipo_material, unidade)"
            " VALUES (100, 'Chapa', 'P', 'KG'), (101, 'Perfil', 'P', 'KG')");
        exec(
            "INSERT INTO orvex_mat.almoxarifado VALUES (3, 1, 'Central'), (4, 1, 'Loja'),"
            " (9, 2, 'Outra')");
        run(QStringLiteral(
                "INSERT INTO orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado,"
                " codigo_material, data, tipo, quantidade, peso, valor) VALUES"
                " (1, 3, 100, %1, 'E', 10, 50, 500), (1, 3, 100, %2, 'E', 10, 50, 700),"
                " (1, 3, 100, %3, 'S', 4, 20, 240), (1, 4, 100, %4, 'E', 5, 25, 300),"
                " (2, 9, 100, %4, 'E', 20, 100, 5000), (1, 3, 101, %1, 'E', 2, 8, 80)")
                .arg(d(2025, 1, 5), d(2025, 1, 20), d(2025, 2, 1), d(2025, 1, 10)));
    }
    void run(const QString& sql) { exec(sql.toUtf8().constData()); }
    double value(const QString& sql) { return number(sql.toUtf8().constData()); }
    bool null(const QString& sql) { return isNull(sql.toUtf8().constData()); }
    static QString d(int y, int m, int dd) { return QString::number(day(y, m, dd), 'f', 2); }
};

TEST_F(StockRoutines, QuantityTableFunctionGivesOneRowAtTheEndOfTheDay) {
    const QString sql = QStringLiteral(
        "SELECT quantidade FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(%1)");
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 3, 100, ") + d(2025, 1, 4))), 0);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 3, 100, ") + d(2025, 1, 31))), 20);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 3, 100, ") + d(2025, 2, 1))), 16);  // 20 - 4
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 4, 100, '31/12/2025'"))), 5);
    // Another company's quantity in the same warehouse is none.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("2, 3, 100, ") + d(2025, 2, 1))), 0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT count(*) FROM "
                             "orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 3, 100, %1)")
                  .arg(d(2025, 2, 1))),
        1);
}

TEST_F(StockRoutines, QuantityTableFunctionFollowsTheOuterRow) {
    // As the income statement calls it: arguments taken from the rows of the outer query.
    const QString sql = QStringLiteral(
        "SELECT sum((SELECT s.quantidade FROM"
        " orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(al.codigo_empresa,"
        " al.codigo_almoxarifado, m.codigo_material, %1) s))"
        " FROM orvex_mat.material m, orvex_mat.almoxarifado al");
    // Day 31/01: material 100: 20 in 3 + 5 in 4 + 20 of company 2 in 9; material 101: 2 in 3.
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 1, 31))), 47);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT s.quantidade FROM orvex_mat.material m JOIN"
                             " orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 3,"
                             " m.codigo_material, %1) s WHERE m.codigo_material = 101")
                  .arg(d(2025, 1, 31))),
        2);
    EXPECT_FALSE(
        error("SELECT quantidade FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 3)")
            .isEmpty());
}

TEST_F(StockRoutines, WeightAtADateIsEntriesMinusExits) {
    const QString sql = QStringLiteral("SELECT orvex_mat__estoque_atual_almoxarifado(100, %1)");
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("3, ") + d(2025, 1, 19))), 50);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("3, ") + d(2025, 2, 1))), 80);  // 50 + 50 - 20
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("4, ") + d(2025, 2, 1))), 25);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("5, ") + d(2025, 2, 1))), 0);
    EXPECT_TRUE(null(sql.arg(QStringLiteral("3, NULL"))));
}

TEST_F(StockRoutines, AverageCostIsEntryValueOverEntryWeightOfTheCompany) {
    const QString sql = QStringLiteral("SELECT orvex_mat__custo_medio(100, %1)");
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 1, 5) + QStringLiteral(", 1"))), 10);  // 500 / 50
    // 31/01: (500 + 700 + 300) / (50 + 50 + 25) = 1500 / 125 = 12; the exit does not count.
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 2, 28) + QStringLiteral(", 1"))), 12);
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 2, 28) + QStringLiteral(", 2"))), 50);  // 5000 / 100
    EXPECT_TRUE(null(sql.arg(d(2025, 1, 4) + QStringLiteral(", 1"))));
    // Stock value as the statements compute it: weight x average cost = 80 kg x 12.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT orvex_mat__estoque_atual_almoxarifado(100, 3, %1)"
                                          " * orvex_mat__custo_medio(100, %1, 1)")
                               .arg(d(2025, 2, 28))),
                     960);
}

TEST_F(StockRoutines, QuantityConvertedToWeight) {
    exec(
        "INSERT INTO orvex_mat.conversao_unidade (codigo_material, unidade, fator) VALUES"
        " (100, 'CX', 12.5), (NULL, 'T', 1000), (NULL, 'CX', 99)");
    const QString sql =
        QStringLiteral("SELECT orvex_mat__pkg_conta_corrente_estoque__quantidade_convertida(%1)");
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("100, 4, 'cx'"))),
                     50);  // the material's own factor
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("101, 2, 'CX'"))), 198);  // the general one
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("100, 2, 'T'"))), 2000);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("100, 3.5, 'KG'"))), 3.5);  // the stock unit
    EXPECT_TRUE(null(sql.arg(QStringLiteral("100, 1, 'UN'"))));
    EXPECT_TRUE(null(sql.arg(QStringLiteral("100, NULL, 'KG'"))));
}

}  // namespace orvex::suite::test
