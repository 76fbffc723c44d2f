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

// One pass for every column: a warehouse goes to the column of each company whose parameters list
// it, and once to the consolidated column; the pass's own parameter-list rows are gone after it.
TEST_F(BalanceComparison, AWarehouseListedByTwoCompaniesCountsOnceInTheConsolidatedColumn) {
    exec(QStringLiteral(R"(
insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) values (1, '3'), (2, '3, 5,3');
insert into orvex_mat.familia (codigo_familia, nome) values (1, 'TECIDOS');
insert into orvex_mat.grupo (codigo_grupo, codigo_familia, nome) values (11, 1, 'ALGODAO');
insert into orvex_mat.material (codigo_material, descricao, tipo_material, aplicacao_direta, codigo_familia, codigo_grupo) values
  (1, 'Algodao', 'P', 0, 1, 11);
insert into orvex_ven.produto (codigo_produto, codigo_material) values (1, 1);
insert into orvex_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) values (3, 1, 'Central'), (5, 2, 'Loja');
insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) values (3, 1), (5, 1);
insert into orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo, quantidade, peso, valor) values
  (1, 3, 1, 45981, 'E', 10, 10, 64), (2, 5, 1, 45981, 'E', 4, 4, 16);
)"));
    const statements::BalanceComparison c =
        runBalanceComparison(*data_, BalanceComparisonKind::Companies, kBaseDate, QDate(), {1, 2});
    ASSERT_TRUE(c.total);
    for (const BalanceColumn& column : c.columns) expectStatementAlone(column);
    expectStatementAlone(*c.total);

    // Warehouse 3: 10 kg at 6.40 of company 1; warehouse 5: 4 kg at 4.00 of company 2.
    const std::vector<BalanceRow> rows = c.rows();
    const BalanceRow* central = row(rows, 103, QStringLiteral("Central"));
    const BalanceRow* loja = row(rows, 103, QStringLiteral("Loja"));
    ASSERT_TRUE(central && loja);
    EXPECT_EQ(central->saldo, (std::vector<Figure>{64, 64, 64}));
    EXPECT_EQ(loja->saldo, (std::vector<Figure>{std::nullopt, 16, 16}));
    EXPECT_NEAR(c.total->groupTotal(103), 80, 1e-9);

    // The consolidated statement is the one the report and the drill-down read.
    EXPECT_EQ(static_cast<size_t>(data_->Qr_Relatorio.rows().rowCount()), c.total->lines.size());
    db::Query keys;
    keys.setSql(
        {QStringLiteral("select chave, count(*) from orvex.clausula_in group by chave "
                        "order by chave")});
    keys.open();
    std::vector<std::pair<int, int>> counts;
    for (; !keys.eof(); keys.next())
        counts.emplace_back(int(keys.field(0).toInt()), int(keys.field(1).toInt()));
    // Key 1: both companies; key 2: warehouse 3 listed by each company and 5, as typed.
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{1, 2}, {2, 4}}));
}

}  // namespace
}  // namespace orvex::statements::testing
