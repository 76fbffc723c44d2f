// Qr_LucroBrutoAtualizado: each of the thirteen branches with rows that qualify and rows that
// just fail one condition each (period bounds, company, origins, situations, account 57, codes,
// joins). Rows meant to be left out carry amounts that would change the expected sum.
#include "income_statement_fixture.h"

namespace orvex::statements::testing {
namespace {

class IncomeStatementRevenue : public IncomeStatementTest {
protected:
    void entryInvoice(int id, double data, double valor, int empresa = 1) {
        exec(QStringLiteral("insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                            "codigo_empresa, situacao, data_entrada, valor_total) "
                            "values (%1, %2, 'F', %3, %4)")
                 .arg(id)
                 .arg(empresa)
                 .arg(num(data), num(valor)));
    }
    void returnReport(int nota, int cliente) {
        exec(
            QStringLiteral("insert into orvex_ven.boletim_ocorrencia_dev (sequencial_nota_entrada, "
                           "codigo_cliente) values (%1, %2)")
                .arg(nota)
                .arg(cliente));
    }
    void purchaseReturn(int notaSaida) {
        exec(QStringLiteral(
                 "insert into orvex_mat.nota_devolucao (sequencial_nota_saida) values (%1)")
                 .arg(notaSaida));
    }
    void writeOff(int titulo, int tipoBaixa, double data, double valor) {
        exec(QStringLiteral("insert into orvex_fin.recebimento_fatura (sequencial_titulo_receber, "
                            "codigo_tipo_baixa, data, valor_bruto) values (%1, %2, %3, %4)")
                 .arg(titulo)
                 .arg(tipoBaixa)
                 .arg(num(data), num(valor)));
    }
    void instruction(int titulo, int codigo, double data, const char* complemento) {
        exec(QStringLiteral(
                 "insert into orvex_fin.instrucao_titulo (sequencial_titulo_receber, "
                 "codigo_instrucao_cobranca, data, complemento) values (%1, %2, %3, '%4')")
                 .arg(titulo)
                 .arg(codigo)
                 .arg(num(data), QLatin1String(complemento)));
    }
    // A receipt (or a payment, table pagamento_titulo) with its discounts and additions.
    void settlement(const char* table, const char* tituloColumn, int id, int titulo, int movimento,
                    int tipoBaixa, double data, double d1, double d2, double a1, double a2) {
        exec(
            QStringLiteral("insert into orvex_fin.%1 (%2, %3, sequencial_movimento_bancario, "
                           "codigo_tipo_baixa, data, desconto1, desconto2, acrescimo1, acrescimo2) "
                           "values (%4, %5, %6, %7, %8, %9, %10, %11, %12)")
                .arg(QLatin1String(table),
                     QLatin1String(std::string_view(table) == "recebimento_titulo"
                                       ? "id_recebimento_titulo"
                                       : "id_pagamento_titulo"),
                     QLatin1String(tituloColumn))
                .arg(id)
                .arg(titulo)
                .arg(key(movimento))
                .arg(tipoBaixa)
                .arg(num(data), num(d1), num(d2), num(a1), num(a2)));
    }
    void receipt(int id, int titulo, int movimento, int tipoBaixa, double data, double d1,
                 double d2, double a1, double a2) {
        settlement("recebimento_titulo", "sequencial_titulo_receber", id, titulo, movimento,
                   tipoBaixa, data, d1, d2, a1, a2);
    }
    void supplierPayment(int id, int titulo, int movimento, int tipoBaixa, double data, double d1,
                         double d2, double a1, double a2) {
        settlement("pagamento_titulo", "sequencial_titulo_pagar", id, titulo, movimento, tipoBaixa,
                   data, d1, d2, a1, a2);
    }
    void undefinedCredit(int id, int movimento, const char* tipo, double valor) {
        exec(QStringLiteral("insert into orvex_fin.credito_indefinido (id_credito_indefinido, "
                            "sequencial_movimento_bancario, tipo, valor) values (%1, %2, '%3', %4)")
                 .arg(id)
                 .arg(movimento)
                 .arg(QLatin1String(tipo), num(valor)));
    }
    void invoiceWriteOff(int id, int titulo, int tipoBaixa, double data, double valor) {
        exec(QStringLiteral("insert into orvex_fin.pagamento_fatura (id_pagamento_fatura, "
                            "sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto) "
                            "values (%1, %2, %3, %4, %5)")
                 .arg(id)
                 .arg(titulo)
                 .arg(tipoBaixa)
                 .arg(num(data), num(valor)));
    }
    void occurrence(int titulo, int ocorrencia, double data, const char* complemento) {
        exec(QStringLiteral("insert into orvex_fin.historico_ocorrencia (sequencial_titulo_pagar, "
                            "id_ocorrencia_pagar, data, complemento) values (%1, %2, %3, '%4')")
                 .arg(titulo)
                 .arg(ocorrencia)
                 .arg(num(data), QLatin1String(complemento)));
    }
    void payable57(int id, double valor, const char* origem = "M", int empresa = 1,
                   int fornecedor = 1) {
        add(Payable{.id = id,
                    .valor = valor,
                    .origem = origem,
                    .empresa = empresa,
                    .fornecedor = fornecedor});
        add(Allocation{.titulo = id, .conta = kFornecedores, .valor = valor});
    }
};

const double kMeio = day(2025, 3, 15);

TEST_F(IncomeStatementRevenue, EachBranchCountsOnlyItsQualifyingRows) {
    exec(QStringLiteral(R"(
insert into orvex_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_modificacao) values
  (10, 'ABATIMENTO', 'A', 'A'), (12, 'ABATIMENTO 12', 'A', 'A'), (36, 'ACORDO COMERCIAL', 'A', 'A'),
  (11, 'OUTRO CAMPO', 'V', 'A'), (13, 'ESTORNO', 'A', 'S');
insert into orvex_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, atualiza_titulo, campo_modificacao, tipo_modificacao) values
  (5, 'ABATIMENTO', 1, 'A', 'S'), (6, 'OUTRA', 1, 'A', 'S');
)"));
    // Sales of the period (the movement query needs a row): title 900 of 1000.
    add(Receivable{.id = 900, .valor = 1000, .emissao = day(2025, 3, 5)});
    // Exit invoices reached from titles: 50 issued, 51 cancelled.
    add(ExitInvoice{.id = 50, .valor = 10});
    add(ExitInvoice{.id = 51, .valor = 10, .situacao = "C"});

