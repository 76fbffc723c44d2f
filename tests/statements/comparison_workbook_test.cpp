// The statements side by side as workbooks, on columns made by hand: which figures the total
// column adds up, which it takes from one month, the variation's formulas and their blanks.
#include "income_statement_fixture.h"

#include "statements/comparison_workbook.h"

#include "xlsx_reader.h"

#include <QTemporaryDir>

namespace orvex::statements::testing {
namespace {

using orvex::testing::XlsxReader;

// Finds a figure's position by its column name, which is also its index in every column's figures.
// An unknown name fails the test but does not stop it: the caller goes on with index 0, so later
// mismatches on the first figure may only be a consequence.
size_t figureAt(const char* name) {
    const auto& defs = incomeFigures();
    for (size_t i = 0; i < defs.size(); ++i)
        if (QLatin1String(defs[i].column) == QLatin1String(name)) return i;
    ADD_FAILURE() << name;
    return 0;
}

// Builds a column by hand. Figures not named stay blank, which is not the same as a figure given
// as 0.
IncomeColumn column(const QString& label, bool hasData,
                    std::initializer_list<std::pair<const char*, double>> figures) {
    IncomeColumn c;
    c.label = label;
    c.hasData = hasData;
    // Must come before the loop, which writes by index into slots that have to exist already.
    c.figures.resize(incomeFigures().size());
    for (const auto& [name, value] : figures) c.figures[figureAt(name)] = value;
    return c;
}

class ComparisonWorkbook : public IncomeStatementTest {
protected:
    // The "DRE" sheet of the comparison's workbook; the listings are the data's, not run here.
    XlsxReader::Sheet face(const statements::IncomeComparison& comparison) {
        const QString path = dir_.filePath("dre.xlsx");
        writeIncomeComparisonWorkbook(*data_, comparison, false, WorkbookHeader{}, path);
        const XlsxReader book(path);
        EXPECT_TRUE(book.valid()) << book.error().toStdString();
        // Kept as a side effect, so a test has to call face() before it looks at chart_.
        chart_ = QString::fromUtf8(book.part("xl/charts/chart1.xml"));
        return book.sheet("DRE");
    }

    // The first row whose column A holds exactly this caption. Rows count from 1, so the 0
    // returned after a failure names no real row.
    static int rowOf(const XlsxReader::Sheet& sheet, const QString& caption) {
        for (int r = 1; r <= sheet.lastRow(); ++r)
            if (sheet.at("A" + QString::number(r)).text == caption) return r;
        ADD_FAILURE() << caption.toStdString();
        return 0;
    }

