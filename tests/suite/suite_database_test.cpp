#include "suite_fixture.h"

#include "db/error.h"
#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace orvex::suite::test {

using CreateDatabase = SuiteDatabase;

TEST_F(CreateDatabase, WritesOneFilePerSchemaAttachedUnderItsName) {
    for (const QString& schema : schemaNames()) {
        EXPECT_TRUE(QFileInfo(QDir(folder()).filePath(schema + QStringLiteral(".db"))).isFile())
            << schema.toStdString();
    }
    // Tables the statements read, each reached through its schema's name.
    EXPECT_EQ(number("SELECT count(*) FROM orvex_fin.titulo_receber"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM orvex_mat.movimento_estoque"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM orvex_nfe.item_nota"), 0);
    EXPECT_EQ(text("SELECT dummy FROM orvex.dual"), QStringLiteral("X"));
    EXPECT_EQ(number("SELECT count(*) FROM orvex.dual"), 1);
    EXPECT_EQ(number("SELECT moeda_nacional FROM orvex.config_orvex"), 1);
}

TEST_F(CreateDatabase, RefusesAFolderThatAlreadyHoldsADatabase) {
    EXPECT_THROW(createDatabase(folder()), Error);
}

TEST_F(CreateDatabase, DatesAreDeclaredDateAndMoneyReal) {
    // The db layer returns DATE columns as date-times; money must not divide as integers.
    struct Column {
        const char* sql;
        const char* type;
    };
    const Column columns[] = {
        {"SELECT type FROM pragma_table_info('titulo_receber', 'orvex_fin') WHERE name = "
         "'data_emissao'",
         "DATE"},
        {"SELECT type FROM pragma_table_info('titulo_receber', 'orvex_fin') WHERE name = 'valor'",
         "REAL"},
        {"SELECT type FROM pragma_table_info('clausula_in', 'temp') WHERE name = 'numero'", "REAL"},
        {"SELECT type FROM pragma_table_info('empresa', 'orvex_fis') WHERE name = 'logotipo'",
         "BLOB"},
        {"SELECT type FROM pragma_table_info('movimento_bancario', 'orvex_fin') WHERE name = "
         "'data'",
         "DATE"},
    };
    for (const Column& c : columns) EXPECT_EQ(text(c.sql), QLatin1String(c.type)) << c.sql;
}

// Daily totals of orvex_fin.saldo_conta follow the bank movements (insert, change, delete).
TEST_F(CreateDatabase, BankMovementsKeepTheDailyTotals) {
    exec("INSERT INTO orvex_fin.especie_movimento VALUES (1, 'CREDITO', 'C'), (2, 'DEBITO', 'D')");
    exec(
        "INSERT INTO orvex_fin.movimento_bancario"
        " (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, "
        "data, valor)"
        " VALUES (1, 5, 1, 45000.25, 100), (2, 5, 2, 45000, 30), (3, 5, 1, 45001, 7)");
    // Day 45000: credit 100 (the time of day goes to the same day), debit 30.
    EXPECT_EQ(number("SELECT valor_credito FROM orvex_fin.saldo_conta WHERE "
                     "sequencial_conta_corrente = 5 AND data = 45000"),
              100);
    EXPECT_EQ(number("SELECT valor_debito FROM orvex_fin.saldo_conta WHERE "
                     "sequencial_conta_corrente = 5 AND data = 45000"),
              30);
    exec(
        "UPDATE orvex_fin.movimento_bancario SET valor = 50 WHERE sequencial_movimento_bancario = "
        "2");
    exec(
        "UPDATE orvex_fin.movimento_bancario SET data = 45001 WHERE sequencial_movimento_bancario "
        "= 1");
    exec("DELETE FROM orvex_fin.movimento_bancario WHERE sequencial_movimento_bancario = 3");
    // Day 45000: debit 50 only; day 45001: credit 100 (moved) and the 7 deleted.
    EXPECT_EQ(number("SELECT valor_credito FROM orvex_fin.saldo_conta WHERE data = 45000"), 0);
    EXPECT_EQ(number("SELECT valor_debito FROM orvex_fin.saldo_conta WHERE data = 45000"), 50);
    EXPECT_EQ(number("SELECT valor_credito FROM orvex_fin.saldo_conta WHERE data = 45001"), 100);
}

