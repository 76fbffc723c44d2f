// The balance sheet's data run and the shape of its statement: the lines that always exist, the
// row-control columns, the order of the lines and the balance result.
#include "balance_sheet_fixture.h"

namespace orvex::statements::testing {
namespace {

using BalanceSheetRun = BalanceSheetTest;

// Company 1 gets a bank account, a receivable, a payable and an advance, then the run is made for
// company 2. The seven lines must come out with null amounts, so this shows both that they need no
// data and that another company's data stays out.
TEST_F(BalanceSheetRun, CompanyWithoutRowsGivesTheSevenLinesThatAlwaysExist) {
    // Rows of company 1 that would count if it were selected.
    add(BankAccount{.id = 11, .saldoInicial = 500});
    add(Receivable{.id = 1, .origem = "O", .valor = 70});
    add(Payable{.id = 1, .origem = "A", .valor = 90, .baixa = kDezembro});
    exec(
        QStringLiteral("insert into orvex_fin.adiantamento_fornecedor (sequencial_titulo_pagar, "
                       "codigo_empresa, valor_adiantamento) values (1, 1, 90)"));

    const std::vector<Line> lines = run({QStringLiteral("2")});

    const struct {
        int grupo, subgrupo;
        const char* descricaoGrupo;
        const char* descricaoSubgrupo;
        int grandeGrupo;
    } expected[] = {
        {104, 1, "ADIANTAMENTOS", "ANDIANTAMENTO FORNECEDORES", 1},
        {105, 9998, "COMPENSAÇÕES", "RECEBIMENTOS A REGULARIZAR", 1},
        {105, 9999, "COMPENSAÇÕES", "DEVOLUÇÕES DE COMPRAS", 1},
        {199, 9997, "DIVERSOS", "RENEGOCIACOES (TITULOS CONVERTIDOS)", 1},
        {202, 1, "ADIANTAMENTOS", "ADIANTAMENTO CLIENTES", 2},
        {202, 2, "ADIANTAMENTOS", "CREDITOS NÃO IDENTIFICADOS", 2},
        {203, 1, "COMPENSAÇÕES", "DEVOLUCOES DE VENDAS", 2},
    };
    // Stops the test on a wrong count, since the loop indexes the expected table by the position
    // of the line. The table therefore has to follow the statement's order, by group and then
    // subgroup.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const auto& e = expected[i];
        EXPECT_EQ(l.grupo, e.grupo) << i;
        EXPECT_EQ(l.subgrupo.toInt(), e.subgrupo) << i;
        EXPECT_EQ(l.descricaoGrupo, QString::fromUtf8(e.descricaoGrupo)) << i;
        EXPECT_EQ(l.descricaoSubgrupo, QString::fromUtf8(e.descricaoSubgrupo)) << i;
        EXPECT_EQ(l.grandeGrupo, e.grandeGrupo) << i;
        EXPECT_EQ(l.descricaoGrandeGrupo,
                  e.grandeGrupo == 1 ? QStringLiteral("ATIVO") : QStringLiteral("PASSIVO"));
        EXPECT_TRUE(l.detalhes.isNull()) << i;
        // Null and not zero: the statement keeps "nothing here" apart from a balance that comes to
        // 0.
        EXPECT_TRUE(l.saldo.isNull()) << i;
        EXPECT_TRUE(l.computado.isNull()) << i;
    }
    // With every computed balance null, the result still comes to 0.
    EXPECT_EQ(resultado(lines), 0.0);
}

// Pins the names and their order. The report test builds its own rows under the same eleven names,
// so a renamed column has to be changed there too.
TEST_F(BalanceSheetRun, FieldNamesAreTheStatementColumns) {
    run();
    EXPECT_EQ(data_->Qr_Relatorio.rows().fieldNames(),
              (QStringList{"CODIGO_GRANDE_GRUPO", "DESCRICAO_GRANDE_GRUPO", "CODIGO_GRUPO",
                           "DESCRICAO_GRUPO", "CODIGO_SUBGRUPO", "DESCRICAO_SUBGRUPO", "DETALHES_1",
                           "SALDO", "SALDO_COMPUTADO", "ROWCONTROL_COUNT", "ROWCONTROL_NUM"}));
}

// Key 1 holds the selected companies and key 2 the warehouses taken from the selected companies'
// balance parameters.
TEST_F(BalanceSheetRun, CompanyLinesAndWarehousesFillTheParameterList) {
    exec(QStringLiteral(
        "insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) "
        "values (1, '3, 5,x'), (2, '9')"));
    // The run refuses companies the user has no right to, so company 7 must be granted before it
    // can be selected.
    suite::grantCompany(handle_, QStringLiteral("TESTE"), 7);
    // Spaces around a code and an empty line must do no harm: the three lines give companies 1 and
    // 7.
    run({QStringLiteral(" 1 "), QString(), QStringLiteral("7")});

    db::Query q;
    // Reading by rowid returns the rows in the order they were inserted, which the comparison
    // relies on: companies first, then warehouses.
    q.setSql({QStringLiteral("select chave, numero from orvex.clausula_in order by rowid")});
    q.open();
    std::vector<std::pair<int, double>> rows;
    for (; !q.eof(); q.next())
        rows.emplace_back(int(q.field(QStringLiteral("CHAVE")).toInt()),
                          q.field(QStringLiteral("NUMERO")).toDouble());
    // Company 7 has no balance parameters; company 2 is not selected.
    EXPECT_EQ(rows, (std::vector<std::pair<int, double>>{{1, 1}, {1, 7}, {2, 3}, {2, 5}, {2, -1}}));
}

// A refused list must leave the state of the run before it untouched, so a successful run comes
// first to give that state something to lose.
TEST_F(BalanceSheetRun, ListWithoutCodesIsRefusedBeforeAnyQuery) {
    run();
    // Two ways to be refused: a good code followed by a line that is no code, and a list with
    // nothing but blanks. In the first, company 2 must not reach the parameter list either.
    for (const QStringList& lines : {QStringList{"2", "x1"}, QStringList{" "}}) {
        SCOPED_TRACE(lines.join(QLatin1Char('|')).toStdString());
        EXPECT_THROW(data_->ExecutaConsultasBalanco(lines, kBase), CompanyListRefused);
        // The earlier run's company stays in the parameter list and its lines in the query.
        db::Query q;
        q.setSql({QStringLiteral("select numero from orvex.clausula_in where chave = 1")});
        q.open();
        ASSERT_EQ(q.rows().rowCount(), 1);
        EXPECT_EQ(q.field(QStringLiteral("NUMERO")).toDouble(), 1.0);
        EXPECT_EQ(data_->Qr_Relatorio.param(QStringLiteral("DATA_BASE")).toDouble(), kBase);
    }
}

TEST_F(BalanceSheetRun, RowControlCountsAndNumbersTheLinesOfEachGroup) {
    // Group 900 gets three lines: bank account 66 (subgroup = its bank) and two movements of
    // account 76 (null subgroup, so after it).
    add(BankAccount{.id = 66, .numero = "66"});
    add(BankAccount{.id = 76, .numero = "76"});
    add(BankMovement{.id = 1, .conta = 76, .valor = 100, .complemento = "Lucro"});
    add(BankMovement{.id = 2, .conta = 76, .valor = 40, .tipo = "D", .complemento = "Perda"});
    // Group 105 has its two fixed lines, 9998 before 9999.
    const std::vector<Line> lines = run();

    // This local hides the resultado() that other tests call for the balance result; here it is
    // the lines of group 900.
    const std::vector<Line> resultado = group(lines, 900);
    ASSERT_EQ(resultado.size(), 3u);
    // The bank account's line comes first because its subgroup is a real number, the bank 341,
    // while the two movements have null and sort last.
    EXPECT_EQ(resultado[0].subgrupo.toInt(), 341);
    EXPECT_TRUE(resultado[1].subgrupo.isNull());
    EXPECT_TRUE(resultado[2].subgrupo.isNull());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(resultado[size_t(i)].count, 3);
        EXPECT_EQ(resultado[size_t(i)].num, i + 1);
    }

