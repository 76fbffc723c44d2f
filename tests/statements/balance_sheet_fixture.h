/*
 * Lets a test describe titles, bank accounts and movements as small structs, writes them to the
 * database as SQL rows, runs the balance sheet on them and hands back its lines for checking. Rows
 * go in on top of the seeded master rows and must be there before run(), which executes the data
 * module and copies Qr_Relatorio into Line values. The static helpers then search or total those
 * copies without touching the database. run() also leaves its base date in lastBase_, and TearDown
 * uses that date with the rows still in Qr_Relatorio to reconcile the last run against the
 * drill-down.
 */
#pragma once

// A small suite database per test for the financial balance sheet: the master rows the blocks
// join to and builders for the rows a test adds. Base date of the tests: 31/12/2025. Company 1 is
// the one the tests select; company 2 never is.

#include "suite_session_fixture.h"

#include "db/error.h"
#include "db/query.h"
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_detail.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// Each statement's fixture types live in their own namespace: both fixtures are linked into one
// test program and name some row types alike.
namespace orvex::statements::testing::balance_sheet_fixture {

// Not inline: the other statement's fixture in this test binary has a kDepois of its own.
const double kBase = day(2025, 12, 31);
const double kDepois = day(2026, 1, 2);      // after the base date
const double kDezembro = day(2025, 12, 10);  // in the base date's month
const double kNovembro = day(2025, 11, 20);  // the month before

// One row of Qr_Relatorio.
struct Line {
    int grandeGrupo = 0;
    QString descricaoGrandeGrupo;
    int grupo = 0;
    QString descricaoGrupo;
    // Stays a db::Value because null has a meaning here: the lines of account 76 carry no
    // subgroup, which is not the same as subgroup 0.
    db::Value subgrupo;
    QString descricaoSubgrupo;
    db::Value detalhes;
    // The balance as shown, while computado carries the sign used in the result. Suppliers of 841
    // have saldo 841 and computado -841.
    db::Value saldo;
    db::Value computado;
    int count = 0;
    int num = 0;
};

// The defaults let a test name just the fields it varies. Tests fill these structs with designated
// initializers, which C++ requires in declaration order, so moving a field breaks the tests that
// set it. The strings are held as bare pointers and must live until add() has run.
struct Receivable {
    int id = 0;
    const char* origem = "F";
    double valor = 0;
    double emissao = kDezembro;
    double baixa = 0;  // write-off date, 0 for none
    int empresa = 1;
    int cobranca = 1;
    int especie = 1;
    int conta = 100;
    int notaSaida = 0;  // exit invoice the title bills, 0 for none
    int contrato = 0;
};

struct Payable {
    int id = 0;
    // Steers the title to its block: the tests expect M under suppliers (201), T with a contract
    // of type FO under loans taken (280), and D or O under group 299.
    const char* origem = "M";
    double valor = 0;
    double emissao = kDezembro;
    // A write-off on the base date itself already closes the title: one written off at kBase adds
    // nothing to suppliers.
    double baixa = 0;
    int empresa = 1;
    int contrato = 0;
    const char* aprovacao = "A";
    int notaEntrada = 0;
};

struct BankAccount {
    int id = 0;
    double saldoInicial = 0;
    const char* numero = "1234";
    const char* digito = nullptr;
    int empresa = 1;
    // Accounts 66 and 76 appear in group 900 only while ativa is 'S', incideFluxo is 1 and the
    // company is a selected one, so these defaults keep them listed.
    const char* ativa = "S";
    int incideFluxo = 1;
};

struct BankMovement {
    int id = 0;
    int conta = 10;
    // Given as a positive amount; the direction comes from tipo. On account 76 a 'D' movement of
    // 40 shows as -40.
    double valor = 0;
    double data = kDezembro;
    const char* tipo = "C";  // especie_movimento 1 'C', 2 'D'
    int historico = 1;
    const char* origem = "M";
    const char* complemento = nullptr;
};

class BalanceSheetTest : public StatementTest<BalanceSheetData> {
protected:
    // The client is fixed at 1. Each arg() call fills the lowest-numbered markers left, so the
    // calls must follow the column order: the four-value call takes %3 to %6 and conta then lands
    // in %7.
    void add(const Receivable& t) {
        exec(QStringLiteral(
                 "insert into orvex_fin.titulo_receber (sequencial_titulo_receber, "
                 "codigo_empresa, codigo_cliente, origem, valor, data_emissao, data_baixa, "
                 "codigo_empenho, id_especie_cobranca, codigo_especie_titulo, "
                 "sequencial_contrato) values (%1, %2, 1, '%3', %4, %5, %6, %7, %8, %9, %10)")
                 .arg(t.id)
                 .arg(t.empresa)
                 .arg(QLatin1String(t.origem), num(t.valor), num(t.emissao), date(t.baixa))
                 .arg(t.conta)
                 .arg(t.cobranca)
                 .arg(t.especie)
                 .arg(key(t.contrato)));
        // The invoice link is a row of its own, so a title with notaSaida 0 gets no link row at
        // all.
        if (t.notaSaida)
            exec(
                QStringLiteral("insert into orvex_fin.relacionamento_titulo_receber "
                               "(sequencial_titulo_receber, sequencial_nota_saida) values (%1, %2)")
                    .arg(t.id)
                    .arg(t.notaSaida));
    }

