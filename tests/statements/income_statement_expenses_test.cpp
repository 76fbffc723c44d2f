// Qr_DespesaContabil: expenses by account from bank movements, payments and supplier advances,
// with and without the cost-object breakdown.
#include "income_statement_fixture.h"

namespace orvex::statements::testing {
namespace {

class IncomeStatementExpenses : public IncomeStatementTest {
protected:
    void SetUp() override {
        IncomeStatementTest::SetUp();
        // Something to report, so that the run goes past the movement query.
        add(Receivable{.id = 1, .valor = 1000, .emissao = kInicio});
    }

    // A payment of a payable title through a bank movement of its own (origin 'P', which the
    // bank-movement source leaves to this one).
    void payment(int id, int titulo, double valorLiquido, double data, int contaCorrente = kBanco) {
        add(BankMovement{.id = id,
                         .valor = valorLiquido,
                         .data = data,
                         .contaCorrente = contaCorrente,
                         .origem = "P"});
        exec(
            QStringLiteral("insert into orvex_fin.pagamento_titulo (sequencial_titulo_pagar, "
                           "sequencial_movimento_bancario, codigo_tipo_baixa, data, valor_liquido) "
                           "values (%1, %2, 1, %3, %4)")
                .arg(titulo)
                .arg(id)
                .arg(num(data), num(valorLiquido)));
    }

    // An instalment of an entry invoice settled with the supplier advance of a title.
    void advanceOffset(int adiantamento, int titulo, int nota, double dataEntrada, double valorPago,
                       int empresa = 1) {
        exec(QStringLiteral("insert or ignore into orvex_fin.adiantamento_fornecedor "
                            "(id_adiantamento_fornecedor, sequencial_titulo_pagar, codigo_empresa) "
                            "values (%1, %2, %3)")
                 .arg(adiantamento)
                 .arg(titulo)
                 .arg(empresa));
        exec(QStringLiteral("insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                            "codigo_empresa, situacao, data_entrada, valor_total) "
                            "values (%1, %2, 'F', %3, %4)")
                 .arg(nota)
                 .arg(empresa)
                 .arg(num(dataEntrada), num(valorPago)));
        exec(
            QStringLiteral("insert into orvex_mat.vencimentos_nota (sequencial_nota_entrada, "
                           "id_adiantamento_fornecedor, valor, valor_pago) values (%1, %2, %3, %3)")
                .arg(nota)
                .arg(adiantamento)
                .arg(num(valorPago)));
    }

