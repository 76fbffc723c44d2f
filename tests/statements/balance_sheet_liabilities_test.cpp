// The liability side of the balance sheet ("PASSIVO"): suppliers, customer advances, unidentified
// credits, sales returns, loans taken, sundry and renegotiated payables, and the result accounts
// 66 and 76. Each test adds rows that count and rows that just fail one condition.
#include "balance_sheet_fixture.h"

namespace orvex::statements::testing {
namespace {

using BalanceSheetLiabilities = BalanceSheetTest;

TEST_F(BalanceSheetLiabilities, SuppliersByTheirShareInAccount57) {
    add(Payable{.id = 1, .origem = "M", .valor = 1000});
    allocate(1, 57, 600);
    allocate(1, 300, 400);
    payment(1, 100, kDezembro);  // open 900, of which 600/1000 to account 57
    add(Payable{.id = 2, .origem = "M", .valor = 300});
    allocate(2, 57, 300);
    payment(2, 300, kDepois);  // paid after the base date: open 300
    add(Payable{.id = 3, .origem = "M", .valor = 3});
    allocate(3, 57, 1);  // round(3 x 1/3, 2)
    // Each fails one condition.
    add(Payable{.id = 4, .origem = "D", .valor = 1});
    allocate(4, 57, 1);
    add(Payable{.id = 5, .origem = "M", .valor = 2, .emissao = kDepois});
    allocate(5, 57, 2);
    add(Payable{.id = 6, .origem = "M", .valor = 4, .baixa = kBase});
    allocate(6, 57, 4);
    add(Payable{.id = 7, .origem = "M", .valor = 8, .empresa = 2});
    allocate(7, 57, 8);

    const std::vector<Line> fornecedores = group(run(), 201);

    ASSERT_EQ(fornecedores.size(), 1u);
    EXPECT_EQ(fornecedores[0].subgrupo.toInt(), 57);
    EXPECT_EQ(fornecedores[0].descricaoSubgrupo, QStringLiteral("FORNECEDORES"));
    EXPECT_DOUBLE_EQ(fornecedores[0].saldo.toDouble(), 841);  // 540 + 300 + 1
    EXPECT_DOUBLE_EQ(fornecedores[0].computado.toDouble(), -841);
}

TEST_F(BalanceSheetLiabilities, CustomerAdvancesLessWhatWasIdentified) {
    add(Receivable{.id = 1, .valor = 1000, .emissao = kNovembro});
    const auto credit = [&](int id, int movimento, double valor, const char* identificacao,
                            const char* estorno, const char* tipo = "A") {
        exec(
            QStringLiteral("insert into orvex_fin.credito_indefinido (id_credito_indefinido, "
                           "sequencial_movimento_bancario, tipo, valor, data_identificacao, "
                           "usuario_estorno) values (%1, %2, '%3', %4, %5, %6)")
                .arg(id)
                .arg(movimento)
                .arg(QLatin1String(tipo), num(valor), QLatin1String(identificacao), text(estorno)));
    };
    for (int i = 1; i <= 7; ++i)
        add(BankMovement{.id = i, .valor = 500, .data = i == 6 ? kDepois : kDezembro});
    add(BankMovement{.id = 8, .valor = 50, .data = kDezembro, .tipo = "D"});  // refund of credit 1
    add(BankMovement{.id = 9, .valor = 7, .data = kDepois, .tipo = "D"});     // refund after

    credit(1, 1, 500, "null", nullptr);
    receipt(1, 1, 120, kDezembro, 1);
    receipt(2, 1, 11, kDepois, 1);  // identified after the base date: still open
    exec(QStringLiteral(
        "insert into orvex_fin.movimento_cheque_pre (sequencial_movimento_bancario, "
        "valor_liquido) values (1, 30);"
        "insert into orvex_fin.credito_identificado_devolucao "
        "(id_credito_indefinido, sequencial_movimento_bancario) values (1, 8), (1, 9)"));
    credit(2, 2, 40, QByteArray::number(kDepois).constData(), nullptr);  // identified after
    // Each fails one condition.
    credit(3, 3, 1, QByteArray::number(kDezembro).constData(), nullptr);  // identified before
    credit(4, 4, 2, "null", "FULANO");                                    // reversed
    credit(5, 5, 4, "null", nullptr, "I");                                // not an advance
    credit(6, 6, 8, "null", nullptr);                                     // banked after
    exec(
        QStringLiteral("insert into orvex_fin.conta_corrente (sequencial_conta_corrente, "
                       "codigo_empresa, codigo_agencia, nome) values (20, 2, 1, 'Outra');"
                       "update orvex_fin.movimento_bancario set sequencial_conta_corrente = 20 "
                       "where sequencial_movimento_bancario = 7"));
    credit(7, 7, 16, "null", nullptr);  // company 2

    const std::vector<Line> lines = run();

    // (500 - 120 - 30 - 50) + 40
    EXPECT_EQ(saldo(lines, 202, 1), 340.0);
    EXPECT_DOUBLE_EQ(line(lines, 202, 1)->computado.toDouble(), -340);
}

TEST_F(BalanceSheetLiabilities, UnidentifiedCreditsOfTheSixKinds) {
    add(Receivable{.id = 1, .valor = 1000, .emissao = kNovembro});
    for (int i = 1; i <= 9; ++i)
        add(BankMovement{.id = i, .valor = 100, .data = i == 8 || i == 9 ? kDepois : kDezembro});
    add(BankMovement{.id = 20, .valor = 40, .data = kDezembro, .tipo = "D"});
    add(BankMovement{.id = 21, .valor = 5, .data = kDepois, .tipo = "D"});
    const auto credit = [&](int id, int movimento, const char* tipo, double valor,
                            const char* estorno = nullptr, double devolucao = 0) {
        exec(QStringLiteral("insert into orvex_fin.credito_indefinido (id_credito_indefinido, "
                            "sequencial_movimento_bancario, tipo, valor, usuario_estorno, "
                            "data_devolucao) values (%1, %2, '%3', %4, %5, %6)")
                 .arg(id)
                 .arg(movimento)
                 .arg(QLatin1String(tipo), num(valor), text(estorno), date(devolucao)));
    };
    // 'Titulo': receipts up to the base date identify 30 of 100.
    credit(1, 1, "I", 100);
    receipt(1, 1, 30, kDezembro);
    receipt(2, 1, 20, kDepois);
    identifiedCredit(1, 1);
    identifiedCredit(1, 2);
    // 'Cheque': a post-dated cheque identifies 20 of 50; one dated after the base date does not.
    credit(2, 2, "I", 50);
    exec(
        QStringLiteral("insert into orvex_fin.movimento_cheque_pre (sequencial_movimento_bancario, "
                       "data, valor_liquido) values (2, %1, 20), (2, %2, 9)")
            .arg(num(kDezembro), num(kDepois)));
    // 'Devolucao': refunded in full up to the base date; the later refund does not count.
    credit(3, 3, "I", 40);
    exec(QStringLiteral(
        "insert into orvex_fin.credito_identificado_devolucao "
        "(id_credito_indefinido, sequencial_movimento_bancario) values (3, 20), (4, 21)"));
    // 'Pendente': nothing identified up to the base date.
    credit(4, 4, "I", 25);
    // 'Pendente Indevido': credited by mistake, refund not yet dated or dated on the base date.
    credit(5, 5, "V", 15);
    credit(6, 6, "V", 6, nullptr, kBase);
    // 'Devolucao Indevido': refunded up to the base date, whatever the movement's date.
    credit(7, 7, "V", 60, nullptr, kDezembro);
    credit(8, 8, "V", 60, nullptr, kDezembro);
    // Each fails one condition.
    credit(9, 9, "I", 99);             // banked after the base date
    credit(10, 1, "I", 12, "FULANO");  // reversed
    credit(11, 4, "A", 24);            // a customer advance

    // 70 + 30 + 0 (refunded) + 25 + 15 + (6 - 6, refunded on the base date) + 0 + 0 + 24 (block 11)
    const std::vector<Line> lines = run();
    EXPECT_EQ(saldo(lines, 202, 2), 140.0);
    EXPECT_EQ(saldo(lines, 202, 1), 24.0);
}

TEST_F(BalanceSheetLiabilities, SalesReturnsLessTheirSettlements) {
    exec(QStringLiteral(R"(
insert into orvex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, situacao, data_emissao, data_entrada, valor_total) values
  (1, 1, 1, 'F', %1, %1, 1000), (2, 1, 1, 'F', %2, %2, 300), (3, 2, 1, 'F', %1, %1, 700), (4, 1, 1, 'F', %1, %1, 400);
insert into orvex_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, codigo_cliente) values
  (1, 1, 1), (2, 1, 1), (3, 2, 1), (4, 3, 1), (5, 1, 9);
insert into orvex_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_modificacao) values
  (1, 'ABATIMENTO', 'A'), (2, 'ESTORNO', 'S'), (3, 'PRORROGACAO', 'P');
insert into orvex_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, data, complemento, id_boletim_ocorrencia_dev) values
  (1, 1, %1, '100', 1), (1, 1, %2, '1', 1), (1, 2, %1, '30', 2), (1, 3, %1, '2', 1), (1, 1, %1, '4', 4), (1, 1, %1, '8', null);
insert into orvex_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto) values
  (1, 1, %1, 200), (2, 1, %2, 16), (3, 1, %1, 32);
