/*
 * Tests what the income statement report draws. In-memory result sets for stock movement,
 * expenses, gross profit and net profit go into a fresh report, which turns them into a document
 * of drawing operations; the tests then look those up by page and element name and compare text,
 * font and position in millimetres. The fixture holds the input data and the report, so a test
 * that needs other expenses must replace them before it builds the report, and the layout switches
 * are applied before the document is generated. Expected positions are summed from band heights,
 * so a changed band height moves the expectations of the bands below it. The last test renders a
 * real PDF and reads it back with external tools, skipping that part when they are absent.
 */
#include "statements/income_statement_report.h"

#include "report_test_support.h"

#include "bands/renderers.h"
#include "bands/text_metrics.h"
#include "db/error.h"
#include "db/result_set.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace orvex::statements {
namespace {

using bands::CheckBoxOp;
using bands::Document;
using bands::ImageOp;
using bands::LineOp;
using bands::RectOp;
using db::Value;
using reporttest::only;
using reporttest::opsOf;
using reporttest::texts;
using reporttest::textsOf;

// Left margin, 0.25 in; column positions in the tests are given as this plus an offset converted
// from inches.
constexpr double kLeft = 6.35;
// Letter landscape: page header 6.35..42.069, the rule of the wrapping group's header 1.588, the
// face 50.006, so the group footer starts at 93.663; the page footer starts at 215.9 - 6.35 -
// 4.498 = 205.052.
constexpr double kBodyTop = 6.35 + 35.719;
constexpr double kFooterTop = 93.663;
constexpr double kBodyBottom = 205.052;

// Values are matched to these names by position, so the order must agree with movementRow: three
// keys, then quantity, weight and value for opening stock, purchases, sales and closing stock,
// then four period totals, 19 columns in all.
const QStringList kMovementFields{"CODIGO_FAMILIA",
                                  "CODIGO_GRUPO",
                                  "NOME_GRUPO",
                                  "QUANTIDADE_ESTOQUE_INICIAL",
                                  "PESO_ESTOQUE_INICIAL",
                                  "VALOR_ESTOQUE_INICIAL",
                                  "COMPRA_QUANTIDADE",
                                  "COMPRA_PESO",
                                  "COMPRA_VALOR",
                                  "VENDA_QUANTIDADE",
                                  "VENDA_PESO",
                                  "VENDA_VALOR",
                                  "QUANTIDADE_ESTOQUE_FINAL",
                                  "PESO_ESTOQUE_FINAL",
                                  "VALOR_ESTOQUE_FINAL",
                                  "RECEITAS_VENDAS",
                                  "COMPRAS",
                                  "ESTOQUE_INICIAL",
                                  "ESTOQUE_FINAL"};

// The order must agree with the rows built in expenses(), which fills by position: the account
// number goes under the first name and the account's name under the second.
const QStringList kExpenseFields{"CODIGO_EMPENHO",
                                 "CONTA_CONTABIL",
                                 "CODIGO_OBJETO_CUSTO",
                                 "DESCRICAO_OBJETO_CUSTO",
                                 "CREDITO",
                                 "DEBITO",
                                 "SALDO",
                                 "VALOR_TOTAL",
                                 "PERCENTUAL",
                                 "LINHA_OBJETO_CUSTO"};

// One expense line as a test states it; expenses() works out the remaining columns. A null credit
// or debit differs from 0.0 in that the tests expect no text at all for it.
struct Expense {
    Value costObject;  // null: without cost object
    QString costObjectName;
    int account;
    QString accountName;
    Value credit;
    Value debit;
};

// Rows as Qr_DespesaContabil gives them: balance, total, share and the ordinal of each line
// within its cost object (lines arrive grouped by cost object).
db::ResultSet expenses(const std::vector<Expense>& lines) {
    // The total needs a pass of its own because every row carries it and its share is divided by
    // it. A null side adds nothing: -500 + (100 - 300) + 50 - 50 = -700.
    double total = 0;
    for (const Expense& e : lines) total += e.credit.toDouble() - e.debit.toDouble();
    std::vector<std::vector<Value>> rows;
    int ordinal = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Expense& e = lines[i];
        // Compares with the previous line only, so the lines of one cost object must stand
        // together; if it came back later, its count would start again at 1. The lines of
        // byCostObject() get 1, 2, 3, 1.
        ordinal = i > 0 && lines[i - 1].costObject == e.costObject ? ordinal + 1 : 1;
        const double balance = e.credit.toDouble() - e.debit.toDouble();
        // The share is rounded to five decimals: -500 / -700 * 100 = 71.428571..., times 1e5
        // rounds to 7142857, giving 71.42857. The total is the divisor, so the lines given must
        // not cancel out to zero.
        rows.push_back({Value(e.account), Value(e.accountName), e.costObject,
                        Value(e.costObjectName), e.credit, e.debit, Value(balance), Value(total),
                        Value(std::round(balance / total * 100 * 1e5) / 1e5), Value(ordinal)});
    }
    return db::ResultSet(kExpenseFields, std::move(rows));
}

