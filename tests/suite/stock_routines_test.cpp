/*
 * Checks three stock figures that SQL statements read through registered routines: the quantity in
 * a warehouse for one company, the weight in a warehouse over all companies, and the average entry
 * cost of a company over all its warehouses. Each test starts from the same few movements in a
 * fresh database, so the expected numbers can be worked out by hand. The later tests insert,
 * delete and update movements and ask for the figures again, first against hand-made totals and
 * then against plain sums over the movement table. A unit conversion routine is tested alongside.
 */
#include "suite_fixture.h"

#include <QByteArray>

#include <random>

namespace orvex::suite::test {

// Material 100 (stock unit KG). Company 1: warehouse 3 gets 10 units / 50 kg for 500 on 05/01
// and 10 / 50 kg for 700 on 20/01, and sends out 4 / 20 kg on 01/02; warehouse 4 gets 5 / 25 kg
// for 300 on 10/01. Company 2, warehouse 9: 100 kg for 5000 on 10/01.
class StockRoutines : public SuiteDatabase {
protected:
    // The base SetUp must run first, since it creates and opens the database that these inserts
    // write to.
    void SetUp() override {
        SuiteDatabase::SetUp();
        exec(
            "INSERT INTO orvex_mat.material (codigo_material, descricao, tipo_material, unidade)"
            " VALUES (100, 'Chapa', 'P', 'KG'), (101, 'Perfil', 'P', 'KG')");
        exec(
            "INSERT INTO orvex_mat.almoxarifado VALUES (3, 1, 'Central'), (4, 1, 'Loja'),"
            " (9, 2, 'Outra')");
        // The four dates fill numbered markers, and %1 and %4 each serve two rows: material 101's
        // entry shares 05/01 with the first entry of material 100, and company 2's entry shares
        // 10/01 with warehouse 4's. A statement that picks rows by date alone therefore hits both.
        run(QStringLiteral(
                "INSERT INTO orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado,"
                " codigo_material, data, tipo, quantidade, peso, valor) VALUES"
                " (1, 3, 100, %1, 'E', 10, 50, 500), (1, 3, 100, %2, 'E', 10, 50, 700),"
                " (1, 3, 100, %3, 'S', 4, 20, 240), (1, 4, 100, %4, 'E', 5, 25, 300),"
                " (2, 9, 100, %4, 'E', 20, 100, 5000), (1, 3, 101, %1, 'E', 2, 8, 80)")
                .arg(d(2025, 1, 5), d(2025, 1, 20), d(2025, 2, 1), d(2025, 1, 10)));
    }
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the call.
    void run(const QString& sql) { exec(sql.toUtf8().constData()); }
    double value(const QString& sql) { return number(sql.toUtf8().constData()); }
    bool null(const QString& sql) { return isNull(sql.toUtf8().constData()); }
    // Gives the day number as SQL text, so that it can be pasted into a statement: 05/01/2025
    // becomes 45662.00.
    static QString d(int y, int m, int dd) { return QString::number(day(y, m, dd), 'f', 2); }
};

TEST_F(StockRoutines, QuantityTableFunctionGivesOneRowAtTheEndOfTheDay) {
    const QString sql = QStringLiteral(
        "SELECT quantidade FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(%1)");
    // The day before the first movement still yields a row holding 0; no row or a NULL would fail
    // inside value().
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 3, 100, ") + d(2025, 1, 4))), 0);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 3, 100, ") + d(2025, 1, 31))), 20);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 3, 100, ") + d(2025, 2, 1))), 16);  // 20 - 4
    // The date may also be passed as dd/mm/yyyy text.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("1, 4, 100, '31/12/2025'"))), 5);
    // Another company's quantity in the same warehouse is none.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("2, 3, 100, ") + d(2025, 2, 1))), 0);
    EXPECT_EQ(
        value(QStringLiteral("SELECT count(*) FROM "
                             "orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 3, 100, %1)")
                  .arg(d(2025, 2, 1))),
        1);
    // The hidden columns give the arguments back as they were passed.
    EXPECT_EQ(text("SELECT typeof(empresa) || ' ' || almoxarifado || ' ' || quote(material) || ' '"
                   " || quote(data) FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual("
                   "1, 4.5, 'x', '31/12/2025')"),
              QStringLiteral("integer 4.5 'x' '31/12/2025'"));
}

