// The balance sheet window's run without widgets.
#include "balance_sheet_fixture.h"
#include "report_test_support.h"

#include "statements/balance_sheet_controller.h"
#include "statements/statement_parameters.h"

namespace orvex::statements::testing {
namespace {

using reporttest::textsOf;
using BalanceSheetControllerTest = BalanceSheetTest;

TEST_F(BalanceSheetControllerTest, ShowSetsTheBaseDateAndAnEmptyDateOrListIsRefused) {
    BalanceSheetController controller(
        {[] { return std::optional<QImage>(); }, [] { return QStringLiteral("TESTE"); }});
    controller.dataBase = QDate(2020, 1, 1);
    controller.FormShow(QDate(2025, 6, 30));
    EXPECT_EQ(controller.dataBase, QDate(2025, 6, 30));
    EXPECT_TRUE(controller.data.Q_Empresa.isOpen());

    EXPECT_THROW(controller.B_VisualizaClick(), CompanyListRefused);
    controller.empresas = {1};
    controller.dataBase.reset();
    try {
        controller.B_VisualizaClick();
        ADD_FAILURE() << "ran without a base date";
    } catch (const ParametersRefused& refused) {
        EXPECT_EQ(refused.field(), ParameterField::DataBase);
        EXPECT_EQ(refused.message(), QStringLiteral("Informe a data base."));
    }
    EXPECT_FALSE(controller.data.Qr_Relatorio.isOpen());
    controller.dataBase = QDate(2025, 6, 30);
    controller.B_VisualizaClick();
    const bands::Document doc = controller.generate();
    EXPECT_EQ(textsOf(doc, 0, QStringLiteral("ppDataBase")),
              QStringList{QStringLiteral("30/06/2025")});
    EXPECT_GT(controller.data.Qr_Relatorio.rows().rowCount(), 0);
}

}  // namespace
}  // namespace orvex::statements::testing