    // 2 DEVOLUCAO VENDAS: each returned invoice once, however many reports name it: 201 (1000),
    // named by two reports of client 1 and one of client 2; 202 (last day) 300; 208 (32), named
    // by an unknown client and by client 2. Left out: no report, only an unknown client, before,
    // after, company 2.
    entryInvoice(201, kInicio, 1000);
    returnReport(201, 1);
    returnReport(201, 1);
    returnReport(201, 2);
    entryInvoice(202, kFim, 300);
    returnReport(202, 1);
    entryInvoice(203, kMeio, 1);
    entryInvoice(204, kMeio, 2);
    returnReport(204, 99);
    entryInvoice(205, kAntes, 4);
    returnReport(205, 1);
    entryInvoice(206, kDepois, 8);
    returnReport(206, 1);
    entryInvoice(207, kMeio, 16, 2);
    returnReport(207, 1);
    entryInvoice(208, kMeio, 32);
    returnReport(208, 99);
    returnReport(208, 2);

    // 3 DEVOLUCAO COMPRAS: returns 301 (300) and 302 (50). Left out: not a return, cancelled,
    // before, after, company 2.
    add(ExitInvoice{.id = 301, .valor = 300, .emissao = kInicio});
    purchaseReturn(301);
    add(ExitInvoice{.id = 302, .valor = 50, .emissao = kFim});
    purchaseReturn(302);
    add(ExitInvoice{.id = 303, .valor = 1, .emissao = kMeio});
    add(ExitInvoice{.id = 304, .valor = 2, .emissao = kMeio, .situacao = "C"});
    purchaseReturn(304);
    add(ExitInvoice{.id = 305, .valor = 4, .emissao = kAntes});
    purchaseReturn(305);
    add(ExitInvoice{.id = 306, .valor = 8, .emissao = kDepois});
    purchaseReturn(306);
    add(ExitInvoice{.id = 307, .valor = 16, .emissao = kMeio, .empresa = 2});
    purchaseReturn(307);