// Two materials crossed with three warehouses make six calls, each with its own arguments. Pairs
// without movements add 0 to the sum.
TEST_F(StockRoutines, QuantityTableFunctionFollowsTheOuterRow) {
    // As the income statement calls it: arguments taken from the rows of the outer query.
    const QString sql = QStringLiteral(
        "SELECT sum((SELECT s.quantidade FROM"
        " orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(al.codigo_empresa,"
        " al.codigo_almoxarifado, m.codigo_material, %1) s))"
        " FROM orvex_mat.material m, orvex_mat.almoxarifado al");
    // Day 31/01: material 100: 20 in 3 + 5 in 4 + 20 of company 2 in 9; material 101: 2 in 3.
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 1, 31))), 47);
    // The same dependence in a join: the material argument comes from the joined row, so the
    // function can only be evaluated after that row is known.
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT s.quantidade FROM orvex_mat.material m JOIN"
                             " orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 3,"
                             " m.codigo_material, %1) s WHERE m.codigo_material = 101")
                  .arg(d(2025, 1, 31))),
        2);
    // Leaving out the material and the date is an error, not a call with defaults.
    EXPECT_FALSE(
        error("SELECT quantidade FROM orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(1, 3)")
            .isEmpty());
}

TEST_F(StockRoutines, WeightAtADateIsEntriesMinusExits) {
    const QString sql = QStringLiteral("SELECT orvex_mat__estoque_atual_almoxarifado(100, %1)");
    // 19/01 is the day before the second entry, so only the first 50 kg count.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("3, ") + d(2025, 1, 19))), 50);
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("3, ") + d(2025, 2, 1))), 80);  // 50 + 50 - 20
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("4, ") + d(2025, 2, 1))), 25);
    // A warehouse without movements weighs 0, while a NULL date, next, gives NULL.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("5, ") + d(2025, 2, 1))), 0);
    EXPECT_TRUE(null(sql.arg(QStringLiteral("3, NULL"))));
}

// The arguments are material, date and company. No warehouse is passed, so entries of warehouses 3
// and 4 are averaged together.
TEST_F(StockRoutines, AverageCostIsEntryValueOverEntryWeightOfTheCompany) {
    const QString sql = QStringLiteral("SELECT orvex_mat__custo_medio(100, %1)");
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 1, 5) + QStringLiteral(", 1"))), 10);  // 500 / 50
    // 31/01: (500 + 700 + 300) / (50 + 50 + 25) = 1500 / 125 = 12; the exit does not count.
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 2, 28) + QStringLiteral(", 1"))), 12);
    EXPECT_DOUBLE_EQ(value(sql.arg(d(2025, 2, 28) + QStringLiteral(", 2"))), 50);  // 5000 / 100
    // Before the first entry there is no weight to divide by, and the result is NULL rather than
    // 0.
    EXPECT_TRUE(null(sql.arg(d(2025, 1, 4) + QStringLiteral(", 1"))));
    // Stock value as the statements compute it: weight x average cost = 80 kg x 12.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT orvex_mat__estoque_atual_almoxarifado(100, 3, %1)"
                                          " * orvex_mat__custo_medio(100, %1, 1)")
                               .arg(d(2025, 2, 28))),
                     960);
}

