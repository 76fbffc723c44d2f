// The balance sheet window's run without widgets.
#include "balance_sheet_fixture.h"
#include "report_test_support.h"

#include "statements/balance_sheet_controller.h"
#include "statements/statement_parameters.h"

#include "xlsx_reader.h"

#include <QTemporaryDir>

namespace orvex::statements::testing {
namespace {

using reporttest::textsOf;
using BalanceSheetControllerTest = BalanceSheetTest;

TEST_F(BalanceSheetControllerTest, ShowSetsTheBaseDateAndAnEmptyDateOrListIsRefused) {
    BalanceSheetController controller(
        {[] { return std::optional<QImage>(); }, [] { return QStringLiteral("TESTE"); }});
    // A stale date is set first so that the next check can only pass if FormShow overwrites it
    // with the date it is given.
    controller.dataBase = QDate(2020, 1, 1);
    controller.FormShow(QDate(2025, 6, 30));
    EXPECT_EQ(controller.dataBase, QDate(2025, 6, 30));
    EXPECT_TRUE(controller.data.Q_Empresa.isOpen());

    // FormShow has filled the base date but no company is chosen yet, so the refusal here can only
    // come from the company list.
    EXPECT_THROW(controller.B_VisualizaClick(), CompanyListRefused);
    controller.empresas = {1};
    controller.dataBase.reset();
    // A try block instead of EXPECT_THROW, because the field and message carried by the exception
    // are checked too. Reaching the line after the click counts as a failure.
    try {
        controller.B_VisualizaClick();
        ADD_FAILURE() << "ran without a base date";
    } catch (const ParametersRefused& refused) {
        EXPECT_EQ(refused.field(), ParameterField::DataBase);
        EXPECT_EQ(refused.message(), QStringLiteral("Informe a data base."));
    }
    // This has to come before the valid run below, which opens the query; it shows that neither
    // refused run got as far as opening it.
    EXPECT_FALSE(controller.data.Qr_Relatorio.isOpen());
    controller.dataBase = QDate(2025, 6, 30);
    controller.B_VisualizaClick();
    const bands::Document doc = controller.generate();
    EXPECT_EQ(textsOf(doc, 0, QStringLiteral("ppDataBase")),
              QStringList{QStringLiteral("30/06/2025")});
    EXPECT_GT(controller.data.Qr_Relatorio.rows().rowCount(), 0);
}

TEST_F(BalanceSheetControllerTest,
       ASecondBaseDateIsRequiredAndTheComparisonIsWhatIsPrintedAndSaved) {
    BalanceSheetController controller(
        {[] { return std::optional<QImage>(); }, [] { return QStringLiteral("TESTE"); }});
    // FormShow fills the second date as well: for 30/06/2025 it is 31/12/2024, the last day of the
    // previous year.
    controller.FormShow(QDate(2025, 6, 30));
    EXPECT_EQ(controller.dataComparacao, QDate(2024, 12, 31));
    controller.empresas = {1};
    controller.comparacao = BalanceComparisonKind::BaseDate;
    controller.dataComparacao.reset();
    try {
        controller.B_VisualizaClick();
        ADD_FAILURE() << "ran without the second base date";
    } catch (const ParametersRefused& refused) {
        EXPECT_EQ(refused.field(), ParameterField::DataComparacao);
        EXPECT_EQ(refused.message(), QStringLiteral("Informe a segunda data base."));
    }
    EXPECT_FALSE(controller.data.Qr_Relatorio.isOpen());

    QTemporaryDir dir;
    const struct {
        std::optional<BalanceComparisonKind> kind;
        QString caption;  // above the table of the saved workbook
        QString heading;  // of its first column of balances
    } cases[] = {
        {BalanceComparisonKind::BaseDate, "Segunda data base", "30/06/2025"},
        {BalanceComparisonKind::Companies, "Empresa por empresa", "( 01) Alfa Ltda"},
        {std::nullopt, "", "Saldo"},
    };
    for (const auto& c : cases) {
        // One controller serves all the cases, so the last one, with no kind, also shows that the
        // plain report comes back after two comparisons.
        controller.comparacao = c.kind;
        // The second date was reset above, and the BaseDate case would be refused without it.
        controller.dataComparacao = QDate(2024, 12, 31);
        controller.B_VisualizaClick();
        // Addresses are compared, so the layout must be the controller's own report object and not
        // an equal copy.
        EXPECT_EQ(&controller.reportLayout(),
                  c.kind ? &controller.comparisonReport.ppReport : &controller.report.ppReport);
        const QString path = dir.filePath(c.caption + ".xlsx");
        controller.workbookWriter()(path);
        const orvex::testing::XlsxReader book(path);
        ASSERT_TRUE(book.valid()) << book.error().toStdString();
        const auto sheet = book.sheet("Balanço");
        EXPECT_EQ(sheet.at("A6").text, c.caption);
        // With two base dates the first balance column is the main date, 30/06/2025, not the
        // second one.
        EXPECT_EQ(sheet.at("E7").text, c.heading);
    }
}

}  // namespace
}  // namespace orvex::statements::testing