// Cost object 10 with three lines, 20 with one. Credits 150, debits 850: the total is -700.
// Shares: -500/-700 = 71.42857 %, -200/-700 = 28.57143 %, 50/-700 = -7.14286 %,
// -50/-700 = 7.14286 %.
std::vector<Expense> byCostObject() {
    // Account 300 stands under both cost objects, so the tests tell rows apart by position and not
    // by account number.
    return {{10, "ADMINISTRATIVO", 300, "ALUGUEL", {}, 500.0},
            {10, "ADMINISTRATIVO", 301, "ENERGIA", 100.0, 300.0},
            {10, "ADMINISTRATIVO", 302, "TELEFONE", 50.0, {}},
            {20, "COMERCIAL", 300, "ALUGUEL", {}, 50.0}};
}

// The same lines as the run without the cost-object option gives them.
std::vector<Expense> withoutCostObject() {
    // Built from the other list so that the amounts stay equal: both layouts must reach the same
    // 150 credit, 850 debit and -700 balance.
    std::vector<Expense> lines = byCostObject();
    for (Expense& e : lines) {
        e.costObject = Value();
        e.costObjectName = "SEM OBJETO DE CUSTO";
    }
    return lines;
}

// Expects twelve measures, in the order of kMovementFields after the three keys; with the four
// zeros added at the end the row fills all 19 columns.
std::vector<Value> movementRow(int family, int group, const QString& name,
                               std::vector<double> measures) {
    std::vector<Value> row{Value(family), Value(group), Value(name)};
    for (double m : measures) row.emplace_back(m);
    for (int i = 0; i < 4; ++i) row.emplace_back(0.0);  // period totals: not printed
    return row;
}

// Shared setup: SetUp fills the four result sets, a test may then change them or logoFails, and
// report() builds the report from what stands there at that moment.
class IncomeStatementReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Receita líquida 12345.678 - 0; CMV 0 + 5000 - 250.5 - 1000 = 3749.5; lucro bruto
        // 12345.678 - 3749.5 = 8596.178; atualizado 8596.178 - 100 + 50.25 - 0 - 0 - 10 + 20
        // + 30 - 40 + 1234567.891 - 5 = 1243109.319.
        lucroBruto =
            db::ResultSet({"RECEITAS_VENDAS",
                           "DEVOLUCAO_VENDAS",
                           "ESTOQUE_INICIAL",
                           "COMPRAS",
                           "DEVOLUCAO_COMPRAS",
                           "ESTOQUE_FINAL",
                           "RECEITA_LIQUIDA",
                           "CMV",
                           "LUCRO_BRUTO",
                           "DESCONTOS_CONCEDIDOS",
                           "JUROS_COBRADOS",
                           "ABATIMENTO_CONCEDIDO",
                           "ABATIMENTO_ACORDO",
                           "BAIXA_CANCELAMENTO",
                           "BAIXA_CANCELAMENTO_PAGAR",
                           "DESCONTOS_OBTIDOS",
                           "JUROS_PAGOS",
                           "RECEITAS_DIVERSAS",
                           "AJUSTES_CC",
                           "LUCRO_BRUTO_ATUALIZADO"},
                          {{12345.678, Value(),  0.0,   5000.0,      250.5, 1000.0,     12345.678,
                            3749.5,    8596.178, 100.0, 50.25,       0.0,   0.0,        10.0,
                            20.0,      30.0,     40.0,  1234567.891, -5.0,  1243109.319}});
        // Lucro líquido 1243109.319 + (-700) = 1242409.319.
        lucroLiquido = db::ResultSet({"LUCRO_BRUTO", "LUCRO_LIQUIDO", "PERC_SOBRE_FATURAMENTO"},
                                     {{1243109.319, 1242409.319, 12.3456}});
        // PARAFUSOS has no purchases and PORCAS no sales, so each row has a zero block that must
        // print blank. The fractions exercise rounding, and the negative closing stock of PORCAS
        // exercises signs. The rows need not balance, since opening and closing stock are given
        // separately.
        movement = db::ResultSet(
            kMovementFields,
            {movementRow(1, 10, "PARAFUSOS",
                         {1234.4, 12.3456, 1000.5, 0, 0, 0, 10, 2.5, 300, 1234.5, 10.8456, 700.5}),
             movementRow(1, 11, "PORCAS", {5, 1, 50, 20, 4, 200, 0, 0, 0, -3, 0.5, -10})});
        // Matches the default of report(), which leaves the cost-object option off. Tests of the
        // option put byCostObject() or their own lines here instead.
        despesa = expenses(withoutCostObject());
    }

    // Builds a new report on each call and destroys the previous one, so a reference returned
    // earlier is no longer valid after a second call. Changing despesa must come before this call;
    // header fields such as empresa can still be changed on the returned report before the next
    // generate().
    IncomeStatementReport& report(bool quebrarObjetoCusto = false) {
        report_ = std::make_unique<IncomeStatementReport>(
            movement, despesa, lucroBruto, lucroLiquido,
            ReportHeaderSources{[this]() -> std::optional<QImage> {
                                    // Counted before the throw, so a failed attempt shows in
                                    // logoCalls just as a successful one does.
                                    ++logoCalls;
                                    if (logoFails) throw Error("sem logotipo");
                                    QImage logo(40, 16, QImage::Format_RGB32);
                                    logo.fill(Qt::blue);
                                    return logo;
                                },
                                [] { return QStringLiteral("USUARIO_TESTE"); }});
        // The whole part counts days from 30/12/1899 and the fraction is the part of the day, so
        // .5 is noon. A fixed moment keeps the printed date independent of the clock.
        report_->ppReport.printDateTime = 45000.5;  // 15/03/2023 12:00
        report_->empresa = QStringLiteral("( 01) EMPRESA UM");
        report_->dataInicial = QStringLiteral("01/03/2025");
        report_->dataFinal = QStringLiteral("31/03/2025");
        // Has to run before generate(), as it decides which columns and subtotals print and where
        // the account columns stand. It may be called again on the same report.
        report_->applyLayoutSwitches(quebrarObjetoCusto);
        return *report_;
    }

    db::ResultSet movement, despesa, lucroBruto, lucroLiquido;
    int logoCalls = 0;
    bool logoFails = false;
    // Declared last and therefore destroyed first, so the result sets and the counters that the
    // logo callback reaches through this outlive the report.
    std::unique_ptr<IncomeStatementReport> report_;
};

