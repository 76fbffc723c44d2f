// The statement's figures from revenue to net profit, with their signs, on small periods.
#include "income_statement_fixture.h"

namespace orvex::statements::testing {
namespace {

// Each test seeds a few rows, calls run() and then reads single figures by column name. number()
// and isNull() read the row a query stands on, so the tests depend on the run leaving both profit
// queries on their result row. Expenses are carried with a negative sign, so profits are sums down
// to the last line.
class IncomeStatementFigures : public IncomeStatementTest {
protected:
    // Entry invoice of material 1 (kg) billed by one title all on account 57.
    void purchase(int id, double valor) {
        // State 'F' and the date of 5 March let the invoice count. The id serves the invoice, its
        // item and its title alike, so it has to be free in each of those tables.
        exec(
            QStringLiteral("insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                           "codigo_empresa, codigo_categoria_nota_entrada, situacao, data_entrada, "
                           "valor_total) values (%1, 1, 1, 'F', %2, %3)")
                .arg(id)
                .arg(num(day(2025, 3, 5)), num(valor)));
        // One item carries the whole invoice value, and its unit is the material's own, so no unit
        // conversion is needed.
        exec(QStringLiteral("insert into orvex_mat.item_entrada (sequencial_nota_entrada, "
                            "codigo_material, quantidade, unidade_entrada, valor_mercadoria) "
                            "values (%1, 1, 4, 'KG', %2)")
                 .arg(id)
                 .arg(num(valor)));
        // Title, allocation and invoice have the same value, so the purchase counts in full:
        // 400/400 * 400/400 = 1. The allocation relies on its default account, 57; on another
        // account the invoice would not count as a purchase.
        add(Payable{.id = id, .valor = valor, .notaEntrada = id});
        add(Allocation{.titulo = id, .valor = valor});
    }

    const db::Query& lucroBruto() const { return data_->Qr_LucroBrutoAtualizado; }
    const db::Query& lucroLiquido() const { return data_->Qr_LucroLiquido; }
};

// Every row stands for one step of the statement, with amounts chosen so that a wrong sign or a
// figure counted twice shows up in a later total.
TEST_F(IncomeStatementFigures, FromSalesToNetProfit) {
    // Sales 1000 (a title without invoice); a sales return of 200.
    add(Receivable{.id = 1, .valor = 1000, .emissao = kInicio});
    // The return is an entry invoice like a purchase but gets no item or title, and COMPRAS must
    // still read 400, not 600.
    exec(QStringLiteral("insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                        "codigo_empresa, situacao, data_entrada, valor_total) "
                        "values (90, 1, 'F', %1, 200)")
             .arg(num(day(2025, 3, 10))));
    // This row is what ties entry invoice 90 to a sales return.
    exec(
        QStringLiteral("insert into orvex_ven.boletim_ocorrencia_dev (sequencial_nota_entrada, "
                       "codigo_cliente) values (90, 1)"));
    // Stock in warehouse 3: 100 kg bought for 300 in February (cost 3 per kg), 50 kg out in
    // March: opening 100 * 3 = 300, closing 50 * 3 = 150.
    exec(QStringLiteral(R"(
insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) values (1, '3');
insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) values (3, 1);
insert into orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo, quantidade, peso, valor) values
  (1, 3, 1, %1, 'E', 10, 100, 300), (1, 3, 1, %2, 'S', 5, 50, 0);
)")
             .arg(num(day(2025, 2, 10)), num(day(2025, 3, 20))));
    // Purchases 400; a purchase return of 50.
    purchase(91, 400);
    // No title bills this exit invoice, so its 50 must not reach the sales of 1000.
    add(ExitInvoice{.id = 92, .valor = 50, .emissao = day(2025, 3, 12)});
    exec(
        QStringLiteral("insert into orvex_mat.nota_devolucao (sequencial_nota_saida) values (92)"));
    // A discount of 10 granted on a receipt; a rent expense of 120.
    add(Receivable{.id = 2});
    // Origin 'R' and a date before the period both keep this movement out of the expenses; the
    // discount is expected by the receipt's own date, 15 March.
    add(BankMovement{.id = 1, .valor = 10, .data = kAntes, .tipo = "C", .origem = "R"});
    exec(QStringLiteral("insert into orvex_fin.recebimento_titulo (sequencial_titulo_receber, "
                        "sequencial_movimento_bancario, codigo_tipo_baixa, data, desconto1) "
                        "values (2, 1, 1, %1, 10)")
             .arg(num(day(2025, 3, 15))));
    // The defaults make this a debit on account 300 through history 1.
    add(BankMovement{.id = 2, .valor = 120, .data = day(2025, 3, 25)});

    ASSERT_TRUE(run());
    const struct {
        const char* column;
        double expected;
    } figures[] = {
        {"RECEITAS_VENDAS", 1000},
        {"DEVOLUCAO_VENDAS", 200},
        {"RECEITA_LIQUIDA", 800},  // 1000 - 200
        {"ESTOQUE_INICIAL", 300},
        {"COMPRAS", 400},
        {"DEVOLUCAO_COMPRAS", 50},
        {"ESTOQUE_FINAL", 150},
        {"CMV", 500},          // 300 + 400 - 50 - 150
        {"LUCRO_BRUTO", 300},  // 800 - 500
        {"DESCONTOS_CONCEDIDOS", 10},
        {"LUCRO_BRUTO_ATUALIZADO", 290},  // 300 - 10
    };
    for (const auto& f : figures)
        EXPECT_NEAR(number(lucroBruto(), f.column), f.expected, 1e-9) << f.column;
    EXPECT_NEAR(number(data_->Qr_DespesaContabil, "VALOR_TOTAL"), -120, 1e-9);
    // The gross profit carried here is the updated one, after the discount: 290, not 300.
    EXPECT_NEAR(number(lucroLiquido(), "LUCRO_BRUTO"), 290, 1e-9);
    EXPECT_NEAR(number(lucroLiquido(), "LUCRO_LIQUIDO"), 170, 1e-9);          // 290 - 120
    // The base is gross sales; net revenue would give 170 / 800 = 21.25 per cent.
    EXPECT_NEAR(number(lucroLiquido(), "PERC_SOBRE_FATURAMENTO"), 17, 1e-9);  // 170 / 1000 * 100
}

