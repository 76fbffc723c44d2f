// The rows behind the balance sheet's figures, read from the row sources the statement adds up:
// the rows and amounts of one figure of each kind, worked out by hand, and the tie of every figure.
#include "balance_sheet_fixture.h"

#include "statements/balance_sheet_detail.h"
#include "statements/balance_sheet_drill.h"
#include "statements/balance_sheet_report.h"

#include "bands/document.h"

#include <QRegularExpression>

#include <memory>

namespace orvex::statements::testing {
namespace {

class BalanceSheetDetailTest : public BalanceSheetTest {
protected:
    // One figure of each kind, company 1 at the base date.
    void SetUp() override {
        BalanceSheetTest::SetUp();
        // Bank 11: 1000 opening + 200 before the base day, then -50 and +30 on it.
        add(BankAccount{.id = 11, .saldoInicial = 1000, .numero = "12345", .digito = "6"});
        add(BankMovement{.id = 1, .conta = 11, .valor = 200, .data = kDezembro});
        add(BankMovement{.id = 2, .conta = 11, .valor = 50, .data = kBase, .tipo = "D"});
        add(BankMovement{.id = 3, .conta = 11, .valor = 30, .data = kBase});
        // Clients of kind 1: 300 open, and 500 less a receipt of 200; a settled title is no row.
        add(Receivable{.id = 1, .valor = 300, .cobranca = 1});
        add(Receivable{.id = 2, .valor = 500, .cobranca = 1});
        receipt(1, 2, 200, kDezembro);
        add(Receivable{.id = 3, .valor = 64, .cobranca = 1});
        receipt(2, 3, 64, kDezembro);
        // Suppliers: 1000 less 400 paid, a quarter of it on account 57.
        add(Payable{.id = 1, .valor = 1000});
        payment(1, 400, kDezembro);
        allocate(1, 57, 250);
        allocate(1, 520, 750);
        // Result account 76: two movements under one text make two lines of one figure.
        add(BankAccount{.id = 76});
        add(BankMovement{.id = 4, .conta = 76, .valor = 100, .complemento = "AJUSTE"});
        add(BankMovement{.id = 5, .conta = 76, .valor = 30, .tipo = "D", .complemento = "AJUSTE"});
        // A supplier advance of 256 paid in December and not offset.
        add(Payable{
            .id = 2, .origem = "A", .valor = 256, .emissao = kNovembro, .baixa = kDezembro});
        exec(
            QStringLiteral("insert into orvex_fin.adiantamento_fornecedor "
                           "(id_adiantamento_fornecedor, sequencial_titulo_pagar, codigo_empresa, "
                           "valor_adiantamento) values (1, 2, 1, 256)"));
        // On bank 12: a customer advance of 500 of which a receipt identified 120, and an
        // unidentified credit of 80 that nothing identified.
        add(BankAccount{.id = 12, .numero = "2000"});
        add(BankMovement{.id = 6, .conta = 12, .valor = 500});
        add(BankMovement{.id = 7, .conta = 12, .valor = 80});
        add(Receivable{.id = 4, .valor = 1000, .cobranca = 2});
        receipt(3, 4, 120, kDezembro, 6);
        exec(
            QStringLiteral("insert into orvex_fin.credito_indefinido (id_credito_indefinido, "
                           "sequencial_movimento_bancario, tipo, valor) values (1, 6, 'A', 500), "
                           "(2, 7, 'I', 80)"));
        // A sales return of 400 with an abatement of 64.
        exec(QStringLiteral(R"(
insert into orvex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, situacao, data_emissao, data_entrada, valor_total) values
  (1, 1, 1, 'F', %1, %1, 400);
insert into orvex_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, codigo_cliente) values (1, 1, 1);
insert into orvex_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_modificacao) values (1, 'ABATIMENTO', 'A');
insert into orvex_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, data, complemento, id_boletim_ocorrencia_dev) values
  (4, 1, %1, '64', 1);
)")
                 .arg(num(kDezembro)));
        lines_ = run();
    }

    int lineOf(int grupo, const QString& descricao) const {
        const db::ResultSet& rows = data_->Qr_Relatorio.rows();
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.row(r)[2].toInt() == grupo && rows.row(r)[5].toString() == descricao) return r;
        ADD_FAILURE() << "no line " << grupo << " " << descricao.toStdString();
        return 0;
    }

    std::vector<Line> lines_;
};

