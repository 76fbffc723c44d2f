// Supplier advances ("ADIANTAMENTOS" of the assets): an advance title paid up to the base date
// counts for what is not yet offset by documents dated up to the base date. The six sources of
// offsets each get a case documented before and after the base date.
#include "balance_sheet_fixture.h"

namespace orvex::statements::testing {
namespace {

class BalanceSheetAdvances : public BalanceSheetTest {
protected:
    // An advance title paid in December with its advance record, both of the value given.
    void advance(int id, double valor, int empresa = 1) {
        add(Payable{.id = id,
                    .origem = "A",
                    .valor = valor,
                    .emissao = kNovembro,
                    .baixa = kDezembro,
                    .empresa = empresa});
        exec(QStringLiteral("insert into orvex_fin.adiantamento_fornecedor "
                            "(id_adiantamento_fornecedor, sequencial_titulo_pagar, codigo_empresa, "
                            "valor_adiantamento) values (%1, %1, %2, %3)")
                 .arg(id)
                 .arg(empresa)
                 .arg(num(valor)));
    }

    std::optional<double> adiantamentos() { return saldo(run(), 104, 1); }
};

TEST_F(BalanceSheetAdvances, OpenAdvanceCountsInFull) {
    advance(1, 1000);
    // Each fails one condition.
    advance(2, 1);
    exec(QStringLiteral("update orvex_fin.titulo_pagar set data_baixa = %1 "
                        "where sequencial_titulo_pagar = 2")
             .arg(num(kDepois)));  // paid after the base date
    advance(3, 2);
    exec(
        QStringLiteral("update orvex_fin.titulo_pagar set situacao_aprovacao = 'R' "
                       "where sequencial_titulo_pagar = 3"));
    advance(4, 4, 2);  // company 2
    advance(5, 8);
    exec(
        QStringLiteral("insert into orvex_ven.adiantamento_viagem (id_adiantamento_fornecedor) "
                       "values (5)"));
    add(Payable{.id = 6, .origem = "A", .valor = 16, .baixa = kDezembro});  // no advance record
    advance(7, 32);
    exec(
        QStringLiteral("update orvex_fin.titulo_pagar set origem = 'M' "
                       "where sequencial_titulo_pagar = 7"));

    EXPECT_EQ(adiantamentos(), 1000.0);
}

TEST_F(BalanceSheetAdvances, OffsetByInvoiceInstalments) {
    const struct {
        double entrada;
        double pago;
        std::optional<double> saldo;
    } cases[] = {
        {kDezembro, 1000, std::nullopt},  // fully offset up to the base date: gone
        {kDepois, 1000, 1000},            // offset by an invoice entered after it: counts in full
        {kDezembro, 400, 600},            // partly offset
    };
    for (const auto& c : cases) {
        exec(
            QStringLiteral("delete from orvex_fin.titulo_pagar; "
                           "delete from orvex_fin.adiantamento_fornecedor; "
                           "delete from orvex_mat.vencimentos_nota; "
                           "delete from orvex_mat.nota_entrada"));
        advance(1, 1000);
        exec(QStringLiteral(
                 "insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                 "codigo_empresa, situacao, data_entrada, valor_total) "
                 "values (1, 1, 'F', %1, 1000);"
                 "insert into orvex_mat.vencimentos_nota (sequencial_nota_entrada, "
                 "sequencial_titulo_pagar, id_adiantamento_fornecedor, valor, valor_pago) "
                 "values (1, 1, 1, %2, %2)")
                 .arg(num(c.entrada), num(c.pago)));
        EXPECT_EQ(adiantamentos(), c.saldo) << c.entrada << " " << c.pago;
    }
}

TEST_F(BalanceSheetAdvances, ReimbursedBySupplier) {
    const struct {
        double emissao;
        double recebido;
        std::optional<double> saldo;
    } cases[] = {
        {kDezembro, 300, 700},  // reimbursement issued and received up to the base date
        {kDezembro, 0, 1000},   // issued but not received: nothing reimbursed yet
        {kDepois, 300, 1000},   // issued after the base date
        {kDezembro, 1000, std::nullopt},
    };
    for (const auto& c : cases) {
        exec(
            QStringLiteral("delete from orvex_fin.titulo_pagar; "
                           "delete from orvex_fin.adiantamento_fornecedor; "
                           "delete from orvex_fin.titulo_receber; "
                           "delete from orvex_fin.recebimento_titulo; "
                           "delete from orvex_fin.adiantamento_resarcimento"));
        advance(1, 1000);
        // The reimbursement's receivable title has an origin no other block reads.
        add(Receivable{
            .id = 1, .origem = "R", .valor = c.recebido ? c.recebido : 300, .emissao = c.emissao});
        if (c.recebido) receipt(1, 1, c.recebido, std::max(c.emissao, kDezembro));
        exec(QStringLiteral(
            "insert into orvex_fin.adiantamento_resarcimento "
            "(id_adiantamento_fornecedor, sequencial_titulo_receber) values (1, 1)"));
        EXPECT_EQ(adiantamentos(), c.saldo) << c.emissao << " " << c.recebido;
    }
}

TEST_F(BalanceSheetAdvances, OffsetByPayingAnotherTitle) {
    const struct {
        double data;
        double pago;
        std::optional<double> saldo;
    } cases[] = {
        {kDezembro, 250, 750},
        {kDepois, 250, 1000},
        {kDezembro, 1000, std::nullopt},
        // Paying more than the advance is not an offset of it, and the advance no longer counts.
        {kDezembro, 1200, std::nullopt},
    };
    for (const auto& c : cases) {
        exec(
            QStringLiteral("delete from orvex_fin.titulo_pagar; "
                           "delete from orvex_fin.adiantamento_fornecedor; "
                           "delete from orvex_fin.pagamento_tit_com_adiantamento; "
                           "delete from orvex_fin.transacao_titulo_pagar"));
        advance(1, 1000);
        add(Payable{.id = 2, .origem = "M", .valor = c.pago});
        exec(QStringLiteral("insert into orvex_fin.transacao_titulo_pagar "
                            "(id_transacao_titulo_pagar, sequencial_titulo_pagar, data) "
                            "values (1, 2, %1);"
                            "insert into orvex_fin.pagamento_tit_com_adiantamento "
                            "(sequencial_titulo_adiantamento, sequencial_titulo_pagar, "
                            "id_transacao_titulo_pagar, valor_pago) values (1, 2, 1, %2)")
                 .arg(num(c.data), num(c.pago)));
        EXPECT_EQ(adiantamentos(), c.saldo) << c.data << " " << c.pago;
    }
}

TEST_F(BalanceSheetAdvances, OffsetByTheAdvanceOccurrence) {
    const struct {
        const char* complemento;
        std::optional<double> saldo;
    } cases[] = {
        {"20/12/2025.", std::nullopt},  // dots are removed before reading the date
        {"31/12/2025", std::nullopt},
        {"05/01/2026", 1000},
    };
    exec(
        QStringLiteral("insert into orvex_fin.parametros (codigo_empresa, ocorrencia_adiantamento) "
                       "values (1, 9)"));
    advance(1, 1000);
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from orvex_fin.historico_ocorrencia;"
                            "insert into orvex_fin.historico_ocorrencia (sequencial_titulo_pagar, "
                            "id_ocorrencia_pagar, data, complemento) values (1, 9, %1, '%2'), "
                            "(1, 8, %1, '01/01/2000')")
                 .arg(num(kDezembro), QLatin1String(c.complemento)));
        EXPECT_EQ(adiantamentos(), c.saldo) << c.complemento;
    }

    // A complement that is not a date ends the run with the database's message.
    exec(
        QStringLiteral("update orvex_fin.historico_ocorrencia set complemento = 'abc' "
                       "where id_ocorrencia_pagar = 9"));
    EXPECT_THROW(run(), DatabaseError);
}

