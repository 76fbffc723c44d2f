// The asset side of the balance sheet ("ATIVO"): banks, receivables, stock, purchase returns,
// receipts to regularize, loans granted, renegotiated and sundry receivables. Each test adds rows
// that count and rows that just fail one condition; supplier advances have their own file.
#include "balance_sheet_fixture.h"

namespace orvex::statements::testing {
namespace {

using BalanceSheetAssets = BalanceSheetTest;

TEST_F(BalanceSheetAssets, BanksAtTheBaseDateLeavingOutZeroBalances) {
    add(BankAccount{.id = 11, .saldoInicial = 1000, .numero = "12345", .digito = "6"});
    add(BankMovement{.id = 1, .conta = 11, .valor = 200, .data = kDezembro});
    add(BankMovement{.id = 2, .conta = 11, .valor = 50, .data = kBase, .tipo = "D"});
    add(BankMovement{.id = 3, .conta = 11, .valor = 30, .data = kBase});
    add(BankMovement{.id = 4, .conta = 11, .valor = 999, .data = kDepois});
    add(BankAccount{.id = 12, .saldoInicial = 5, .numero = "777"});  // no check digit
    // Each fails one condition.
    add(BankAccount{.id = 13, .saldoInicial = 100, .ativa = "N"});
    add(BankAccount{.id = 14, .saldoInicial = 100, .incideFluxo = 0});
    add(BankAccount{.id = 15, .saldoInicial = 100, .empresa = 2});
    add(BankAccount{.id = 16, .saldoInicial = 100});  // moved out to 0 on the base day
    add(BankMovement{.id = 5, .conta = 16, .valor = 100, .data = kBase, .tipo = "D"});
    add(BankAccount{.id = 66, .saldoInicial = 70});  // the result accounts go to group 900
    add(BankAccount{.id = 76, .saldoInicial = 80});

    const std::vector<Line> bancos = group(run(), 101);

    ASSERT_EQ(bancos.size(), 2u);
    // 1000 opening + 200 before the base day - 50 + 30 on it; the movement after it is ignored.
    EXPECT_EQ(bancos[0].subgrupo.toInt(), 341);
    EXPECT_EQ(bancos[0].descricaoSubgrupo, QStringLiteral("Conta 11"));
    EXPECT_EQ(bancos[0].detalhes.toString(), QStringLiteral("12345-6"));
    EXPECT_DOUBLE_EQ(bancos[0].saldo.toDouble(), 1180);
    EXPECT_DOUBLE_EQ(bancos[0].computado.toDouble(), 1180);
    EXPECT_EQ(bancos[1].detalhes.toString(), QStringLiteral("777"));
    EXPECT_DOUBLE_EQ(bancos[1].saldo.toDouble(), 5);
    for (const Line& l : bancos) {
        EXPECT_EQ(l.grandeGrupo, 1);
        EXPECT_EQ(l.descricaoGrupo, QStringLiteral("BANCOS"));
    }
}

TEST_F(BalanceSheetAssets, InvoicedReceivablesOpenAtTheBaseDateByCollectionKind) {
    exec(QStringLiteral("insert into orvex_mat.nota_saida (sequencial_nota_saida, nota_saida, "
                        "codigo_empresa, situacao, data_emissao, valor_total) values "
                        "(1, 1, 1, 'I', %1, 10), (2, 2, 1, 'C', %1, 20)")
             .arg(kDezembro));
    add(Receivable{.id = 1, .valor = 300, .cobranca = 1});
    add(Receivable{.id = 2, .valor = 500, .cobranca = 1});
    receipt(1, 2, 200, kDezembro);  // open 300
    add(Receivable{.id = 3, .valor = 100, .cobranca = 2});
    receipt(2, 3, 30, kDepois);  // received after the base date: open 100
    add(Receivable{.id = 4, .valor = 40, .baixa = kDepois, .cobranca = 2});
    add(Receivable{.id = 5, .valor = 10, .cobranca = 2, .notaSaida = 1});  // issued invoice
    // Each fails one condition.
    add(Receivable{.id = 6, .valor = 1, .emissao = kDepois, .cobranca = 2});
    add(Receivable{.id = 7, .valor = 2, .baixa = kBase, .cobranca = 2});
    add(Receivable{.id = 8, .origem = "O", .valor = 4, .cobranca = 2});
    add(Receivable{.id = 9, .valor = 8, .empresa = 2, .cobranca = 2});
    add(Receivable{.id = 10, .valor = 16, .cobranca = 2, .notaSaida = 2});  // cancelled invoice
    add(Receivable{.id = 11, .valor = 32, .cobranca = 3});
    receipt(3, 11, 32, kBase);  // open 0: no line for collection kind 3

    const std::vector<Line> clientes = group(run(), 102);

    ASSERT_EQ(clientes.size(), 2u);
    EXPECT_EQ(clientes[0].subgrupo.toInt(), 1);
    EXPECT_EQ(clientes[0].descricaoSubgrupo, QStringLiteral("CARTEIRA"));
    EXPECT_DOUBLE_EQ(clientes[0].saldo.toDouble(), 600);  // 300 + (500 - 200)
    EXPECT_EQ(clientes[1].subgrupo.toInt(), 2);
    EXPECT_DOUBLE_EQ(clientes[1].saldo.toDouble(), 150);  // 100 + 40 + 10
    EXPECT_DOUBLE_EQ(clientes[1].computado.toDouble(), 150);
    EXPECT_TRUE(clientes[1].detalhes.isNull());
}

TEST_F(BalanceSheetAssets, StockOfTheKeyTwoWarehousesAtTheBaseDate) {
    exec(QStringLiteral(R"(
insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) values (1, '3,5'), (2, '9');
insert into orvex_mat.familia (codigo_familia, nome) values (1, 'TECIDOS');
insert into orvex_mat.grupo (codigo_grupo, codigo_familia, nome) values (11, 1, 'ALGODAO');
insert into orvex_mat.material (codigo_material, descricao, tipo_material, aplicacao_direta, codigo_familia, codigo_grupo) values
  (1, 'Algodao', 'P', 0, 1, 11), (2, 'Aplicado', 'P', 1, 1, 11), (3, 'Sem produto', 'P', 0, 1, 11),
  (4, 'Fio', 'P', 0, 1, 11), (5, 'Parado', 'P', 0, 1, 11);
insert into orvex_ven.produto (codigo_produto, codigo_material) values (1, 1), (2, 2), (4, 4), (5, 5);
insert into orvex_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) values (3, 1, 'Central'), (5, 1, 'Loja'), (9, 2, 'Outra');
insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) values (3, 1), (3, 2), (3, 3), (3, 4), (5, 5), (9, 1);
)"));
    const auto move = [&](int almox, int material, const char* tipo, double peso, double valor,
                          double data, int empresa = 1) {
        exec(QStringLiteral("insert into orvex_mat.movimento_estoque (codigo_empresa, "
                            "codigo_almoxarifado, codigo_material, data, tipo, quantidade, peso, "
                            "valor) values (%1, %2, %3, %4, '%5', %6, %6, %7)")
                 .arg(empresa)
                 .arg(almox)
                 .arg(material)
                 .arg(num(data), QLatin1String(tipo), num(peso), num(valor)));
    };
    move(3, 1, "E", 10, 50, kNovembro);  // average cost 5 per kg
    move(3, 1, "S", 4, 0, kDezembro);
    move(3, 1, "E", 100, 1000, kDepois);   // after the base date: neither weight nor cost
    move(3, 4, "E", 3, 10, kDezembro);     // 3 kg at 10/3 per kg
    move(3, 2, "E", 7, 70, kDezembro);     // applied directly
    move(3, 3, "E", 7, 70, kDezembro);     // not a product
    move(9, 1, "E", 7, 70, kDezembro, 2);  // warehouse of company 2