    // 4 BAIXA TIPO CANCELAMENTO: cancellations of 400 + 40 + 4 on titles of origins F (with an
    // issued invoice), O and D. Left out: an ordinary settlement, before, after, origin T,
    // company 2, unknown title kind, client, collection kind, account; a cancelled invoice.
    add(Receivable{.id = 401, .notaSaida = 50});
    add(Receivable{.id = 402, .origem = "O"});
    add(Receivable{.id = 403, .origem = "D"});
    writeOff(401, 2, kInicio, 400);
    writeOff(402, 2, kFim, 40);
    writeOff(403, 2, kMeio, 4);
    writeOff(401, 1, kMeio, 1);
    writeOff(401, 2, kAntes, 2);
    writeOff(401, 2, kDepois, 4);
    add(Receivable{.id = 404, .origem = "T"});
    add(Receivable{.id = 405, .empresa = 2});
    add(Receivable{.id = 406, .especie = 99});
    add(Receivable{.id = 407, .cliente = 99});
    add(Receivable{.id = 408, .cobranca = 99});
    add(Receivable{.id = 409, .conta = 99});
    add(Receivable{.id = 410, .notaSaida = 51});
    int value = 8;
    for (int titulo = 404; titulo <= 410; ++titulo, value *= 2) writeOff(titulo, 2, kMeio, value);

    // 5 ABATIMENTOS and 6 ABATIMENTOS - ACORDO COMERCIAL. Abatements (code 10) of "150,5" + "50"
    // + "0.25" = 200.75; trade agreements (code 36) of 1000 + "24,5" = 1024.5.
    add(Receivable{.id = 501, .notaSaida = 50});
    add(Receivable{.id = 502, .origem = "O"});
    add(Receivable{.id = 503, .origem = "D"});
    instruction(501, 10, kInicio, "150,5");
    instruction(502, 10, kFim, "50");
    instruction(503, 10, kMeio, "0.25");
    instruction(501, 36, kMeio, "1000");
    instruction(503, 36, kFim, "24,5");
    // Left out: codes 12, 11 (other field), 13 (other kind); before; after; origin T; company 2;
    // unknown client; trade agreements after the period, of company 2, of origin T.
    add(Receivable{.id = 504, .origem = "T"});
    add(Receivable{.id = 505, .empresa = 2});
    add(Receivable{.id = 506, .cliente = 99});
    instruction(501, 12, kMeio, "1");
    instruction(501, 11, kMeio, "2");
    instruction(501, 13, kMeio, "4");
    instruction(501, 10, kAntes, "8");
    instruction(501, 10, kDepois, "16");
    instruction(504, 10, kMeio, "32");
    instruction(505, 10, kMeio, "64");
    instruction(506, 10, kMeio, "128");
    instruction(501, 36, kDepois, "2048");
    instruction(505, 36, kMeio, "4096");
    instruction(504, 36, kMeio, "8192");

    // 7 LIQUIDACOES - RECEBER: receipts through bank movement 700 on titles of origins F, T, D:
    // discounts 10 + 5, 1 + 0, 0 = 16; additions 3 + 2, 0 + 0.5, 100 = 105.5.
    add(BankMovement{.id = 700, .valor = 1, .data = kAntes, .tipo = "C", .origem = "R"});
    add(Receivable{.id = 701, .notaSaida = 50});
    add(Receivable{.id = 702, .origem = "T"});
    add(Receivable{.id = 703, .origem = "O"});
    add(Receivable{.id = 704, .origem = "D"});
    receipt(7001, 701, 700, 1, kInicio, 10, 5, 3, 2);
    receipt(7002, 702, 700, 2, kFim, 1, 0, 0, 0.5);
    receipt(7003, 704, 700, 1, kMeio, 0, 0, 100, 0);
    // Left out (discount = addition = v): before, after, origin A, company 2, no bank movement,
    // unknown write-off type, unknown title kind, cancelled invoice.
    add(Receivable{.id = 705, .origem = "A"});
    add(Receivable{.id = 706, .empresa = 2});
    add(Receivable{.id = 707, .especie = 99});
    add(Receivable{.id = 708, .notaSaida = 51});
    receipt(7004, 701, 700, 1, kAntes, 1, 0, 1, 0);
    receipt(7005, 701, 700, 1, kDepois, 2, 0, 2, 0);
    receipt(7006, 705, 700, 1, kMeio, 4, 0, 4, 0);
    receipt(7007, 706, 700, 1, kMeio, 8, 0, 8, 0);
    receipt(7008, 701, 0, 1, kMeio, 16, 0, 16, 0);
    receipt(7009, 701, 700, 99, kMeio, 32, 0, 32, 0);
    receipt(7010, 707, 700, 1, kMeio, 64, 0, 64, 0);
    receipt(7011, 708, 700, 1, kMeio, 128, 0, 128, 0);

