/*
 * Builds the data for the income statement tests, runs the statement and reads its results. The
 * order is fixed: the master rows go in first, a test then passes row structs to the add()
 * overloads, which insert them at once, and run() computes the queries from what is stored by
 * then. Struct defaults point at the master rows, so a test names just the values it is about. The
 * reading helpers work on the current row of a query and leave moving between rows to the caller
 * or to locate().
 */
#pragma once

// A small suite database per test for the income statement: the master rows every statement
// source joins to, and builders for the movement rows a test adds. Period of the tests: March
// 2025. Company 1 is the one the tests select; company 2 never is.

#include "suite_session_fixture.h"

#include "db/error.h"
#include "db/query.h"
#include "statements/income_statement_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

// Each statement's fixture types live in their own namespace: both fixtures are linked into one
// test program and name some row types alike.
namespace orvex::statements::testing::income_statement_fixture {

// Not inline: the other statement's fixture in this test binary has a kDepois of its own.
const double kInicio = day(2025, 3, 1);
// Both ends belong to the period: rows dated on this day are expected to count.
const double kFim = day(2025, 3, 31);
const double kAntes = day(2025, 2, 28);  // the day before the period
const double kDepois = day(2025, 4, 1);  // the day after the period
// Default issue date of titles and exit invoices, well before the period, so that a title added
// without a date does not slip into the sales of March.
const double kJaneiro = day(2025, 1, 10);

// Accounts of the fixture (orvex_fis.conta_contabil.conta).
enum Conta : int {
    // Splits the two uses of a payable title: the part allocated here makes an entry invoice count
    // as a purchase, and the same part is left out of the expenses.
    kFornecedores = 57,
    kReceita = 100,
    kAluguel = 300,
    kEnergia = 301,
    // Payments of titles allocated to this account are expected to stay out of the expenses.
    kEmprestimo = 49,
    kDesconsiderar = 1074,
};

// Bank accounts: 10 and 66 of company 1, 20 of company 2.
enum ContaCorrente : int { kBanco = 10, kBancoResultado = 66, kBancoOutraEmpresa = 20 };

// Becomes a sale once a test gives it a date in the period and a value. Designated initializers
// must follow the order of the fields, here and in the structs below.
struct Receivable {
    int id = 0;
    // Titles of origin 'D' are expected to stay out of the sales.
    const char* origem = "F";
    double valor = 0;
    double emissao = kJaneiro;
    int empresa = 1;
    int cliente = 1;
    int cobranca = 1;
    int especie = 1;
    int conta = kReceita;
    int notaSaida = 0;  // exit invoice the title bills, 0 for none
};

// Its January date does not keep it out of the sales, because the date of the title that bills it
// decides. Situation 'C' does keep it out.
struct ExitInvoice {
    int id = 0;
    double valor = 0;
    double emissao = kJaneiro;
    const char* situacao = "I";
    int empresa = 1;
};

struct Payable {
    int id = 0;
    double valor = 0;
    // Origin 'A' makes the title a supplier advance, which counts as an expense when an invoice is
    // settled with it and not when it is paid.
    const char* origem = "M";
    int empresa = 1;
    int fornecedor = 1;
    int notaEntrada = 0;
};

// One share of a payable title; a title may have several. Expenses follow the share: a payment of
// 500 on a title of 1000 with 600 allocated to rent gives 500 * 600/1000 = 300 of rent.
struct Allocation {
    int titulo = 0;
    int conta = kFornecedores;
    double valor = 0;
    int objeto = 0;  // cost object, 0 for none
};

// Unlike a title, a movement counts with its defaults alone: given an id and a value, it is a rent
// debit on the first day of the period.
struct BankMovement {
    int id = 0;
    double valor = 0;
    double data = kInicio;
    const char* tipo = "D";  // 'C' credit or 'D' debit (especie_movimento 1 / 2)
    int contaCorrente = kBanco;
    int historico = 1;  // 1: account 300, no transfer; 2: transfer; 3: account 301
    // Movements of origin 'P' and 'R' belong to payments and receipts, and the bank-movement
    // source of the expenses leaves them out.
    const char* origem = "M";
    int conta = 0;  // the movement's own account, 0 for the history's
    int objeto = 0;
};

class IncomeStatementTest : public StatementTest<IncomeStatementData> {
protected:
    // Each arg() call fills the lowest-numbered markers still open, so the values must be chained
    // in the order of the columns. The same holds for the other overloads.
    void add(const Receivable& t) {
        exec(QStringLiteral("insert into orvex_fin.titulo_receber (sequencial_titulo_receber, "
                            "codigo_empresa, codigo_cliente, origem, valor, data_emissao, "
                            "codigo_empenho, id_especie_cobranca, codigo_especie_titulo) "
                            "values (%1, %2, %3, '%4', %5, %6, %7, %8, %9)")
                 .arg(t.id)
                 .arg(t.empresa)
                 .arg(t.cliente)
                 .arg(QLatin1String(t.origem), num(t.valor), num(t.emissao))
                 .arg(t.conta)
                 .arg(t.cobranca)
                 .arg(t.especie));
        // Without this link the title's value goes to the group "TITULOS AVULSOS" instead of the
        // product groups of an invoice.
        if (t.notaSaida)
            exec(
                QStringLiteral("insert into orvex_fin.relacionamento_titulo_receber "
                               "(sequencial_titulo_receber, sequencial_nota_saida) values (%1, %2)")
                    .arg(t.id)
                    .arg(t.notaSaida));
    }

