// The rows behind the income statement's figures, read from the row sources the statement adds
// up: the rows and amounts of one figure of each kind, worked out by hand, and the tie of every
// figure of the fixture.
#include "income_statement_fixture.h"

#include "statements/income_statement_detail.h"
#include "statements/income_statement_drill.h"
#include "statements/income_statement_report.h"

#include "bands/document.h"

#include <memory>

namespace orvex::statements::testing {
namespace {

class IncomeStatementDetailTest : public IncomeStatementTest {
protected:
    void SetUp() override {
        IncomeStatementTest::SetUp();
        exec(QStringLiteral(R"(
insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) values (1, '3');
insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) values (3, 1);
insert into orvex_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, atualiza_titulo, campo_modificacao, tipo_modificacao) values (5, 'ABATIMENTO', 1, 'A', 'S');
)"));
        // Material 1 in warehouse 3: 100 kg for 500 before the period (average 5), 28 kg for 168
        // in it: 128 kg at 668 / 128 = 5.21875.
        stock(day(2025, 2, 10), 100, 500);
        stock(day(2025, 3, 20), 28, 168);

        // Purchase: an invoice of 1000 with items of 600 (material 1) and 400 (material 2), its
        // title of 1000 putting 800 on account 57: a share of 0.8.
        exec(QStringLiteral(R"(
insert into orvex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_categoria_nota_entrada, numero_nota, situacao, data_entrada, valor_total)
  values (1, 1, 1, 1, 501, 'F', %1, 1000);
insert into orvex_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, unidade_entrada, valor_mercadoria) values
  (1, 1, 10, 'KG', 600), (1, 2, 4, 'KG', 400);
)")
                 .arg(num(kInicio)));
        add(Payable{.id = 1, .valor = 1000, .notaEntrada = 1});
        add(Allocation{.titulo = 1, .valor = 800});
        add(Allocation{.titulo = 1, .conta = kAluguel, .valor = 200});

        // Sales: an exit invoice of 1000 (items of 768 and 232) billed by two installments of
        // 500, and two titles without invoice of 64 and 32.
        add(ExitInvoice{.id = 1, .valor = 1000, .emissao = kInicio});
        saleItem(1, 1, 768);
        saleItem(1, 3, 232);
        add(Receivable{.id = 1, .valor = 500, .emissao = kInicio, .notaSaida = 1});
        add(Receivable{.id = 2, .valor = 500, .emissao = kInicio, .notaSaida = 1});
        add(Receivable{.id = 3, .valor = 64, .emissao = kInicio});
        add(Receivable{.id = 4, .valor = 32, .emissao = kInicio});
        // Sundry revenue: a title of origin D.
        add(Receivable{.id = 5, .origem = "D", .valor = 128, .emissao = kInicio});

        // A supplier title of 1000, a quarter on account 57 and the rest on rent: paid with 40
        // discount and 8 interest (968 paid), and a rebate of 16 on it.
        add(Payable{.id = 2, .valor = 1000});
        add(Allocation{.titulo = 2, .valor = 250});
        add(Allocation{.titulo = 2, .conta = kAluguel, .valor = 750, .objeto = 7});
        add(BankMovement{.id = 1, .valor = 968, .origem = "P"});
        exec(
            QStringLiteral("insert into orvex_fin.pagamento_titulo (sequencial_titulo_pagar, "
                           "sequencial_movimento_bancario, codigo_tipo_baixa, data, valor_liquido, "
                           "desconto1, acrescimo1) values (2, 1, 1, %1, 968, 40, 8)")
                .arg(num(kInicio)));
        exec(QStringLiteral("insert into orvex_fin.historico_ocorrencia (sequencial_titulo_pagar, "
                            "id_ocorrencia_pagar, data, complemento) values (2, 5, %1, '16')")
                 .arg(num(kInicio)));
        // Rent paid straight from the bank: 256, under cost object 7.
        add(BankMovement{.id = 2, .valor = 256, .objeto = 7});
        add(BankMovement{.id = 3, .valor = 64, .tipo = "C", .historico = 3});
        ASSERT_TRUE(run(true));
    }

    void stock(double data, double peso, double valor) {
        exec(QStringLiteral("insert into orvex_mat.movimento_estoque (codigo_empresa, "
                            "codigo_almoxarifado, codigo_material, data, tipo, quantidade, peso, "
                            "valor) values (1, 3, 1, %1, 'E', %2, %2, %3)")
                 .arg(num(data), num(peso), num(valor)));
    }

    void saleItem(int nota, int material, double total) {
        exec(QStringLiteral("insert or ignore into orvex_nfe.nota_fiscal (id_nota_fiscal, "
                            "sequencial_nota_saida) values (%1, %1)")
                 .arg(nota));
        exec(QStringLiteral("insert into orvex_nfe.item_nota (id_nota_fiscal, codigo_material, "
                            "quantidade, quantidade_volumes, total_item) values (%1, %2, 1, 1, %3)")
                 .arg(nota)
                 .arg(material)
                 .arg(num(total)));
    }

    // The row of Qr_Relatorio or Qr_DespesaContabil whose column holds the value.
    int rowOf(const db::Query& q, const char* column, const db::Value& value) {
        const db::ResultSet& rows = q.rows();
        const int c = rows.fieldIndex(QLatin1String(column));
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.row(r)[size_t(c)] == value) return r;
        ADD_FAILURE() << "no row with " << column << " = " << value.toString().toStdString();
        return 0;
    }

    static double at(const db::ResultSet& rows, int r, const char* column) {
        return rows.row(r)[size_t(rows.fieldIndex(QLatin1String(column)))].toDouble();
    }
};

