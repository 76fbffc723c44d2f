// The income statement window's run without widgets: parameters to a generated document, the
// no-data outcome, progress steps, and a cancel that puts the parameter list back.
#include "income_statement_fixture.h"
#include "report_test_support.h"

#include "statements/cancellable_run.h"
#include "statements/company_list.h"
#include "statements/income_statement_controller.h"
#include "statements/run_steps.h"
#include "statements/statement_parameters.h"

namespace orvex::statements::testing {
namespace {

using reporttest::textsOf;

// Records the steps; says stop once its stopAt-th step has started (never with 0). Counted by
// steps, not by questions: how often a running statement asks depends on the backend and the
// machine's speed (ODBC asks on a timer while the statement runs on its worker).
struct ScriptedObserver : reporting::RunObserver {
    void stepStarted(const QString& step) override { steps << step; }
    bool keepGoing() override {
        ++questions;
        return stopAt == 0 || steps.size() < stopAt;
    }
    QStringList steps;
    int questions = 0;
    int stopAt = 0;
};

ReportHeaderSources fixedHeader() {
    return {[] { return std::optional<QImage>(); }, [] { return QStringLiteral("TESTE"); }};
}

class IncomeStatementControllerTest : public IncomeStatementTest {
protected:
    void SetUp() override {
        IncomeStatementTest::SetUp();
        controller = std::make_unique<IncomeStatementController>(fixedHeader());
        controller->FormShow();
    }
    void TearDown() override {
        controller.reset();
        IncomeStatementTest::TearDown();
    }
    void march(const CompanyCodes& companies) {
        controller->dataInicial = QDate(2025, 3, 1);
        controller->dataFinal = QDate(2025, 3, 31);
        controller->empresas = companies;
    }
    std::unique_ptr<IncomeStatementController> controller;
};

TEST_F(IncomeStatementControllerTest, RunGivesTheStatementOfTheFieldsWithItsSteps) {
    // Sales 500 in March; a rent debit of 80: net profit 420.
    add(Receivable{.id = 1, .valor = 500, .emissao = kInicio});
    add(BankMovement{.id = 1, .valor = 80});
    march({1});
    controller->quebrarObjetoCusto = true;

    ScriptedObserver observer;
    ASSERT_EQ(controller->B_VisualizaClick(&observer), IncomeStatementController::Outcome::Ready);
    const bands::Document doc = controller->generate(&observer);

    EXPECT_EQ(observer.steps, (QStringList{stepText(QStringLiteral("Q_ParamEmpresa")),
                                           stepText(QStringLiteral("Qr_Relatorio")),
                                           stepText(QStringLiteral("Qr_DespesaContabil")),
                                           stepText(QStringLiteral("Qr_LucroBrutoAtualizado")),
                                           stepText(QStringLiteral("Qr_LucroLiquido")),
                                           stepText(kGenerationStep)}));
    EXPECT_EQ(textsOf(doc, 0, QStringLiteral("ppEmpresa")),
              QStringList{QStringLiteral("( 01) Alfa Ltda")});
    EXPECT_EQ(textsOf(doc, 0, QStringLiteral("ppDataBase")),
              QStringList{QStringLiteral("01/03/2025 a 31/03/2025")});
    EXPECT_EQ(textsOf(doc, 0, QStringLiteral("ppDBTextLucroLiquido")),
              QStringList{QStringLiteral("420,00")});
    EXPECT_EQ(data_->Qr_DespesaContabil.param(QStringLiteral("listar_objeto_custo")).toInt(), 0)
        << "the controller runs its own queries";
    EXPECT_EQ(
        controller->data.Qr_DespesaContabil.param(QStringLiteral("listar_objeto_custo")).toInt(),
        1);
}

TEST_F(IncomeStatementControllerTest, EmptyOrReversedPeriodAndNoCompanyAreRefusedBeforeAnyQuery) {
    add(Receivable{.id = 1, .valor = 500, .emissao = kInicio});
    const QDate march1(2025, 3, 1);
    const QDate march31(2025, 3, 31);
    const struct {
        FieldDate inicio;
        FieldDate fim;
        CompanyCodes companies;
        std::optional<ParameterField> field;  // none: the company list is refused
        const char* message;
    } cases[] = {
        {std::nullopt,
         march31,
         {1},
         ParameterField::DataInicial,
         "Informe a data inicial do período."},
        {march1, std::nullopt, {1}, ParameterField::DataFinal, "Informe a data final do período."},
        // The reversed period the batch tool also refuses: it would print reversed stock.
        {march31,
         march1,
         {1},
         ParameterField::DataInicial,
         "A data inicial (31/03/2025) é posterior à data final (01/03/2025)."},
        {march1, march31, {}, std::nullopt, "Informe ao menos uma empresa."},
    };
    for (const auto& c : cases) {
        controller->dataInicial = c.inicio;
        controller->dataFinal = c.fim;
        controller->empresas = c.companies;
        try {
            controller->B_VisualizaClick();
            ADD_FAILURE() << c.message << ": ran";
        } catch (const ParametersRefused& refused) {
            EXPECT_EQ(std::optional(refused.field()), c.field) << c.message;
            EXPECT_EQ(refused.message(), QString::fromUtf8(c.message));
        } catch (const CompanyListRefused& refused) {
            EXPECT_FALSE(c.field) << c.message;
            EXPECT_EQ(refused.message(), QString::fromUtf8(c.message));
        }
        EXPECT_FALSE(controller->data.Qr_Relatorio.isOpen()) << c.message;
        EXPECT_TRUE(clausulaIn(1).empty()) << c.message;
    }
    // A one-day period is a period.
    march({1});
    controller->dataFinal = march1;
    EXPECT_EQ(controller->B_VisualizaClick(), IncomeStatementController::Outcome::Ready);
}

TEST_F(IncomeStatementControllerTest, CancelPutsTheParameterListBackAndAbortsSilently) {
    exec(
        QStringLiteral("insert into orvex_ger.param_balanco_empresa (codigo_empresa, "
                       "almoxarifados) values (1, '3,5'), (2, '9')"));
    add(Receivable{.id = 1, .valor = 500, .emissao = kInicio});
    march({2});
    ASSERT_EQ(controller->B_VisualizaClick(), IncomeStatementController::Outcome::NoData);
    ASSERT_EQ(clausulaIn(1), std::vector<double>{2});

    // Stops when the expenses step starts, after keys 1 and 2 were replaced for company 1.
    march({1});
    ScriptedObserver observer;
    observer.stopAt = 3;
    EXPECT_THROW(controller->B_VisualizaClick(&observer), reporting::RunCancelled);
    EXPECT_EQ(observer.steps.size(), 3);
    EXPECT_EQ(clausulaIn(1), std::vector<double>{2});
    EXPECT_EQ(clausulaIn(2), std::vector<double>{9});

    // The next run is a normal one.
    EXPECT_EQ(controller->B_VisualizaClick(), IncomeStatementController::Outcome::Ready);
    EXPECT_EQ(clausulaIn(1), std::vector<double>{1});
}

TEST_F(IncomeStatementControllerTest, FailureRisesAsItIsAndLeavesNoHandlerBehind) {
    march({1, 99});
    ScriptedObserver observer;
    try {
        controller->B_VisualizaClick(&observer);
        FAIL() << "a company the user may not see ran";
    } catch (const SilentAbort&) {
        FAIL() << "a failure was turned into a silent abort";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("99"))) << e.what();
    }
    // The rights are checked before anything is written.
    EXPECT_TRUE(clausulaIn(1).empty());
    // No progress handler stays on the connection: a plain run never asks the old observer.
    const int asked = observer.questions;
    march({1});
    controller->B_VisualizaClick();
    EXPECT_EQ(observer.questions, asked);
}

TEST(CompanyListAppend, SearchResultBecomesTheLastLine) {
    const struct {
        const char* text;
        db::Value code;
        const char* result;
    } cases[] = {
        {"", db::Value(std::int64_t{3}), "3"},
        {"1", db::Value(std::int64_t{3}), "1\n3"},
        {"1\n", db::Value(std::int64_t{3}), "1\n3"},
        {"1\n3", db::Value(std::int64_t{3}), "1\n3\n3"},  // no duplicate check
        {"1", db::Value(), "1"},                          // a cancelled search
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withCompanyAppended(QString::fromLatin1(c.text), c.code),
                  QString::fromLatin1(c.result))
            << c.text;
    }
}

}  // namespace
}  // namespace orvex::statements::testing