    // 10 LIQUIDACOES - ADTO CLIENTES E CREDITOS INDEFINIDOS: receipts that settled the undefined
    // credit 1000 (its movement in February, outside branch 13): (40 - 10) + (5 - 0) = 35, added
    // to the interest. Though made through bank movement 700, they are left out of branch 7. Left
    // out here: origin T, after the period, company 2, a credit whose movement's bank account does
    // not exist.
    add(BankMovement{.id = 1000, .valor = 500, .data = kAntes, .tipo = "C", .origem = "M"});
    undefinedCredit(1000, 1000, "A", 500);
    receipt(7101, 701, 700, 1, day(2025, 3, 20), 10, 0, 40, 0);
    identifiedCredit(1000, 7101);
    receipt(7102, 703, 700, 2, kFim, 0, 0, 5, 0);
    identifiedCredit(1000, 7102);
    receipt(7103, 702, 0, 1, kMeio, 0, 0, 1, 0);
    identifiedCredit(1000, 7103);
    receipt(7104, 701, 0, 1, kDepois, 0, 0, 2, 0);
    identifiedCredit(1000, 7104);
    receipt(7105, 706, 0, 1, kMeio, 0, 0, 4, 0);
    identifiedCredit(1000, 7105);
    add(BankMovement{.id = 1001, .valor = 8, .data = kAntes, .tipo = "C", .contaCorrente = 99});
    undefinedCredit(1001, 1001, "A", 8);
    receipt(7106, 701, 0, 1, kMeio, 0, 0, 8, 0);
    identifiedCredit(1001, 7106);

    // 8 OUTRAS RECEITAS: sundry titles of the period, 700 (with an issued invoice) + 50. Left
    // out: before, after, company 2, origin O, unknown client, collection kind, account, a
    // cancelled invoice. (The sundry titles above were issued in January.)
    add(Receivable{.id = 801, .origem = "D", .valor = 700, .emissao = kInicio, .notaSaida = 50});
    add(Receivable{.id = 802, .origem = "D", .valor = 50, .emissao = kFim});
    add(Receivable{.id = 803, .origem = "D", .valor = 1, .emissao = kAntes});
    add(Receivable{.id = 804, .origem = "D", .valor = 2, .emissao = kDepois});
    add(Receivable{.id = 805, .origem = "D", .valor = 4, .emissao = kMeio, .empresa = 2});
    add(Receivable{.id = 806, .origem = "O", .valor = 8, .emissao = kMeio});
    add(Receivable{.id = 807, .origem = "D", .valor = 16, .emissao = kMeio, .cliente = 99});
    add(Receivable{.id = 808, .origem = "D", .valor = 32, .emissao = kMeio, .cobranca = 99});
    add(Receivable{.id = 809, .origem = "D", .valor = 64, .emissao = kMeio, .conta = 99});
    add(Receivable{.id = 810, .origem = "D", .valor = 128, .emissao = kMeio, .notaSaida = 51});

    // Payable title 901 of 300: 200 on suppliers (57), 100 on rent. Proration 200/300.
    add(Payable{.id = 901, .valor = 300});
    add(Allocation{.titulo = 901, .conta = kFornecedores, .valor = 200});
    add(Allocation{.titulo = 901, .conta = kAluguel, .valor = 100});
    payable57(902, 4, "A");
    payable57(903, 32, "M", 2);
    add(Payable{.id = 904, .valor = 16});
    add(Allocation{.titulo = 904, .conta = kAluguel, .valor = 16});
    payable57(905, 64, "M", 1, 99);