TEST_F(IncomeStatementDetailTest, RowsAndAmountsOfAFigureOfEachKind) {
    IncomeStatementDetail detail(*data_);
    const QString grupo11 = QStringLiteral("Qr_Relatorio/%1/")
                                .arg(rowOf(data_->Qr_Relatorio, "CODIGO_GRUPO", db::Value(11)));
    const QString avulsos = QStringLiteral("Qr_Relatorio/%1/")
                                .arg(rowOf(data_->Qr_Relatorio, "NOME_GRUPO",
                                           db::Value(QStringLiteral("TITULOS AVULSOS"))));
    const QString loja = QStringLiteral("Qr_DespesaContabil/%1/")
                             .arg(rowOf(data_->Qr_DespesaContabil, "CODIGO_OBJETO_CUSTO", 7));
    const struct {
        QString key;
        const char* source;
        const char* input;  // an input of the computation, per row
        std::vector<double> inputs;
        std::vector<double> amounts;  // the amount of each row, in the source's order
        double figure;
    } cases[] = {
        {QStringLiteral("RECEITAS_DIVERSAS"), "Ls_ReceitasDiversas", "VALOR", {128}, {128}, 128},
        // The discount of 40 by the share 250 / 1000 of account 57, and the rebate of 16 likewise.
        {QStringLiteral("DESCONTOS_OBTIDOS"), "Ls_LiquidacoesPagar", "DESCONTO", {40}, {10}, 14},
        {QStringLiteral("DESCONTOS_OBTIDOS"), "Ls_AbatimentosPagar", "PARTE", {0.25}, {4}, 14},
        {QStringLiteral("JUROS_PAGOS"), "Ls_LiquidacoesPagar", "JUROS_PAGOS", {8}, {8}, 8},
        // Stock at average cost: 128 kg at 5.21875, and 100 kg at 5 the day before the period.
        {grupo11 + "VALOR_ESTOQUE_FINAL",
         "Ls_Estoques",
         "CUSTO_MEDIO_FINAL",
         {5.21875},
         {668},
         668},
        {QStringLiteral("ESTOQUE_INICIAL"),
         "Ls_Estoques",
         "PESO_ESTOQUE_INICIAL",
         {100},
         {500},
         500},
        // The item of 600 by the invoice's share 0.8 on account 57.
        {grupo11 + "COMPRA_VALOR", "Ls_Compras", "VALOR_ITEM", {600}, {480}, 480},
        {QStringLiteral("COMPRAS"), "Ls_Compras", "RATEIO", {0.8, 0.8}, {480, 320}, 800},
        // The item of 768 of an invoice of 1000 billed in full by its two installments.
        {grupo11 + "VENDA_VALOR", "Ls_VendasPorGrupo", "TITULOS", {1000}, {768}, 768},
        // Titles without invoice: one row each.
        {avulsos + "VENDA_VALOR", "Ls_VendasPorGrupo", "TITULOS", {64, 32}, {64, 32}, 96},
        // Rent under cost object 7: the 256 paid from the bank and the 968 paid on title 2 by its
        // share 750 / 1000 (726), both debits.
        {loja + "SALDO", "Ls_Despesas", "PARTE", {0, 0.75}, {-256, -726}, -982},
        {loja + "CREDITO", "Ls_Despesas", "VALOR_CREDITO", {}, {}, 0},
        // Lines: net revenue is the sales of 1096 less no returns.
        {QStringLiteral("RECEITA_LIQUIDA"),
         "Qr_LucroBrutoAtualizado",
         "VALOR",
         {1096, -0},
         {1096, -0},
         1096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + " " + c.source);
        const IncomeStatementExplanation e = detail.explain(c.key);
        EXPECT_TRUE(e.explained);
        EXPECT_DOUBLE_EQ(e.figure, c.figure);
        EXPECT_DOUBLE_EQ(e.total, c.figure);
        EXPECT_TRUE(e.ties());
        const RowSource* source = nullptr;
        for (const auto& s : e.sources)
            if (s.name == QLatin1String(c.source)) source = &s;
        ASSERT_NE(source, nullptr);
        const db::ResultSet& rows = source->rows;
        ASSERT_EQ(rows.rowCount(), int(c.amounts.size()));
        for (int r = 0; r < rows.rowCount(); ++r) {
            EXPECT_DOUBLE_EQ(at(rows, r, c.input), c.inputs[size_t(r)]);
            EXPECT_DOUBLE_EQ(at(rows, r, source->column.toLatin1().constData()),
                             c.amounts[size_t(r)]);
            if (source->computation != FigureComputation::Lines) {
                EXPECT_EQ(at(rows, r, "CODIGO_EMPRESA"), 1);
            }
        }
    }
}

