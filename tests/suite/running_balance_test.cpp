// The running balance of orvex_fin.saldo_conta, kept by the bank movements' triggers, and its
// upgrade on a database made without it.
#include "suite_fixture.h"

#include "db/sqlite_folder.h"
#include "suite/schema_upgrade.h"
#include "suite/suite_database.h"

namespace orvex::suite::test {

class RunningBalance : public SuiteDatabase {
protected:
    void SetUp() override {
        SuiteDatabase::SetUp();
        // 3 is a kind that is neither credit nor debit: no daily total, no balance.
        exec(
            "INSERT INTO orvex_fin.especie_movimento VALUES (1, 'CREDITO', 'C'), (2, 'DEBITO', "
            "'D'), (3, 'TRANSITO', 'T');"
            "INSERT INTO orvex_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa,"
            " codigo_agencia, nome, saldo_inicial) VALUES (5, 1, 1, 'A', 1000), (6, 1, 1, 'B', 0)");
    }

    // Rows whose running balance differs from the plain sum of their day and the days before.
    double mismatches() {
        return number(
            "SELECT count(*) FROM orvex_fin.saldo_conta s WHERE abs(s.saldo_acumulado - (SELECT"
            " total(p.valor_credito - p.valor_debito) FROM orvex_fin.saldo_conta p"
            " WHERE p.sequencial_conta_corrente = s.sequencial_conta_corrente"
            " AND p.data <= s.data)) > 1e-9");
    }

    double previousBalance(int account, int date) {
        return number(QStringLiteral("SELECT orvex_fin__saldo_anterior(%1, %2)")
                          .arg(account)
                          .arg(date)
                          .toUtf8()
                          .constData());
    }

    void insertMovement(int id, int account, int kind, double date, double value) {
        exec(QStringLiteral(
                 "INSERT INTO orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
                 " sequencial_conta_corrente, codigo_especie_movimento, data, valor)"
                 " VALUES (%1, %2, %3, %4, %5)")
                 .arg(id)
                 .arg(account)
                 .arg(kind)
                 .arg(date)
                 .arg(value)
                 .toUtf8()
                 .constData());
    }
};

TEST_F(RunningBalance, FollowsMovementsEnteredChangedAndDeletedInAnyOrder) {
    insertMovement(1, 5, 1, 45010, 100);
    insertMovement(2, 5, 2, 45000.5, 30);  // dated back, with a time of day
    insertMovement(3, 5, 1, 45005, 7.25);
    insertMovement(4, 5, 3, 45001, 999);  // neither credit nor debit
    insertMovement(5, 6, 1, 45000, 40);
    insertMovement(6, 5, 1, 45000, 0.1);
    EXPECT_EQ(mismatches(), 0);
    // Account 5 opens with 1000: day 45000 -29.9, 45005 +7.25, 45010 +100.
    EXPECT_DOUBLE_EQ(previousBalance(5, 45000), 1000);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45001), 970.1);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45010), 977.35);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45011), 1077.35);
    EXPECT_DOUBLE_EQ(previousBalance(6, 45001), 40);

    const char* changes[] = {
        "UPDATE orvex_fin.movimento_bancario SET valor = 50 WHERE sequencial_movimento_bancario = "
        "2",
        "UPDATE orvex_fin.movimento_bancario SET data = 44990 WHERE sequencial_movimento_bancario "
        "= 1",  // moved before every other day
        "UPDATE orvex_fin.movimento_bancario SET data = 45020 WHERE sequencial_movimento_bancario "
        "= 3",  // moved after every other day
        "UPDATE orvex_fin.movimento_bancario SET codigo_especie_movimento = 2"
        " WHERE sequencial_movimento_bancario = 6",  // credit turned debit
        "UPDATE orvex_fin.movimento_bancario SET codigo_especie_movimento = 1"
        " WHERE sequencial_movimento_bancario = 4",  // now a credit
        "UPDATE orvex_fin.movimento_bancario SET sequencial_conta_corrente = 6"
        " WHERE sequencial_movimento_bancario = 2",  // to the other account
        "DELETE FROM orvex_fin.movimento_bancario WHERE sequencial_movimento_bancario = 5",
    };
    for (const char* change : changes) {
        exec(change);
        EXPECT_EQ(mismatches(), 0) << change;
    }
    // Account 5: 44990 +100, 45000 -0.1, 45001 +999, 45020 +7.25; account 6: 45000 -50.
    EXPECT_DOUBLE_EQ(previousBalance(5, 44990), 1000);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45000), 1100);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45001), 1099.9);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45020), 2098.9);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45021), 2106.15);
    EXPECT_DOUBLE_EQ(previousBalance(6, 45001), -50);
}