    // One directory for each test, removed with the fixture, so the fixed file name cannot clash
    // between tests.
    QTemporaryDir dir_;
    QString chart_;
};

TEST_F(ComparisonWorkbook, MonthsTotalAddsFlowsAndTakesTheStocksOfTheMonthsWithMovement) {
    // March without movement: a blank column, its stock the February closing one.
    statements::IncomeComparison months{IncomeComparisonKind::Months, {}, std::nullopt};
    months.columns.push_back(column("01/2025", true,
                                    {{"RECEITAS_VENDAS", 100},
                                     {"ESTOQUE_INICIAL", 50},
                                     {"ESTOQUE_FINAL", 40},
                                     {"PERC_SOBRE_FATURAMENTO", 10}}));
    months.columns.push_back(column("02/2025", true,
                                    {{"RECEITAS_VENDAS", 200},
                                     {"ESTOQUE_INICIAL", 40},
                                     {"ESTOQUE_FINAL", 30},
                                     {"PERC_SOBRE_FATURAMENTO", 20}}));
    months.columns.push_back(column("03/2025", false, {}));
    // The total is given, not worked out here: sales 100 + 200 = 300, opening stock 50 from
    // January, closing stock 30 from February. The ratio of 15 is not the sum of 10 and 20, so it
    // has to reach the sheet as a plain value.
    months.total = column("Total", true,
                          {{"RECEITAS_VENDAS", 300},
                           {"ESTOQUE_INICIAL", 50},
                           {"ESTOQUE_FINAL", 30},
                           {"PERC_SOBRE_FATURAMENTO", 15}});
    const XlsxReader::Sheet sheet = face(months);
    EXPECT_EQ(sheet.at("A6").text, "Mês a mês");
    EXPECT_EQ(sheet.at("F7").text, "Total");

    const struct {
        const char* caption;
        QString formula;  // of the total column, %1 the row; empty: a value
        QString text;     // the total's cached figure, empty: blank
    } cases[] = {
        {"Receitas de Vendas", "SUM(C%1:E%1)", "300"},
        {"(+) Estoque Inicial", "C%1", "50"},
        {"(-) Estoque Final", "D%1", "30"},
        {"% sobre Faturamento", "", "0.15"},
        {"Devoluções", "", ""},  // blank in every column
    };
    for (const auto& c : cases) {
        const int row = rowOf(sheet, QString::fromUtf8(c.caption));
        const XlsxReader::Cell total = sheet.at("F" + QString::number(row));
        // Both the formula and its cached result are checked, as a reader that does not
        // recalculate shows only the latter. On row 12 the sales total would be SUM(C12:E12). The
        // empty case skips arg(), which warns when there is no %1 to replace.
        EXPECT_EQ(total.formula, c.formula.isEmpty() ? QString() : c.formula.arg(row)) << c.caption;
        EXPECT_EQ(total.text, c.text) << c.caption;
        // March stays blank on every line, not 0, even where the total has a figure.
        EXPECT_TRUE(sheet.at("E" + QString::number(row)).text.isEmpty()) << c.caption;
    }
    // Ratios are held in percent points and written as fractions: January's 10 becomes 0.1.
    EXPECT_EQ(sheet.at("C" + QString::number(rowOf(sheet, "% sobre Faturamento"))).number(), 0.1);
    // A line over the three months, the total left out.
    EXPECT_TRUE(chart_.contains("<c:lineChart>"));
    const int sales = rowOf(sheet, "Receitas de Vendas");
    // The one argument fills both %1, so the series runs from C to E on the sales row.
    EXPECT_TRUE(chart_.contains(QStringLiteral("DRE!$C$%1:$E$%1").arg(sales)));
    EXPECT_FALSE(chart_.contains("$F$"));
}

TEST_F(ComparisonWorkbook, VariationAcrossASignChangeAndAgainstAZeroBase) {
    statements::IncomeComparison periods{IncomeComparisonKind::PreviousPeriod, {}, std::nullopt};
    // The current period comes first and its base second, so they land in C and D, with the
    // variation in E and its percentage in F.
    periods.columns.push_back(
        column("01/03/2025 a 31/03/2025", true, {{"RECEITAS_VENDAS", 400}, {"LUCRO_LIQUIDO", 50}}));
    periods.columns.push_back(
        column("01/02/2025 a 28/02/2025", true, {{"RECEITAS_VENDAS", 0}, {"LUCRO_LIQUIDO", -100}}));
    const XlsxReader::Sheet sheet = face(periods);
    EXPECT_EQ(sheet.at("C7").text, "Período atual\n01/03/2025 a 31/03/2025");
    EXPECT_EQ(sheet.at("D7").text, "Período anterior\n01/02/2025 a 28/02/2025");

    const struct {
        const char* caption;
        QString variation;
        QString percent;  // cached; empty: blank
    } cases[] = {
        // From a loss of 100 to a profit of 50: 150 over the base's size, 150 %.
        {"LUCRO LIQUIDO", "150", "1.5"},
        {"Receitas de Vendas", "400", ""},
    };
    for (const auto& c : cases) {
        const QString row = QString::number(rowOf(sheet, QString::fromUtf8(c.caption)));
        EXPECT_EQ(sheet.at("E" + row).formula, QStringLiteral("C%1-D%1").arg(row));
        EXPECT_EQ(sheet.at("E" + row).text, c.variation) << c.caption;
        // N() makes a blank base count as 0, so both give an empty text instead of a division
        // error. ABS keeps the sign of the change: (50 - (-100)) / 100 = 1.5, where dividing by
        // -100 would show the gain as -1.5.
        EXPECT_EQ(sheet.at("F" + row).formula,
                  QStringLiteral("IF(N(D%1)=0,\"\",(C%1-D%1)/ABS(D%1))").arg(row));
        EXPECT_EQ(sheet.at("F" + row).text, c.percent) << c.caption;
    }
    // Two periods are drawn as bars, where the months make a line.
    EXPECT_TRUE(chart_.contains("<c:barChart>"));
}

}  // namespace
}  // namespace orvex::statements::testing
