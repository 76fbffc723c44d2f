// The settlement totals of receivable and payable titles, kept by the triggers of their
// settlements, the open value routines that read them, and their upgrade on a database made
// without them.
#include "suite_fixture.h"

#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <ostream>
#include <vector>

namespace orvex::suite::test {

namespace {

// One kind of title with its two settlement tables, as the SQL of a case names them:
// {titles} {key} {settlements} {settlement_id} {write_offs} {write_off_id} and the columns
// {total} {total_write_offs} {latest}.
struct Kind {
    const char* name;
    const char* routine;
    const char* titles;
    const char* key;
    const char* settlements;
    const char* settlementId;
    const char* writeOffs;
    const char* writeOffId;
    const char* total;
    const char* totalWriteOffs;
    const char* latest;
};

const Kind kReceivable = {"receivable",
                          "orvex_fin__pkg_titulo_receber__valor_aberto",
                          "orvex_fin.titulo_receber",
                          "sequencial_titulo_receber",
                          "orvex_fin.recebimento_titulo",
                          "id_recebimento_titulo",
                          "orvex_fin.recebimento_fatura",
                          "id_recebimento_fatura",
                          "total_recebimento",
                          "total_recebimento_fatura",
                          "data_ultimo_recebimento"};

const Kind kPayable = {"payable",
                       "orvex_fin__pkg_titulo_pagar__valor_aberto",
                       "orvex_fin.titulo_pagar",
                       "sequencial_titulo_pagar",
                       "orvex_fin.pagamento_titulo",
                       "id_pagamento_titulo",
                       "orvex_fin.pagamento_fatura",
                       "id_pagamento_fatura",
                       "total_pagamento",
                       "total_pagamento_fatura",
                       "data_ultimo_pagamento"};

void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

QByteArray sqlFor(const Kind& kind, const char* pattern) {
    QString sql = QString::fromLatin1(pattern);
    const std::pair<const char*, const char*> names[] = {
        {"{titles}", kind.titles},
        {"{key}", kind.key},
        {"{settlements}", kind.settlements},
        {"{settlement_id}", kind.settlementId},
        {"{write_offs}", kind.writeOffs},
        {"{write_off_id}", kind.writeOffId},
        {"{total}", kind.total},
        {"{total_write_offs}", kind.totalWriteOffs},
        {"{latest}", kind.latest},
        {"{routine}", kind.routine},
    };
    for (const auto& [token, name] : names) {
        sql.replace(QLatin1String(token), QLatin1String(name));
    }
    return sql.toUtf8();
}

// Titles 1 (1000), 2 (400) and 3 (250), issued on day 45000, none written off.
constexpr const char* kTitles =
    "INSERT INTO {titles} ({key}, codigo_empresa, origem, valor, data_emissao) VALUES"
    " (1, 1, 'F', 1000, 45000), (2, 1, 'F', 400, 45000), (3, 1, 'F', 250, 45000)";

// The open value of a title at a day, and the totals stored on it (latest: nullopt for none).
struct Open {
    int title;
    double date;
    double value;
};
struct Stored {
    int title;
    double total;
    double totalWriteOffs;
    std::optional<double> latest;
};

}  // namespace

class OpenValueTotals : public SuiteDatabase, public ::testing::WithParamInterface<Kind> {
protected:
    void run(const char* pattern) { exec(sqlFor(GetParam(), pattern).constData()); }
    void run(sqlite3* db, const char* pattern) {
        exec(db, sqlFor(GetParam(), pattern).constData());
    }

    double openValue(sqlite3* db, int title, double date) {
        const QByteArray sql = sqlFor(GetParam(), "SELECT {routine}(%1, %2)");
        return number(db,
                      QString::fromUtf8(sql).arg(title).arg(date, 0, 'f', 2).toUtf8().constData());
    }