// A factor can belong to one material or, with a NULL material, to all of them. Material 100 has
// its own 'CX' factor of 12.5 beside the general 99, which shows which of the two wins.
TEST_F(StockRoutines, QuantityConvertedToWeight) {
    exec(
        "INSERT INTO orvex_mat.conversao_unidade (codigo_material, unidade, fator) VALUES"
        " (100, 'CX', 12.5), (NULL, 'T', 1000), (NULL, 'CX', 99)");
    const QString sql =
        QStringLiteral("SELECT orvex_mat__pkg_conta_corrente_estoque__quantidade_convertida(%1)");
    // 4 x 12.5 = 50, not 4 x 99; the unit is given in lower case and still matches 'CX'.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("100, 4, 'cx'"))),
                     50);  // the material's own factor
    // Material 101 has no factor of its own, so 2 x 99 = 198.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("101, 2, 'CX'"))), 198);  // the general one
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("100, 2, 'T'"))), 2000);
    // No factor row exists for 'KG'; the quantity comes back unchanged because it is the
    // material's own unit.
    EXPECT_DOUBLE_EQ(value(sql.arg(QStringLiteral("100, 3.5, 'KG'"))), 3.5);  // the stock unit
    // A unit with neither a factor nor a match to the stock unit gives NULL, so an unknown
    // conversion cannot pass for a weight.
    EXPECT_TRUE(null(sql.arg(QStringLiteral("100, 1, 'UN'"))));
    EXPECT_TRUE(null(sql.arg(QStringLiteral("100, NULL, 'KG'"))));
}

// The three routines at one key and date, as the statements call them.
struct Stock {
    double quantity;  // company 1's, warehouse and material given
    double weight;    // every company's, same warehouse
    double cost;      // company 1's average cost of the material; -1 for none
};

// Adds helpers that read all three figures at once, so that one change to the movements is checked
// against every routine.
class StockBalances : public StockRoutines {
protected:
    // One row of a statement, finalised on every path.
    struct Row {
        // Stays null when the prepare fails, which the destructor allows for: finalising a null
        // statement does nothing.
        sqlite3_stmt* stmt = nullptr;
        bool ok = false;
        Row(sqlite3* db, const QString& sql) {
            const QByteArray utf8 = sql.toUtf8();
            // True only if the statement compiled and its first step gave a row; an error and an
            // empty result both leave it false.
            ok = sqlite3_prepare_v2(db, utf8.constData(), -1, &stmt, nullptr) == SQLITE_OK &&
                 sqlite3_step(stmt) == SQLITE_ROW;
        }
        ~Row() { sqlite3_finalize(stmt); }
        // A copy would finalise the same statement a second time.
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
    };

    // The routines take their arguments in different orders: the quantity wants company,
    // warehouse, material; the weight wants material, warehouse; the cost wants material, date,
    // company. The company is fixed at 1. A NULL cost is tested for first and turned into -1,
    // because value() fails the test on NULL.
    Stock at(int warehouse, int material, int y, int m, int dd) {
        const QString date = d(y, m, dd);
        const QString cost =
            QStringLiteral("SELECT orvex_mat__custo_medio(%1, %2, 1)").arg(material).arg(date);
        return {value(QStringLiteral("SELECT quantidade FROM"
                                     " orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual("
                                     "1, %1, %2, %3)")
                          .arg(warehouse)
                          .arg(material)
                          .arg(date)),
                value(QStringLiteral("SELECT orvex_mat__estoque_atual_almoxarifado(%1, %2, %3)")
                          .arg(material)
                          .arg(warehouse)
                          .arg(date)),
                null(cost) ? -1 : value(cost)};
    }
    // The step name is printed with a failure, since many calls differ only in the data left by
    // earlier steps.
    void expectStock(const char* step, int warehouse, int material, int y, int m, int dd,
                     Stock want) {
        const Stock got = at(warehouse, material, y, m, dd);
        EXPECT_DOUBLE_EQ(got.quantity, want.quantity) << step;
        EXPECT_DOUBLE_EQ(got.weight, want.weight) << step;
        EXPECT_DOUBLE_EQ(got.cost, want.cost) << step;
    }
};