    const std::vector<Line> compensacoes = group(lines, 105);
    ASSERT_EQ(compensacoes.size(), 2u);
    EXPECT_EQ(compensacoes[0].subgrupo.toInt(), 9998);
    EXPECT_EQ(compensacoes[1].subgrupo.toInt(), 9999);
    EXPECT_EQ(compensacoes[1].count, 2);
    EXPECT_EQ(compensacoes[1].num, 2);
    // Group 104 has one of the lines that always exist, so the lookup finds it without any data,
    // and a group of one line is numbered 1 of 1.
    EXPECT_EQ(line(lines, 104, 1)->count, 1);
    EXPECT_EQ(line(lines, 104, 1)->num, 1);

    // Lines come by group, then subgroup (nulls last).
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_LE(lines[i - 1].grupo, lines[i].grupo);
}

// The stored balance of a liability stays positive for printing, while the computed one is
// negative, so that adding up the computed column gives assets less liabilities.
TEST_F(BalanceSheetRun, LiabilityLowersTheResultByItsAmount) {
    // An asset of 1500 in the bank and a supplier title of 1000, all of it to account 57.
    add(BankAccount{.id = 11, .saldoInicial = 1500});
    add(Payable{.id = 1, .origem = "M", .valor = 1000});
    // The allocation ties title 1 to account 57, and that account number is the subgroup under
    // which the supplier line is looked up below.
    allocate(1, 57, 1000);

    std::vector<Line> lines = run();
    const auto fornecedores = line(lines, 201, 57);
    ASSERT_TRUE(fornecedores);
    EXPECT_EQ(fornecedores->grandeGrupo, 2);
    EXPECT_EQ(fornecedores->descricaoGrandeGrupo, QStringLiteral("PASSIVO"));
    EXPECT_DOUBLE_EQ(fornecedores->saldo.toDouble(), 1000);
    EXPECT_DOUBLE_EQ(fornecedores->computado.toDouble(), -1000);
    EXPECT_DOUBLE_EQ(line(lines, 101, 341)->computado.toDouble(), 1500);
    EXPECT_DOUBLE_EQ(resultado(lines), 500);  // 1500 - 1000

    // Changes the account already there instead of adding a second one, then runs again: the
    // statement must be read afresh and the result may fall below zero.
    exec(
        QStringLiteral("update orvex_fin.conta_corrente set saldo_inicial = 800 "
                       "where sequencial_conta_corrente = 11"));
    lines = run();
    EXPECT_DOUBLE_EQ(resultado(lines), -200);  // 800 - 1000
}

}  // namespace
}  // namespace orvex::statements::testing