    void expectOpen(sqlite3* db, const std::vector<Open>& values, const char* after) {
        for (const Open& o : values) {
            EXPECT_DOUBLE_EQ(openValue(db, o.title, o.date), o.value)
                << GetParam().name << " title " << o.title << " at " << o.date << " after "
                << after;
        }
    }

    void expectStored(const std::vector<Stored>& rows, const char* after) {
        for (const Stored& s : rows) {
            const QByteArray sql =
                QString::fromUtf8(sqlFor(GetParam(),
                                         "SELECT {total}, {total_write_offs}, {latest}"
                                         " FROM {titles} WHERE {key} = %1"))
                    .arg(s.title)
                    .toUtf8();
            sqlite3_stmt* stmt = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
                << sqlite3_errmsg(db_);
            ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
            EXPECT_EQ(sqlite3_column_double(stmt, 0), s.total) << s.title << " after " << after;
            EXPECT_EQ(sqlite3_column_double(stmt, 1), s.totalWriteOffs)
                << s.title << " after " << after;
            if (s.latest) {
                EXPECT_EQ(sqlite3_column_double(stmt, 2), *s.latest)
                    << s.title << " after " << after;
            } else {
                EXPECT_EQ(sqlite3_column_type(stmt, 2), SQLITE_NULL)
                    << s.title << " after " << after;
            }
            sqlite3_finalize(stmt);
        }
    }
};

// Each change is followed by the totals it leaves and the open values at days before, on and
// after the settlements, worked out by hand. A day counts its own settlements whatever their time.
TEST_P(OpenValueTotals, FollowSettlementsEnteredChangedAndDeleted) {
    run(kTitles);
    struct Step {
        const char* change;
        std::vector<Stored> stored;
        std::vector<Open> open;
    };
    const Step steps[] = {
        {"INSERT INTO {settlements} ({settlement_id}, {key}, data, valor_bruto) VALUES"
         " (1, 1, 45010, 300), (2, 1, 45020.5, 200), (3, 2, 45012, 100);"
         "INSERT INTO {write_offs} ({write_off_id}, {key}, data, valor_bruto) VALUES"
         " (1, 1, 45015, 50)",
         {{1, 500, 50, 45020.5}, {2, 100, 0, 45012}, {3, 0, 0, std::nullopt}},
         {{1, 45009, 1000},  // every settlement after the day
          {1, 45010, 700},   // the settlement's own day
          {1, 45015, 650},   // and the write-off's
          {1, 45020, 450},   // 45020.5 counts on day 45020
          {1, 45030, 450},
          {2, 45011, 400},
          {2, 45012, 300},
          {2, 45040, 300},
          {3, 44990, 250},  // no settlements at all
          {3, 45040, 250}}},
        {"UPDATE {settlements} SET valor_bruto = 350 WHERE {settlement_id} = 1",
         {{1, 550, 50, 45020.5}},
         {{1, 45010, 650}, {1, 45030, 400}}},
        {"UPDATE {settlements} SET data = 45008 WHERE {settlement_id} = 2",  // now the earliest
         {{1, 550, 50, 45015}},
         {{1, 45007, 1000}, {1, 45008, 800}, {1, 45014, 450}, {1, 45015, 400}}},
        {"UPDATE {settlements} SET {key} = 1 WHERE {settlement_id} = 3",  // to another title
         {{1, 650, 50, 45015}, {2, 0, 0, std::nullopt}},
         {{1, 45012, 350}, {1, 45030, 300}, {2, 45012, 400}, {2, 45040, 400}}},
        {"DELETE FROM {write_offs} WHERE {write_off_id} = 1",
         {{1, 650, 0, 45012}},
         {{1, 45011, 450}, {1, 45030, 350}}},
        {"INSERT INTO {write_offs} ({write_off_id}, {key}, data, valor_bruto) VALUES"
         " (2, 2, 45025, 80)",
         {{2, 0, 80, 45025}},
         {{2, 45024, 400}, {2, 45025, 320}}},
        {"UPDATE {write_offs} SET valor_bruto = 90, data = 45035 WHERE {write_off_id} = 2",
         {{2, 0, 90, 45035}},
         {{2, 45030, 400}, {2, 45035, 310}}},
        {"UPDATE {write_offs} SET {key} = 3 WHERE {write_off_id} = 2",  // to another title
         {{2, 0, 0, std::nullopt}, {3, 0, 90, 45035}},
         {{2, 45040, 400}, {3, 45034, 250}, {3, 45040, 160}}},
        {"DELETE FROM {settlements} WHERE {settlement_id} = 1",
         {{1, 300, 0, 45012}},
         {{1, 45009, 800}, {1, 45030, 700}}},
    };
    for (const Step& step : steps) {
        run(step.change);
        expectStored(step.stored, step.change);
        expectOpen(db_, step.open, step.change);
    }
}

// A title put back by INSERT OR REPLACE starts from its settlements, not from the defaults.
TEST_P(OpenValueTotals, FollowATitleEnteredAgain) {
    run(kTitles);
    run("INSERT INTO {settlements} ({settlement_id}, {key}, data, valor_bruto) VALUES"
        " (1, 1, 45010, 300);"
        "INSERT INTO {write_offs} ({write_off_id}, {key}, data, valor_bruto) VALUES"
        " (1, 1, 45011, 20);"
        "INSERT OR REPLACE INTO {titles} ({key}, codigo_empresa, origem, valor, data_emissao)"
        " VALUES (1, 1, 'F', 1200, 45000)");
    expectStored({{1, 300, 20, 45011}}, "the title entered again");
    expectOpen(db_, {{1, 45020, 880}}, "the title entered again");
}

// A database made before the totals: the routines add the settlements up, and opening the
// database adds the columns, fills them and keeps them from then on, with the same results.
TEST_P(OpenValueTotals, AreAddedToADatabaseMadeWithoutThem) {
    dropOpenValueTotals(db_);
    for (const char* table : {"titulo_receber", "titulo_pagar"}) {
        const QByteArray sql = QStringLiteral(
                                   "SELECT count(*) FROM pragma_table_info('%1', 'orvex_fin')"
                                   " WHERE name LIKE 'total%' OR name LIKE 'data_ultimo%'")
                                   .arg(QLatin1String(table))
                                   .toUtf8();
        EXPECT_EQ(number(sql.constData()), 0) << table;
    }
    run(kTitles);
    run("INSERT INTO {settlements} ({settlement_id}, {key}, data, valor_bruto) VALUES"
        " (1, 1, 45010, 300), (2, 1, 45020, 200), (3, 2, 45012, 100);"
        "INSERT INTO {write_offs} ({write_off_id}, {key}, data, valor_bruto) VALUES"
        " (1, 1, 45015, 50)");
    const std::vector<Open> before = {
        {1, 45009, 1000}, {1, 45015, 650}, {1, 45030, 450}, {2, 45040, 300}, {3, 45040, 250}};
    expectOpen(db_, before, "made without the totals");

    auto reopened = openDatabase(folder(), QStringLiteral("ana"));
    expectStored({{1, 500, 50, 45020}, {2, 100, 0, 45012}, {3, 0, 0, std::nullopt}}, "the upgrade");
    expectOpen(reopened, before, "the upgrade");
    expectOpen(db_, before, "the upgrade, on the connection opened before it");
    run("INSERT INTO {write_offs} ({write_off_id}, {key}, data, valor_bruto) VALUES"
        " (2, 2, 45030, 25)");
    expectStored({{2, 100, 25, 45030}}, "a write-off after the upgrade");
    expectOpen(reopened, {{2, 45029, 300}, {2, 45040, 275}}, "a write-off after the upgrade");
    reopened.close();
    EXPECT_FALSE(addOpenValueTotals(db_));
}

INSTANTIATE_TEST_SUITE_P(Titles, OpenValueTotals, ::testing::Values(kReceivable, kPayable),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace orvex::suite::test