// The steps build on one another: each changes the movements left by the one before, so moving or
// removing a step changes all the figures after it.
TEST_F(StockBalances, FollowBackDatedInsertsDeletesAndUpdates) {
    // A back-dated entry after later movements: 3 / 15 kg for 150 on 15/01 (warehouse 3).
    run(QStringLiteral("INSERT INTO orvex_mat.movimento_estoque (id_movimento_estoque,"
                       " codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo,"
                       " quantidade, peso, valor) VALUES (50, 1, 3, 100, %1, 'E', 3, 15, 150)")
            .arg(d(2025, 1, 15)));
    // Company 1's entries up to 15/01: 500 + 300 + 150 over 50 + 25 + 15 kg.
    expectStock("back-dated, its day", 3, 100, 2025, 1, 15, {13, 65, 950.0 / 90});
    // The new entry must not reach back: 14/01 still has 500 + 300 over 50 + 25 kg.
    expectStock("back-dated, the day before", 3, 100, 2025, 1, 14, {10, 50, 800.0 / 75});
    // Later dates must all rise: quantity 20 - 4 + 3 = 19, weight 100 - 20 + 15 = 95, cost 1500 +
    // 150 over 125 + 15.
    expectStock("back-dated, later rows", 3, 100, 2025, 2, 1, {19, 95, 1650.0 / 140});

    // Another company in the same warehouse: its weight counts, its quantity and cost do not.
    run(QStringLiteral("INSERT INTO orvex_mat.movimento_estoque (id_movimento_estoque,"
                       " codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo,"
                       " quantidade, peso, valor) VALUES (51, 2, 3, 100, %1, 'E', 1, 7, 999)")
            .arg(d(2025, 1, 10)));
    // Only the weight moves, 95 + 7 = 102; the value of 999 stays out of company 1's cost.
    expectStock("other company", 3, 100, 2025, 2, 1, {19, 102, 1650.0 / 140});

    // A movement late on the bound day counts for that day only.
    run(QStringLiteral("INSERT INTO orvex_mat.movimento_estoque (id_movimento_estoque,"
                       " codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo,"
                       " quantidade, peso, valor) VALUES (52, 1, 3, 100, %1 + 0.75, 'S', 1, 5, 0)")
            .arg(d(2025, 2, 1)));
    // The exit at 18:00 is inside the day asked for: 19 - 1 = 18 and 102 - 5 = 97. An exit leaves
    // the cost alone.
    expectStock("time of day, its day", 3, 100, 2025, 2, 1, {18, 97, 1650.0 / 140});
    // On 31/01 neither exit has happened yet: 10 + 10 + 3 = 23 and 50 + 50 + 15 + 7 = 122.
    expectStock("time of day, the day before", 3, 100, 2025, 1, 31, {23, 122, 1650.0 / 140});

    // Deleting the 20/01 entry (10 / 50 kg for 700).
    run(QStringLiteral("DELETE FROM orvex_mat.movimento_estoque WHERE data = %1")
            .arg(d(2025, 1, 20)));
    // 18 - 10 = 8, 97 - 50 = 47, and the cost loses 700 over 50 kg.
    expectStock("delete", 3, 100, 2025, 2, 1, {8, 47, 950.0 / 90});
    // A date before the deleted entry keeps its figures: 10 + 3 = 13 and 50 + 15 + 7 = 72.
    expectStock("delete, before it", 3, 100, 2025, 1, 19, {13, 72, 950.0 / 90});

    // The 05/01 entry moved to 25/01: nothing of company 1 in warehouse 3 before 10/01.
    run(QStringLiteral("UPDATE orvex_mat.movimento_estoque SET data = %1 WHERE data = %2")
            .arg(d(2025, 1, 25), d(2025, 1, 5)));
    // Company 2's 7 kg arrive on 10/01, so even the weight is 0 here.
    expectStock("new date, before", 3, 100, 2025, 1, 9, {0, 0, -1});
    // Between the two dates the moved entry is missing: 3 units, 15 + 7 kg, and a cost of 300 +
    // 150 over 25 + 15.
    expectStock("new date, between", 3, 100, 2025, 1, 24, {3, 22, 450.0 / 40});
    // Once the new date is reached, the totals equal those before the move.
    expectStock("new date, after", 3, 100, 2025, 2, 1, {8, 47, 950.0 / 90});

    // Material 101's entry (2 / 8 kg for 80) moved to material 100 in warehouse 4, and the
    // back-dated entry turned into an exit.
    exec(
        "UPDATE orvex_mat.movimento_estoque SET codigo_material = 100, codigo_almoxarifado = 4"
        " WHERE codigo_material = 101");
    // Turning an entry into an exit counts twice in the balance, once for the entry taken away and
    // once for the exit added.
    exec("UPDATE orvex_mat.movimento_estoque SET tipo = 'S' WHERE id_movimento_estoque = 50");
    // The key that lost its only movement must read as empty, without a leftover balance or cost.
    expectStock("old key", 3, 101, 2025, 2, 1, {0, 0, -1});
    // 5 + 2 = 7 and 25 + 8 = 33. The cost is 500 + 300 + 80 over 50 + 25 + 8, as the entry of 150
    // no longer counts.
    expectStock("new key", 4, 100, 2025, 2, 1, {7, 33, 880.0 / 83});
    // 8 - 2 x 3 = 2 and 47 - 2 x 15 = 17; the cost is the same as in warehouse 4 because it spans
    // the company.
    expectStock("entry turned exit", 3, 100, 2025, 2, 1, {2, 17, 880.0 / 83});
}