// Runs from a table: the stem gives the names of the caption, value and sign elements, so one loop
// checks text, weight, size, alignment and row for each figure. The relations between the blocks
// are checked afterwards.
TEST_F(IncomeStatementReportTest, FacePrintsEveryFigureWithCaptionFormatAndSign) {
    const Document doc = report().generate();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_DOUBLE_EQ(doc.pageWidth, 279.4);
    EXPECT_DOUBLE_EQ(doc.pageHeight, 215.9);
    EXPECT_EQ(doc.title, "Demonstrativo do Resultado do Exercício");

    // The texts are UTF-8 and go through QString::fromUtf8, which the accented captions need.
    struct Figure {
        const char* stem;
        const char* caption;
        const char* value;  // "" prints nothing
        const char* sign;   // "" has no sign
        bool bold;
    };
    // The sign is a fixed label and does not follow the amount: AjustesCc prints (+) beside -5,00.
    // Values are rounded to two decimals with a dot for thousands and a comma for decimals, so
    // 12345.678 gives 12.345,68. The -700,00 is the balance of the expense lines, not a column of
    // the gross profit row.
    const Figure figures[] = {
        {"ReceitasVendas", "Receitas de Vendas", "12.345,68", "(+)", false},
        {"DevolucaoVendas", "Devoluções", "", "(-)", false},  // null prints empty
        {"ReceitaLiquida", "RECEITA LIQUIDA", "12.345,68", "", true},
        {"EstoqueInicial", "(+) Estoque Inicial", "0,00", "(+)", false},  // zero with decimals
        {"Compras", "(+) Compras", "5.000,00", "(+)", false},
        {"DevolucaoCompras", "(-) Devoluções Compras", "250,50", "(-)", false},
        {"EstoqueFinal", "(-) Estoque Final", "1.000,00", "(-)", false},
        {"Cmv", "CMV", "3.749,50", "(=)", true},
        {"LucroBruto", "LUCRO BRUTO", "8.596,18", "", true},
        {"DescontosConcedidos", "Descontos Concedidos a Clientes", "100,00", "(-)", false},
        {"JurosCobrados", "Juros Cobrados de Clientes", "50,25", "(+)", false},
        {"AbatimentoConcedido", "Abatimentos Concedidos ", "0,00", "(-)", false},
        {"AbatimentoAcordo", "Abatimentos Acordo Comercial", "0,00", "(-)", false},
        {"DescontosObtidos", "Descontos Obtidos de Fornecedores", "30,00", "(+)", false},
        {"JurosPagos", "Juros Pagos a Fornecedores", "40,00", "(-)", false},
        {"BaixaCancelamento", "Baixas de Títulos (Receber)", "10,00", "(-)", false},
        {"BaixaCancelamentoPagar", "Baixas de Títulos (Pagar)", "20,00", "(+)", false},
        {"ReceitasDiversas", "Receitas Diversas", "1.234.567,89", "(+)", false},
        {"AjustesCc", "Ajustes C/C", "-5,00", "(+)", false},
        {"LucroBrutoAtualizado", "LUCRO BRUTO ATUALIZADO", "1.243.109,32", "", true},
        {"TotalDespesas", "TOTAL DESPESAS", "-700,00", "", true},
        {"LucroLiquido", "LUCRO LIQUIDO", "1.242.409,32", "", true},
        {"PercSobreFaturamento", "% sobre Faturamento", "12,35", "", true},
    };
    for (const Figure& f : figures) {
        const QString stem = QString::fromUtf8(f.stem);
        const bands::TextOp& caption = only(doc, 0, "ppLbl" + stem);
        EXPECT_EQ(caption.text, QString::fromUtf8(f.caption)) << f.stem;
        EXPECT_EQ(reporttest::fontOf(doc, caption).bold, f.bold) << f.stem;
        EXPECT_DOUBLE_EQ(reporttest::fontOf(doc, caption).pointSize, 7) << f.stem;
        // Joining lets one comparison cover the count as well: no text gives an empty string, and
        // a value printed twice gives two parts with a bar between them, which matches no expected
        // value.
        EXPECT_EQ(textsOf(doc, 0, "ppDBText" + stem).join('|'), QString::fromUtf8(f.value))
            << f.stem;
        EXPECT_EQ(textsOf(doc, 0, "ppSinal" + stem).join('|'), QString::fromUtf8(f.sign)) << f.stem;
        // A loop rather than a single lookup, because a null figure such as DevolucaoVendas may
        // have no operation to look at.
        for (const bands::TextOp* value : texts(doc, 0, "ppDBText" + stem)) {
            EXPECT_TRUE(value->flags & Qt::AlignRight) << f.stem;
            EXPECT_EQ(reporttest::fontOf(doc, *value).bold, f.bold) << f.stem;
            // Value and caption must share a row; the tolerance only absorbs floating-point error.
            EXPECT_NEAR(value->rect.top(), caption.rect.top(), 1e-9) << f.stem;
        }
    }
    const bands::TextOp& note = only(doc, 0, "ppLblConformeDemonstrativo");
    EXPECT_EQ(note.text, "(Conforme demonstrativo de despesas)");
    EXPECT_TRUE(reporttest::fontOf(doc, note).italic);
    EXPECT_EQ(note.color, QColor(128, 128, 128));

    // The four results share one bottom line; the percentage stands under it.
    const double bottom = only(doc, 0, "ppDBTextReceitaLiquida").rect.top();
    for (const char* result :
         {"ppDBTextLucroBruto", "ppDBTextLucroBrutoAtualizado", "ppDBTextLucroLiquido"})
        EXPECT_NEAR(only(doc, 0, result).rect.top(), bottom, 1e-9) << result;
    EXPECT_GT(only(doc, 0, "ppDBTextPercSobreFaturamento").rect.top(), bottom);
    // The adjustments are the last figure added before the updated gross profit, so they must
    // stand above the result line.
    EXPECT_GT(bottom, only(doc, 0, "ppDBTextAjustesCc").rect.top());

    // Blocks side by side: each caption left of its value, each block left of the next, with
    // three vertical rules between them.
    const double lefts[] = {only(doc, 0, "ppDBTextReceitaLiquida").rect.right(),
                            only(doc, 0, "ppDBTextLucroBruto").rect.right(),
                            only(doc, 0, "ppDBTextLucroBrutoAtualizado").rect.right(),
                            only(doc, 0, "ppDBTextLucroLiquido").rect.right()};
    // Comparing right edges is enough to prove the order of the blocks, because the values are
    // right-aligned in their columns.
    for (int i = 0; i < 3; ++i) EXPECT_LT(lefts[i], lefts[i + 1]);
    int verticalRules = 0;
    // Operations are a variant of several kinds, so lines are picked out by type. A zero dx means
    // both ends share one x, which keeps horizontal rules with the same name prefix out of the
    // count.
    for (const bands::DrawOp& op : doc.pages[0].ops) {
        const auto* line = std::get_if<LineOp>(&op);
        if (line && line->element.startsWith("ppLineBloco") && line->line.dx() == 0)
            ++verticalRules;
    }
    EXPECT_EQ(verticalRules, 3);
    // Printed once: no silver fill behind the face.
    EXPECT_TRUE(opsOf<RectOp>(doc, 0, "ppDetailBand1").empty());
}