    void seedThreeSources() {
        // Bank movements posted to the income statement: rent debit of 100 (cost object 7) on
        // the first day, energy credit of 30 on the movement's own account on the last day, energy
        // debit of 40 (cost object 7).
        add(BankMovement{.id = 1, .valor = 100, .data = kInicio, .objeto = 7});
        add(BankMovement{.id = 2, .valor = 30, .data = kFim, .tipo = "C", .conta = kEnergia});
        add(BankMovement{
            .id = 3, .valor = 40, .data = day(2025, 3, 20), .historico = 3, .objeto = 7});
        // Left out: a transfer, the profit-and-loss bank account 66, company 2, payment and
        // receipt origins, before and after the period, the account set aside (1074).
        add(BankMovement{.id = 4, .valor = 1, .historico = 2});
        add(BankMovement{.id = 5, .valor = 2, .contaCorrente = kBancoResultado});
        add(BankMovement{.id = 6, .valor = 4, .contaCorrente = kBancoOutraEmpresa});
        add(BankMovement{.id = 7, .valor = 8, .origem = "P"});
        add(BankMovement{.id = 8, .valor = 16, .origem = "R"});
        add(BankMovement{.id = 9, .valor = 32, .data = kAntes});
        add(BankMovement{.id = 10, .valor = 64, .data = kDepois});
        add(BankMovement{.id = 11, .valor = 128, .conta = kDesconsiderar});

        // Payments: title 10 of 1000 allocated 600 to rent (cost object 8), 300 to energy and
        // 100 to suppliers (57, not an expense); a payment of 500 on 10/03.
        add(Payable{.id = 10, .valor = 1000});
        add(Allocation{.titulo = 10, .conta = kAluguel, .valor = 600, .objeto = 8});
        add(Allocation{.titulo = 10, .conta = kEnergia, .valor = 300});
        add(Allocation{.titulo = 10, .conta = kFornecedores, .valor = 100});
        payment(20, 10, 500, day(2025, 3, 10));
        // Left out: an advance title, a loan account, company 2's bank account, before and after.
        add(Payable{.id = 11, .valor = 1, .origem = "A"});
        add(Allocation{.titulo = 11, .conta = kAluguel, .valor = 1});
        payment(21, 11, 1, day(2025, 3, 10));
        add(Payable{.id = 12, .valor = 2});
        add(Allocation{.titulo = 12, .conta = kEmprestimo, .valor = 2});
        payment(22, 12, 2, day(2025, 3, 10));
        add(Payable{.id = 13, .valor = 4});
        add(Allocation{.titulo = 13, .conta = kAluguel, .valor = 4});
        payment(23, 13, 4, day(2025, 3, 10), kBancoOutraEmpresa);
        payment(24, 13, 4, kAntes);
        payment(25, 13, 4, kDepois);

        // Supplier advance: title 30 of 200, 150 on rent (cost object 7) and 50 on suppliers; 80
        // of it settles an invoice entered on 15/03.
        add(Payable{.id = 30, .valor = 200, .origem = "A"});
        add(Allocation{.titulo = 30, .conta = kAluguel, .valor = 150, .objeto = 7});
        add(Allocation{.titulo = 30, .conta = kFornecedores, .valor = 50});
        advanceOffset(1, 30, 30, day(2025, 3, 15), 80);
        // Left out: invoice entered after the period, company 2's advance, unknown supplier.
        advanceOffset(1, 30, 31, kDepois, 1);
        add(Payable{.id = 32, .valor = 2, .origem = "A", .empresa = 2});
        add(Allocation{.titulo = 32, .conta = kAluguel, .valor = 2});
        advanceOffset(2, 32, 32, day(2025, 3, 15), 2, 2);
        add(Payable{.id = 33, .valor = 4, .origem = "A", .fornecedor = 99});
        add(Allocation{.titulo = 33, .conta = kAluguel, .valor = 4});
        advanceOffset(3, 33, 33, day(2025, 3, 15), 4);
    }

    struct Line {
        db::Value objeto;
        const char* descricaoObjeto;
        int conta;
        const char* descricaoConta;
        double credito;  // nan = null
        double debito;   // nan = null
        double saldo;
        double percentual;
        int linha;
    };