    // 9 LIQUIDACOES FORNECEDORES through bank movement 900: discounts round(10 * 200/300, 2) =
    // 6.67 and round(3 * 200/300, 2) = 2.00, 8.67 obtained; interest 7 + 1 = 8 paid, not
    // prorated. Left out (discount = addition = v): before, after, advance title, company 2,
    // a title without account 57, unknown supplier, no bank movement, unknown write-off type.
    add(BankMovement{.id = 900, .valor = 1, .data = kAntes, .origem = "P"});
    supplierPayment(9001, 901, 900, 1, kInicio, 10, 0, 7, 0);
    supplierPayment(9002, 901, 900, 1, kFim, 3, 0, 0, 1);
    supplierPayment(9003, 901, 900, 1, kAntes, 1, 0, 1, 0);
    supplierPayment(9004, 901, 900, 1, kDepois, 2, 0, 2, 0);
    supplierPayment(9005, 902, 900, 1, kMeio, 4, 0, 4, 0);
    supplierPayment(9006, 903, 900, 1, kMeio, 8, 0, 8, 0);
    supplierPayment(9007, 904, 900, 1, kMeio, 16, 0, 16, 0);
    supplierPayment(9008, 905, 900, 1, kMeio, 32, 0, 32, 0);
    supplierPayment(9009, 901, 0, 1, kMeio, 64, 0, 64, 0);
    supplierPayment(9010, 901, 900, 99, kMeio, 128, 0, 128, 0);

    // 11 BAIXA CANCELAMENTO - FORNECEDORES: round(90 * 200/300, 2) = 60 and round(10 * 200/300,
    // 2) = 6.67: 66.67. Left out: ordinary settlement, a write-off tied to a return rebate,
    // before, after, advance title, company 2, a title without account 57.
    invoiceWriteOff(1101, 901, 2, kInicio, 90);
    invoiceWriteOff(1102, 901, 2, kFim, 10);
    invoiceWriteOff(1103, 901, 1, kMeio, 1);
    invoiceWriteOff(1104, 901, 2, kMeio, 2);
    exec(
        QStringLiteral("insert into orvex_mat.nota_devolucao_abatimento (id_pagamento_fatura) "
                       "values (1104)"));
    invoiceWriteOff(1105, 901, 2, kAntes, 4);
    invoiceWriteOff(1106, 901, 2, kDepois, 8);
    invoiceWriteOff(1107, 902, 2, kMeio, 16);
    invoiceWriteOff(1108, 903, 2, kMeio, 32);
    invoiceWriteOff(1109, 904, 2, kMeio, 64);

    // 12 ABATIMENTOS - FORNECEDORES (occurrence 5): round(30 * 200/300, 2) = 20 and
    // round(4.5 * 200/300, 2) = 3: 23 more obtained discounts. Left out: occurrence 6, before,
    // after, advance title, company 2, unknown supplier, a title without account 57.
    occurrence(901, 5, kInicio, "30");
    occurrence(901, 5, kFim, "4,5");
    occurrence(901, 6, kMeio, "3");
    occurrence(901, 5, kAntes, "6");
    occurrence(901, 5, kDepois, "12");
    occurrence(902, 5, kMeio, "16");
    occurrence(903, 5, kMeio, "32");
    occurrence(905, 5, kMeio, "64");
    occurrence(904, 5, kMeio, "128");

    // 13 CREDITOS INDEFINIDOS - DIFERENCA, one row per movement: (500 - 480) + (100 - 90) = 30.
    // Left out: a credit of kind V, before, after, company 2's bank account, unknown history.
    add(BankMovement{.id = 1300, .valor = 500, .data = kInicio, .tipo = "C"});
    undefinedCredit(1300, 1300, "I", 480);
    add(BankMovement{.id = 1301, .valor = 100, .data = kFim, .tipo = "C"});
    undefinedCredit(1301, 1301, "A", 90);
    add(BankMovement{.id = 1302, .valor = 9, .data = kMeio, .tipo = "C"});
    undefinedCredit(1302, 1302, "V", 8);
    add(BankMovement{.id = 1303, .valor = 10, .data = kAntes, .tipo = "C"});
    undefinedCredit(1303, 1303, "I", 8);
    add(BankMovement{.id = 1304, .valor = 12, .data = kDepois, .tipo = "C"});
    undefinedCredit(1304, 1304, "I", 8);
    add(BankMovement{
        .id = 1305, .valor = 16, .data = kMeio, .tipo = "C", .contaCorrente = kBancoOutraEmpresa});
    undefinedCredit(1305, 1305, "I", 8);
    add(BankMovement{.id = 1306, .valor = 24, .data = kMeio, .tipo = "C", .historico = 99});
    undefinedCredit(1306, 1306, "I", 8);

