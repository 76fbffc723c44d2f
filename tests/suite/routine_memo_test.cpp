// The data routines keep their results while the calling statement runs, and count their calls
// for the benches.
#include "suite_fixture.h"

#include "db/sqlite_folder.h"
#include "suite/routine_profile.h"
#include "suite/suite_database.h"

#include <QByteArray>
#include <QStringList>

namespace orvex::suite::test {

namespace {

// Returns a copy, so the figures stay as they were at the call: ask again after running more
// statements. A name the profile does not hold gives a default-made entry instead of an error.
RoutineCalls callsOf(const char* name) {
    for (const RoutineCalls& r : routineProfile())
        if (r.name == QLatin1String(name)) return r;
    return {};
}

}  // namespace

// Seeds two titles whose open values are easy to tell apart, 700 and 400 once the receipt counts.
// The profiling and memo switches are free functions that take no connection, so a test that
// changes them has to leave them as the next one expects; TearDown does that.
class RoutineMemo : public SuiteDatabase {
protected:
    void SetUp() override {
        SuiteDatabase::SetUp();
        // Title 1: 1000, 300 received on 01/02/2025. Title 2: 400, nothing received.
        exec(QStringLiteral(
                 "INSERT INTO orvex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa,"
                 " origem, valor, data_emissao) VALUES (1, 1, 'F', 1000, %1), (2, 1, 'F', 400, %1);"
                 "INSERT INTO orvex_fin.recebimento_titulo (id_recebimento_titulo,"
                 " sequencial_titulo_receber, data, valor_bruto) VALUES (1, 1, %2, 300);")
                 .arg(day(2025, 1, 10))
                 .arg(day(2025, 2, 1))
                 .toUtf8()
                 .constData());
        // Switched on and cleared after the inserts, so that the counters start from nothing when
        // the test body runs.
        setRoutineProfiling(true);
        resetRoutineProfile();
    }
    void TearDown() override {
        setRoutineProfiling(false);
        // Some tests turn the memo off and do not turn it on again themselves.
        setRoutineMemo(true);
        SuiteDatabase::TearDown();
    }