// The other tests find operations by element name; two elements with one name would have their
// output mixed in a single lookup.
TEST_F(IncomeStatementReportTest, ElementNamesAreUnique) {
    EXPECT_EQ(reporttest::duplicateNames(report().ppReport), QStringList());
}

TEST_F(IncomeStatementReportTest, HeaderShowsCompanyPeriodUserAndLoadsTheLogoOnce) {
    IncomeStatementReport& r = report(true);
    const Document first = r.generate();
    EXPECT_EQ(only(first, 0, "ppLabel3").text, "Demonstrativo do Resultado do Exercício");
    EXPECT_EQ(only(first, 0, "ppLabel11").text, "CTB003");
    EXPECT_EQ(only(first, 0, "ppEmpresa").text, "( 01) EMPRESA UM");
    EXPECT_EQ(only(first, 0, "ppLabel7").text, "Empresa:");
    EXPECT_EQ(only(first, 0, "ppDataBase").text, "01/03/2025 a 31/03/2025");
    EXPECT_EQ(only(first, 0, "ppLabel46").text, "Quebrar por Objeto de Custo");
    EXPECT_EQ(only(first, 0, "ppNomeUsuario").text, "USUARIO_TESTE");
    EXPECT_EQ(only(first, 0, "ppLabel21").text, "TARVELLO Software");
    EXPECT_EQ(only(first, 0, "ppSystemVariable2").text, "15/03/2023 12:00");
    EXPECT_EQ(only(first, 0, "ppSystemVariable1").text, "1");
    const auto logo = opsOf<ImageOp>(first, 0, "ppImage1");
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_EQ(logo[0]->rect, QRectF(kLeft, 6.35, 51.858, 20.373));
    // The logo fills its frame exactly instead of keeping its shape: the 40 x 16 test image has a
    // ratio of 2.5 and the frame 51.858 / 20.373 = 2.545.
    EXPECT_FALSE(logo[0]->keepAspectRatio);
    const auto grey = opsOf<RectOp>(first, 0, "ppShape1");
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0]->fill, QColor(201, 201, 201));
    EXPECT_FALSE(grey[0]->outline.isValid());

    // A second output of the same report keeps the logo without fetching it again.
    r.empresa = QStringLiteral("( 05) OUTRA");
    // The changed company must appear although the logo is reused, which shows that texts are read
    // afresh on each generate() while the image is kept.
    const Document second = r.generate();
    EXPECT_EQ(logoCalls, 1);
    EXPECT_EQ(opsOf<ImageOp>(second, 0, "ppImage1").size(), 1u);
    EXPECT_EQ(only(second, 0, "ppEmpresa").text, "( 05) OUTRA");
}