TEST_F(RunningBalance, IsAddedToADatabaseMadeWithoutIt) {
    // The daily totals as a database made before the running balance holds them.
    exec(
        "DROP TRIGGER orvex_fin.tr_movimento_bancario_saldo_ins;"
        "DROP TRIGGER orvex_fin.tr_movimento_bancario_saldo_del;"
        "DROP TRIGGER orvex_fin.tr_movimento_bancario_saldo_upd;"
        "DROP TRIGGER orvex_fin.tr_lancamento_saldo_conta;"
        "DROP VIEW orvex_fin.lancamento_saldo_conta;"
        "ALTER TABLE orvex_fin.saldo_conta DROP COLUMN saldo_acumulado;"
        "INSERT INTO orvex_fin.saldo_conta VALUES (5, 45000, 30, 0.1), (5, 45005, 0, 7.25),"
        " (5, 45010, 0, 100), (6, 45000, 0, 40)");
    // Without it the balance is the plain sum.
    EXPECT_DOUBLE_EQ(previousBalance(5, 45010), 977.35);

    // Opening the database adds it; the triggers keep it from then on.
    auto reopened = openDatabase(folder(), QStringLiteral("ana"));
    EXPECT_EQ(mismatches(), 0);
    EXPECT_DOUBLE_EQ(number("SELECT saldo_acumulado FROM orvex_fin.saldo_conta"
                            " WHERE sequencial_conta_corrente = 5 AND data = 45005"),
                     -22.65);
    insertMovement(7, 5, 2, 45003, 2.65);
    EXPECT_EQ(mismatches(), 0);
    EXPECT_DOUBLE_EQ(number(reopened, "SELECT orvex_fin__saldo_anterior(5, 45010)"), 974.7);
    EXPECT_DOUBLE_EQ(number(reopened, "SELECT orvex_fin__saldo_anterior(6, 45001)"), 40);
    EXPECT_DOUBLE_EQ(previousBalance(5, 45010), 974.7);
    reopened.close();
    EXPECT_FALSE(addBankRunningBalance(db_));
}

// The views and triggers an upgrade makes again are cut from the script where SQLite ends a
// statement: a CASE ... END; closing a statement inside a trigger's body does not end the
// trigger, nor does a semicolon in a literal or a comment end a view.
TEST_F(RunningBalance, RecreatedTriggersKeepTheirWholeBody) {
    exec(
        "CREATE TABLE orvex_fin.teste_caso (id INTEGER PRIMARY KEY, valor REAL, sinal INTEGER,"
        " marcado INTEGER DEFAULT 0)");
    const QString script = QStringLiteral(
        "CREATE TABLE orvex_fin.fora_do_teste (x);\n"
        "-- the old version is replaced\n"
        "CREATE TRIGGER orvex_fin.tr_teste_caso AFTER INSERT ON teste_caso BEGIN\n"
        "  UPDATE teste_caso SET sinal = CASE WHEN new.valor < 0 THEN -1 ELSE 1 END\n"
        "   WHERE id = new.id AND 1 = CASE WHEN new.valor IS NULL THEN 0 ELSE 1 END;\n"
        "  UPDATE teste_caso SET marcado = 1 WHERE id = new.id;\n"
        "END;\n"
        "/* a view; */ CREATE VIEW orvex_fin.teste_caso_texto AS\n"
        "  SELECT id, 'a;b' AS texto FROM teste_caso;\n"
        "CREATE VIEW orvex_fin.outra_visao AS SELECT 1;\n");
    exec(
        "CREATE TRIGGER orvex_fin.tr_teste_caso AFTER INSERT ON teste_caso BEGIN"
        " UPDATE teste_caso SET sinal = 0 WHERE id = new.id; END");

    recreateFromScript(db_, QStringLiteral("orvex_fin"), QStringLiteral("tr_teste|teste_caso"),
                       script);

    exec("INSERT INTO orvex_fin.teste_caso (id, valor) VALUES (1, -5), (2, 3)");
    EXPECT_EQ(text("SELECT group_concat(linha, ' ') FROM (SELECT id || ':' || sinal || ':' ||"
                   " marcado AS linha FROM orvex_fin.teste_caso ORDER BY id)"),
              QStringLiteral("1:-1:1 2:1:1"));
    EXPECT_EQ(text("SELECT texto FROM orvex_fin.teste_caso_texto WHERE id = 2"),
              QStringLiteral("a;b"));
    // Only the names asked for.
    EXPECT_EQ(number("SELECT count(*) FROM orvex_fin.sqlite_master"
                     " WHERE name IN ('fora_do_teste', 'outra_visao')"),
              0);
}

}  // namespace orvex::suite::test