    // Open values of titles 1, 2, 1, 1, 2 at 31/03/2025 in one statement, from two call sites.
    double sumOfRepeatedCalls() {
        // The four rows ask for titles 1, 2, 1, 2 inside total(), and the second call site asks
        // for title 1 once more, outside the aggregate. That makes five calls: 700 + 400 + 700 +
        // 400 + 700 = 2900.
        const QByteArray sql =
            QStringLiteral(
                "SELECT total(orvex_fin__pkg_titulo_receber__valor_aberto(t.id, %1))"
                " + orvex_fin__pkg_titulo_receber__valor_aberto(1, %1)"
                " FROM (SELECT 1 id UNION ALL SELECT 2 UNION ALL SELECT 1 UNION ALL SELECT 2) t")
                .arg(day(2025, 3, 31))
                .toUtf8();
        return number(sql.constData());
    }
};

TEST_F(RoutineMemo, RepeatedCallsInOneStatementAreLookedUpOnce) {
    EXPECT_DOUBLE_EQ(sumOfRepeatedCalls(), 700 + 400 + 700 + 400 + 700);
    RoutineCalls calls = callsOf("orvex_fin.pkg_titulo_receber.valor_aberto");
    EXPECT_EQ(calls.calls, 5u);
    EXPECT_EQ(calls.memoHits, 3u);  // two titles at one date: two lookups
    EXPECT_GT(calls.seconds, 0);

    // The next statement looks up again; without the memo every call does.
    resetRoutineProfile();
    EXPECT_DOUBLE_EQ(sumOfRepeatedCalls(), 2900);
    // Still 3 hits and not 5: had the results outlived the first statement, no call here would
    // have needed a lookup.
    EXPECT_EQ(callsOf("orvex_fin.pkg_titulo_receber.valor_aberto").memoHits, 3u);
    // With the memo off, calls are still counted and the sum is the same; only the hits drop to 0.
    setRoutineMemo(false);
    resetRoutineProfile();
    EXPECT_DOUBLE_EQ(sumOfRepeatedCalls(), 2900);
    calls = callsOf("orvex_fin.pkg_titulo_receber.valor_aberto");
    EXPECT_EQ(calls.calls, 5u);
    EXPECT_EQ(calls.memoHits, 0u);
}

// Title 1 falls from 700 to 500 to 400 as receipts of 200 and 100 arrive, the first from this
// connection while a statement is open, the second from another connection.
TEST_F(RoutineMemo, WritesWhileAStatementRunsAreSeenByTheNextOne) {
    // A statement stopped on its first row keeps its memo alive...
    const QByteArray sql = QStringLiteral(
                               "SELECT orvex_fin__pkg_titulo_receber__valor_aberto(1, %1) FROM "
                               "(SELECT 1 UNION ALL SELECT 2)")
                               .arg(day(2025, 3, 31))
                               .toUtf8();
    sqlite3_stmt* running = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, sql.constData(), -1, &running, nullptr), SQLITE_OK);
    // Two rows are selected so that this step leaves the statement unfinished, with one row still
    // to come.
    ASSERT_EQ(sqlite3_step(running), SQLITE_ROW);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(running, 0), 700);

    // ...but a receipt written meanwhile counts in the next statement.
    exec(
        "INSERT INTO orvex_fin.recebimento_titulo (id_recebimento_titulo,"
        " sequencial_titulo_receber, data, valor_bruto) VALUES (2, 1, 45700, 200)");
    // The same SQL is prepared afresh here while the first statement still waits: 1000 - 300 - 200
    // = 500. A memo shared between the two would answer 700.
    EXPECT_DOUBLE_EQ(number(sql.constData()), 500);

    // Another connection's commit, seen once the running statement is done.
    ASSERT_EQ(sqlite3_step(running), SQLITE_ROW);
    // Stepping to the end is enough: the statement is finalized only after the last check, and the
    // other connection's receipt is seen before that.
    EXPECT_EQ(sqlite3_step(running), SQLITE_DONE);
    auto other = openDatabase(folder(), QStringLiteral("ana"));
    exec(other,
         "INSERT INTO orvex_fin.recebimento_titulo (id_recebimento_titulo,"
         " sequencial_titulo_receber, data, valor_bruto) VALUES (3, 1, 45700, 100)");
    other.close();
    // 1000 - 300 - 200 - 100 = 400.
    EXPECT_DOUBLE_EQ(number(sql.constData()), 400);
    sqlite3_finalize(running);
}