TEST_F(IncomeStatementDetailTest, RowsNameTheirDocumentAndCounterparty) {
    IncomeStatementDetail detail(*data_);
    const auto e = detail.explain(QStringLiteral("Qr_LucroBrutoAtualizado/DESCONTOS_OBTIDOS"));
    EXPECT_EQ(e.key, QStringLiteral("Qr_LucroBrutoAtualizado/DESCONTOS_OBTIDOS"));
    const db::ResultSet& rows = e.sources.at(0).rows;
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.row(0)[size_t(rows.fieldIndex(QStringLiteral("DOCUMENTO")))].toString(),
              QStringLiteral("TITULO A PAGAR"));
    EXPECT_EQ(rows.row(0)[size_t(rows.fieldIndex(QStringLiteral("CONTRAPARTE")))].toString(),
              QStringLiteral("Fornecedor Um"));
    EXPECT_EQ(e.sources.at(0).computation, FigureComputation::Share);
    EXPECT_EQ(e.sources.at(0).inputs, QStringList({"DESCONTO", "PARTE"}));
}

TEST_F(IncomeStatementDetailTest, KeysAsTheJsonNamesThem) {
    IncomeStatementDetail detail(*data_);
    const int rows = data_->Qr_Relatorio.rows().rowCount();
    const struct {
        QString asked;
        QString key;  // empty: no figure
    } cases[] = {
        {"lucro_bruto", "Qr_LucroBrutoAtualizado/LUCRO_BRUTO"},
        {"Qr_LucroBrutoAtualizado/0/CMV", "Qr_LucroBrutoAtualizado/CMV"},
        {"LUCRO_LIQUIDO", "Qr_LucroLiquido/LUCRO_LIQUIDO"},
        {"VALOR_TOTAL", "Qr_DespesaContabil/0/VALOR_TOTAL"},
        {"qr_relatorio/0/venda_peso", "Qr_Relatorio/0/VENDA_PESO"},
        {"Qr_Relatorio/0/NOME_GRUPO", ""},
        {QStringLiteral("Qr_Relatorio/%1/VENDA_PESO").arg(rows), ""},
        {"Qr_Relatorio/VENDA_PESO", ""},
        {"Qr_LucroBrutoAtualizado/1/CMV", ""},
        {"NAO_EXISTE", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detail.figureKey(c.asked), c.key) << c.asked.toStdString();
    EXPECT_THROW(detail.explain(QStringLiteral("NAO_EXISTE")), Error);
}

// Every figure of the fixture ties with its rows; only the two percentages are not totals.
TEST_F(IncomeStatementDetailTest, EveryFigureTiesWithItsRows) {
    IncomeStatementDetail detail(*data_);
    int unexplained = 0;
    const auto all = detail.explainAll();
    for (const auto& e : all) {
        if (!e.explained) {
            ++unexplained;
            EXPECT_TRUE(e.key.endsWith(QLatin1String("PERC_SOBRE_FATURAMENTO")) ||
                        e.key.endsWith(QLatin1String("PERCENTUAL")))
                << e.key.toStdString();
            continue;
        }
        EXPECT_TRUE(e.ties()) << e.key.toStdString() << ": " << e.figure << " against " << e.total;
    }
    const int expenseLines = data_->Qr_DespesaContabil.rows().rowCount();
    EXPECT_EQ(unexplained, 1 + expenseLines);
    // 20 face lines, 3 of the net profit, 12 cells per group, 4 per expense line and the total.
    EXPECT_EQ(int(all.size()),
              20 + 3 + 12 * data_->Qr_Relatorio.rows().rowCount() + 4 * expenseLines + 1);
}

// Every figure the preview links (the face, the table's cells, the expense lines and their
// total) opens a detail of the figure printed, whose rows tie with it; a line that adds others
// lists them, and each of those opens its own rows.
TEST_F(IncomeStatementDetailTest, EveryPrintedFigureOpensADetailOfThatFigure) {
    IncomeStatementReport report(
        data_->Qr_Relatorio.rows(), data_->Qr_DespesaContabil.rows(),
        data_->Qr_LucroBrutoAtualizado.rows(), data_->Qr_LucroLiquido.rows(),
        ReportHeaderSources{[]() -> std::optional<QImage> { return std::nullopt; },
                            [] { return QStringLiteral("DEMO"); }});
    report.applyLayoutSwitches(true);
    const bands::Document document = report.generate();
    auto detail = std::make_shared<IncomeStatementDetail>(*data_);
    QStringList kinds;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const bands::TextOp* op : document.links(page)) {
            SCOPED_TRACE(op->link.toStdString());
            const reporting::FigureDetail d = incomeFigureDetail(*detail, *data_, op->link);
            const double printed = QString(op->text)
                                       .remove(QLatin1Char('.'))
                                       .replace(QLatin1Char(','), QLatin1Char('.'))
                                       .toDouble();
            // Quantities print without decimals, percentages with three.
            const double places = op->link.contains(QLatin1String("QUANTIDADE"))   ? 0.5
                                  : op->link.endsWith(QLatin1String("PERCENTUAL")) ? 0.0005
                                                                                   : 0.005;
            EXPECT_NEAR(d.figure, printed, places);
            EXPECT_TRUE(d.ties());
            EXPECT_FALSE(d.title.isEmpty());
            kinds << op->link.section(QLatin1Char('/'), 0, 0);
        }
    }
    kinds.removeDuplicates();
    for (const char* kind :
         {"RECEITAS_VENDAS", "LUCRO_BRUTO", "Qr_Relatorio", "Qr_DespesaContabil", "VALOR_TOTAL"})
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kind;

    // Gross profit: net revenue less CMV, each line opening its own rows.
    const reporting::FigureDetail gross =
        incomeFigureDetail(*detail, *data_, QStringLiteral("LUCRO_BRUTO"));
    EXPECT_EQ(gross.title, "LUCRO BRUTO");
    ASSERT_EQ(gross.parts.size(), 1u);
    ASSERT_EQ(gross.parts[0].rows.rowCount(), 2);
    const auto net = incomeFigureDrill(detail, *data_)(gross, 0, 0);
    ASSERT_TRUE(net.has_value());
    EXPECT_DOUBLE_EQ(net->figure, at(data_->Qr_LucroBrutoAtualizado.rows(), 0, "RECEITA_LIQUIDA"));
    // The share of a purchase says what it is taken from.
    const reporting::FigureDetail purchases =
        incomeFigureDetail(*detail, *data_, incomeTableLink(0, QStringLiteral("COMPRA_VALOR")));
    EXPECT_FALSE(purchases.computation.isEmpty());
    EXPECT_THROW(incomeFigureDetail(*detail, *data_, QStringLiteral("NAO_EXISTE")), Error);
}

}  // namespace
}  // namespace orvex::statements::testing

