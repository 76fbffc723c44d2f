// Qr_Relatorio: stock movement by product family and group from its three sources (opening and
// closing stock, purchases, sales), their keep-rules and the period totals.
#include "income_statement_fixture.h"

namespace orvex::statements::testing {
namespace {

class IncomeStatementMovement : public IncomeStatementTest {
protected:
    void stock(int material, int almoxarifado, double data, const char* tipo, double quantidade,
               double peso, double valor, int empresa = 1) {
        exec(QStringLiteral("insert into orvex_mat.movimento_estoque (codigo_empresa, "
                            "codigo_almoxarifado, codigo_material, data, tipo, quantidade, peso, "
                            "valor) values (%1, %2, %3, %4, '%5', %6, %7, %8)")
                 .arg(empresa)
                 .arg(almoxarifado)
                 .arg(material)
                 .arg(num(data), QLatin1String(tipo), num(quantidade), num(peso), num(valor)));
    }

    // An entry invoice of one item, billed by one payable title with one allocation.
    void purchase(int id, double data, double valorTotal, int material, double quantidade,
                  const char* unidade, double mercadoria, double tituloValor, double alocado,
                  int conta = kFornecedores, const char* situacao = "F", int empresa = 1) {
        exec(QStringLiteral(
                 "insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                 "codigo_empresa, codigo_fornecedor, codigo_categoria_nota_entrada, "
                 "situacao, data_entrada, valor_total) values (%1, %2, 1, 1, '%3', %4, %5)")
                 .arg(id)
                 .arg(empresa)
                 .arg(QLatin1String(situacao), num(data), num(valorTotal)));
        item(id, material, quantidade, unidade, mercadoria);
        add(Payable{.id = id, .valor = tituloValor, .empresa = empresa, .notaEntrada = id});
        add(Allocation{.titulo = id, .conta = conta, .valor = alocado});
    }

    void item(int nota, int material, double quantidade, const char* unidade, double mercadoria,
              const QString& others = QStringLiteral("null, null, null, null, null")) {
        exec(QStringLiteral("insert into orvex_mat.item_entrada (sequencial_nota_entrada, "
                            "codigo_material, quantidade, unidade_entrada, valor_mercadoria, "
                            "valor_ipi, valor_icms_st, valor_frete, despesas_acessorias, "
                            "desconto_nota) values (%1, %2, %3, '%4', %5, %6)")
                 .arg(nota)
                 .arg(material)
                 .arg(num(quantidade), QLatin1String(unidade), num(mercadoria), others));
    }

    // An electronic invoice item of an exit invoice (electronic invoice id = exit invoice id).
    void saleItem(int notaSaida, int material, double total, double quantidade, double volumes) {
        exec(QStringLiteral("insert or ignore into orvex_nfe.nota_fiscal (id_nota_fiscal, "
                            "sequencial_nota_saida) values (%1, %1)")
                 .arg(notaSaida));
        exec(QStringLiteral(
                 "insert into orvex_nfe.item_nota (id_nota_fiscal, codigo_material, "
                 "quantidade, quantidade_volumes, total_item) values (%1, %2, %3, %4, %5)")
                 .arg(notaSaida)
                 .arg(material)
                 .arg(num(quantidade), num(volumes), num(total)));
    }

    struct Expected {
        db::Value familia, grupo;
        const char* nome;
        // quantidade, peso, valor: opening stock, purchases, sales, closing stock; nan = null
        double measures[12];
    };