// The callback throws on its first call. Both documents must still come out with their header, and
// a count of 1 after two runs shows that the fetch was tried and its failure remembered.
TEST_F(IncomeStatementReportTest, FailingLogoIsSwallowedAndNotRetried) {
    logoFails = true;
    IncomeStatementReport& r = report();
    const Document first = r.generate();
    const Document second = r.generate();
    EXPECT_EQ(logoCalls, 1);
    EXPECT_TRUE(opsOf<ImageOp>(second, 0, "ppImage1").empty());
    EXPECT_EQ(only(second, 0, "ppEmpresa").text, "( 01) EMPRESA UM");
}

TEST_F(IncomeStatementReportTest, EveryCompanyIsPrintedAndTheRowsBelowMoveDown) {
    IncomeStatementReport& r = report(true);
    // Position of the period line under a single short company name, the baseline that the longer
    // lists must push down.
    const double periodTop = only(r.generate(), 0, "ppDataBase").rect.top();
    // Both lengths run on the same report, so the header must be measured again on each run and
    // not keep the height found for the previous list.
    for (const int n : {4, 12}) {
        const QStringList names = reporttest::companyNames(n);
        r.empresa = names.join(", ");
        const Document doc = r.generate();
        const QStringList lines = textsOf(doc, 0, "ppEmpresa");
        EXPECT_GT(lines.size(), 1) << n;
        const bands::Element* label = r.ppReport.element("ppEmpresa");
        double bottom = 0;
        for (const bands::TextOp* line : reporttest::texts(doc, 0, "ppEmpresa")) {
            // Each printed line is measured with the label's own font and must fit the label's
            // width; the small tolerance covers rounding in the measurement.
            EXPECT_LE(bands::TextMetrics().width(label->font, line->text), label->width + 1e-6);
            // Keeps the lowest edge of the wrapped lines, whatever order they come in, for the
            // comparison with the period line.
            bottom = std::max(bottom, line->rect.bottom());
        }
        // The period, the cost-object option and the body come after the last company line.
        const double top = only(doc, 0, "ppDataBase").rect.top();
        EXPECT_GE(top, bottom) << n;
        EXPECT_GT(top, periodTop) << n;
        EXPECT_GT(only(doc, 0, "ppLabel46").rect.top(), top) << n;
        EXPECT_EQ(only(doc, 0, "ppLabel7").text, "Empresa:");

        // The checks above would not notice a name lost at a line break, so the rendered text is
        // searched for each one. GTEST_SKIP leaves the test function, but the layout checks for
        // this list have run by then.
        const QString pdf = reporttest::pdfText(doc);
        if (pdf.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
        for (const QString& name : names)
            EXPECT_TRUE(pdf.contains(name)) << n << ": " << name.toStdString();
    }
}

// Here the rows carry no cost object and the option is off. The cost-object headings, columns,
// subtotals and subtotal rule must vanish, and the account columns take the space at the left
// margin.
TEST_F(IncomeStatementReportTest, WithoutCostObjectOptionAccountColumnsMoveLeftAndNoSubtotals) {
    const Document doc = report(false).generate();

    for (const char* absent :
         {"pplblCodigoObjetoCusto", "pplblDescricaoObjetoCusto", "ppDBTextCodigoObjetoCusto",
          "ppDBTextDescricaoObjetoCusto", "ppDBCalcCreditoObjetoCusto", "ppDBCalcDebitoObjetoCusto",
          "ppDBCalcValorObjetoCusto", "ppDBCalcPercentualObjetoCusto"})
        EXPECT_TRUE(textsOf(doc, absent).isEmpty()) << absent;
    EXPECT_TRUE(opsOf<LineOp>(doc, 0, "ppLineCredito").empty());

    // 0.0937 in = 2.37998 mm and 0.5226 in = 13.27404 mm from the margin.
    EXPECT_NEAR(only(doc, 0, "ppLblCodigoConta").rect.left(), kLeft + 2.37998, 1e-9);
    EXPECT_NEAR(only(doc, 0, "ppLblDescricaoConta").rect.left(), kLeft + 13.27404, 1e-9);
    const auto codes = texts(doc, 0, "ppDBTextCodigoConta");
    // Stops the test here when rows are missing, since the next lines index into the list.
    ASSERT_EQ(codes.size(), 4u);
    EXPECT_NEAR(codes[0]->rect.left(), kLeft + 2.37998, 1e-9);
    EXPECT_NEAR(texts(doc, 0, "ppDBTextDescricaoConta")[0]->rect.left(), kLeft + 13.27404, 1e-9);
    // ALUGUEL appears twice because lines are printed as they arrive and are not merged by
    // account.
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextDescricaoConta"),
              QStringList({"ALUGUEL", "ENERGIA", "TELEFONE", "ALUGUEL"}));

    const auto box = opsOf<CheckBoxOp>(doc, 0, "myCheckBoxQuebrarObjetoCusto");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_FALSE(box[0]->checked);

    // Rows 150 credit, 800 + 50 debit: totals 150,00 / 850,00 / -700,00 and the shares
    // 71.42857 + 28.57143 - 7.14286 + 7.14286 = 100.
    EXPECT_EQ(textsOf(doc, 0, "ppLblTotalDespesaContabil"), QStringList{"TOTAL"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcCredito"), QStringList{"150,00"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcDebito"), QStringList{"850,00"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcValor"), QStringList{"-700,00"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcPercentual"), QStringList{"100,000"});
    // Shares are relative to a negative total, so a line with a surplus gets a negative one:
    // TELEFONE has 50 / -700 = -7,143.
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextPercentual"),
              QStringList({"71,429", "28,571", "-7,143", "7,143"}));
    // Two of the four rows have a null credit and print nothing there, not 0,00.
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextCredito"), QStringList({"100,00", "50,00"}));
}

