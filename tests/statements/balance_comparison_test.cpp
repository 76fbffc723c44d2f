// The balance sheet side by side: a second base date and company by company, each column the
// statement run alone, the companies adding up to the consolidated column.
#include "balance_sheet_fixture.h"

#include "statements/statement_columns.h"

namespace orvex::statements::testing {
namespace {

const QDate kBaseDate(2025, 12, 31);

class BalanceComparison : public BalanceSheetTest {
protected:
    // Company 1: bank account 11 with 500; an invoiced title of 200 and a renegotiated one of 70,
    // both issued on 10/12/2025. Company 2: bank account 21 with 300 and a renegotiated title of
    // 30 issued the same day.
    void SetUp() override {
        BalanceSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        add(BankAccount{.id = 11, .saldoInicial = 500});
        add(BankAccount{.id = 21, .saldoInicial = 300, .numero = "2100", .empresa = 2});
        add(Receivable{.id = 1, .valor = 200});
        add(Receivable{.id = 2, .origem = "O", .valor = 70});
        add(Receivable{.id = 3, .origem = "O", .valor = 30, .empresa = 2});
    }

    // The column's lines against the statement run alone on a data object of its own.
    static void expectStatementAlone(const BalanceColumn& column) {
        BalanceSheetData alone;
        alone.ExecutaConsultasBalanco(column.companies, daysOfDate(column.baseDate));
        db::Query& q = alone.Qr_Relatorio;
        ASSERT_EQ(static_cast<size_t>(q.rows().rowCount()), column.lines.size())
            << column.label.toStdString();
        size_t i = 0;
        for (q.first(); !q.eof(); q.next(), ++i) {
            const BalanceColumn::Line& line = column.lines[i];
            EXPECT_EQ(line.place.group, q.field(QStringLiteral("CODIGO_GRUPO")).toInt());
            EXPECT_EQ(line.place.subgroup, q.field(QStringLiteral("CODIGO_SUBGRUPO")));
            const db::Value saldo = q.field(QStringLiteral("SALDO"));
            ASSERT_EQ(line.saldo.has_value(), !saldo.isNull()) << i;
            if (line.saldo) {
                EXPECT_NEAR(*line.saldo, saldo.toDouble(), 0.005) << i;
            }
        }
    }

    static const BalanceRow* row(const std::vector<BalanceRow>& rows, int group,
                                 const QString& subgroupText) {
        for (const BalanceRow& r : rows)
            if (r.place.group == group && r.place.subgroupText == subgroupText) return &r;
        ADD_FAILURE() << "no line " << group << " " << subgroupText.toStdString();
        return nullptr;
    }
};

TEST_F(BalanceComparison, ASecondBaseDateMatchesLinesAcrossTheDates) {
    const statements::BalanceComparison c = runBalanceComparison(
        *data_, BalanceComparisonKind::BaseDate, kBaseDate, previousYearEnd(kBaseDate), {1});
    ASSERT_EQ(c.columns.size(), 2u);
    EXPECT_FALSE(c.total);
    EXPECT_EQ(c.columns[0].label, QStringLiteral("31/12/2025"));
    EXPECT_EQ(c.columns[1].label, QStringLiteral("31/12/2024"));
    for (const BalanceColumn& column : c.columns) expectStatementAlone(column);
    EXPECT_NEAR(c.columns[0].result(), 770, 1e-9);  // 500 + 200 + 70
    EXPECT_NEAR(c.columns[1].result(), 500, 1e-9);  // the titles were not issued yet
    EXPECT_NEAR(c.columns[0].groupTotal(199), 70, 1e-9);

    const std::vector<BalanceRow> rows = c.rows();
    // The invoiced titles' line exists at the base date only; the renegotiated line always.
    const BalanceRow* clientes = row(rows, 102, QStringLiteral("CARTEIRA"));
    const BalanceRow* renegociacoes =
        row(rows, 199, QStringLiteral("RENEGOCIACOES (TITULOS CONVERTIDOS)"));
    const BalanceRow* banco = row(rows, 101, QStringLiteral("Conta 11"));
    ASSERT_TRUE(clientes && renegociacoes && banco);
    EXPECT_EQ(clientes->saldo, (std::vector<Figure>{200, std::nullopt}));
    EXPECT_EQ(renegociacoes->saldo, (std::vector<Figure>{70, std::nullopt}));
    EXPECT_EQ(banco->saldo, (std::vector<Figure>{500, 500}));
    EXPECT_EQ(variation(banco->saldo[0], banco->saldo[1]), Figure(0));
    EXPECT_EQ(variationPercent(banco->saldo[0], banco->saldo[1]), Figure(0));
    EXPECT_EQ(variationPercent(clientes->saldo[0], clientes->saldo[1]), std::nullopt);

    // The merged lines keep the statement's order: by group, the bank first.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().place.group, 101);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].place.group, rows[i].place.group);
}

TEST_F(BalanceComparison, CompaniesAddUpToTheConsolidatedColumn) {
    const statements::BalanceComparison c =
        runBalanceComparison(*data_, BalanceComparisonKind::Companies, kBaseDate, QDate(), {1, 2});
    ASSERT_EQ(c.columns.size(), 2u);
    ASSERT_TRUE(c.total);
    EXPECT_EQ(c.columns[1].label, QStringLiteral("( 02) Beta SA"));
    for (const BalanceColumn& column : c.columns) expectStatementAlone(column);
    expectStatementAlone(*c.total);
    EXPECT_NEAR(c.columns[0].result(), 770, 1e-9);
    EXPECT_NEAR(c.columns[1].result(), 330, 1e-9);
    EXPECT_NEAR(c.total->result(), 1100, 1e-9);

    // Line by line, the companies' balances add up to the consolidated one.
    const std::vector<BalanceRow> rows = c.rows();
    for (const BalanceRow& r : rows) {
        ASSERT_EQ(r.saldo.size(), 3u);
        EXPECT_NEAR(r.saldo[0].value_or(0) + r.saldo[1].value_or(0), r.saldo[2].value_or(0), 0.005)
            << r.place.group << " " << r.place.subgroupText.toStdString();
    }
    const BalanceRow* renegociacoes =
        row(rows, 199, QStringLiteral("RENEGOCIACOES (TITULOS CONVERTIDOS)"));
    ASSERT_TRUE(renegociacoes);
    EXPECT_EQ(renegociacoes->saldo, (std::vector<Figure>{70, 30, 100}));
}

}  // namespace
}  // namespace orvex::statements::testing