    void expectRows(const std::vector<Expected>& expected) {
        static const char* const kMeasures[12] = {
            "QUANTIDADE_ESTOQUE_INICIAL", "PESO_ESTOQUE_INICIAL", "VALOR_ESTOQUE_INICIAL",
            "COMPRA_QUANTIDADE",          "COMPRA_PESO",          "COMPRA_VALOR",
            "VENDA_QUANTIDADE",           "VENDA_PESO",           "VENDA_VALOR",
            "QUANTIDADE_ESTOQUE_FINAL",   "PESO_ESTOQUE_FINAL",   "VALOR_ESTOQUE_FINAL"};
        db::Query& q = data_->Qr_Relatorio;
        ASSERT_EQ(q.rows().rowCount(), static_cast<int>(expected.size()));
        q.first();
        for (const Expected& row : expected) {
            SCOPED_TRACE(row.nome);
            EXPECT_EQ(q.field(QStringLiteral("CODIGO_FAMILIA")), row.familia);
            EXPECT_EQ(q.field(QStringLiteral("CODIGO_GRUPO")), row.grupo);
            EXPECT_EQ(q.field(QStringLiteral("NOME_GRUPO")).toString(),
                      QString::fromUtf8(row.nome));
            for (int i = 0; i < 12; ++i) {
                if (std::isnan(row.measures[i]))
                    EXPECT_TRUE(isNull(q, kMeasures[i])) << kMeasures[i];
                else
                    EXPECT_NEAR(number(q, kMeasures[i]), row.measures[i], 1e-9) << kMeasures[i];
            }
            q.next();
        }
    }
};

constexpr double kNull = std::numeric_limits<double>::quiet_NaN();

TEST_F(IncomeStatementMovement, ThreeSourcesByFamilyAndGroupWithPeriodTotals) {
    exec(QStringLiteral(R"(
insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) values (1, '3');
insert into orvex_mat.material (codigo_material, descricao, tipo_material, aplicacao_direta, codigo_familia, codigo_grupo) values
  (4, 'Consumo', 'C', 0, 1, 12), (5, 'Aplicacao direta', 'P', 1, 1, 12);
insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) values (3, 1), (5, 2), (3, 3), (3, 4), (3, 5);
insert into orvex_mat.conversao_unidade (codigo_material, unidade, fator) values (2, 'CX', 12);
)"));
    // Stock of material 1 in warehouse 3 (group 11).
    stock(1, 3, day(2025, 2, 10), "E", 10, 100, 500);
    stock(1, 3, day(2025, 3, 15), "S", 4, 40, 0);
    stock(1, 3, day(2025, 3, 20), "E", 2, 20, 140);
    // Left out: warehouse 5 is not in the company's list; material 4 is not a product; material 5
    // is applied directly. Material 3 has a stock record but no movement: group 21 sums to 0.
    stock(2, 5, day(2025, 2, 10), "E", 7, 70, 700);
    stock(4, 3, day(2025, 2, 10), "E", 1, 1, 1);
    stock(5, 3, day(2025, 2, 10), "E", 1, 1, 1);

    // Purchases. Invoice 1 (first day): items of 500 each (500 + 50 IPI + 30 freight + 20
    // expenses - 100 discount for material 1; 5 boxes of 12 kg of material 2); its title of 1000
    // puts 800 on account 57: factor 1000/1000 * 800/1000 = 0.8.
    purchase(1, kInicio, 1000, 1, 10, "KG", 500, 1000, 800);
    item(1, 2, 5, "CX", 500);
    exec(QStringLiteral(
        "update orvex_mat.item_entrada set valor_ipi = 50, valor_frete = 30, "
        "despesas_acessorias = 20, desconto_nota = 100 where sequencial_nota_entrada "
        "= 1 and codigo_material = 1"));
    add(Allocation{.titulo = 1, .conta = kAluguel, .valor = 200});
    // Invoice 2 (last day) of 2000, half of it billed by a title all on account 57: factor 0.5.
    purchase(2, kFim, 2000, 1, 20, "KG", 2000, 1000, 1000);
    // Left out: open invoice, before and after the period, company 2, title not on account 57.
    purchase(3, day(2025, 3, 10), 1, 1, 1, "KG", 1, 1, 1, kFornecedores, "A");
    purchase(4, kAntes, 2, 1, 2, "KG", 2, 2, 2);
    purchase(5, kDepois, 4, 1, 4, "KG", 4, 4, 4);
    purchase(6, day(2025, 3, 10), 8, 1, 8, "KG", 8, 8, 8, kFornecedores, "F", 2);
    purchase(7, day(2025, 3, 10), 16, 1, 16, "KG", 16, 16, 16, kAluguel);
    // Group 21 bought for nothing: all three sums 0, the group is left out.
    purchase(8, day(2025, 3, 10), 100, 3, 0, "KG", 0, 100, 100);

    // Sales. Title 1 (first day) of 600 bills invoice 1 of 1000: items of 700 (material 1) and 300
    // (material 2), share 600/1000 = 0.6.
    add(ExitInvoice{.id = 1, .valor = 1000});
    saleItem(1, 1, 700, 70, 7);
    saleItem(1, 2, 300, 30, 3);
    add(Receivable{.id = 1, .valor = 600, .emissao = kInicio, .notaSaida = 1});
    // Title 2 (last day) without invoice: group "TITULOS AVULSOS".
    add(Receivable{.id = 2, .valor = 250, .emissao = kFim});
    // Left out: cancelled invoice, sundry title, before and after the period, company 2.
    add(ExitInvoice{.id = 2, .valor = 1000, .situacao = "C"});
    saleItem(2, 1, 1000, 100, 10);
    add(Receivable{.id = 3, .valor = 1, .emissao = kInicio, .notaSaida = 2});
    add(Receivable{.id = 4, .origem = "D", .valor = 2, .emissao = kInicio});
    add(Receivable{.id = 5, .valor = 4, .emissao = kAntes});
    add(Receivable{.id = 6, .valor = 8, .emissao = kDepois});
    add(Receivable{.id = 7, .valor = 16, .emissao = kInicio, .empresa = 2});
    // A title of 0 on group 21: all sums 0, left out.
    add(ExitInvoice{.id = 3, .valor = 500});
    saleItem(3, 3, 500, 0, 0);
    add(Receivable{.id = 8, .valor = 0, .emissao = kInicio, .notaSaida = 3});