TEST_F(RoutineMemo, ADateThatVariesPerRowGivesEachRowItsOwnValue) {
    // Title 1 before and after its receipt of 01/02, alternating per row.
    const double before = day(2025, 1, 31);
    // This is the day of the receipt itself, which already counts: 1000 - 300 = 700. One day
    // earlier the whole 1000 is open.
    const double after = day(2025, 2, 1);
    // The dates alternate so that a result kept for the title alone would show at once: row 2
    // would repeat the 1000 of row 1.
    const QString rows = QStringLiteral(
                             "(SELECT 1 n, %1 d UNION ALL SELECT 2, %2 UNION ALL SELECT 3, %1 "
                             "UNION ALL SELECT 4, %2) r")
                             .arg(before)
                             .arg(after);
    // Each row's values as "a b", the rows in the order of n.
    auto run = [this](const QString& sql) {
        QStringList out;
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning a string cannot do.
        EXPECT_EQ(sqlite3_prepare_v2(db_, utf8.constData(), -1, &stmt, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
        // Any code other than SQLITE_ROW ends the loop, an error as well as the normal end;
        // sqlite3_finalize below returns the error of a failed step, so it is not lost.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList values;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                values << QString::number(sqlite3_column_double(stmt, c));
            out << values.join(u' ');
        }
        EXPECT_EQ(sqlite3_finalize(stmt), SQLITE_OK) << sqlite3_errmsg(db_);
        return out.join(QStringLiteral(" | ")).toStdString();
    };
    const QString alone = QStringLiteral(
                              "SELECT orvex_fin__pkg_titulo_receber__valor_aberto(1, r.d) FROM %1 "
                              "ORDER BY r.n")
                              .arg(rows);
    EXPECT_EQ(run(alone), "1000 | 700 | 1000 | 700");

    // Beside a call with a constant date, whose lease keeps the memo for the whole statement,
    // the varying calls go through the memo too.
    resetRoutineProfile();
    // Each row pairs title 1 at the row's own date with title 2 at a fixed date, so the second
    // value is 400 throughout.
    const QString beside =
        QStringLiteral(
            "SELECT orvex_fin__pkg_titulo_receber__valor_aberto(1, r.d), "
            "orvex_fin__pkg_titulo_receber__valor_aberto(2, %1) FROM %2 ORDER BY r.n")
            .arg(day(2025, 3, 31))
            .arg(rows);
    EXPECT_EQ(run(beside), "1000 400 | 700 400 | 1000 400 | 700 400");
    // The eight calls have only three distinct pairs of title and date: title 1 at two dates,
    // title 2 at one. The check asks just for some hits, not for an exact number.
    EXPECT_GT(callsOf("orvex_fin.pkg_titulo_receber.valor_aberto").memoHits, 0u);

    setRoutineMemo(false);
    EXPECT_EQ(run(beside), "1000 400 | 700 400 | 1000 400 | 700 400");
}

// Text '1', real 1.0 and integer 1 all reach title 1, and 3 * 700 = 2100. There are no hits, so
// the integer call does not pick up a result from the other two, although the title and the date
// are the same.
TEST_F(RoutineMemo, CallsWithKeysThatAreNotIntegersGiveTheSameResults) {
    const QByteArray sql = QStringLiteral(
                               "SELECT orvex_fin__pkg_titulo_receber__valor_aberto('1', %1)"
                               " + orvex_fin__pkg_titulo_receber__valor_aberto(1.0, %1)"
                               " + orvex_fin__pkg_titulo_receber__valor_aberto(1, %1)")
                               .arg(day(2025, 3, 31))
                               .toUtf8();
    EXPECT_DOUBLE_EQ(number(sql.constData()), 2100);
    EXPECT_EQ(callsOf("orvex_fin.pkg_titulo_receber.valor_aberto").memoHits, 0u);
}

TEST_F(RoutineMemo, StockRoutinesAndTheStockTableAreCounted) {
    // The two warehouses hold the same quantity but different weights and values, so the expected
    // figures show which column is used. Cost is value over weight, (200 + 900) / (20 + 60) =
    // 13.75, and the stock that multiplies it is the weight, 20 + 60. Quantities would give 20 *
    // 13.75 = 275 instead of 1100.
    exec(
        "INSERT INTO orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado,"
        " codigo_material, data, tipo, quantidade, peso, valor) VALUES"
        " (1, 3, 100, 45700, 'E', 10, 20, 200), (1, 5, 100, 45700, 'E', 10, 60, 900)");
    // Average cost per company (1100 / 80), asked once per warehouse.
    EXPECT_DOUBLE_EQ(number("SELECT total(orvex_mat__estoque_atual_almoxarifado(100, w.id, 45800)"
                            " * orvex_mat__custo_medio(100, 45800, 1))"
                            " FROM (SELECT 3 id UNION ALL SELECT 5) w"),
                     80 * 1100.0 / 80);
    // Both rows ask for the cost with the same material, date and company, so the second is a hit.
    // The stock call has the warehouse among its arguments, differs per row and never hits.
    EXPECT_EQ(callsOf("orvex_mat.custo_medio").calls, 2u);
    EXPECT_EQ(callsOf("orvex_mat.custo_medio").memoHits, 1u);
    EXPECT_EQ(callsOf("orvex_mat.estoque_atual_almoxarifado").memoHits, 0u);
    EXPECT_DOUBLE_EQ(
        number("SELECT quantidade FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual("
               "1, 3, 100, 45800)"),
        10);
    // Reading the table-valued routine once counts as one call, under its dotted name like the
    // functions.
    EXPECT_EQ(callsOf("orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual").calls, 1u);
}

}  // namespace orvex::suite::test