// A database made before the running stock balances: opening it builds them from its movements,
// and the triggers keep them from then on.
TEST_F(CreateDatabase, OpeningADatabaseWithoutStockBalancesBuildsThem) {
    exec(
        "INSERT INTO orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado,"
        " codigo_material, data, tipo, quantidade, peso, valor) VALUES"
        " (1, 3, 100, 45000, 'E', 10, 50, 500), (1, 3, 100, 45003.5, 'S', 4, 20, 200),"
        " (1, 3, 100, 45002, 'E', 2, 10, 80)");
    exec(
        "DROP VIEW orvex_mat.lancamento_saldo_estoque;"
        " DROP TRIGGER orvex_mat.tr_movimento_estoque_saldo_ins;"
        " DROP TRIGGER orvex_mat.tr_movimento_estoque_saldo_del;"
        " DROP TRIGGER orvex_mat.tr_movimento_estoque_saldo_upd;"
        " DROP TABLE orvex_mat.saldo_estoque_empresa;"
        " DROP TABLE orvex_mat.saldo_estoque_almoxarifado;"
        " DROP TABLE orvex_mat.custo_entrada_acumulado");
    db_.close();
    db_ = openDatabase(folder(), QStringLiteral("ana"));

    const char* quantity =
        "SELECT quantidade FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 3, 100,"
        " 45003)";
    EXPECT_EQ(number(quantity), 8);  // 10 + 2 - 4
    EXPECT_EQ(number("SELECT orvex_mat__estoque_atual_almoxarifado(100, 3, 45002)"), 60);
    EXPECT_EQ(number("SELECT orvex_mat__custo_medio(100, 45003, 1)"), 580.0 / 60);
    EXPECT_FALSE(addStockBalances(db_));

    exec(
        "INSERT INTO orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado,"
        " codigo_material, data, tipo, quantidade, peso, valor) VALUES"
        " (1, 3, 100, 45001, 'E', 1, 5, 45)");
    EXPECT_EQ(number(quantity), 9);
    EXPECT_EQ(number("SELECT orvex_mat__custo_medio(100, 45003, 1)"), 625.0 / 65);
}

// An upgrade that fails on opening says what it was doing and what SQLite said, apart, and
// leaves no connection open.
TEST_F(CreateDatabase, AFailedUpgradeOnOpeningKeepsTheErrorsPartsAndClosesTheConnection) {
    // The balances' other tables stay in the way of the script that would make them again.
    exec("DROP TABLE orvex_mat.saldo_estoque_empresa");
    db_.close();
    const sqlite3_int64 closed = sqlite3_memory_used();
    try {
        openDatabase(folder(), QStringLiteral("ana"));
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(
            e.context().startsWith(QStringLiteral("Não foi possível criar os saldos de estoque")))
            << e.context().toStdString();
        EXPECT_EQ(e.databaseText(),
                  QStringLiteral("table saldo_estoque_almoxarifado already exists"));
        EXPECT_EQ(e.code(), SQLITE_ERROR);
        EXPECT_EQ(e.message(), e.context() + QStringLiteral(": ") + e.databaseText());
    }
    EXPECT_EQ(sqlite3_memory_used(), closed);
}

// A schema file cut short while a statement reads it (another program rewriting the database)
// ends the statement with the database's error, and the process lives on: pages read through a
// memory map of the file would kill it with SIGBUS instead.
TEST(OpenDatabase, AFileCutShortUnderARunIsAnErrorNotASignal) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("db");
    createDatabase(folder);
    {
        auto db = openDatabase(folder);
        // About a thousand pages of rows, read one after another by the statement below.
        const char* fill =
            "CREATE TABLE orvex_fin.enchimento (x BLOB);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
            " INSERT INTO orvex_fin.enchimento SELECT randomblob(2000) FROM n;";
        ASSERT_EQ(sqlite3_exec(db, fill, nullptr, nullptr, nullptr), SQLITE_OK);
        db.close();
    }
    const QByteArray file = QFile::encodeName(QDir(folder).filePath("orvex_fin.db"));
    EXPECT_EXIT(
        {
            auto db = openDatabase(folder);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT length(x) FROM orvex_fin.enchimento", -1, &statement,
                               nullptr);
            int rc = sqlite3_step(statement);
            if (rc != SQLITE_ROW || ::truncate(file.constData(), 16384) != 0) std::_Exit(2);
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            // Every row read would mean the file was not read at all.
            std::_Exit(rc == SQLITE_DONE ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "malformed|disk I/O error");
}

}  // namespace orvex::suite::test