insert into orvex_fin.transacao_receber_pagar (id_transacao_pagamento, sequencial_nota_entrada) values (1, 1), (1, 1), (2, 1), (3, 4);
insert into orvex_fin.transacao_pagar_efetuada (id_transacao_pagamento, id_pagamento_fatura) values (1, 1), (2, 2), (3, 3);
insert into orvex_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor) values (1, 5, 150), (4, 6, 64);
)")
             .arg(num(kDezembro), num(kDepois)));
    // Reimbursement payments of titles whose instalments belong to a returned invoice.
    add(Payable{.id = 5, .origem = "D", .valor = 150});
    payment(5, 150, kDezembro);
    payment(5, 3, kDepois);
    add(Payable{.id = 6, .origem = "D", .valor = 64});  // invoice 4 has no return report
    payment(6, 64, kDezembro);
    // Manual reimbursements: bank movements under history 453.
    add(BankMovement{.id = 1, .valor = 20, .tipo = "D", .historico = 453});
    add(BankMovement{.id = 2, .valor = 1, .tipo = "D", .historico = 453, .origem = "P"});
    add(BankMovement{.id = 3, .valor = 2, .tipo = "D", .historico = 1});
    add(BankMovement{.id = 4, .valor = 4, .data = kDepois, .tipo = "D", .historico = 453});

    const std::vector<Line> lines = run();

    // Returns: invoice 1 once per client (clients 1 and 9: 2 x 1000); invoice 2 entered after the
    // base date and invoice 3 of company 2 do not count.
    // 2000 - 100 (abatement) + 30 (reversal) - 200 (offset) - 150 (reimbursed) - 20 (manual)
    EXPECT_EQ(saldo(lines, 203, 1), 1560.0);
    EXPECT_DOUBLE_EQ(line(lines, 203, 1)->computado.toDouble(), -1560);
    EXPECT_EQ(line(lines, 203, 1)->descricaoGrupo, QStringLiteral("COMPENSAÇÕES"));
}

