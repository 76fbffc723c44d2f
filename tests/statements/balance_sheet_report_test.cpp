/*
 * Feeds hand-made statement rows to the balance sheet report and checks what the generated
 * document draws: texts, positions in millimetres, colours and page breaks. Each test lists its
 * lines, statement() turns them into the result set a query would give, and the fixture's report()
 * builds a report on it with a fixed user, clock and company list. generate() then yields a
 * document whose drawing operations are picked out by page and element name. The fixture holds one
 * report at a time, so a second report() call destroys the one an earlier reference points to.
 */
#include "statements/balance_sheet_report.h"

#include "report_test_support.h"

#include "db/result_set.h"

#include <gtest/gtest.h>

#include <map>

namespace orvex::statements {
namespace {

using bands::Document;
using bands::LineOp;
using bands::RectOp;
using db::Value;
using reporttest::only;
using reporttest::opsOf;
using reporttest::texts;
using reporttest::textsOf;

// Letter portrait: the body runs from 6.35 + 31.75 = 38.1 to 279.4 - 6.35 - 4.498 = 268.552.
constexpr double kBodyTop = 38.1;
constexpr double kBodyBottom = 268.552;
const QColor kSilver(192, 192, 192);

// One statement line as a test writes it. The balance carries the sign it should print with, so a
// liability of 1000 is given as 1000 and statement() derives the negative. An empty detail or
// balance stands for a null column, which is different from a zero.
struct Line {
    int side;  // 1 assets, 2 liabilities
    int group;
    QString groupName;
    int subgroup;
    QString subgroupName;
    Value detail;
    Value balance;
};

// Rows as Qr_Relatorio gives them: the computed balance negative on the liability side, the
// group's line count and each line's ordinal within its group.
db::ResultSet statement(const std::vector<Line>& lines) {
    // Counting needs a pass of its own: the first row of a group already carries the group's full
    // count. Both maps are keyed by the group number alone, so a test must not use one number on
    // both sides.
    std::map<int, int> count;
    for (const Line& l : lines) ++count[l.group];
    std::map<int, int> ordinal;
    std::vector<std::vector<Value>> rows;
    for (const Line& l : lines) {
        // Null stays null instead of becoming 0. Otherwise only the liability side is negated: a
        // supplier balance of 1000 gives -1000, while an asset of -50 stays -50.
        const Value computed =
            l.balance.isNull() ? Value()
                               : Value(l.side == 1 ? l.balance.toDouble() : -l.balance.toDouble());
        // The values must stand in the order of the field names below. The ordinal is raised
        // before use, so it starts at 1: the three BANCOS lines get count 3 and ordinals 1, 2, 3,
        // and the supplier line gets 1 of 1.
        rows.push_back({l.side, l.side == 1 ? "ATIVO" : "PASSIVO", l.group, l.groupName, l.subgroup,
                        l.subgroupName, l.detail, l.balance, computed, count[l.group],
                        ++ordinal[l.group]});
    }
    return db::ResultSet({"CODIGO_GRANDE_GRUPO", "DESCRICAO_GRANDE_GRUPO", "CODIGO_GRUPO",
                          "DESCRICAO_GRUPO", "CODIGO_SUBGRUPO", "DESCRICAO_SUBGRUPO", "DETALHES_1",
                          "SALDO", "SALDO_COMPUTADO", "ROWCONTROL_COUNT", "ROWCONTROL_NUM"},
                         std::move(rows));
}

// Three bank accounts of 1000, 300 and 200 (a group of 1500) and one supplier account.
std::vector<Line> assetsAndOneLiability(double liability) {
    // Group 101 spans two subgroups, which lets the tests tell a break of subgroup from a break of
    // group. The supplier line has a null detail.
    return {{1, 101, "BANCOS", 1, "BANCO UM", "1234-5", 1000.0},
            {1, 101, "BANCOS", 1, "BANCO UM", "9876-0", 300.0},
            {1, 101, "BANCOS", 2, "BANCO DOIS", "555-1", 200.0},
            {2, 201, "FORNECEDORES", 57, "FORNECEDORES MERCADORIA", {}, liability}};
}

class BalanceSheetReportTest : public ::testing::Test {
protected:
    // Replaces the rows and the report held by the fixture and returns the new report, ready to
    // generate. Tests may change its properties afterwards, as the company list test does.
    BalanceSheetReport& report(const std::vector<Line>& lines) {
        rows = statement(lines);
        report_ = std::make_unique<BalanceSheetReport>(
            rows, ReportHeaderSources{[]() -> std::optional<QImage> { return std::nullopt; },
                                      [] { return QStringLiteral("USUARIO_TESTE"); }});
        // The whole part counts days and the fraction is the time of day: 0.75 x 24 = 18 hours. A
        // fixed value keeps the printed time independent of the clock.
        report_->ppReport.printDateTime = 46022.75;  // 31/12/2025 18:00
        report_->empresa = QStringLiteral("( 01) EMPRESA UM, ( 05) EMPRESA CINCO");
        report_->dataBase = QStringLiteral("31/12/2025");
        return *report_;
    }

