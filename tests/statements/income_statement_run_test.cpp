// The data run's steps: company lines and warehouses into the parameter list, the order of the
// queries, the values each feeds the next, and the no-data stop.
#include "income_statement_fixture.h"

#include "frame/clausula_in.h"
#include "statements/company_list.h"

namespace orvex::statements::testing {
namespace {

using IncomeStatementRun = IncomeStatementTest;

TEST(WarehouseCodes, SplitsAtCommasOnly) {
    const struct {
        const char* text;
        std::vector<int> codes;
    } cases[] = {
        {"", {}},
        {"3, 5,7,", {3, 5, 7, -1}},  // a trailing comma gives a last empty element
        {" 8 ", {8}},
        {"1 2", {-1}},        // blanks do not separate
        {"'4',x", {-1, -1}},  // neither do quotes; a non-integer is -1
        {",", {-1, -1}},
        {"2.5", {-1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(warehouseCodes(QString::fromLatin1(c.text)), c.codes) << c.text;
}

TEST_F(IncomeStatementRun, CompanyLinesAndWarehousesFillTheParameterList) {
    exec(QStringLiteral(
        "insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) "
        "values (1, '3, 5,7,'), (2, 'x,4'), (3, ''), (4, null)"));
    add(Receivable{.id = 1, .valor = 10, .emissao = kInicio});
    exec(
        QStringLiteral("insert into orvex.usuario_empresa (usuario, codigo_empresa) values "
                       "('TESTE', 3), ('TESTE', 4), ('TESTE', 5)"));

    // Blank lines are skipped; blanks around a code are allowed; a line may hold several codes.
    data_->ExecutaConsultasDRE({QString(), QStringLiteral(" 1 "), QStringLiteral("   "),
                                QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4,5")},
                               kInicio, kFim, false);

    EXPECT_EQ(clausulaIn(1), (std::vector<double>{1, 2, 3, 4, 5}));
    // Company 3's list is empty, 4's is null and 5 has none: none contributes a warehouse.
    EXPECT_EQ(clausulaIn(2), (std::vector<double>{3, 5, 7, -1, -1, 4}));
}

TEST_F(IncomeStatementRun, ListWithoutCodesIsRefusedBeforeAnyQuery) {
    frame::InsereClausulaIn(1, frame::Variant(std::int32_t{9}));
    const struct {
        QStringList lines;
        const char* message;
    } cases[] = {
        {{"1", "abc", "2"}, "Linha 2: 'abc' não é um código de empresa."},
        {{"1.5"}, "Linha 1: '1.5' não é um código de empresa."},
        {{"", "  "}, "Informe ao menos uma empresa."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            data_->ExecutaConsultasDRE(c.lines, kInicio, kFim, false);
            ADD_FAILURE() << "ran";
        } catch (const CompanyListRefused& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(clausulaIn(1), std::vector<double>{9});
        EXPECT_FALSE(data_->Qr_Relatorio.isOpen());
    }
}

TEST_F(IncomeStatementRun, NoDataStopLeavesTheOtherQueriesAsTheyWere) {
    add(Receivable{.id = 1, .valor = 500, .emissao = kInicio});
    add(BankMovement{.id = 1, .valor = 80});
    ASSERT_TRUE(run());
    ASSERT_EQ(data_->Qr_DespesaContabil.rows().rowCount(), 1);

    // A start after the end selects nothing.
    EXPECT_FALSE(data_->ExecutaConsultasDRE({QStringLiteral("1")}, kFim, kInicio, false));
    EXPECT_TRUE(data_->Qr_Relatorio.isEmpty());
    ASSERT_TRUE(data_->Qr_DespesaContabil.isOpen());
    EXPECT_EQ(data_->Qr_DespesaContabil.rows().rowCount(), 1);
    EXPECT_DOUBLE_EQ(number(data_->Qr_DespesaContabil, "VALOR_TOTAL"), -80);
    EXPECT_DOUBLE_EQ(number(data_->Qr_LucroBrutoAtualizado, "RECEITAS_VENDAS"), 500);
    EXPECT_DOUBLE_EQ(number(data_->Qr_LucroLiquido, "LUCRO_LIQUIDO"), 420);
}

TEST_F(IncomeStatementRun, EachQueryFeedsTheNext) {
    // Sales 1000 (a title without invoice); opening stock 0; purchases 0; a rent debit of 150.
    add(Receivable{.id = 1, .valor = 1000, .emissao = kInicio});
    add(BankMovement{.id = 1, .valor = 150});
    ASSERT_TRUE(run());

    EXPECT_EQ(data_->Qr_LucroBrutoAtualizado.param(QStringLiteral("receitas_vendas")).toDouble(),
              1000);
    EXPECT_EQ(data_->Qr_LucroBrutoAtualizado.param(QStringLiteral("compras")).toDouble(), 0);
    EXPECT_EQ(data_->Qr_LucroLiquido.param(QStringLiteral("VALOR_VENDA")).toDouble(), 1000);
    EXPECT_EQ(data_->Qr_LucroLiquido.param(QStringLiteral("TOTAL_DESPESAS")).toDouble(), -150);
    EXPECT_EQ(data_->Qr_LucroLiquido.param(QStringLiteral("LUCRO_BRUTO")).toDouble(), 1000);
    // 1000 - 150 = 850, and 850 / 1000 * 100 = 85 %.
    EXPECT_DOUBLE_EQ(number(data_->Qr_LucroLiquido, "LUCRO_BRUTO"), 1000);
    EXPECT_DOUBLE_EQ(number(data_->Qr_LucroLiquido, "LUCRO_LIQUIDO"), 850);
    EXPECT_DOUBLE_EQ(number(data_->Qr_LucroLiquido, "PERC_SOBRE_FATURAMENTO"), 85);
}

TEST_F(IncomeStatementRun, NoExpenseLineGivesZeroTotalExpenses) {
    add(Receivable{.id = 1, .valor = 400, .emissao = kInicio});
    ASSERT_TRUE(run());
    EXPECT_TRUE(data_->Qr_DespesaContabil.isEmpty());
    EXPECT_EQ(data_->Qr_LucroLiquido.param(QStringLiteral("TOTAL_DESPESAS")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(number(data_->Qr_LucroLiquido, "LUCRO_LIQUIDO"), 400);
}

TEST_F(IncomeStatementRun, CompanyListQueryShowsTheDisplayForm) {
    exec(QStringLiteral(
        "insert into orvex_fis.empresa (codigo_empresa, razao_social) values (12, 'Gama')"));
    // The user sees 1 and 2 (granted by the fixture), not 12.
    data_->Q_Empresa.open();
    ASSERT_EQ(data_->Q_Empresa.rows().rowCount(), 2);
    EXPECT_EQ(data_->Q_Empresa.rows().fieldNames(),
              (QStringList{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("RAZAO_SOCIAL")}));
    EXPECT_EQ(data_->Q_Empresa.field(QStringLiteral("DESCRICAO")).toString(),
              QStringLiteral("Alfa Ltda"));
    EXPECT_EQ(data_->Q_Empresa.field(QStringLiteral("RAZAO_SOCIAL")).toString(),
              QStringLiteral("( 01) Alfa Ltda"));
}

}  // namespace
}  // namespace orvex::statements::testing