TEST_F(BalanceSheetLiabilities, LoansTakenSundryAndRenegotiatedPayables) {
    // Loans taken: contract of type 'FO', allocations to liability groups only.
    add(Payable{.id = 1, .origem = "T", .valor = 2000, .contrato = 2});
    allocate(1, 49, 2000);
    add(Payable{.id = 2, .origem = "T", .valor = 1000, .contrato = 2});
    allocate(2, 49, 250);
    allocate(2, 300, 750);       // a result group: left out
    payment(2, 200, kDezembro);  // open 800, a quarter to account 49
    add(Payable{.id = 3, .origem = "T", .valor = 1, .contrato = 1});  // a loan granted
    allocate(3, 49, 1);
    add(Payable{.id = 4, .origem = "T", .valor = 2, .contrato = 2});
    allocate(4, 1, 2);  // no commitment: counts as a result group
    // Sundry payables.
    add(Payable{.id = 5, .origem = "D", .valor = 500});
    allocate(5, 520, 300);
    allocate(5, 300, 200);
    add(Payable{.id = 6, .origem = "D", .valor = 8, .empresa = 2});
    allocate(6, 520, 8);
    // Renegotiated payables: every allocation, one line per account under subgroup 9996.
    add(Payable{.id = 7, .origem = "O", .valor = 700});
    allocate(7, 300, 700);
    add(Payable{.id = 8, .origem = "O", .valor = 90});
    allocate(8, 520, 90);
    add(Payable{.id = 9, .origem = "O", .valor = 16, .baixa = kDezembro});
    allocate(9, 520, 16);

    const std::vector<Line> lines = run();

    const std::vector<Line> emprestimos = group(lines, 280);
    ASSERT_EQ(emprestimos.size(), 1u);
    EXPECT_EQ(emprestimos[0].subgrupo.toInt(), 49);
    EXPECT_EQ(emprestimos[0].descricaoSubgrupo, QStringLiteral("EMPRESTIMOS BANCARIOS"));
    EXPECT_DOUBLE_EQ(emprestimos[0].saldo.toDouble(), 2200);  // 2000 + 800 x 250/1000
    EXPECT_DOUBLE_EQ(emprestimos[0].computado.toDouble(), -2200);

    const std::vector<Line> diversos = group(lines, 299);
    ASSERT_EQ(diversos.size(), 3u);
    EXPECT_EQ(diversos[0].subgrupo.toInt(), 520);
    EXPECT_DOUBLE_EQ(diversos[0].saldo.toDouble(), 300);
    double renegociacoes = 0;
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(diversos[i].subgrupo.toInt(), 9996);
        EXPECT_EQ(diversos[i].descricaoSubgrupo,
                  QStringLiteral("RENEGOCIACOES (TITULOS CONVERTIDOS)"));
        renegociacoes += diversos[i].saldo.toDouble();
    }
    EXPECT_DOUBLE_EQ(renegociacoes, 790);  // 700 (account 300) + 90 (account 520)
}