    // The invoice number is kept apart from the key, so id 92 gets number 1092 and a join on the
    // wrong column finds nothing.
    void add(const ExitInvoice& n) {
        exec(QStringLiteral("insert into orvex_mat.nota_saida (sequencial_nota_saida, nota_saida, "
                            "codigo_empresa, codigo_cliente, situacao, data_emissao, valor_total) "
                            "values (%1, %2, %3, 1, '%4', %5, %6)")
                 .arg(n.id)
                 .arg(1000 + n.id)
                 .arg(n.empresa)
                 .arg(QLatin1String(n.situacao), num(n.emissao), num(n.valor)));
    }

    // The issue date is fixed in January: purchases go by the entry date of the invoice and
    // expenses by the date of the payment or of the settled invoice.
    void add(const Payable& t) {
        exec(QStringLiteral("insert into orvex_fin.titulo_pagar (sequencial_titulo_pagar, "
                            "codigo_empresa, codigo_fornecedor, origem, valor, data_emissao, "
                            "sequencial_nota_entrada) values (%1, %2, %3, '%4', %5, %6, %7)")
                 .arg(t.id)
                 .arg(t.empresa)
                 .arg(t.fornecedor)
                 .arg(QLatin1String(t.origem), num(t.valor), num(kJaneiro), key(t.notaEntrada)));
    }

    void add(const Allocation& a) {
        exec(QStringLiteral("insert into orvex_fin.custo_titulo_pagar (sequencial_titulo_pagar, "
                            "codigo_empenho, codigo_objeto_custo, valor) values (%1, %2, %3, %4)")
                 .arg(a.titulo)
                 .arg(a.conta)
                 .arg(key(a.objeto), num(a.valor)));
    }

    // The value is given as positive for both kinds; the kind decides whether it adds to or lowers
    // the balance. Any tipo other than "C" is stored as a debit.
    void add(const BankMovement& m) {
        exec(QStringLiteral(
                 "insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario, "
                 "sequencial_conta_corrente, codigo_especie_movimento, codigo_historico, "
                 "data, valor, origem, codigo_empenho, codigo_objeto_custo) "
                 "values (%1, %2, %3, %4, %5, %6, '%7', %8, %9)")
                 .arg(m.id)
                 .arg(m.contaCorrente)
                 .arg(QLatin1String(m.tipo) == QLatin1String("C") ? 1 : 2)
                 .arg(m.historico)
                 .arg(num(m.data), num(m.valor), QLatin1String(m.origem), key(m.conta),
                      key(m.objeto)));
    }

    // Runs the data run for company 1 over March 2025.
    bool run(bool listarObjetoCusto = false) {
        // Stays false when the period has no stock, purchase or sale to show. The run then stops
        // before the expenses, so a test about expenses needs a sale or the like as well.
        bool found = false;
        runOnData([&](IncomeStatementData& data) {
            found =
                data.ExecutaConsultasDRE({QStringLiteral("1")}, kInicio, kFim, listarObjetoCusto);
        });
        return found;
    }

    // Numbers of a parameter-list key, in insertion order.
    std::vector<double> clausulaIn(int chave) {
        // Reads the stored list through a query of its own, leaving those of the statement where
        // they stand. A key without rows gives an empty vector, as key 2 does for a company
        // without warehouses.
        db::Query q;
        q.setSql({QStringLiteral(
            "select numero from orvex.clausula_in where chave = :chave order by rowid")});
        q.setParam(QStringLiteral("chave"), chave);
        q.open();
        std::vector<double> out;
        for (; !q.eof(); q.next()) out.push_back(q.field(QStringLiteral("NUMERO")).toDouble());
        return out;
    }