    // A receipt of a receivable title; it lowers the title's open value from its date on.
    void receipt(int id, int titulo, double valor, double data, int movimento = 0) {
        // %5 is used twice, making gross and net value equal. A movimento ties the receipt to the
        // bank movement that brought the money, which is how a receipt of 120 on movement 1
        // reduces the open customer advance banked there.
        exec(QStringLiteral("insert into orvex_fin.recebimento_titulo (id_recebimento_titulo, "
                            "sequencial_titulo_receber, sequencial_movimento_bancario, "
                            "codigo_tipo_baixa, data, valor_bruto, valor_liquido) "
                            "values (%1, %2, %3, 1, %4, %5, %5)")
                 .arg(id)
                 .arg(titulo)
                 .arg(key(movimento), num(data), num(valor)));
    }

    // Writes the title without any account split; allocate() adds that. A renegotiated title left
    // unallocated still counts in full, 100 for a title of 100.
    void add(const Payable& t) {
        exec(QStringLiteral(
                 "insert into orvex_fin.titulo_pagar (sequencial_titulo_pagar, "
                 "codigo_empresa, codigo_fornecedor, origem, situacao_aprovacao, valor, "
                 "data_emissao, data_baixa, sequencial_contrato, sequencial_nota_entrada) "
                 "values (%1, %2, 1, '%3', '%4', %5, %6, %7, %8, %9)")
                 .arg(t.id)
                 .arg(t.empresa)
                 .arg(QLatin1String(t.origem), QLatin1String(t.aprovacao), num(t.valor),
                      num(t.emissao), date(t.baixa), key(t.contrato), key(t.notaEntrada)));
    }

    // A payment of a payable title; it lowers the title's open value from its date on.
    void payment(int titulo, double valor, double data) {
        exec(
            QStringLiteral("insert into orvex_fin.pagamento_titulo (sequencial_titulo_pagar, data, "
                           "valor_bruto, valor_liquido) values (%1, %2, %3, %3)")
                .arg(titulo)
                .arg(num(data), num(valor)));
    }

    // The share of conta in the title's open value is valor over the title's value. With 600 of
    // 1000 on account 57 and 100 paid, 900 x 600/1000 = 540 counts there. An account without an
    // empenho row, such as 1, is treated as a result group.
    void allocate(int titulo, int conta, double valor) {
        exec(QStringLiteral("insert into orvex_fin.custo_titulo_pagar (sequencial_titulo_pagar, "
                            "codigo_empenho, valor) values (%1, %2, %3)")
                 .arg(titulo)
                 .arg(conta)
                 .arg(num(valor)));
    }

    // %1 serves both as the id and in the name, so account 66 is called 'Conta 66'. The markers
    // filled by text() have no quotes because it supplies the whole SQL literal; ativa is put in
    // raw and needs them.
    void add(const BankAccount& c) {
        exec(QStringLiteral("insert into orvex_fin.conta_corrente (sequencial_conta_corrente, "
                            "codigo_empresa, codigo_agencia, numero_conta, digito, nome, ativa, "
                            "incide_fluxo, saldo_inicial) values (%1, %2, 1, %3, %4, 'Conta %1', "
                            "'%5', %6, %7)")
                 .arg(c.id)
                 .arg(c.empresa)
                 .arg(text(c.numero), text(c.digito), QLatin1String(c.ativa))
                 .arg(c.incideFluxo)
                 .arg(num(c.saldoInicial)));
    }

