/*
 * Checks that the session tables keep each connection's rows apart although both connections open
 * the same database folder. The first test fills the tables from two connections with different
 * values, lets one clean up and reads both again, so that a shared table would show as a wrong
 * sum. The second looks into the schema catalogues to confirm that the tables exist in temp and
 * not in the files.
 */
#include "suite_fixture.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

#include <QDir>
#include <QFileInfo>

namespace orvex::suite::test {

using SessionTables = SuiteDatabase;

// Two sessions on one suite database, each through the module's statements: parameter lists,
// hand-off rows and inconsistencies are each session's own, and one session's clean-up leaves
// the other's rows alone.
TEST_F(SessionTables, EachConnectionSeesOnlyItsOwnRows) {
    auto other = openDatabase(folder(), QStringLiteral("BIA"));
    db::Connection first(QStringLiteral("Primeira"));
    first.adopt(db_);
    db::Connection second(QStringLiteral("Segunda"));
    second.adopt(other);
    auto run = [](const char* connection, const QString& sql) {
        db::Query q{QString::fromLatin1(connection)};
        q.setSql({sql});
        q.exec();
    };
    // Opens the statement and reads the first column of its first row. A NULL there, such as sum()
    // over no rows, comes out as 0.
    auto count = [](const char* connection, const QString& sql) {
        db::Query q{QString::fromLatin1(connection)};
        q.setSql({sql});
        q.open();
        return q.field(0).toInt();
    };

    for (const char* c : {"Primeira", "Segunda"}) {
        // Both sessions use key 1, one with number 1 and the other with 2. If the table were
        // shared, each would read 1 + 2 = 3 below.
        run(c, QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( 1 , %1 )")
                   .arg(c[0] == 'P' ? 1 : 2));
        run(c, QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value)"
                              " values ('*BDE*LANGUAGE', '2', 1)"));
    }
    // One pending row here against two in the other session: recorded, they sum to 10 and to 20 +
    // 21 = 41, while a shared list would give 51.
    exec("INSERT INTO temp.inconsistencia_pendente (codigo_empresa, chave) VALUES (1, 10)");
    exec(other, "INSERT INTO temp.inconsistencia_pendente (codigo_empresa, chave) VALUES (2, 20)");
    exec(other, "INSERT INTO temp.inconsistencia_pendente (codigo_empresa, chave) VALUES (2, 21)");
    for (const char* c : {"Primeira", "Segunda"})
        run(c, QStringLiteral(
                   "BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));

    const QString companies =
        QStringLiteral("select sum(numero) from orvex.clausula_in c where c.chave = 1");
    EXPECT_EQ(count("Primeira", companies), 1);
    EXPECT_EQ(count("Segunda", companies), 2);
    const QString listed =
        QStringLiteral("select sum(chave) from orvex_fis.inconsistencia_contabilizacao");
    EXPECT_EQ(count("Primeira", listed), 10);
    EXPECT_EQ(count("Segunda", listed), 41);

    // The first session's clean-up: the error dialog's block, the hand-off delete, the list.
    exec(other, "INSERT INTO temp.inconsistencia_pendente (codigo_empresa, chave) VALUES (2, 22)");
    // Two statements in one block, the second an Oracle DELETE without FROM.
    run("Primeira",
        QStringLiteral("BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                       "  DELETE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"));
    // In LIKE an asterisk is an ordinary character, so this matches names that begin with *BDE*.
    run("Primeira", QStringLiteral("delete orvex.orvex_session where name like '*BDE*%'"));
    run("Primeira", QStringLiteral("DELETE ORVEX.CLAUSULA_IN WHERE CHAVE = 1"));
    EXPECT_EQ(count("Primeira", listed), 0);
    EXPECT_EQ(count("Segunda", listed), 41);
    // Only row 22 is left: 20 and 21 went out of the pending table when they were recorded, and
    // the first session's clean-up did not touch 22.
    EXPECT_EQ(number(other, "SELECT count(*) FROM temp.inconsistencia_pendente"), 1);
    EXPECT_EQ(count("Segunda", QStringLiteral("select count(*) from orvex.orvex_session")), 1);
    EXPECT_EQ(count("Segunda", companies), 2);

    // Both connections let go of their handles before the second database is closed.
    first.release();
    second.release();
    other.close();
}

// The session tables are no tables of the files: a statement run writes nothing to them, and a
// file cannot shadow a session table.
TEST_F(SessionTables, LiveOutsideTheFiles) {
    // Runs over the dialect's own list, so a table added there is checked too. Each entry is
    // SCHEMA.NAME; both halves are lowered because the comparison with sqlite_master.name is
    // case-sensitive.
    for (const QString& table : db::dialect::sessionTables()) {
        const QString name = table.section(QLatin1Char('.'), 1).toLower();
        const QString schema = table.section(QLatin1Char('.'), 0, 0).toLower();
        const QByteArray inFile =
            QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = '%2'")
                .arg(schema, name)
                .toUtf8();
        const QByteArray inTemp =
            QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE name = '%1'")
                .arg(name)
                .toUtf8();
        EXPECT_EQ(number(inFile.constData()), 0) << table.toStdString();
        EXPECT_EQ(number(inTemp.constData()), 1) << table.toStdString();
    }
}

}  // namespace orvex::suite::test