TEST_F(IncomeStatementFigures, WithoutSalesThePercentageIsZero) {
    // Purchases of 400 only: a loss of 400 and no sales to relate it to.
    purchase(91, 400);
    ASSERT_TRUE(run());
    EXPECT_EQ(number(lucroBruto(), "RECEITAS_VENDAS"), 0);
    EXPECT_NEAR(number(lucroBruto(), "CMV"), 400, 1e-9);
    EXPECT_NEAR(number(lucroBruto(), "LUCRO_BRUTO_ATUALIZADO"), -400, 1e-9);
    EXPECT_NEAR(number(lucroLiquido(), "LUCRO_LIQUIDO"), -400, 1e-9);
    // Dividing by sales of 0 has no result, so the share has to come out as 0 and not stop the
    // run.
    EXPECT_EQ(number(lucroLiquido(), "PERC_SOBRE_FATURAMENTO"), 0);
}

TEST_F(IncomeStatementFigures, MissingReturnsStayNullWhileCountingAsZero) {
    add(Receivable{.id = 1, .valor = 640, .emissao = kInicio});
    ASSERT_TRUE(run());
    EXPECT_TRUE(isNull(lucroBruto(), "DEVOLUCAO_VENDAS"));
    EXPECT_TRUE(isNull(lucroBruto(), "DEVOLUCAO_COMPRAS"));
    // In SQL, 640 minus null is null, so this figure shows that the missing return is replaced by
    // 0 in the calculation while its own column stays null.
    EXPECT_NEAR(number(lucroBruto(), "RECEITA_LIQUIDA"), 640, 1e-9);
    // The ten adjustments read 0, never null.
    for (const char* column :
         {"DESCONTOS_CONCEDIDOS", "JUROS_COBRADOS", "ABATIMENTO_CONCEDIDO", "ABATIMENTO_ACORDO",
          "BAIXA_CANCELAMENTO", "BAIXA_CANCELAMENTO_PAGAR", "DESCONTOS_OBTIDOS", "JUROS_PAGOS",
          "RECEITAS_DIVERSAS", "AJUSTES_CC"}) {
        EXPECT_FALSE(isNull(lucroBruto(), column)) << column;
        EXPECT_EQ(number(lucroBruto(), column), 0) << column;
    }
    // Fixes the number of columns; adding or dropping one in the query means changing it here.
    EXPECT_EQ(lucroBruto().rows().fieldNames().size(), 20);
    EXPECT_NEAR(number(lucroLiquido(), "PERC_SOBRE_FATURAMENTO"), 100, 1e-9);
}

}  // namespace
}  // namespace orvex::statements::testing