    void expectLines(double valorTotal, const std::vector<Line>& lines) {
        db::Query& q = data_->Qr_DespesaContabil;
        ASSERT_EQ(q.rows().rowCount(), static_cast<int>(lines.size()));
        q.first();
        for (const Line& l : lines) {
            SCOPED_TRACE(l.descricaoConta);
            EXPECT_EQ(q.field(QStringLiteral("CODIGO_OBJETO_CUSTO")), l.objeto);
            EXPECT_EQ(q.field(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).toString(),
                      QString::fromUtf8(l.descricaoObjeto));
            EXPECT_EQ(q.field(QStringLiteral("CODIGO_EMPENHO")).toInt(), l.conta);
            EXPECT_EQ(q.field(QStringLiteral("CONTA_CONTABIL")).toString(),
                      QString::fromUtf8(l.descricaoConta));
            if (std::isnan(l.credito))
                EXPECT_TRUE(isNull(q, "CREDITO"));
            else
                EXPECT_NEAR(number(q, "CREDITO"), l.credito, 1e-9);
            if (std::isnan(l.debito))
                EXPECT_TRUE(isNull(q, "DEBITO"));
            else
                EXPECT_NEAR(number(q, "DEBITO"), l.debito, 1e-9);
            EXPECT_NEAR(number(q, "SALDO"), l.saldo, 1e-9);
            EXPECT_NEAR(number(q, "VALOR_TOTAL"), valorTotal, 1e-9);
            EXPECT_NEAR(number(q, "PERCENTUAL"), l.percentual, 1e-9);
            EXPECT_EQ(q.field(QStringLiteral("LINHA_OBJETO_CUSTO")).toInt(), l.linha);
            q.next();
        }
    }
};

constexpr double kNull = std::numeric_limits<double>::quiet_NaN();

TEST_F(IncomeStatementExpenses, WithoutCostObjectsOneLinePerAccount) {
    seedThreeSources();
    ASSERT_TRUE(run(false));
    // Rent: debits 100 (movement) + 500 * 600/1000 = 300 (payment) + 80 * 150/200 = 60 (advance)
    // = 460. Energy: credit 30; debits 40 (movement) + 500 * 300/1000 = 150 (payment) = 190.
    // Total: 30 - 650 = -620. Shares: -460 / -620 * 100 = 74.193548.. -> 74.19355;
    // -160 / -620 * 100 = 25.806451.. -> 25.80645.
    expectLines(
        -620,
        {
            {db::Value(), "SEM OBJETO DE CUSTO", 300, "ALUGUEL", kNull, 460, -460, 74.19355, 1},
            {db::Value(), "SEM OBJETO DE CUSTO", 301, "ENERGIA", 30, 190, -160, 25.80645, 2},
        });
    EXPECT_EQ(data_->Qr_DespesaContabil.rows().fieldNames(),
              (QStringList{QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CONTA_CONTABIL"),
                           QStringLiteral("CODIGO_OBJETO_CUSTO"),
                           QStringLiteral("DESCRICAO_OBJETO_CUSTO"), QStringLiteral("CREDITO"),
                           QStringLiteral("DEBITO"), QStringLiteral("SALDO"),
                           QStringLiteral("VALOR_TOTAL"), QStringLiteral("PERCENTUAL"),
                           QStringLiteral("LINHA_OBJETO_CUSTO")}));
}

TEST_F(IncomeStatementExpenses, WithCostObjectsLinesNumberedWithinEachObject) {
    seedThreeSources();
    ASSERT_TRUE(run(true));
    // LOJA (7): rent 100 + 60 = 160, energy 40. FABRICA (8): rent 300. Without object (last):
    // energy credit 30, debit 150. Total -620 as without objects. Shares: -160/-620 = 25.80645,
    // -40/-620 = 6.45161, -300/-620 = 48.38710, -120/-620 = 19.35484 (per cent).
    expectLines(
        -620, {
                  {7, "LOJA", 300, "ALUGUEL", kNull, 160, -160, 25.80645, 1},
                  {7, "LOJA", 301, "ENERGIA", kNull, 40, -40, 6.45161, 2},
                  {8, "FABRICA", 300, "ALUGUEL", kNull, 300, -300, 48.38710, 1},
                  {db::Value(), "SEM OBJETO DE CUSTO", 301, "ENERGIA", 30, 150, -120, 19.35484, 1},
              });
    // Net profit: sales 1000 plus the expense total -620.
    EXPECT_DOUBLE_EQ(number(data_->Qr_LucroLiquido, "LUCRO_LIQUIDO"), 380);
}

TEST_F(IncomeStatementExpenses, CreditsCancellingDebitsGiveNoPercentageInsteadOfFailing) {
    // Exactly, and up to the binary rounding of 100.1 + 200.2 (which is not 300.3 in binary).
    const struct {
        double credit1, credit2, debit;
    } cases[] = {{60, 40, 100}, {100.1, 200.2, 300.3}};
    int id = 100;
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from orvex_fin.movimento_bancario"));
        add(BankMovement{.id = ++id, .valor = c.credit1, .tipo = "C"});
        add(BankMovement{.id = ++id, .valor = c.credit2, .tipo = "C"});
        add(BankMovement{.id = ++id, .valor = c.debit, .historico = 3});
        ASSERT_TRUE(run());
        db::Query& q = data_->Qr_DespesaContabil;
        ASSERT_EQ(q.rows().rowCount(), 2);
        for (q.first(); !q.eof(); q.next()) {
            EXPECT_NEAR(number(q, "VALOR_TOTAL"), 0, 1e-9);
            EXPECT_TRUE(isNull(q, "PERCENTUAL")) << c.credit1;
        }
        EXPECT_NEAR(number(data_->Qr_LucroLiquido, "LUCRO_LIQUIDO"), 1000, 1e-9);
    }
}

}  // namespace
}  // namespace orvex::statements::testing