TEST_F(BalanceSheetAdvances, OffsetByTheInvoiceOfTheTitle) {
    const struct {
        double emissao;
        double valor;
        bool parcela;
        std::optional<double> saldo;
    } cases[] = {
        {kDezembro, 400, false, 600},
        {kDezembro, 1500, false, std::nullopt},  // offsets at most the advance's value
        {kDepois, 400, false, 1000},
        {kDezembro, 400, true, 1000},  // an invoice with instalments is offset through them
    };
    for (const auto& c : cases) {
        exec(
            QStringLiteral("delete from orvex_fin.titulo_pagar; "
                           "delete from orvex_fin.adiantamento_fornecedor; "
                           "delete from orvex_mat.vencimentos_nota; "
                           "delete from orvex_mat.nota_entrada"));
        advance(1, 1000);
        exec(QStringLiteral("update orvex_fin.titulo_pagar set sequencial_nota_entrada = 1;"
                            "insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                            "codigo_empresa, situacao, data_emissao, data_entrada, valor_total) "
                            "values (1, 1, 'F', %1, %1, %2)")
                 .arg(num(c.emissao), num(c.valor)));
        // The instalment is entered after the base date, so it offsets nothing by itself.
        if (c.parcela)
            exec(QStringLiteral("insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                                "codigo_empresa, situacao, data_entrada, valor_total) "
                                "values (2, 1, 'F', %1, 400);"
                                "insert into orvex_mat.vencimentos_nota (sequencial_nota_entrada, "
                                "sequencial_titulo_pagar, valor, valor_pago) values (2, 1, 400, 0)")
                     .arg(num(kDepois)));
        EXPECT_EQ(adiantamentos(), c.saldo) << c.emissao << " " << c.valor << " " << c.parcela;
    }
}

TEST_F(BalanceSheetAdvances, ForeignCurrencyAdvancesInNationalCurrency) {
    exec(QStringLiteral("insert into orvex_fin.indice (codigo_indice, descricao) values "
                        "(1, 'REAL'), (2, 'DOLAR');"
                        "insert into orvex_fin.cotacao_indice (codigo_indice, data, valor) values "
                        "(2, %1, 4.5), (2, %2, 6)")
             .arg(num(kNovembro - 5), num(kDezembro)));
    const struct {
        double cambio;
        double saldo;
    } cases[] = {
        {5, 1000},  // 200 x the title's closing rate
        {0, 900},   // 200 x the index on the issue date (4.5; the later 6 does not apply)
    };
    for (const auto& c : cases) {
        exec(
            QStringLiteral("delete from orvex_fin.titulo_pagar; "
                           "delete from orvex_fin.adiantamento_fornecedor"));
        advance(1, 200);
        exec(QStringLiteral("update orvex_fin.titulo_pagar set codigo_indice = 2, "
                            "valor_fechamento_cambio = %1")
                 .arg(num(c.cambio)));
        EXPECT_EQ(adiantamentos(), c.saldo) << c.cambio;
    }
    // In national currency the value stands as it is.
    exec(
        QStringLiteral("update orvex_fin.titulo_pagar set codigo_indice = 1, "
                       "valor_fechamento_cambio = 5"));
    EXPECT_EQ(adiantamentos(), 200.0);
}

}  // namespace
}  // namespace orvex::statements::testing