    // Any tipo other than "C" is stored as species 2, a debit.
    void add(const BankMovement& m) {
        exec(QStringLiteral(
                 "insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario, "
                 "sequencial_conta_corrente, codigo_especie_movimento, codigo_historico, "
                 "data, valor, origem, complemento) values (%1, %2, %3, %4, %5, %6, %7, %8)")
                 .arg(m.id)
                 .arg(m.conta)
                 .arg(QLatin1String(m.tipo) == QLatin1String("C") ? 1 : 2)
                 .arg(m.historico)
                 .arg(num(m.data), num(m.valor), text(m.origem), text(m.complemento)));
    }

    // The data run for company 1 (or the lines given) at the base date; the rows as lines.
    std::vector<Line> run(const QStringList& companies = {QStringLiteral("1")},
                          double base = kBase) {
        runOnData([&](BalanceSheetData& data) { data.ExecutaConsultasBalanco(companies, base); });
        // Set once the data run has returned, so TearDown has a finished result to check. A second
        // run replaces the date, and only that later run is reconciled.
        lastBase_ = base;
        std::vector<Line> lines;
        db::Query& q = data_->Qr_Relatorio;
        for (q.first(); !q.eof(); q.next()) {
            Line l;
            l.grandeGrupo = int(q.field(QStringLiteral("CODIGO_GRANDE_GRUPO")).toInt());
            l.descricaoGrandeGrupo = q.field(QStringLiteral("DESCRICAO_GRANDE_GRUPO")).toString();
            l.grupo = int(q.field(QStringLiteral("CODIGO_GRUPO")).toInt());
            l.descricaoGrupo = q.field(QStringLiteral("DESCRICAO_GRUPO")).toString();
            l.subgrupo = q.field(QStringLiteral("CODIGO_SUBGRUPO"));
            l.descricaoSubgrupo = q.field(QStringLiteral("DESCRICAO_SUBGRUPO")).toString();
            l.detalhes = q.field(QStringLiteral("DETALHES_1"));
            l.saldo = q.field(QStringLiteral("SALDO"));
            l.computado = q.field(QStringLiteral("SALDO_COMPUTADO"));
            l.count = int(q.field(QStringLiteral("ROWCONTROL_COUNT")).toInt());
            l.num = int(q.field(QStringLiteral("ROWCONTROL_NUM")).toInt());
            lines.push_back(l);
        }
        return lines;
    }

    // Keeps the statement's order, which tests rely on when they index the result: in group 299,
    // account 520 comes before the 9996 lines.
    static std::vector<Line> group(const std::vector<Line>& lines, int grupo) {
        std::vector<Line> out;
        for (const Line& l : lines)
            if (l.grupo == grupo) out.push_back(l);
        return out;
    }

    // The line of a group and subgroup; nothing when the statement has none.
    static std::optional<Line> line(const std::vector<Line>& lines, int grupo, int subgrupo) {
        // Returns the first match only. Where several lines share a subgroup, as the renegotiated
        // ones do under 9996, use group() and add them up.
        for (const Line& l : lines)
            if (l.grupo == grupo && !l.subgrupo.isNull() && l.subgrupo.toInt() == subgrupo)
                return l;
        return std::nullopt;
    }

    // The balance of a line that always exists; nothing when it is null.
    static std::optional<double> saldo(const std::vector<Line>& lines, int grupo, int subgrupo) {
        // A missing line and a null balance both return nothing, but the missing line also fails
        // the test. The failure is not fatal, hence the second check before l is dereferenced.
        const auto l = line(lines, grupo, subgrupo);
        EXPECT_TRUE(l.has_value()) << "no line " << grupo << "/" << subgrupo;
        if (!l || l->saldo.isNull()) return std::nullopt;
        return l->saldo.toDouble();
    }

    // The balance result: SALDO_COMPUTADO over all lines, nulls adding nothing.
    static double resultado(const std::vector<Line>& lines) {
        double total = 0;
        // Adds computado, not saldo, so that a liability of 340 lowers the result by 340.
        for (const Line& l : lines) total += l.computado.isNull() ? 0 : l.computado.toDouble();
        return total;
    }