    const std::vector<Line> estoques = group(run(), 103);

    ASSERT_EQ(estoques.size(), 2u);
    EXPECT_EQ(estoques[0].subgrupo.toInt(), 3);
    EXPECT_EQ(estoques[0].descricaoSubgrupo, QStringLiteral("Central"));
    // (10 - 4) kg x 5 + round(3 kg x 10/3, 6)
    EXPECT_DOUBLE_EQ(estoques[0].saldo.toDouble(), 40);
    // A warehouse with stock records but no value keeps its line.
    EXPECT_EQ(estoques[1].subgrupo.toInt(), 5);
    EXPECT_DOUBLE_EQ(estoques[1].saldo.toDouble(), 0);
    EXPECT_FALSE(estoques[1].saldo.isNull());
}

TEST_F(BalanceSheetAssets, PurchaseReturnReceivablesAndSundryReceivablesByAccount) {
    exec(QStringLiteral(R"(
insert into orvex_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, data_emissao, valor_total) values
  (1, 1, 1, 'I', %1, 80), (2, 2, 1, 'I', %1, 15);
insert into orvex_mat.nota_devolucao (sequencial_nota_saida) values (1);
)")
             .arg(kDezembro));
    // Linked to a purchase-return invoice: block 5.
    add(Receivable{.id = 1, .origem = "D", .valor = 80, .conta = 510, .notaSaida = 1});
    add(Receivable{.id = 2, .origem = "D", .valor = 20, .conta = 510, .notaSaida = 1});
    receipt(1, 2, 5, kDezembro);  // open 15
    add(Receivable{.id = 3, .origem = "D", .valor = 50, .empresa = 2, .notaSaida = 1});
    add(Receivable{.id = 4, .origem = "D", .valor = 60, .baixa = kBase, .notaSaida = 1});
    // Not linked to one: block 9, per account.
    add(Receivable{.id = 5, .origem = "D", .valor = 40, .conta = 510});
    add(Receivable{.id = 6, .origem = "D", .valor = 15, .conta = 510, .notaSaida = 2});
    add(Receivable{.id = 7, .origem = "D", .valor = 25, .conta = 300});
    add(Receivable{.id = 8, .origem = "D", .valor = 9, .conta = 100});
    receipt(2, 8, 9, kDezembro);  // account 100 adds up to 0: no line
    add(Receivable{.id = 9, .origem = "D", .valor = 1, .emissao = kDepois, .conta = 300});
    add(Receivable{.id = 10, .origem = "D", .valor = 2, .especie = 9, .conta = 300});  // no kind

    const std::vector<Line> lines = run();

    EXPECT_EQ(saldo(lines, 105, 9999), 95.0);  // 80 + (20 - 5)
    const std::vector<Line> diversos = group(lines, 199);
    ASSERT_EQ(diversos.size(), 3u);  // 300, 510 and the renegotiations' 9997
    EXPECT_EQ(diversos[0].subgrupo.toInt(), 300);
    EXPECT_EQ(diversos[0].descricaoSubgrupo, QStringLiteral("ALUGUEL"));
    EXPECT_DOUBLE_EQ(diversos[0].saldo.toDouble(), 25);
    EXPECT_EQ(diversos[1].subgrupo.toInt(), 510);
    EXPECT_DOUBLE_EQ(diversos[1].saldo.toDouble(), 55);  // 40 + 15
    EXPECT_EQ(diversos[2].subgrupo.toInt(), 9997);
}