TEST_F(BalanceSheetLiabilities, RenegotiatedPayableWithoutAllocationCountsInFull) {
    add(Payable{.id = 1, .origem = "O", .valor = 100});
    const std::vector<Line> diversos = group(run(), 299);
    ASSERT_EQ(diversos.size(), 1u);
    EXPECT_EQ(diversos[0].subgrupo.toInt(), 9996);
    EXPECT_DOUBLE_EQ(diversos[0].saldo.toDouble(), 100);
}

TEST_F(BalanceSheetLiabilities, ResultAccounts66And76) {
    // Account 66 is listed even with a zero balance; account 76 line by line.
    add(BankAccount{.id = 66, .saldoInicial = 0, .numero = "66", .digito = "0"});
    add(BankAccount{.id = 76, .saldoInicial = 1000, .numero = "76"});
    add(BankMovement{.id = 1, .conta = 76, .valor = 100, .complemento = "Lucro"});
    add(BankMovement{
        .id = 2, .conta = 76, .valor = 40, .data = kBase, .tipo = "D", .complemento = "Perda"});
    add(BankMovement{.id = 3, .conta = 76, .valor = 8, .data = kDepois, .complemento = "Depois"});

    std::vector<Line> resultado = group(run(), 900);

    ASSERT_EQ(resultado.size(), 3u);
    EXPECT_EQ(resultado[0].subgrupo.toInt(), 341);
    EXPECT_EQ(resultado[0].detalhes.toString(), QStringLiteral("66-0"));
    EXPECT_DOUBLE_EQ(resultado[0].saldo.toDouble(), 0);
    EXPECT_FALSE(resultado[0].saldo.isNull());
    EXPECT_EQ(resultado[0].descricaoGrupo, QStringLiteral("RESULTADO DO PERIODO"));
    double credito = 0, debito = 0;
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_TRUE(resultado[i].subgrupo.isNull());
        EXPECT_TRUE(resultado[i].detalhes.isNull());
        EXPECT_DOUBLE_EQ(resultado[i].computado.toDouble(), -resultado[i].saldo.toDouble());
        if (resultado[i].descricaoSubgrupo == QStringLiteral("Lucro"))
            credito = resultado[i].saldo.toDouble();
        if (resultado[i].descricaoSubgrupo == QStringLiteral("Perda"))
            debito = resultado[i].saldo.toDouble();
    }
    EXPECT_DOUBLE_EQ(credito, 100);  // credits positive
    EXPECT_DOUBLE_EQ(debito, -40);   // debits negative

    // Either account inactive, out of the cash flow or of another company: no lines.
    exec(
        QStringLiteral("update orvex_fin.conta_corrente set ativa = 'N' "
                       "where sequencial_conta_corrente = 66;"
                       "update orvex_fin.conta_corrente set incide_fluxo = 0 "
                       "where sequencial_conta_corrente = 76"));
    EXPECT_TRUE(group(run(), 900).empty());
    exec(
        QStringLiteral("update orvex_fin.conta_corrente set ativa = 'S', incide_fluxo = 1, "
                       "codigo_empresa = 2"));
    EXPECT_TRUE(group(run(), 900).empty());
}

}  // namespace
}  // namespace orvex::statements::testing