    // Whatever a test checks, every figure of its last run equals the total of the rows the
    // drill-down lists for it.
    void TearDown() override {
        // Skipped when the test never ran the statement, and when it has already failed, so that
        // the first cause is not buried under further mismatches.
        if (lastBase_ && !HasFailure()) {
            BalanceSheetDetail detail(*lastBase_);
            for (const BalanceSheetExplanation& e : detail.explainAll(data_->Qr_Relatorio.rows()))
                EXPECT_TRUE(e.explained && e.ties())
                    << "figure " << e.key.grupo.toInt() << " "
                    << e.key.descricaoSubgrupo.toString().toStdString() << ": " << e.figure
                    << " against its rows' " << e.total;
        }
        // Comes last because the check above still needs data_.
        StatementTest::TearDown();
    }

private:
    std::optional<double> lastBase_;

    std::vector<const db::Query*> queries(const BalanceSheetData& d) const override {
        return {&d.Q_ParamEmpresa, &d.Qr_Relatorio};
    }

    // Parents are inserted before the rows that refer to them. Tests depend on these codes: group
    // type 'P' or 'R' decides whether an allocation counts among loans taken and sundry payables,
    // contract 2 is the loan taken and contract 1 the one granted, and history 453 marks manual
    // reimbursements. Account 10, the default of BankMovement, opens at 0 so that it brings no
    // balance of its own.
    void seedMasterRows() override {
        exec(QStringLiteral(R"(
insert into orvex_fis.empresa (codigo_empresa, razao_social) values (1, 'Alfa Ltda'), (2, 'Beta SA');
insert into orvex_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) values (1, 'PASSIVO', 'P'), (2, 'RESULTADO', 'R');
insert into orvex_fis.conta_contabil (conta, codigo_conta_contabil, descricao, codigo_grupo_empenho) values
  (57, 57, 'FORNECEDORES', 1), (100, 100, 'RECEITA DE VENDAS', 2), (300, 300, 'ALUGUEL', 2),
  (49, 49, 'EMPRESTIMOS BANCARIOS', 1), (500, 500, 'EMPRESTIMOS CONCEDIDOS', 2),
  (510, 510, 'OUTROS CREDITOS', 2), (520, 520, 'DIVERSOS A PAGAR', 1);
insert into orvex_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) values
  (57, 'FORNECEDORES', 57), (300, 'ALUGUEL', 300), (49, 'EMPRESTIMOS', 49), (520, 'DIVERSOS', 520);
insert into orvex_fin.cliente (codigo_cliente, razao_social) values (1, 'Cliente Um'), (2, 'Cliente Dois');
insert into orvex_fin.especie_cobranca (id_especie_cobranca, descricao) values (1, 'CARTEIRA'), (2, 'BOLETO'), (3, 'CHEQUE');
insert into orvex_fin.especie_titulo (codigo_especie_titulo, descricao) values (1, 'DUPLICATA');
insert into orvex_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) values (1, 'NORMAL', 'V');
insert into orvex_fin.tipo_contrato (codigo_tipo_contrato, descricao, tipo) values (1, 'MUTUO CONCEDIDO', 'CL'), (2, 'FINANCIAMENTO', 'FO');
insert into orvex_fin.contrato (sequencial_contrato, codigo_empresa, codigo_tipo_contrato) values (1, 1, 1), (2, 1, 2);
insert into orvex_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) values (1, 'CREDITO', 'C'), (2, 'DEBITO', 'D');
insert into orvex_fin.historico_bancario (codigo_historico, descricao, codigo_empenho, transferencia) values
  (1, 'DIVERSOS', 300, 0), (2, 'TRANSFERENCIA', 300, 1), (453, 'RESSARCIMENTO DEVOLUCAO', 300, 0);
insert into orvex_fin.banco (codigo_banco, nome) values (341, 'Banco');
insert into orvex_fin.agencia (codigo_agencia, codigo_banco) values (1, 341);
insert into orvex_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_agencia, numero_conta, nome, saldo_inicial) values
  (10, 1, 1, '1000', 'Movimento', 0);
insert into orvex_mat.fornecedor (codigo_fornecedor, razao_social) values (1, 'Fornecedor Um');
)"));
    }
};

}  // namespace orvex::statements::testing::balance_sheet_fixture

namespace orvex::statements::testing {
using namespace balance_sheet_fixture;
}  // namespace orvex::statements::testing
