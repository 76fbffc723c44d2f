/*
 * Checks the financial routines that answer for a given date: open values of receivable and
 * payable titles, an account's previous balance, the value of an index, and the compensation and
 * reimbursement of advances. Each test inserts a few rows with totals worked out by hand, then
 * asks a routine about days around the events. The routine call is kept as text with a marker for
 * the date; the fixture's helpers fill it in and run it as a SELECT, one reading a number and the
 * other testing for NULL.
 */
#include "suite_fixture.h"

#include <QByteArray>

namespace orvex::suite::test {

// Dates travel as SQL text, so the same helper can pass a day number, a quoted date or the word
// NULL.
class FinanceRoutines : public SuiteDatabase {
protected:
    // value of one routine call with a date literal (days since 1899-12-30, or text)
    double at(const char* call, const QString& date) {
        // The inner arg() fills the lowest marker still in the call, and the outer one puts the
        // finished call after SELECT. With 05/01/2025, "orvex_fin__saldo_anterior(10, %1)" becomes
        // "SELECT orvex_fin__saldo_anterior(10, 45662.00)".
        const QByteArray sql =
            QStringLiteral("SELECT %1").arg(QString::fromLatin1(call).arg(date)).toUtf8();
        return number(sql.constData());
    }
    // A separate check because a double cannot tell a missing result from a real 0.
    bool nullAt(const char* call, const QString& date) {
        const QByteArray sql =
            QStringLiteral("SELECT %1").arg(QString::fromLatin1(call).arg(date)).toUtf8();
        return isNull(sql.constData());
    }
    // Fixed notation with two decimals keeps all digits of the day, as in 45658.00 for 01/01/2025;
    // the default format of QString::number stops at six significant digits.
    static QString d(int y, int m, int dd) { return QString::number(day(y, m, dd), 'f', 2); }
};

TEST_F(FinanceRoutines, ReceivableOpenValueAtADate) {
    // Title 1: 1000 issued 10/01/2025; receipts 300 on 01/02 and 200 on 01/03; a write-off of
    // 100 on 15/03. Title 2: 500 written off (paid in full) on 10/02. Title 3: 100 overpaid.
    exec(QStringLiteral(
             "INSERT INTO orvex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
             "origem,"
             " valor, data_emissao, data_baixa) VALUES (1, 1, 'F', 1000, %1, NULL),"
             " (2, 1, 'F', 500, %1, %2), (3, 1, 'F', 100, %1, NULL);"
             "INSERT INTO orvex_fin.recebimento_titulo (id_recebimento_titulo, "
             "sequencial_titulo_receber,"
             " data, valor_bruto, valor_liquido) VALUES (1, 1, %3, 300, 290), (2, 1, %4, 200, 200),"
             " (3, 2, %2, 500, 500), (4, 3, %3, 150, 150);"
             "INSERT INTO orvex_fin.recebimento_fatura (id_recebimento_fatura, "
             "sequencial_titulo_receber,"
             " data, valor_bruto) VALUES (1, 1, %5, 100);")
             .arg(d(2025, 1, 10), d(2025, 2, 10), d(2025, 2, 1), d(2025, 3, 1), d(2025, 3, 15))
             .toUtf8()
             .constData());
    // Filled in two rounds: the loop replaces %1 with the title, which leaves %2 as the lowest
    // marker for at() to replace with the date.
    const char* call = "orvex_fin__pkg_titulo_receber__valor_aberto(%1, %2)";
    struct Case {
        int title;
        QString date;
        double open;
    };
    // The first receipt is 300 gross and 290 net, so 700 on its day shows that the gross value is
    // deducted. Title 2 has its full receipt and its data_baixa on the same day, and drops from
    // 500 to 0 there.
    const Case cases[] = {
        {1, d(2025, 1, 31), 1000},
        {1, d(2025, 2, 1), 700},                            // the receipt's own day counts
        {1, QString::number(day(2025, 3, 1) + 0.75), 500},  // 1000 - 300 - 200, any time of day
        {1, QStringLiteral("'20/03/2025'"), 400},           // - 100 written off; a text date
        {2, d(2025, 2, 9), 500},
        {2, d(2025, 2, 10), 0},   // written off that day
        {3, d(2025, 12, 31), 0},  // 100 - 150: never below 0
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(at(QString::fromLatin1(call).arg(c.title).toLatin1().constData(), c.date),
                         c.open)
            << c.title << " at " << c.date.toStdString();
    }
    // An unknown title or a NULL date gives NULL, not 0, since 0 would read as a title that is
    // fully settled.
    EXPECT_TRUE(nullAt("orvex_fin__pkg_titulo_receber__valor_aberto(99, %1)", d(2025, 1, 1)));
    EXPECT_TRUE(
        nullAt("orvex_fin__pkg_titulo_receber__valor_aberto(1, %1)", QStringLiteral("NULL")));
    // Text that is no date must raise an error with Oracle's code, unlike a NULL date, which
    // passes quietly.
    EXPECT_TRUE(error("SELECT orvex_fin__pkg_titulo_receber__valor_aberto(1, 'ontem')")
                    .startsWith(QStringLiteral("ORA-01858")));
}

TEST_F(FinanceRoutines, PayableOpenValueAtADate) {
    // Title 5: 800; payment 250 (net 240 after discount) on 05/02, write-off 50 on 06/02; written
    // off entirely on 28/02.
    exec(QStringLiteral("INSERT INTO orvex_fin.titulo_pagar (sequencial_titulo_pagar, "
                        "codigo_empresa, origem, valor,"
                        " data_emissao, data_baixa) VALUES (5, 1, 'M', 800, %1, %4);"
                        "INSERT INTO orvex_fin.pagamento_titulo (id_pagamento_titulo, "
                        "sequencial_titulo_pagar, data,"
                        " valor_bruto, valor_liquido, desconto1) VALUES (1, 5, %2, 250, 240, 10);"
                        "INSERT INTO orvex_fin.pagamento_fatura (id_pagamento_fatura, "
                        "sequencial_titulo_pagar, data,"
                        " valor_bruto) VALUES (1, 5, %3, 50);")
             .arg(d(2025, 1, 15), d(2025, 2, 5), d(2025, 2, 6), d(2025, 2, 28))
             .toUtf8()
             .constData());
    const char* call = "orvex_fin__pkg_titulo_pagar__valor_aberto(5, %1)";
    EXPECT_DOUBLE_EQ(at(call, d(2025, 2, 4)), 800);
    EXPECT_DOUBLE_EQ(at(call, d(2025, 2, 5)), 550);   // 800 - 250 (gross, not the 240 paid)
    EXPECT_DOUBLE_EQ(at(call, d(2025, 2, 27)), 500);  // - 50
    // The settlements alone would still leave 800 - 250 - 50 = 500. The title's data_baixa closes
    // it from that day on, whatever was paid.
    EXPECT_DOUBLE_EQ(at(call, d(2025, 2, 28)), 0);
}

TEST_F(FinanceRoutines, PreviousBalanceMatchesTheDailyTotals) {
    // Account 10 opens with 1000; credit 500 on 05/01; debit 200 and credit 50 on 10/01.
    exec(QStringLiteral(
             "INSERT INTO orvex_fin.especie_movimento VALUES (1, 'CREDITO', 'C'), (2, 'DEBITO', "
             "'D');"
             "INSERT INTO orvex_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa,"
             " codigo_agencia, nome, saldo_inicial) VALUES (10, 1, 1, 'Conta', 1000);"
             "INSERT INTO orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
             " sequencial_conta_corrente, codigo_especie_movimento, data, valor) VALUES"
             " (1, 10, 1, %1, 500), (2, 10, 2, %2, 200), (3, 10, 1, %2, 50);")
             .arg(d(2025, 1, 5), d(2025, 1, 10))
             .toUtf8()
             .constData());
    // Movements are stored as positive amounts; the kind they point to, 'C' or 'D', decides
    // whether they add or subtract. The result covers the opening balance and the movements of
    // earlier days only.
    const char* call = "orvex_fin__saldo_anterior(10, %1)";
    EXPECT_DOUBLE_EQ(at(call, d(2025, 1, 5)), 1000);  // before the day
    EXPECT_DOUBLE_EQ(at(call, d(2025, 1, 6)), 1500);
    // Noon on 10/01 is 45667.5. The time has to be dropped before comparing, or that day's own
    // debit and credit would already count and give 1350.
    EXPECT_DOUBLE_EQ(at(call, QString::number(day(2025, 1, 10) + 0.5)), 1500);
    EXPECT_DOUBLE_EQ(at(call, d(2025, 1, 11)), 1350);  // 1500 - 200 + 50
    // The balance sheet's rule: previous balance + the day's credits - debits = the next
    // day's previous balance.
    const QByteArray balanceSheetLine =
        QStringLiteral(
            "SELECT orvex_fin__saldo_anterior(10, %1) - valor_debito + valor_credito"
            " FROM orvex_fin.saldo_conta WHERE sequencial_conta_corrente > 0"
            " AND sequencial_conta_corrente = 10 AND data = %1")
            .arg(d(2025, 1, 10))
            .toUtf8();
    // The test writes nothing to saldo_conta, so the day's row must follow from the movements:
    // 1500 - 200 + 50 = 1350, the same figure the routine gives for 11/01.
    EXPECT_DOUBLE_EQ(number(balanceSheetLine.constData()), 1350);
    // Account 11 does not exist, which gives NULL and not a balance of 0.
    EXPECT_TRUE(nullAt("orvex_fin__saldo_anterior(11, %1)", d(2025, 1, 5)));
}

TEST_F(FinanceRoutines, IndexValueIsTheLatestOnOrBeforeTheDate) {
    exec(
        QStringLiteral("INSERT INTO orvex_fin.indice VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');"
                       "INSERT INTO orvex_fin.cotacao_indice VALUES (2, %1, 5.0), (2, %2, 5.5);")
            .arg(d(2025, 1, 1), d(2025, 2, 1))
            .toUtf8()
            .constData());
    // 15/01 lies between the two quotations and takes the earlier one, while 01/02 already takes
    // its own.
    EXPECT_DOUBLE_EQ(at("orvex_fin__valor_indice(2, %1)", d(2025, 1, 15)), 5.0);
    EXPECT_DOUBLE_EQ(at("orvex_fin__valor_indice(2, %1)", d(2025, 2, 1)), 5.5);
    // The day before the first quotation has no value; the later 5.0 is not carried backwards.
    EXPECT_TRUE(nullAt("orvex_fin__valor_indice(2, %1)", d(2024, 12, 31)));
    // The national currency (orvex.config_orvex) is worth 1 without values of its own.
    EXPECT_DOUBLE_EQ(at("orvex_fin__valor_indice(1, %1)", d(2025, 1, 15)), 1.0);
}

TEST_F(FinanceRoutines, AdvanceCompensationAndReimbursementAtADate) {
    // Advance title 50 paid title 60 with 200 (transaction of 01/03) and title 61 with 100
    // (01/04). Advance record 7 is reimbursed through receivable title 80: receipts 120 on
    // 01/05 and 30 on 01/06. Advance record 8 has no reimbursement.
    exec(
        QStringLiteral(
            "INSERT INTO orvex_fin.transacao_titulo_pagar VALUES (1, 60, %1), (2, 61, %2);"
            "INSERT INTO orvex_fin.pagamento_tit_com_adiantamento VALUES (1, 50, 60, 1, 200),"
            " (2, 50, 61, 2, 100);"
            "INSERT INTO orvex_fin.adiantamento_fornecedor (id_adiantamento_fornecedor,"
            " sequencial_titulo_pagar, codigo_empresa, valor_adiantamento) VALUES (7, 50, 1, 1000),"
            " (8, 51, 1, 500);"
            "INSERT INTO orvex_fin.adiantamento_resarcimento (id_adiantamento_resarcimento,"
            " id_adiantamento_fornecedor, sequencial_titulo_receber, valor) VALUES (1, 7, 80, 150);"
            "INSERT INTO orvex_fin.recebimento_titulo (id_recebimento_titulo, "
            "sequencial_titulo_receber,"
            " data, valor_bruto, valor_liquido) VALUES (1, 80, %3, 120, 120), (2, 80, %4, 30, 30);")
            .arg(d(2025, 3, 1), d(2025, 4, 1), d(2025, 5, 1), d(2025, 6, 1))
            .toUtf8()
            .constData());
    // The single marker stands for both arguments, so a case passes a text such as "50, 45689.00",
    // or puts NULL in place of the title.
    const char* compensation = "orvex_fin__pkg_titulo_pagar__valorcompensacaoadiantamento(%1)";
    EXPECT_DOUBLE_EQ(at(compensation, QStringLiteral("50, ") + d(2025, 2, 1)), 0);
    // The compensation rows carry no date of their own; the day comes from the transaction they
    // point to. On 15/03 only the 200 of 01/03 counts, and on 01/04 the 100 joins it for 300.
    EXPECT_DOUBLE_EQ(at(compensation, QStringLiteral("50, ") + d(2025, 3, 15)), 200);
    EXPECT_DOUBLE_EQ(at(compensation, QStringLiteral("50, ") + d(2025, 4, 1)), 300);
    EXPECT_DOUBLE_EQ(at(compensation, QStringLiteral("NULL, ") + d(2025, 4, 1)), 0);

    const char* reimbursement = "orvex_fin__pkg_adiantamento_fornecedor__valor_ressarcimento(%1)";
    // The reimbursement row already says 150, yet the result is 0 until money arrives: it follows
    // the receipts of title 80, 120 first and 120 + 30 = 150 after the second.
    EXPECT_DOUBLE_EQ(at(reimbursement, QStringLiteral("7, ") + d(2025, 4, 30)), 0);
    EXPECT_DOUBLE_EQ(at(reimbursement, QStringLiteral("7, ") + d(2025, 5, 15)), 120);
    EXPECT_DOUBLE_EQ(at(reimbursement, QStringLiteral("7, ") + d(2025, 6, 30)), 150);
    // Record 8 exists but has no reimbursement row, and that too must come out as 0, not NULL.
    EXPECT_DOUBLE_EQ(at(reimbursement, QStringLiteral("8, ") + d(2025, 6, 30)), 0);
    // An advance without a record (outer join) adds nothing rather than nulling the sum.
    EXPECT_DOUBLE_EQ(at(reimbursement, QStringLiteral("NULL, ") + d(2025, 6, 30)), 0);
}

}  // namespace orvex::suite::test