// Which cost objects close with a subtotal line: only those with more than one line, decided at
// each one's own footer whatever comes after it.
struct SubtotalCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Must be four lines over two cost objects, as the position checks count on four rows.
    std::vector<Expense> lines;
    QStringList codes;    // printed on each cost object's first row only
    QStringList credits;  // cost-object credit subtotals that print
    // Share subtotals, printed on the same lines as the credits, so both lists need the same
    // length.
    QStringList percentages;
    int firstCount;  // lines of the first cost object; the second has the other ones of four
};

class CostObjectSubtotals : public IncomeStatementReportTest,
                            public ::testing::WithParamInterface<SubtotalCase> {};

// Checks the printed subtotals and also the heights, as a footer that prints no subtotal must
// shrink and not leave an empty line behind.
TEST_P(CostObjectSubtotals, PrintOnlyForCostObjectsWithSeveralLines) {
    const SubtotalCase& c = GetParam();
    // Must come before report(), which builds the report from the despesa of that moment.
    despesa = expenses(c.lines);
    const Document doc = report(true).generate();
    ASSERT_EQ(doc.pageCount(), 1);

    EXPECT_EQ(textsOf(doc, 0, "ppDBTextCodigoObjetoCusto"), c.codes);
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcCreditoObjetoCusto"), c.credits);
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcPercentualObjetoCusto"), c.percentages);
    // The rule belongs to the subtotal line, so there must be one for each subtotal and none for a
    // single-line cost object.
    EXPECT_EQ(opsOf<LineOp>(doc, 0, "ppLineCredito").size(), static_cast<size_t>(c.credits.size()));
    EXPECT_EQ(textsOf(doc, 0, "pplblCodigoObjetoCusto"), QStringList{"Código"});
    // 3.5158 in = 89.30132 mm, 3.9446 in = 100.19284 mm.
    EXPECT_NEAR(texts(doc, 0, "ppDBTextCodigoConta")[0]->rect.left(), kLeft + 89.30132, 1e-9);
    EXPECT_NEAR(only(doc, 0, "ppLblDescricaoConta").rect.left(), kLeft + 100.19284, 1e-9);
    EXPECT_TRUE(opsOf<CheckBoxOp>(doc, 0, "myCheckBoxQuebrarObjetoCusto")[0]->checked);

    // A subtotal line takes 4.233 mm under its cost object, a single-line cost object only
    // 0.066 in = 1.6764 mm; the next cost object, or the TOTAL, starts below that.
    const auto rows = texts(doc, 0, "ppDBTextCodigoConta");
    ASSERT_EQ(rows.size(), 4u);
    const double first = c.firstCount > 1 ? 4.233 : 1.6764;
    // The second cost object has 4 - firstCount lines, so it gets a subtotal when firstCount is
    // below 3. With three lines then one, the first gap is 3.175 + 4.233 = 7.408 and the last
    // 3.175 + 1.6764 = 4.8514.
    const double last = c.firstCount < 3 ? 4.233 : 1.6764;
    const auto lastOfFirst = static_cast<size_t>(c.firstCount - 1);
    EXPECT_NEAR(rows[lastOfFirst + 1]->rect.top() - rows[lastOfFirst]->rect.top(), 3.175 + first,
                1e-6);
    // Texts sit a little below the top of their band, 0.75 in the TOTAL line and 0.1 in a row.
    // Taking these off compares band tops, which is what the heights describe.
    const double totalRow = only(doc, 0, "ppLblTotalDespesaContabil").rect.top() - 0.75;
    EXPECT_NEAR(totalRow - (rows[3]->rect.top() - 0.1), 3.175 + last, 1e-6);
}