    ASSERT_TRUE(run());

    // Group 11, opening stock at 28/02: quantity 10, weight 100, cost 500 / 100 = 5 -> value 500.
    // Closing at 31/03: quantity 10 - 4 + 2 = 8, weight 100 - 40 + 20 = 80, cost (500 + 140) /
    // (100 + 20) = 5.3333.. -> value 426.666666.. rounded to 6 decimals = 426.666667.
    // Purchases: 10 * 0.8 + 20 * 0.5 = 18 (kg = quantity); 500 * 0.8 + 2000 * 0.5 = 1400.
    // Sales: 7 * 0.6 = 4.2 volumes, 70 * 0.6 = 42 kg, 600 * 700 / 1000 = 420.
    // Group 12: purchases 5 * 0.8 = 4 boxes, 5 * 12 * 0.8 = 48 kg, 500 * 0.8 = 400; sales 3 * 0.6
    // = 1.8, 30 * 0.6 = 18, 600 * 300 / 1000 = 180. Titles without invoice: value 250 only.
    expectRows({
        {1, 11, "ALGODAO", {10, 100, 500, 18, 18, 1400, 4.2, 42, 420, 8, 80, 426.666667}},
        {1, 12, "LINHO", {0, 0, 0, 4, 48, 400, 1.8, 18, 180, 0, 0, 0}},
        {db::Value(),
         db::Value(),
         "TITULOS AVULSOS",
         {0, 0, 0, 0, 0, 0, kNull, kNull, 250, 0, 0, 0}},
    });

    // Period totals, equal on every row: sales 420 + 180 + 250 = 850; purchases 1400 + 400 =
    // 1800; stock 500 at the start and 426.666667 at the end.
    for (data_->Qr_Relatorio.first(); !data_->Qr_Relatorio.eof(); data_->Qr_Relatorio.next()) {
        EXPECT_NEAR(number(data_->Qr_Relatorio, "RECEITAS_VENDAS"), 850, 1e-9);
        EXPECT_NEAR(number(data_->Qr_Relatorio, "COMPRAS"), 1800, 1e-9);
        EXPECT_NEAR(number(data_->Qr_Relatorio, "ESTOQUE_INICIAL"), 500, 1e-9);
        EXPECT_NEAR(number(data_->Qr_Relatorio, "ESTOQUE_FINAL"), 426.666667, 1e-9);
    }
    EXPECT_EQ(data_->Qr_Relatorio.rows().fieldNames().size(), 19);
}

TEST_F(IncomeStatementMovement, CompanyWithoutWarehousesStillCountsPurchasesAndSales) {
    // No balance parameters for company 1: its stock is 0, its sales still count.
    exec(
        QStringLiteral("insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) "
                       "values (3, 1)"));
    stock(1, 3, day(2025, 2, 10), "E", 10, 100, 500);
    add(Receivable{.id = 1, .valor = 75, .emissao = kInicio});
    ASSERT_TRUE(run());
    EXPECT_TRUE(clausulaIn(2).empty());
    expectRows({{db::Value(),
                 db::Value(),
                 "TITULOS AVULSOS",
                 {0, 0, 0, 0, 0, 0, kNull, kNull, 75, 0, 0, 0}}});
}

TEST_F(IncomeStatementMovement, StockAloneIsMovementAndAnEmptyWarehouseIsNot) {
    exec(QStringLiteral(
        "insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) "
        "values (1, '3')"));
    exec(
        QStringLiteral("insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) "
                       "values (3, 3)"));
    // Stock record without movements: nothing to show, the run stops.
    EXPECT_FALSE(run());

    // Bought and sold out before the period: quantity and weight 0 but the closing value is
    // 0 as well, so the group stays out.
    stock(3, 3, day(2025, 1, 5), "E", 2, 20, 100);
    stock(3, 3, day(2025, 1, 6), "S", 2, 20, 0);
    EXPECT_FALSE(run());

    // Entries on the first and on the last day: only the closing stock moves (quantity 1 + 3,
    // weight 10 + 30, cost (100 + 40 + 90) / (20 + 10 + 30) = 3.8333.. per kg * 40 kg =
    // 153.333333 to 6 decimals).
    stock(3, 3, kInicio, "E", 1, 10, 40);
    stock(3, 3, kFim, "E", 3, 30, 90);
    ASSERT_TRUE(run());
    expectRows({{2, 21, "SEDA", {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 40, 153.333333}}});
}

}  // namespace
}  // namespace orvex::statements::testing