TEST_F(BalanceSheetDetailTest, RowsAndAmountsOfAFigureOfEachKind) {
    BalanceSheetDetail detail(kBase);
    const struct {
        int grupo;
        const char* descricao;
        const char* source;
        const char* column;  // an input of the computation, per row
        std::vector<double> inputs;
        std::vector<double> valores;  // VALOR of each row, in the source's order
        double figure;
        int lines;
    } cases[] = {
        // The balance carried from the running total: 1200 before the day - 50 + 30.
        {101, "Conta 11", "Ls_Bancos", "SALDO_ANTERIOR", {1200}, {1180}, 1180, 1},
        {102, "CARTEIRA", "Ls_Clientes", "VALOR", {300, 300}, {300, 300}, 600, 1},
        // The open 600 times the allocation's share 250 / 1000.
        {201, "FORNECEDORES", "Ls_Fornecedores", "PARTE", {0.25}, {150}, 150, 1},
        {900, "AJUSTE", "Ls_Resultado76", "VALOR", {100, -30}, {100, -30}, 70, 2},
        // The advance less what offset and reimbursed it: nothing.
        {104,
         "ANDIANTAMENTO FORNECEDORES",
         "Ls_AdiantamentosFornecedores",
         "VALOR_COMPENSADO",
         {0},
         {256},
         256,
         1},
        // The credit less what identified it: 500 - 120.
        {202,
         "ADIANTAMENTO CLIENTES",
         "Ls_AdiantamentoClientes",
         "IDENTIFICADO",
         {120},
         {380},
         380,
         1},
        {202,
         "CREDITOS NÃO IDENTIFICADOS",
         "Ls_CreditosNaoIdentificados",
         "VALOR_CREDITO",
         {80},
         {80},
         80,
         1},
        // The return, then its abatement with the sign it takes.
        {203,
         "DEVOLUCOES DE VENDAS",
         "Ls_DevolucoesVendas",
         "ABATIMENTO",
         {0, 64},
         {400, -64},
         336,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const BalanceSheetExplanation e = detail.explain(
            data_->Qr_Relatorio.rows(), lineOf(c.grupo, QString::fromUtf8(c.descricao)));
        EXPECT_TRUE(e.explained);
        EXPECT_EQ(e.lines, c.lines);
        EXPECT_DOUBLE_EQ(e.figure, c.figure);
        EXPECT_DOUBLE_EQ(e.total, c.figure);
        EXPECT_TRUE(e.ties());
        const RowSource* source = nullptr;
        for (const auto& s : e.sources)
            if (s.name == QLatin1String(c.source)) source = &s;
        ASSERT_NE(source, nullptr);
        ASSERT_EQ(source->rows.rowCount(), int(c.valores.size()));
        const int input = source->rows.fieldIndex(QLatin1String(c.column));
        const int valor = source->rows.fieldIndex(QStringLiteral("VALOR"));
        for (int r = 0; r < source->rows.rowCount(); ++r) {
            EXPECT_DOUBLE_EQ(source->rows.row(r)[size_t(input)].toDouble(), c.inputs[size_t(r)]);
            EXPECT_DOUBLE_EQ(source->rows.row(r)[size_t(valor)].toDouble(), c.valores[size_t(r)]);
            EXPECT_EQ(source->rows
                          .row(r)[size_t(source->rows.fieldIndex(QStringLiteral("CODIGO_EMPRESA")))]
                          .toInt(),
                      1);
        }
    }
}

TEST_F(BalanceSheetDetailTest, TheBankRowCarriesTheDaysMovementsAndTheSupplierItsTitle) {
    BalanceSheetDetail detail(kBase);
    const auto bank = detail.explain(data_->Qr_Relatorio.rows(), lineOf(101, "Conta 11"));
    const db::ResultSet& b = bank.sources.at(0).rows;
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_DOUBLE_EQ(b.row(0)[size_t(b.fieldIndex(QStringLiteral("VALOR_DEBITO")))].toDouble(), 50);
    EXPECT_DOUBLE_EQ(b.row(0)[size_t(b.fieldIndex(QStringLiteral("VALOR_CREDITO")))].toDouble(),
                     30);
    EXPECT_EQ(bank.sources.at(0).computation, FigureComputation::Balance);

    const auto supplier = detail.explain(data_->Qr_Relatorio.rows(), lineOf(201, "FORNECEDORES"));
    const db::ResultSet& s = supplier.sources.at(0).rows;
    ASSERT_EQ(s.rowCount(), 1);
    EXPECT_DOUBLE_EQ(s.row(0)[size_t(s.fieldIndex(QStringLiteral("VALOR_ABERTO")))].toDouble(),
                     600);
    EXPECT_EQ(s.row(0)[size_t(s.fieldIndex(QStringLiteral("CONTRAPARTE")))].toString(),
              QStringLiteral("Fornecedor Um"));
}

// Every figure of the fixture has a row source and ties with its rows.
TEST_F(BalanceSheetDetailTest, EveryFigureTiesWithItsRows) {
    BalanceSheetDetail detail(kBase);
    int explained = 0;
    for (const auto& e : detail.explainAll(data_->Qr_Relatorio.rows())) {
        EXPECT_TRUE(e.explained);
        if (!e.explained) continue;
        ++explained;
        EXPECT_TRUE(e.ties()) << e.key.grupo.toInt() << " "
                              << e.key.descricaoSubgrupo.toString().toStdString() << ": "
                              << e.figure << " against " << e.total;
    }
    // Banks 11 and 12, kinds 1 and 2, suppliers, the 76 figure (the unsplit rest of title 1 under
    // 299 makes no line: account 520 is a liability account, but the title is of origin M), and
    // the lines that always exist: the supplier advances, purchase returns, receipts to settle,
    // renegotiated receivables, customer advances, unidentified credits and sales returns.
    EXPECT_EQ(explained, 13);
}

}  // namespace
}  // namespace orvex::statements::testing