    // Declared before the report so that it is destroyed after it: members go in reverse order of
    // declaration.
    db::ResultSet rows;
    std::unique_ptr<BalanceSheetReport> report_;
};

// The other tests find drawn operations by element name, so two elements sharing one would be
// mixed in their results. Names belong to the layout, which is why no rows are needed.
TEST_F(BalanceSheetReportTest, ElementNamesAreUnique) {
    EXPECT_EQ(reporttest::duplicateNames(report({}).ppReport), QStringList());
}

TEST_F(BalanceSheetReportTest, HeaderAndFooterTexts) {
    const Document doc = report(assetsAndOneLiability(1000)).generate();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_DOUBLE_EQ(doc.pageWidth, 215.9);
    EXPECT_DOUBLE_EQ(doc.pageHeight, 279.4);
    EXPECT_EQ(only(doc, 0, "ppLabel3").text, "Balanço Patrimonial");
    EXPECT_EQ(only(doc, 0, "ppLabel11").text, "CTB004");
    EXPECT_EQ(only(doc, 0, "ppLabel7").text, "Empresa:");
    EXPECT_EQ(only(doc, 0, "ppEmpresa").text, "( 01) EMPRESA UM, ( 05) EMPRESA CINCO");
    EXPECT_EQ(only(doc, 0, "ppLabel4").text, "Data Base:");
    EXPECT_EQ(only(doc, 0, "ppDataBase").text, "31/12/2025");
    EXPECT_EQ(only(doc, 0, "ppLabel21").text, "TARVELLO Software");
    EXPECT_EQ(only(doc, 0, "ppNomeUsuario").text, "USUARIO_TESTE");
    EXPECT_EQ(only(doc, 0, "ppSystemVariable2").text, "31/12/2025 18:00");
    EXPECT_EQ(only(doc, 0, "ppLabel23").text, "Página:");
    EXPECT_EQ(only(doc, 0, "ppSystemVariable1").text, "1");
    EXPECT_TRUE(reporttest::fontOf(doc, only(doc, 0, "ppEmpresa")).italic);
    EXPECT_DOUBLE_EQ(reporttest::fontOf(doc, only(doc, 0, "ppEmpresa")).pointSize, 7);
    EXPECT_TRUE(opsOf<bands::ImageOp>(doc, 0, "ppImage1").empty());  // no logo: nothing drawn
}

// Compares longer company lists with a two-company baseline. Whatever height the list gains must
// push the base date, the header rule and the first side header down by the same amount.
TEST_F(BalanceSheetReportTest, EveryCompanyIsPrintedAndTheRuleAndBodyMoveDown) {
    // One report serves the whole test: only its company list changes between calls to generate(),
    // so any shift comes from the list. Calling report() again would leave this reference
    // dangling.
    BalanceSheetReport& r = report(assetsAndOneLiability(1000));
    const Document one = r.generate();
    const double ruleY = opsOf<bands::LineOp>(one, 0, "ppLine3").at(0)->line.y1();
    const double bodyTop = reporttest::texts(one, 0, "ppDBText2").at(0)->rect.top();
    // Two lengths, so that the shift is shown to follow the height of the list and not a fixed
    // step.
    for (const int n : {4, 12}) {
        const QStringList names = reporttest::companyNames(n);
        r.empresa = names.join(", ");
        const Document doc = r.generate();
        const auto lines = reporttest::texts(doc, 0, "ppEmpresa");
        // Without a wrap there would be no growth, and the comparisons below would pass without
        // proving anything.
        ASSERT_GT(lines.size(), 1u) << n;
        // What the list takes beyond its one designed row.
        const double grown = lines.back()->rect.bottom() - lines.front()->rect.top() -
                             r.ppReport.element("ppEmpresa")->height;
        EXPECT_NEAR(only(doc, 0, "ppDataBase").rect.top(),
                    only(one, 0, "ppDataBase").rect.top() + grown, 0.01)
            << n;
        EXPECT_NEAR(opsOf<bands::LineOp>(doc, 0, "ppLine3").at(0)->line.y1(), ruleY + grown, 0.01)
            << n;
        EXPECT_NEAR(reporttest::texts(doc, 0, "ppDBText2").at(0)->rect.top(), bodyTop + grown, 0.01)
            << n;

        const QString pdf = reporttest::pdfText(doc);
        if (pdf.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
        for (const QString& name : names)
            EXPECT_TRUE(pdf.contains(name)) << n << ": " << name.toStdString();
    }
}

// A group's name prints on its first line and its subtotal on its last, both level with the
// balance of that line. The four lines make two groups, hence two names, two subtotals and two
// rules.
TEST_F(BalanceSheetReportTest, GroupOfThreeLinesShowsNameOnceAndSubtotalWithRuleOnTheLast) {
    const Document doc = report(assetsAndOneLiability(1000)).generate();

    EXPECT_EQ(textsOf(doc, 0, "ppDBText2"), QStringList({"ATIVO", "PASSIVO"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBText1"), QStringList({"BANCOS", "FORNECEDORES"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBText20"), QStringList({"1", "1", "2", "57"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBText21"),
              QStringList({"BANCO UM", "BANCO UM", "BANCO DOIS", "FORNECEDORES MERCADORIA"}));
    // Three texts for four lines: the supplier's null detail draws nothing.
    EXPECT_EQ(textsOf(doc, 0, "ppDBText3"), QStringList({"1234-5", "9876-0", "555-1"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBText22"),
              QStringList({"1.000,00", "300,00", "200,00", "1.000,00"}));
    // 1000 + 300 + 200 = 1500 on the third bank line; the single supplier line is its own last.
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalc1"), QStringList({"1.500,00", "1.000,00"}));

    // Lines at 38.1 + 6.085 (side header) = 44.185, 3.704 apart.
    const auto balances = texts(doc, 0, "ppDBText22");
    const auto subtotals = texts(doc, 0, "ppDBCalc1");
    EXPECT_NEAR(texts(doc, 0, "ppDBText1")[0]->rect.top(), balances[0]->rect.top(), 1e-9);
    // The balance text starts 0.3 below the top of its line: 38.1 + 6.085 + 0.3 = 44.485.
    EXPECT_NEAR(balances[0]->rect.top(), kBodyTop + 6.085 + 0.3, 1e-9);
    EXPECT_NEAR(subtotals[0]->rect.top(), balances[2]->rect.top(), 1e-9);
    EXPECT_NEAR(subtotals[1]->rect.top(), balances[3]->rect.top(), 1e-9);
    EXPECT_TRUE(reporttest::fontOf(doc, *subtotals[0]).bold);
    EXPECT_GT(subtotals[0]->rect.left(), balances[0]->rect.right());

    // The silver rule above the subtotal, over the balance and subtotal columns.
    const auto rules = opsOf<LineOp>(doc, 0, "ppLine2");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->color, kSilver);
    EXPECT_DOUBLE_EQ(rules[0]->weight, 0.75);
    EXPECT_LT(rules[0]->line.y1(), subtotals[0]->rect.top());
    // The rule lies between the second bank line's text and the subtotal on the third. The 0.3
    // lets it touch the bottom of the text above.
    EXPECT_GT(rules[0]->line.y1(), balances[1]->rect.bottom() - 0.3);
    EXPECT_LE(rules[0]->line.x1(), balances[2]->rect.left());
    EXPECT_GE(rules[0]->line.x2(), subtotals[0]->rect.right() - 1e-9);
}

TEST_F(BalanceSheetReportTest, SideTotalsAndResultWithNegativesInParentheses) {
    // Assets 1500 (or 800) against a liability of 1000: the result is 500, or -200 in
    // parentheses; the liability prints as 1000 in its line, subtotal and side total.
    const struct {
        std::vector<Line> lines;
        QStringList sides;
        const char* result;
    } cases[] = {
        {assetsAndOneLiability(1000), {"1.500,00", "1.000,00"}, "500,00"},
        {{{1, 101, "BANCOS", 1, "BANCO UM", "1234-5", 800.0},
          {2, 201, "FORNECEDORES", 57, "FORNECEDORES MERCADORIA", {}, 1000.0}},
         {"800,00", "1.000,00"},
         "(200,00)"},
        // An asset of -50 prints in parentheses and lowers the assets: 100 - 50 = 50.
        {{{1, 101, "BANCOS", 1, "BANCO UM", "1", 100.0},
          {1, 101, "BANCOS", 2, "BANCO DOIS", "2", -50.0}},
         {"50,00"},
         "50,00"},
    };
    for (const auto& c : cases) {
        const Document doc = report(c.lines).generate();
        // One total for each side that has lines: the third case has assets only, so a single
        // total is expected and the result equals it.
        EXPECT_EQ(textsOf(doc, 0, "ppDBCalc2"), c.sides);
        EXPECT_EQ(textsOf(doc, 0, "ppDBCalc3"), QStringList{c.result});
        EXPECT_EQ(textsOf(doc, 0, "ppLabel5"), QStringList{"RESULTADO DO BALANÇO"});
    }
    // The loop's documents are gone by now, so the third case is generated again for the checks on
    // its lines and on the result band.
    const Document doc = report(cases[2].lines).generate();
    EXPECT_EQ(textsOf(doc, 0, "ppDBText22"), QStringList({"100,00", "(50,00)"}));

    // The result in white on a full-width grey band, under the subtotal column.
    const bands::TextOp& result = only(doc, 0, "ppDBCalc3");
    EXPECT_EQ(result.color, QColor(Qt::white));
    const auto band = opsOf<RectOp>(doc, 0, "ppShape2");
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0]->fill, QColor(128, 128, 128));
    // The page width less a 6.35 margin on either side: 215.9 - 12.7 = 203.2.
    EXPECT_NEAR(band[0]->rect.width(), 203.2, 1e-9);
    EXPECT_TRUE(band[0]->rect.contains(result.rect.center()));
    // The result ends 1.5 short of the subtotals' right edge, so the two are close to aligned but
    // not flush.
    EXPECT_NEAR(result.rect.right(), texts(doc, 0, "ppDBCalc1").back()->rect.right() - 1.5, 1e-9);
}

// A null balance leaves its line blank, yet the totals over nothing but nulls print as zero. The
// five lines form three groups, 104, 105 and 202; the first and last share a name, so the name
// must show again when the number changes.
TEST_F(BalanceSheetReportTest, NullBalancesPrintEmptyAndTotalsZero) {
    // Lines that always exist, with nothing qualifying.
    const Document doc =
        report({{1, 104, "ADIANTAMENTOS", 1, "ANDIANTAMENTO FORNECEDORES", {}, {}},
                {1, 105, "COMPENSAÇÕES", 9998, "RECEBIMENTOS A REGULARIZAR", {}, {}},
                {1, 105, "COMPENSAÇÕES", 9999, "DEVOLUÇÕES DE COMPRAS", {}, {}},
                {2, 202, "ADIANTAMENTOS", 1, "ADIANTAMENTO CLIENTES", {}, {}},
                {2, 202, "ADIANTAMENTOS", 2, "CREDITOS NÃO IDENTIFICADOS", {}, {}}})
            .generate();
    EXPECT_TRUE(textsOf(doc, 0, "ppDBText22").isEmpty());
    EXPECT_EQ(textsOf(doc, 0, "ppDBText1"),
              QStringList({"ADIANTAMENTOS", "COMPENSAÇÕES", "ADIANTAMENTOS"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalc1"), QStringList({"0,00", "0,00", "0,00"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalc2"), QStringList({"0,00", "0,00"}));
    EXPECT_EQ(textsOf(doc, 0, "ppDBCalc3"), QStringList{"0,00"});
}

TEST_F(BalanceSheetReportTest, LongSideRunsOntoThreePagesReprintingItsHeader) {
    // 150 bank lines: from 44.185 each page holds (268.552 - 44.185) / 3.704 = 60 lines under
    // the (reprinted) side header, so 60 + 60 + 30; the liabilities follow on page 3.
    std::vector<Line> lines;
    for (int i = 1; i <= 150; ++i)
        lines.push_back({1, 101, "BANCOS", i, QStringLiteral("BANCO %1").arg(i), "1", 10.0});
    lines.push_back({2, 201, "FORNECEDORES", 57, "FORNECEDORES MERCADORIA", {}, 1000.0});
    const Document doc = report(lines).generate();

    ASSERT_EQ(doc.pageCount(), 3);
    // The last page holds the 30 remaining bank lines and the supplier line. Its second side
    // header and the totals must fit there as well, or the page count of 3 would not hold.
    const int perPage[] = {60, 60, 31};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(textsOf(doc, p, "ppLabel3"), QStringList{"Balanço Patrimonial"});
        EXPECT_EQ(textsOf(doc, p, "ppSystemVariable1"), QStringList{QString::number(p + 1)});
        // Only the first side header of the page is compared, because the third page also has the
        // one of the liabilities.
        EXPECT_EQ(textsOf(doc, p, "ppDBText2").value(0), "ATIVO");
        EXPECT_NEAR(texts(doc, p, "ppDBText2")[0]->rect.top(), kBodyTop + 1.8, 1e-6);
        const auto balances = texts(doc, p, "ppDBText22");
        ASSERT_EQ(static_cast<int>(balances.size()), perPage[p]);
        EXPECT_NEAR(balances.front()->rect.top(), kBodyTop + 6.085 + 0.3, 1e-6);
        // Taking off the text offset and adding the line height gives the bottom of the last line.
        // Sixty lines end at 44.185 + 60 x 3.704 = 266.425; one more would end at 270.129, past
        // the body.
        EXPECT_LE(balances.back()->rect.top() - 0.3 + 3.704, kBodyBottom + 1e-6);
    }
    // Subgroups are numbered like the lines, so 61 at the top of the second page shows that no
    // line was lost or repeated at the break.
    EXPECT_EQ(texts(doc, 1, "ppDBText20").front()->text, "61");
    EXPECT_EQ(textsOf(doc, 2, "ppDBText2"), QStringList({"ATIVO", "PASSIVO"}));
    // 150 x 10 = 1500 assets, 1000 liabilities: result 500.
    EXPECT_EQ(textsOf(doc, "ppDBCalc1"), QStringList({"1.500,00", "1.000,00"}));
    EXPECT_EQ(textsOf(doc, 2, "ppDBCalc2"), QStringList({"1.500,00", "1.000,00"}));
    EXPECT_EQ(textsOf(doc, "ppDBCalc3"), QStringList{"500,00"});
}

}  // namespace
}  // namespace orvex::statements