// Random movements, inserted out of date order and then deleted and changed, give the figures of
// summing the movements themselves.
TEST_F(StockBalances, AgreeWithSummingTheMovements) {
    // Clears the fixture's rows so that the ids 1 to 300 are free.
    exec("DELETE FROM orvex_mat.movimento_estoque");
    // A fixed seed gives the same sequence of numbers on every run, so a failure can be repeated.
    std::mt19937 random(16);
    // Gives 0 to n - 1.
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    const double first = day(2025, 1, 1);
    // Each call draws a new row. Weights run from 0.001 to 100 and are never zero, so a key with
    // an entry has a cost. Exits are drawn without looking at the stock, so balances may go below
    // zero.
    const auto movement = [&] {
        // Keys: companies 1-2, warehouses 3-4, materials 100-101; some at a time of day.
        return QStringLiteral("%1, %2, %3, %4, '%5', %6, %7, %8")
            .arg(1 + pick(2))
            .arg(3 + pick(2))
            .arg(100 + pick(2))
            .arg(first + pick(60) + (pick(4) == 0 ? 0.5 : 0.0), 0, 'f', 1)
            .arg(pick(3) == 0 ? QLatin1Char('S') : QLatin1Char('E'))
            .arg(1 + pick(20))
            .arg((1 + pick(100000)) / 1000.0, 0, 'f', 3)
            .arg((1 + pick(100000)) / 100.0, 0, 'f', 2);
    };
    for (int i = 1; i <= 300; ++i) {
        run(QStringLiteral("INSERT INTO orvex_mat.movimento_estoque (id_movimento_estoque,"
                           " codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo,"
                           " quantidade, peso, valor) VALUES (%1, %2)")
                .arg(i)
                .arg(movement()));
    }
    // Twenty deletes and forty updates. Ids can repeat, and a change to an id already deleted
    // touches no row.
    for (int i = 0; i < 60; ++i) {
        const int id = 1 + pick(300);
        if (i % 3 == 0) {
            run(QStringLiteral("DELETE FROM orvex_mat.movimento_estoque WHERE"
                               " id_movimento_estoque = %1")
                    .arg(id));
        } else {
            // Replaces every column but the id, so one update can change key, date, type and
            // amounts together.
            run(QStringLiteral("UPDATE orvex_mat.movimento_estoque SET (codigo_empresa,"
                               " codigo_almoxarifado, codigo_material, data, tipo, quantidade,"
                               " peso, valor) = (%1) WHERE id_movimento_estoque = %2")
                    .arg(movement())
                    .arg(id));
        }
    }
    // The reference figures, in the column order of the routines below. The bound "< date + 1"
    // takes in movements at any time of that day. total() gives 0 where sum() would give NULL, and
    // the CASE without ELSE gives a NULL cost when there are no entries.
    const QString scan = QStringLiteral(
        "SELECT (SELECT total(CASE tipo WHEN 'E' THEN quantidade ELSE -quantidade END)"
        "   FROM orvex_mat.movimento_estoque WHERE codigo_material = %3"
        "   AND codigo_almoxarifado = %2 AND codigo_empresa = %1 AND data < %4 + 1),"
        " (SELECT total(CASE tipo WHEN 'E' THEN peso ELSE -peso END)"
        "   FROM orvex_mat.movimento_estoque WHERE codigo_material = %3"
        "   AND codigo_almoxarifado = %2 AND data < %4 + 1),"
        " (SELECT CASE WHEN total(peso) > 0 THEN total(valor) / total(peso) END"
        "   FROM orvex_mat.movimento_estoque WHERE codigo_material = %3"
        "   AND codigo_empresa = %1 AND tipo = 'E' AND data < %4 + 1)");
    // Uses the same markers as the scan (%1 company, %2 warehouse, %3 material, %4 date), so one
    // lambda fills both.
    const QString routines = QStringLiteral(
        "SELECT (SELECT quantidade FROM"
        "   orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(%1, %2, %3, %4)),"
        " orvex_mat__estoque_atual_almoxarifado(%3, %2, %4),"
        " orvex_mat__custo_medio(%3, %4, %1)");
    int costs = 0;
    for (int company = 1; company <= 2; ++company) {
        for (int warehouse = 3; warehouse <= 4; ++warehouse) {
            for (int material = 100; material <= 101; ++material) {
                // Movements fall on days 0 to 59, so -1 lies before all of them and 61 after; 32
                // dates for each of the 8 keys.
                for (int offset = -1; offset <= 61; offset += 2) {
                    const double date = first + offset;
                    const auto args = [&](const QString& sql) {
                        // Chained arg() calls fill the lowest-numbered marker left, in all its
                        // places, whatever the order in the text.
                        return sql.arg(company).arg(warehouse).arg(material).arg(date, 0, 'f', 1);
                    };
                    const std::string where = args(QStringLiteral("%1/%2/%3 at %4")).toStdString();
                    const Row old(db_, args(scan));
                    const Row now(db_, args(routines));
                    ASSERT_TRUE(old.ok && now.ok) << where << ": " << sqlite3_errmsg(db_);
                    for (int column = 0; column < 3; ++column) {
                        // NULL has to be compared by itself, because sqlite3_column_double reads
                        // it as 0 and a NULL would pass for a zero.
                        EXPECT_EQ(sqlite3_column_type(old.stmt, column) == SQLITE_NULL,
                                  sqlite3_column_type(now.stmt, column) == SQLITE_NULL)
                            << where << " column " << column;
                        // Doubles added in a different order can differ in their last digits,
                        // hence a tolerance.
                        EXPECT_NEAR(sqlite3_column_double(old.stmt, column),
                                    sqlite3_column_double(now.stmt, column), 1e-9)
                            << where << " column " << column;
                    }
                    if (sqlite3_column_type(old.stmt, 2) != SQLITE_NULL) ++costs;
                }
            }
        }
    }
    EXPECT_GT(costs, 100);  // the comparison saw average costs, not only empty keys
}

}  // namespace orvex::suite::test