namespace orvex::statements::testing {
namespace {

// A row that is itself a sum opens its rows: a stock row the material's movements up to its
// date (the weight in the warehouse and the company's entries for the average cost), a share of
// a sale or purchase the document's items and the titles the share is taken from.
TEST_F(IncomeStatementDetailTest, ARowThatIsASumOpensItsRows) {
    // Material 1 also leaves warehouse 3 (8 kg) and enters company 1's warehouse 4 (72 kg for
    // 332) in the period, and moves after it: the final stock is 120 kg at 1000 / 200 = 5.
    exec(QStringLiteral("insert into orvex_mat.movimento_estoque (codigo_empresa, "
                        "codigo_almoxarifado, codigo_material, data, tipo, quantidade, peso, "
                        "valor) values (1, 4, 1, %1, 'E', 72, 72, 332), "
                        "(1, 3, 1, %2, 'S', 8, 8, 40), (1, 3, 1, %3, 'E', 64, 64, 512)")
             .arg(num(day(2025, 3, 22)), num(day(2025, 3, 25)), num(kDepois)));
    ASSERT_TRUE(run(true));
    auto detail = std::make_shared<IncomeStatementDetail>(*data_);
    const reporting::FigureDrill drill = incomeFigureDrill(detail, *data_);
    const int grupo11 = rowOf(data_->Qr_Relatorio, "CODIGO_GRUPO", db::Value(11));

    const struct {
        const char* column;  // the cell of group 11
        int part;            // the part of the opened detail checked
        const char* name;
        const char* amount;  // a column of its rows, and its values in order
        std::vector<double> amounts;
        double figure;
    } cases[] = {
        // Before the period: 100 kg entered for 500.
        {"VALOR_ESTOQUE_INICIAL", 0, "Ls_MovimentosEstoque", "PESO", {100}, 500},
        // Weight in warehouse 3: 100 + 28 - 8 (warehouse 4's entry counts for the cost only).
        {"VALOR_ESTOQUE_FINAL", 0, "Ls_MovimentosEstoque", "PESO", {100, 28, 0, -8}, 600},
        // Cost: the company's entries, 500 + 168 + 332 over 100 + 28 + 72 kg.
        {"VALOR_ESTOQUE_FINAL",
         0,
         "Ls_MovimentosEstoque",
         "VALOR_ENTRADA",
         {500, 168, 332, 0},
         600},
        // The item of 600 by the invoice's share on account 57: its items of 600 and 400 ...
        {"COMPRA_VALOR", 0, "Ls_Compras", "COMPRA_VALOR", {480, 320}, 480},
        // ... and its title's allocation of 800 of 1000.
        {"COMPRA_VALOR", 1, "Ls_RateioNotaEntrada", "RATEIO", {0.8}, 480},
        // The item of 768 of an invoice of 1000: its items of 768 and 232 ...
        {"VENDA_VALOR", 0, "Ls_VendasPorGrupo", "VENDA_VALOR", {768, 232}, 768},
        // ... and the two installments of 500 that bill it.
        {"VENDA_VALOR", 1, "Ls_TitulosNotaSaida", "VALOR", {500, 500}, 768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.name);
        const reporting::FigureDetail cell =
            incomeFigureDetail(*detail, *data_, incomeTableLink(grupo11, QLatin1String(c.column)));
        // Group 11's row of material 1 (the stock, the purchase's item, the sale's item).
        const db::ResultSet& rows = cell.parts.at(0).rows;
        int row = -1;
        for (int r = 0; r < rows.rowCount(); ++r) {
            const char* material =
                cell.parts[0].name == QLatin1String("Ls_Estoques") ? "NUMERO" : "CODIGO_MATERIAL";
            if (at(rows, r, material) == 1) row = r;
        }
        ASSERT_GE(row, 0);
        const auto deeper = drill(cell, 0, row);
        ASSERT_TRUE(deeper.has_value());
        EXPECT_DOUBLE_EQ(deeper->figure, c.figure);
        EXPECT_NEAR(deeper->total, c.figure, 1e-9);
        EXPECT_TRUE(deeper->ties());
        EXPECT_FALSE(deeper->computation.isEmpty());
        ASSERT_GT(deeper->parts.size(), size_t(c.part));
        const auto& part = deeper->parts[size_t(c.part)];
        EXPECT_EQ(part.name, QLatin1String(c.name));
        ASSERT_EQ(part.rows.rowCount(), int(c.amounts.size()));
        for (int r = 0; r < part.rows.rowCount(); ++r)
            EXPECT_DOUBLE_EQ(at(part.rows, r, c.amount), c.amounts[size_t(r)]) << r;
    }

    // A title without invoice is its own value, a stock quantity no value at average cost, and
    // a title of a document no sum: none opens further.
    const int avulsos =
        rowOf(data_->Qr_Relatorio, "NOME_GRUPO", db::Value(QStringLiteral("TITULOS AVULSOS")));
    const reporting::FigureDetail titles = incomeFigureDetail(
        *detail, *data_, incomeTableLink(avulsos, QStringLiteral("VENDA_VALOR")));
    EXPECT_FALSE(drill(titles, 0, 0).has_value());
    const reporting::FigureDetail quantity = incomeFigureDetail(
        *detail, *data_, incomeTableLink(grupo11, QStringLiteral("QUANTIDADE_ESTOQUE_FINAL")));
    EXPECT_FALSE(drill(quantity, 0, 0).has_value());
    const auto sale =
        drill(incomeFigureDetail(*detail, *data_,
                                 incomeTableLink(grupo11, QStringLiteral("VENDA_VALOR"))),
              0, 0);
    ASSERT_TRUE(sale.has_value());
    EXPECT_FALSE(drill(*sale, 1, 0).has_value());
}

}  // namespace
}  // namespace orvex::statements::testing