namespace orvex::statements::testing {
namespace {

// Every figure the preview links opens a detail whose figure is the one printed: a line's
// balance, a group's subtotal, a side's total and the result. A line's rows are its row
// sources'; a sum's rows are its lines, and each of them opens that line's rows.
TEST_F(BalanceSheetDetailTest, EveryPrintedFigureOpensADetailOfThatFigure) {
    BalanceSheetReport report(
        data_->Qr_Relatorio.rows(),
        ReportHeaderSources{[]() -> std::optional<QImage> { return std::nullopt; },
                            [] { return QStringLiteral("DEMO"); }});
    const bands::Document document = report.generate();
    auto detail = std::make_shared<BalanceSheetDetail>(kBase);
    const db::ResultSet& statement = data_->Qr_Relatorio.rows();
    QStringList kinds;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const bands::TextOp* op : document.links(page)) {
            SCOPED_TRACE(op->link.toStdString());
            const reporting::FigureDetail d = balanceFigureDetail(*detail, statement, op->link);
            const double printed = op->text.startsWith(QLatin1Char('('))
                                       ? -QString(op->text)
                                              .remove(QRegularExpression("[().]"))
                                              .replace(QLatin1Char(','), QLatin1Char('.'))
                                              .toDouble()
                                       : QString(op->text)
                                             .remove(QLatin1Char('.'))
                                             .replace(QLatin1Char(','), QLatin1Char('.'))
                                             .toDouble();
            // The 76 account's two AJUSTE lines (100 and -30) have nothing that tells them apart:
            // each opens the figure they make together, and says so.
            if (d.title.endsWith(QStringLiteral("AJUSTE"))) {
                EXPECT_NEAR(d.figure, 70, 0.005);
                EXPECT_TRUE(d.computation.contains(QStringLiteral("2 linhas")));
            } else {
                EXPECT_NEAR(d.figure, printed, 0.005);
            }
            EXPECT_TRUE(d.ties());
            kinds << op->link.section(QLatin1Char('/'), 0, 0);
        }
    }
    kinds.removeDuplicates();
    EXPECT_EQ(kinds, (QStringList{"Qr_Relatorio", "grupo", "lado", "resultado"}));