    ASSERT_TRUE(run());
    const db::Query& q = data_->Qr_LucroBrutoAtualizado;
    ASSERT_EQ(q.rows().rowCount(), 1);
    const struct {
        const char* column;
        double expected;
    } figures[] = {
        {"RECEITAS_VENDAS", 1000},            // 1 from the movement query
        {"DEVOLUCAO_VENDAS", 1332},           // 2: 1000 + 300 + 32
        {"ESTOQUE_INICIAL", 0},               // 1
        {"COMPRAS", 0},                       // 1
        {"DEVOLUCAO_COMPRAS", 350},           // 3: 300 + 50
        {"ESTOQUE_FINAL", 0},                 // 1
        {"DESCONTOS_CONCEDIDOS", 16},         // 7
        {"JUROS_COBRADOS", 140.5},            // 7: 105.5, 10: 35
        {"ABATIMENTO_CONCEDIDO", 200.75},     // 5
        {"ABATIMENTO_ACORDO", 1024.5},        // 6
        {"BAIXA_CANCELAMENTO", 444},          // 4
        {"BAIXA_CANCELAMENTO_PAGAR", 66.67},  // 11
        {"DESCONTOS_OBTIDOS", 31.67},         // 9: 8.67, 12: 23
        {"JUROS_PAGOS", 8},                   // 9
        {"RECEITAS_DIVERSAS", 750},           // 8
        {"AJUSTES_CC", 30},                   // 13
        // Net revenue 1000 - 1332 = -332; CMV 0 + 0 - 350 - 0 = -350; gross profit
        // -332 - (-350) = 18.
        {"RECEITA_LIQUIDA", -332},
        {"CMV", -350},
        {"LUCRO_BRUTO", 18},
        // 18 - 16 + 140.5 - 200.75 - 1024.5 - 444 + 66.67 + 31.67 - 8 + 750 + 30 = -656.41
        {"LUCRO_BRUTO_ATUALIZADO", -656.41},
    };
    for (const auto& f : figures) EXPECT_NEAR(number(q, f.column), f.expected, 1e-9) << f.column;
}

// Settlements with neither discount nor interest, or whose two discounts (and two additions)
// cancel out, add nothing to the four sums; one with only a discount or only an addition counts.
TEST_F(IncomeStatementRevenue, SettlementsCountWithADiscountOrAnAdditionAlone) {
    add(Receivable{.id = 900, .valor = 1000, .emissao = day(2025, 3, 5)});  // sales of the period
    add(BankMovement{.id = 700, .valor = 1, .data = kAntes, .tipo = "C", .origem = "R"});
    add(Receivable{.id = 702, .origem = "T"});
    receipt(7001, 702, 700, 1, kMeio, 5, 0, 0, 0);
    receipt(7002, 702, 700, 1, kMeio, 0, 0, 0, 3);
    receipt(7003, 702, 700, 1, kMeio, 0, 0, 0, 0);
    receipt(7004, 702, 700, 1, kMeio, 4, -4, 2, -2);
    // Payable 901 of 300, 200 on suppliers: discounts prorated by 200/300, additions not.
    add(Payable{.id = 901, .valor = 300});
    add(Allocation{.titulo = 901, .conta = kFornecedores, .valor = 200});
    add(Allocation{.titulo = 901, .conta = kAluguel, .valor = 100});
    add(BankMovement{.id = 900, .valor = 1, .data = kAntes, .origem = "P"});
    supplierPayment(9001, 901, 900, 1, kMeio, 6, 0, 0, 0);  // round(6 * 200/300, 2) = 4
    supplierPayment(9002, 901, 900, 1, kMeio, 0, 0, 0, 4);
    supplierPayment(9003, 901, 900, 1, kMeio, 0, 0, 0, 0);
    supplierPayment(9004, 901, 900, 1, kMeio, 3, -3, 1, -1);

    ASSERT_TRUE(run());
    const db::Query& q = data_->Qr_LucroBrutoAtualizado;
    EXPECT_NEAR(number(q, "DESCONTOS_CONCEDIDOS"), 5, 1e-9);
    EXPECT_NEAR(number(q, "JUROS_COBRADOS"), 3, 1e-9);
    EXPECT_NEAR(number(q, "DESCONTOS_OBTIDOS"), 4, 1e-9);
    EXPECT_NEAR(number(q, "JUROS_PAGOS"), 4, 1e-9);
}

}  // namespace
}  // namespace orvex::statements::testing