    // Does not tell a null from a number; where that matters, ask isNull() first.
    static double number(const db::Query& q, const char* column) {
        return q.field(QString::fromLatin1(column)).toDouble();
    }
    static bool isNull(const db::Query& q, const char* column) {
        return q.field(QString::fromLatin1(column)).isNull();
    }

    // Moves the query to the row whose column holds the value; fails the test when there is none.
    static void locate(db::Query& q, const char* column, const db::Value& value) {
        // Stops at the first match, so with duplicates the later rows are not reached.
        for (q.first(); !q.eof(); q.next())
            if (q.field(QString::fromLatin1(column)) == value) return;
        // Records the failure but does not end the test, and the query is then past its last row.
        ADD_FAILURE() << "no row with " << column << " = " << value.toString().toStdString();
    }

private:
    // The pointers refer to members of d and are valid only as long as d is. A query added to the
    // statement has to be listed here for the base fixture to receive it.
    std::vector<const db::Query*> queries(const IncomeStatementData& d) const override {
        return {&d.Q_ParamEmpresa, &d.Qr_Relatorio, &d.Qr_DespesaContabil,
                &d.Qr_LucroBrutoAtualizado, &d.Qr_LucroLiquido};
    }

    // The keys must agree with the enums and struct defaults above, and parents come before the
    // rows that refer to them.
    void seedMasterRows() override {
        // Histories 1 and 2 share account 300 and differ in the transfer flag, so leaving out a
        // transfer tests the flag and not the account. The three materials are products not
        // applied directly, which lets their stock count; tests add the other kinds themselves.
        exec(QStringLiteral(R"(
insert into orvex_fis.empresa (codigo_empresa, razao_social) values (1, 'Alfa Ltda'), (2, 'Beta SA');
insert into orvex_fis.conta_contabil (conta, codigo_conta_contabil, descricao) values
  (57, 57, 'FORNECEDORES'), (100, 100, 'RECEITA DE VENDAS'), (300, 300, 'ALUGUEL'),
  (301, 301, 'ENERGIA'), (49, 49, 'EMPRESTIMOS'), (1074, 1074, 'DESCONSIDERAR');
insert into orvex_ger.objeto_custo (codigo_objeto_custo, descricao) values (7, 'LOJA'), (8, 'FABRICA');
insert into orvex_fin.cliente (codigo_cliente, razao_social) values (1, 'Cliente Um'), (2, 'Cliente Dois');
insert into orvex_fin.especie_cobranca (id_especie_cobranca, descricao) values (1, 'CARTEIRA');
insert into orvex_fin.especie_titulo (codigo_especie_titulo, descricao) values (1, 'DUPLICATA');
insert into orvex_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) values (1, 'NORMAL', 'V'), (2, 'CANCELAMENTO', 'C');
insert into orvex_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) values (1, 'CREDITO', 'C'), (2, 'DEBITO', 'D');
insert into orvex_fin.historico_bancario (codigo_historico, descricao, codigo_empenho, transferencia) values
  (1, 'ALUGUEL', 300, 0), (2, 'TRANSFERENCIA', 300, 1), (3, 'ENERGIA', 301, 0);
insert into orvex_fin.banco (codigo_banco, nome) values (1, 'Banco');
insert into orvex_fin.agencia (codigo_agencia, codigo_banco) values (1, 1);
insert into orvex_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_agencia, nome) values
  (10, 1, 1, 'Movimento'), (66, 1, 1, 'Resultado'), (20, 2, 1, 'Outra empresa');
insert into orvex_mat.fornecedor (codigo_fornecedor, razao_social) values (1, 'Fornecedor Um');
insert into orvex_mat.categoria_nota_entrada (codigo_categoria_nota_entrada, descricao) values (1, 'COMPRA');
insert into orvex_mat.familia (codigo_familia, nome) values (1, 'TECIDOS'), (2, 'FIOS');
insert into orvex_mat.grupo (codigo_grupo, codigo_familia, nome) values (11, 1, 'ALGODAO'), (12, 1, 'LINHO'), (21, 2, 'SEDA');
insert into orvex_mat.material (codigo_material, descricao, tipo_material, aplicacao_direta, codigo_familia, codigo_grupo, unidade) values
  (1, 'Algodao cru', 'P', 0, 1, 11, 'KG'), (2, 'Linho', 'P', 0, 1, 12, 'KG'), (3, 'Seda', 'P', 0, 2, 21, 'KG');
insert into orvex_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) values (3, 1, 'Central'), (5, 1, 'Loja'), (9, 2, 'Outra');
)"));
    }
};

}  // namespace orvex::statements::testing::income_statement_fixture

namespace orvex::statements::testing {
using namespace income_statement_fixture;
}  // namespace orvex::statements::testing