    // The banks' subtotal lists its lines; the bank's line opens its account's balance.
    const reporting::FigureDetail banks =
        balanceFigureDetail(*detail, statement, balanceGroupLink(101));
    ASSERT_EQ(banks.parts.size(), 1u);
    const db::ResultSet& lines = banks.parts[0].rows;
    int bankLine = -1;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (lines.row(r)[size_t(lines.fieldIndex("DESCRICAO_SUBGRUPO"))].toString() == "Conta 11")
            bankLine = r;
    }
    ASSERT_GE(bankLine, 0);
    EXPECT_DOUBLE_EQ(lines.row(bankLine)[size_t(lines.fieldIndex("SALDO"))].toDouble(), 1180);
    const auto bank = balanceFigureDrill(detail, statement)(banks, 0, bankLine);
    ASSERT_TRUE(bank.has_value());
    EXPECT_DOUBLE_EQ(bank->figure, 1180);
    ASSERT_EQ(bank->parts.size(), 1u);
    EXPECT_EQ(bank->parts[0].name, "Ls_Bancos");
    EXPECT_FALSE(bank->computation.isEmpty());  // a balance, not a sum: it says how
    // The account's row opens its movements, and a movement is no sum of further rows.
    const auto movements = balanceFigureDrill(detail, statement)(*bank, 0, 0);
    ASSERT_TRUE(movements.has_value());
    EXPECT_FALSE(balanceFigureDrill(detail, statement)(*movements, 0, 0).has_value());

    for (const char* link : {"grupo/4242", "Qr_Relatorio/999", "outra/1", ""})
        EXPECT_THROW(balanceFigureDetail(*detail, statement, QLatin1String(link)), Error) << link;
}

}  // namespace
}  // namespace orvex::statements::testing