TEST_F(BalanceSheetAssets, ReceiptsOfTheMonthBankedAfterTheBaseDate) {
    add(Receivable{.id = 1, .valor = 1000, .emissao = kNovembro});
    add(Receivable{.id = 2, .origem = "O", .valor = 1000, .emissao = kNovembro});
    add(Receivable{.id = 3, .origem = "D", .valor = 1000, .emissao = kNovembro});
    add(BankMovement{.id = 1, .valor = 500, .data = day(2026, 1, 1)});  // the day after
    add(BankMovement{.id = 2, .valor = 500, .data = kBase});
    receipt(1, 1, 70, kDezembro, 1);
    receipt(2, 2, 30, kBase, 1);
    // Each fails one condition.
    receipt(3, 1, 1, kNovembro, 1);   // dated in the previous month
    receipt(4, 1, 2, kDepois, 1);     // dated after the base date
    receipt(5, 1, 4, kDezembro, 2);   // banked on the base date
    receipt(6, 3, 8, kDezembro, 1);   // a sundry title
    receipt(7, 1, 16, kDezembro, 1);  // settled an undefined credit
    exec(
        QStringLiteral("insert into orvex_fin.credito_identificado (id_credito_indefinido, "
                       "id_recebimento_titulo) values (1, 7)"));

    EXPECT_EQ(saldo(run(), 105, 9998), 100.0);  // 70 + 30
}

TEST_F(BalanceSheetAssets, LoansGrantedByAccount) {
    add(Receivable{.id = 1, .origem = "T", .valor = 1000, .conta = 500, .contrato = 1});
    add(Receivable{.id = 2, .origem = "T", .valor = 400, .conta = 500, .contrato = 1});
    receipt(1, 2, 150, kDezembro);
    // Each fails one condition.
    add(Receivable{.id = 3, .origem = "T", .valor = 1, .conta = 500, .contrato = 2});  // loan taken
    add(Receivable{.id = 4, .origem = "T", .valor = 2, .conta = 500});  // no contract
    add(Receivable{.id = 5, .origem = "D", .valor = 4, .conta = 500, .contrato = 1});
    add(Receivable{
        .id = 6, .origem = "T", .valor = 8, .baixa = kDezembro, .conta = 500, .contrato = 1});
    add(Receivable{.id = 7, .origem = "T", .valor = 16, .conta = 510, .contrato = 1});
    receipt(2, 7, 16, kDezembro);  // account 510 adds up to 0: no line

    const std::vector<Line> emprestimos = group(run(), 180);

    ASSERT_EQ(emprestimos.size(), 1u);
    EXPECT_EQ(emprestimos[0].subgrupo.toInt(), 500);
    EXPECT_EQ(emprestimos[0].descricaoSubgrupo, QStringLiteral("EMPRESTIMOS CONCEDIDOS"));
    EXPECT_EQ(emprestimos[0].descricaoGrupo, QStringLiteral("EMPRESTIMOS A RECEBER"));
    EXPECT_DOUBLE_EQ(emprestimos[0].saldo.toDouble(), 1250);  // 1000 + (400 - 150)
}

TEST_F(BalanceSheetAssets, RenegotiatedReceivables) {
    add(Receivable{.id = 1, .origem = "O", .valor = 300});
    add(Receivable{.id = 2, .origem = "O", .valor = 200});
    receipt(1, 2, 50, kDezembro);
    add(Receivable{.id = 3, .origem = "O", .valor = 1, .empresa = 2});
    add(Receivable{.id = 4, .origem = "O", .valor = 2, .cobranca = 9});  // no collection kind
    add(Receivable{.id = 5, .origem = "F", .valor = 4});

    EXPECT_EQ(saldo(run(), 199, 9997), 450.0);  // 300 + (200 - 50)
}

}  // namespace
}  // namespace orvex::statements::testing