// The two cases hold the same amounts with the single line last or first, so the total stays -700
// and the one subtotal is the same. A report that judged a cost object by what follows it would
// fail one of them.
INSTANTIATE_TEST_SUITE_P(
    IncomeStatementReport, CostObjectSubtotals,
    ::testing::Values(
        // 10: credits 100 + 50 = 150,00; shares 71.42857 + 28.57143 - 7.14286 = 92,857.
        SubtotalCase{"ThreeLinesThenOne", byCostObject(), {"10", "20"}, {"150,00"}, {"92,857"}, 3},
        SubtotalCase{"OneLineThenThree",
                     {{10, "ADMINISTRATIVO", 300, "ALUGUEL", {}, 50.0},
                      {20, "COMERCIAL", 300, "ALUGUEL", {}, 500.0},
                      {20, "COMERCIAL", 301, "ENERGIA", 100.0, 300.0},
                      {20, "COMERCIAL", 302, "TELEFONE", 50.0, {}}},
                     {"10", "20"},
                     {"150,00"},
                     {"92,857"},
                     1}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows keep their cost objects throughout, so what disappears in the second run can only come
// from the switch and not from the data.
TEST_F(IncomeStatementReportTest, EachRunSetsTheSwitchesAgain) {
    despesa = expenses(byCostObject());
    IncomeStatementReport& r = report(true);
    // Proves that the subtotals were there first; without it their absence after the switch would
    // say nothing.
    ASSERT_FALSE(textsOf(r.generate(), "ppDBCalcCreditoObjetoCusto").isEmpty());
    r.applyLayoutSwitches(false);
    const Document doc = r.generate();
    EXPECT_TRUE(textsOf(doc, "ppDBCalcCreditoObjetoCusto").isEmpty());
    EXPECT_TRUE(textsOf(doc, "ppDBTextDescricaoObjetoCusto").isEmpty());
    EXPECT_NEAR(only(doc, 0, "ppLblCodigoConta").rect.left(), kLeft + 2.37998, 1e-9);
    EXPECT_FALSE(opsOf<CheckBoxOp>(doc, 0, "myCheckBoxQuebrarObjetoCusto")[0]->checked);
    // The rule above the face is switched on by every run.
    EXPECT_EQ(opsOf<LineOp>(doc, 0, "ppLine1").size(), 1u);
}

TEST_F(IncomeStatementReportTest, StockMovementPrintsRowsBlankZerosAndColumnTotals) {
    const Document doc = report().generate();
    EXPECT_EQ(textsOf(doc, 0, "ppLblDemonstrativoFamilia"),
              QStringList{"DEMONSTRATIVO POR FAMILIA E GRUPO"});
    for (const char* heading :
         {"Grupos", "Estoque Inicial", "Compras", "Vendas", "Estoque Final", "Fam", "Grupo"})
        EXPECT_TRUE(doc.textList(0).contains(QString::fromUtf8(heading))) << heading;
    // One value column for each of the four blocks: opening stock, purchases, sales and closing
    // stock.
    EXPECT_EQ(doc.textList(0).count("Valor"), 4);

    EXPECT_EQ(textsOf(doc, 0, "ppDBTextCodigoGrupo"), QStringList({"10", "11"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextNomeGrupo"), QStringList({"PARAFUSOS", "PORCAS"}));
    // Formats: "##,#0" for quantities, "##,#0.000" weights, "##,#0.00" values; zeros blank.
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextEstoqueInicialQtd"), QStringList({"1.234", "5"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextEstoqueInicialPeso"), QStringList({"12,346", "1,000"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextEstoqueInicialValor"), QStringList({"1.000,50", "50,00"}));
    // One text for two rows: the zero purchase of PARAFUSOS leaves no operation, so the list holds
    // just the 20 of PORCAS. Sales are the reverse.
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextCompraQtd"), QStringList{"20"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextVendaValor"), QStringList{"300,00"});
    // The closing quantity has no format: the number as it stands.
    EXPECT_EQ(textsOf(doc, 0, "ppDBTextEstoqueFinalQtd"), QStringList({"1234,5", "-3"}));

    // Totals: quantities 1234.4 + 5 = 1239.4 and 1234.5 - 3 = 1231.5 in "#,0;-#,0", weights
    // 12.3456 + 1 = 13.3456, values 700.5 - 10 = 690.5.
    EXPECT_EQ(textsOf(doc, 0, "ppLblTotalEstoque"), QStringList{"TOTAL"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcEstoqueInicialQtd"), QStringList{"1.239"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcEstoqueInicialPeso"), QStringList{"13,346"});
    // Unlike the rows above it, the column total is formatted: 1231.5 is rounded to a whole number
    // and gets its thousands dot.
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcEstoqueFinalQtd"), QStringList{"1.232"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcEstoqueFinalValor"), QStringList{"690,50"});
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalcCompraValor"), QStringList{"200,00"});
    // Each total stands under its column.
    EXPECT_DOUBLE_EQ(only(doc, 0, "ppDBCalcEstoqueFinalValor").rect.right(),
                     texts(doc, 0, "ppDBTextEstoqueFinalValor")[0]->rect.right());

    // Rows start under the 16.933 mm heading: 93.663 + 1.058 + 16.933 = 111.654; the second row
    // carries the silver fill, the first none.
    const auto names = texts(doc, 0, "ppDBTextNomeGrupo");
    // The last 0.3 is the distance of the text from the top of its row.
    EXPECT_NEAR(names[0]->rect.top(), kFooterTop + 1.058 + 16.933 + 0.3, 1e-6);
    const auto fills = opsOf<RectOp>(doc, 0, "ppDetailBand2");
    // Two rows and one fill show that shading alternates; the fill's top is one row height, 3.969
    // mm, below the first row, which puts it behind the second.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0]->fill, QColor(192, 192, 192));
    EXPECT_NEAR(fills[0]->rect.top(), kFooterTop + 1.058 + 16.933 + 3.969, 1e-6);
}

TEST_F(IncomeStatementReportTest, LongExpenseListingRunsOntoThreePagesReprintingItsHeader) {
    // Stock movement: 111.654 + 2 rows x 3.969 + total 7.938 = 127.53; the expense listing
    // follows 7.673 - (1.058 + 3.175) = 3.44 below, at 130.97, its rows at 141.289. Page 1 holds
    // (205.052 - 141.289) / 3.175 = 20 rows; the next pages start under the page header
    // (42.069) and the reprinted listing header (10.319), at 52.388: 48 rows each.
    std::vector<Expense> lines;
    // Accounts run from 1001 to 1100, so a row's number tells its place in the listing, and 100
    // debits of 10 add up to 1.000,00.
    for (int i = 1; i <= 100; ++i)
        lines.push_back({Value(),
                         "SEM OBJETO DE CUSTO",
                         1000 + i,
                         QStringLiteral("CONTA %1").arg(i),
                         {},
                         10.0});
    despesa = expenses(lines);
    const Document doc = report().generate();

    ASSERT_EQ(doc.pageCount(), 3);
    // Page 2 has room for 48 rows, since (205.052 - 52.388) / 3.175 = 48.08, which leaves 100 - 20
    // - 48 = 32 for page 3.
    const int perPage[] = {20, 48, 32};
    const double firstRow[] = {141.289, 52.388, 52.388};
    for (int p = 0; p < 3; ++p) {
        // Adds the page index to any failure message inside the loop.
        SCOPED_TRACE(p);
        EXPECT_EQ(textsOf(doc, p, "ppLabel3"),
                  QStringList{"Demonstrativo do Resultado do Exercício"});
        EXPECT_EQ(textsOf(doc, p, "ppSystemVariable1"), QStringList{QString::number(p + 1)});
        EXPECT_EQ(textsOf(doc, p, "ppLblDemonstrativoDespesas"),
                  QStringList{"DEMONSTRATIVO DE DESPESAS"});
        EXPECT_EQ(textsOf(doc, p, "ppLblCredito"), QStringList{"Créditos"});
        const auto rows = texts(doc, p, "ppDBTextCodigoConta");
        ASSERT_EQ(static_cast<int>(rows.size()), perPage[p]);
        EXPECT_NEAR(rows.front()->rect.top(), firstRow[p] + 0.1, 1e-6);
        // Takes the last row from its text back to the band top and adds the row height: its lower
        // edge must stay above the page footer. On page 2 this is 52.388 + 48 x 3.175 = 204.788.
        EXPECT_LE(rows.back()->rect.top() - 0.1 + 3.175, kBodyBottom + 1e-6);
    }
    // Page 1 ends with the twentieth account, 1020, so no row is lost or repeated at the break.
    EXPECT_EQ(texts(doc, 1, "ppDBTextCodigoConta").front()->text, "1021");
    // The face and the stock movement print once; the total on the last page only.
    EXPECT_TRUE(textsOf(doc, 1, "ppLblReceitasVendas").isEmpty());
    EXPECT_TRUE(textsOf(doc, 1, "ppLblDemonstrativoFamilia").isEmpty());
    EXPECT_TRUE(textsOf(doc, 1, "ppDBCalcDebito").isEmpty());
    EXPECT_EQ(textsOf(doc, 2, "ppDBCalcDebito"), QStringList{"1.000,00"});
    // On a continuation page the reprinted listing header starts directly under the page header,
    // its text 0.5 mm lower.
    EXPECT_NEAR(only(doc, 1, "ppLblDemonstrativoDespesas").rect.top(), kBodyTop + 0.5, 1e-6);
}

TEST_F(IncomeStatementReportTest, WritesAPdfWithTheReportsPagesTitleAndFigures) {
    // The directory and the PDF in it are deleted when this object goes out of scope, also when an
    // assertion ends the test early.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("dre.pdf");
    despesa = expenses(byCostObject());
    const Document doc = report(true).generate();
    bands::renderPdf(doc, file, doc.title);

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Checked before looking for the tools, so the writing of a PDF is tested even where they are
    // not installed.
    ASSERT_TRUE(pdf.readAll().startsWith("%PDF-"));
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    // Waits for the program to end and returns its standard output. A program that fails to start
    // gives an empty string, so the checks below fail and print what was received.
    auto run = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString info = run(pdfinfo, {file});
    EXPECT_TRUE(
        info.contains(QRegularExpression("Title:\\s+Demonstrativo do Resultado do "
                                         "Exercício")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1"))) << info.toStdString();
    // Letter landscape: 279.4 x 215.9 mm = 792 x 612 pt.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+792 x 612"))) << info.toStdString();

    // The dash sends the text to standard output instead of a file, and -layout keeps the columns
    // of a printed line together.
    const QString text = run(pdftotext, {"-layout", file, "-"});
    // The texts come from different parts of the page, so a band lost in rendering shows up.
    // 92,857 is a cost-object subtotal, which prints only because the option is on and cost object
    // 10 has three lines.
    for (const char* expected :
         {"Demonstrativo do Resultado do Exercício", "( 01) EMPRESA UM", "LUCRO BRUTO ATUALIZADO",
          "1.243.109,32", "DEMONSTRATIVO POR FAMILIA E GRUPO", "DEMONSTRATIVO DE DESPESAS",
          "ADMINISTRATIVO", "92,857", "TARVELLO Software"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
}

}  // namespace
}  // namespace orvex::statements