namespace orvex::statements::testing {
namespace {

// A row that is itself a sum opens its rows: a bank account's balance its opening balance and
// movements up to the base date, a title's open value the title less its settlements up to it.
// What is dated after the base date is left out.
TEST_F(BalanceSheetDetailTest, ARowThatIsASumOpensItsRows) {
    // Client title 5 of 1000 (kind 1): a receipt of 600 with a discount of 16 and interest of 4,
    // a write-off of 100 without money, and a receipt after the base date.
    add(Receivable{.id = 5, .valor = 1000, .cobranca = 1});
    exec(
        QStringLiteral("insert into orvex_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) "
                       "values (7, 'CANCELAMENTO', 'C')"));
    exec(QStringLiteral("insert into orvex_fin.recebimento_titulo (id_recebimento_titulo, "
                        "sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, "
                        "valor_liquido, desconto1, acrescimo2) values (8, 5, 1, %1, 600, 588, "
                        "16, 4)")
             .arg(num(kDezembro)));
    exec(QStringLiteral("insert into orvex_fin.recebimento_fatura (sequencial_titulo_receber, "
                        "codigo_tipo_baixa, data, valor_bruto) values (5, 7, %1, 100)")
             .arg(num(kDezembro)));
    receipt(9, 5, 50, kDepois);
    payment(1, 32, kDepois);
    add(BankMovement{.id = 8, .conta = 11, .valor = 64, .data = kDepois});
    run();

    auto detail = std::make_shared<BalanceSheetDetail>(kBase);
    const db::ResultSet& statement = data_->Qr_Relatorio.rows();
    const reporting::FigureDrill drill = balanceFigureDrill(detail, statement);
    const struct {
        int grupo;
        const char* descricao;
        const char* source;  // the line's row source
        const char* key;     // the column that tells the row apart, and its value
        int value;
        const char* deeper;             // what the row opens
        std::vector<double> valores;    // VALOR of the rows it opens, in order
        std::vector<double> descontos;  // their DESCONTO, where the list has one
        std::vector<double> juros;
        double figure;
    } cases[] = {
        // The opening 1000, then +200 before the base day, -50 and +30 on it: 1180.
        {101,
         "Conta 11",
         "Ls_Bancos",
         "NUMERO",
         11,
         "Ls_MovimentosConta",
         {1000, 200, -50, 30},
         {},
         {},
         1180},
        // The title's 1000 less the receipt of 600 and the write-off of 100: 300.
        {102,
         "CARTEIRA",
         "Ls_Clientes",
         "SEQUENCIAL_TITULO_RECEBER",
         5,
         "Ls_BaixasTituloReceber",
         {1000, -600, -100},
         {0, 16, 0},
         {0, 4, 0},
         300},
        // The allocation's row opens its title's whole open value: 1000 less 400 paid.
        {201,
         "FORNECEDORES",
         "Ls_Fornecedores",
         "SEQUENCIAL_TITULO_PAGAR",
         1,
         "Ls_BaixasTituloPagar",
         {1000, -400},
         {0, 0},
         {0, 0},
         600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const reporting::FigureDetail line = balanceFigureDetail(
            *detail, statement, balanceLineLink(lineOf(c.grupo, QString::fromUtf8(c.descricao))));
        ASSERT_EQ(line.parts.at(0).name, QLatin1String(c.source));
        const db::ResultSet& rows = line.parts[0].rows;
        int row = -1;
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.row(r)[size_t(rows.fieldIndex(QLatin1String(c.key)))].toInt() == c.value)
                row = r;
        ASSERT_GE(row, 0);
        // The title's key is kept for opening it, not shown.
        if (c.grupo != 101) {
            EXPECT_TRUE(line.parts[0].hiddenFields.contains(QLatin1String(c.key)));
        }
        const auto deeper = drill(line, 0, row);
        ASSERT_TRUE(deeper.has_value());
        ASSERT_EQ(deeper->parts.size(), 1u);
        EXPECT_EQ(deeper->parts[0].name, QLatin1String(c.deeper));
        EXPECT_DOUBLE_EQ(deeper->figure, c.figure);
        EXPECT_DOUBLE_EQ(deeper->total, c.figure);
        EXPECT_TRUE(deeper->ties());
        EXPECT_FALSE(deeper->computation.isEmpty());
        const db::ResultSet& opened = deeper->parts[0].rows;
        ASSERT_EQ(opened.rowCount(), int(c.valores.size()));
        for (int r = 0; r < opened.rowCount(); ++r) {
            const auto at = [&](const char* column) {
                return opened.row(r)[size_t(opened.fieldIndex(QLatin1String(column)))].toDouble();
            };
            EXPECT_DOUBLE_EQ(at("VALOR"), c.valores[size_t(r)]) << r;
            if (!c.descontos.empty()) {
                EXPECT_DOUBLE_EQ(at("DESCONTO"), c.descontos[size_t(r)]) << r;
                EXPECT_DOUBLE_EQ(at("JUROS"), c.juros[size_t(r)]) << r;
            }
        }
        // The settlements name their kind.
        if (c.grupo == 102) {
            EXPECT_EQ(opened.row(2)[size_t(opened.fieldIndex("TIPO_BAIXA"))].toString(),
                      QStringLiteral("CANCELAMENTO"));
        }
        // A movement or settlement is no sum of further rows.
        EXPECT_FALSE(drill(*deeper, 0, 0).has_value());
    }
}

}  // namespace
}  // namespace orvex::statements::testing
