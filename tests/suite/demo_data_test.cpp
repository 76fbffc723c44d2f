/*
 * Tests the generator of the demo databases from its helpers up: calendar, names and random
 * numbers first, then whole databases in temporary folders, and the demo-db command where the
 * build gives the path of its program. Tests about writing make their own small databases, while
 * the DemoYear tests share one database, built once, which they only read. Most data checks are
 * SQL run through number(), with queries that count broken rows and so expect zero, or that count
 * rows which must exist. The password tests go through environment variables of the whole process,
 * so a test that sets one unsets it before it ends.
 */
#include "suite/demo_data.h"
#include "db/error.h"
#include "db/sqlite_folder.h"
#include "suite/demo_calendar.h"
#include "suite/demo_names.h"
#include "suite/demo_random.h"
#include "suite/password_hash.h"
#include "suite/suite_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace orvex::suite {
namespace {

using demo::dayOf;

using Handle = db::sqlite::Database;

// Returns the first column of the first row as a double; no row or a NULL gives 0. A statement
// that does not prepare also gives 0, but it fails the EXPECT first, so a misspelt query cannot
// pass as "zero broken rows".
double number(sqlite3* db, const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    // The named array keeps the UTF-8 text alive for both the prepare and the failure message;
    // length -1 makes SQLite read up to its terminating zero.
    const QByteArray text = sql.toUtf8();
    EXPECT_EQ(sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db) << "\n"
        << text.constData();
    double value = 0;
    // After a failed prepare stmt is still null, so it must not be stepped; sqlite3_finalize
    // accepts null and does nothing.
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_double(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// Every row of every table but the salted password hashes, in a fixed order.
QByteArray contentDigest(sqlite3* db) {
    // One running hash takes in the schemas in the order of schemaNames(), their tables by name
    // and their rows by rowid. Two databases therefore agree only if they hold the same values
    // inserted under the same row order.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& schema : schemaNames()) {
        std::vector<QString> tables;
        sqlite3_stmt* list = nullptr;
        // usuario and papel hold the salts and hashes of the passwords and are left out in
        // whichever schema they occur; SQLite's internal tables go too. ORDER BY name matters
        // because the order of sqlite_master depends on how the tables were created.
        const QByteArray sql =
            QStringLiteral(
                "SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT "
                "LIKE 'sqlite%' AND name NOT IN ('usuario', 'papel') ORDER BY name")
                .arg(schema)
                .toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &list, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW) {
            // The text pointer is valid only until the next step, so the name is copied into a
            // QString here.
            tables.push_back(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0))));
        }
        sqlite3_finalize(list);
        for (const QString& table : tables) {
            // The qualified name goes in before the rows, so an empty table still counts and rows
            // moved to another table change the digest.
            hash.addData((schema + "." + table).toUtf8());
            sqlite3_stmt* rows = nullptr;
            // SQL promises no row order without ORDER BY; sorting by rowid fixes it and needs
            // tables that have a rowid.
            const QByteArray select =
                QStringLiteral("SELECT * FROM %1.%2 ORDER BY rowid").arg(schema, table).toUtf8();
            sqlite3_prepare_v2(db, select.constData(), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                    // The blob is fetched before its length, because fetching a number this way
                    // converts it to text and the length must be that of the converted form. A
                    // NULL has a null pointer and length 0, so it adds its type code and no bytes.
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, c));
                    hash.addData(QByteArray::number(sqlite3_column_type(rows, c)));
                    hash.addData(QByteArray(bytes, sqlite3_column_bytes(rows, c)));
                }
            }
            sqlite3_finalize(rows);
        }
    }
    return hash.result();
}

// Options for a quick database, at a fifth of the fixture's scale. The default seed is fixed, so
// two calls without arguments describe the same data; a test that wants other data passes another
// seed.
DemoOptions small(double scale = 0.02, std::uint64_t seed = 7) {
    DemoOptions options;
    options.scale = scale;
    options.seed = seed;
    return options;
}

// One demo database per test binary for the checks that only read it: a tenth of the
// volume, about 1,200 sales.
class DemoYear : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first DemoYear test. The order is binding: the folder
    // path needs the temporary directory, and the database can be opened only after it has been
    // created. A DemoYear test that wrote to it would change what the later ones see.
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        folder_ = dir_->filePath(QStringLiteral("demo"));
        summary_ = new DemoSummary(createDemoDatabase(folder_, small(0.1, 2025)));
        db_ = openDatabase(folder_);
    }
    static void TearDownTestSuite() {
        // The connection is closed first because deleting dir_ removes the files under it, which
        // some platforms refuse while they are open.
        db_.close();
        delete summary_;
        delete dir_;
    }
    static double value(const QString& sql) { return number(db_, sql); }

    // The suite hooks are static, so the state they share is static too. The pointers stay null
    // until SetUpTestSuite runs, which keeps the costly creation out of program start-up.
    static inline QTemporaryDir* dir_ = nullptr;
    static inline QString folder_;
    static inline DemoSummary* summary_ = nullptr;
    static inline db::sqlite::Database db_;
};

TEST(DemoCalendar, DaysAndBusinessDays) {
    // 2025-01-01 is day 45658 (days since 1899-12-30), a holiday on a Wednesday.
    EXPECT_EQ(dayOf(2025, 1, 1), demo::kYearStart);
    // 2025 has 365 days, so the last day is 45658 + 364 = 46022; both ends belong to the year.
    EXPECT_EQ(dayOf(2025, 12, 31), demo::kYearEnd);
    EXPECT_EQ(demo::dateText(45658), QStringLiteral("01/01/2025"));
    EXPECT_FALSE(demo::isBusinessDay(dayOf(2025, 1, 1)));  // New Year
    EXPECT_TRUE(demo::isBusinessDay(dayOf(2025, 1, 2)));   // Thursday
    EXPECT_FALSE(demo::isBusinessDay(dayOf(2025, 1, 4)));  // Saturday
    // Carnival moves with Easter: in 2025 Easter is April 20, and 47 days earlier is Tuesday,
    // March 4. This checks a movable holiday, where January 1 checks a fixed one.
    EXPECT_FALSE(demo::isBusinessDay(dayOf(2025, 3, 4)));  // carnival
    // Christmas 2025 is a Thursday: the next business day is Friday the 26th; 27-28 are a
    // weekend, so two business days after the 25th is Monday the 29th.
    EXPECT_EQ(demo::nextBusinessDay(dayOf(2025, 12, 25)), dayOf(2025, 12, 26));
    EXPECT_EQ(demo::addBusinessDays(dayOf(2025, 12, 25), 2), dayOf(2025, 12, 29));
    EXPECT_EQ(demo::firstBusinessDayOfMonth(2025, 6), dayOf(2025, 6, 2));  // June 1 is a Sunday
}

// For the first number the weighted sum of the twelve digits is 102; 102 mod 11 is 3, and 11 - 3
// gives the check digit 8. With the 8 appended the sum is 120; 120 mod 11 is 10, which gives 1,
// hence the ending 81.
TEST(DemoNames, TaxNumbersCarryValidCheckDigits) {
    // Worked by hand: 11.222.333/0001-81 and 111.444.777-35 are the textbook examples.
    EXPECT_EQ(demo::names::cnpj("112223330001"), "11.222.333/0001-81");
    // A fixed seed makes each run match the same number, so a failure can be repeated.
    demo::Random random(1);
    const QRegularExpression cpf(QStringLiteral("^\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}$"));
    EXPECT_TRUE(cpf.match(QString::fromStdString(demo::names::randomCpf(random))).hasMatch());
}

TEST(DemoRandom, SameSeedSameSequence) {
    demo::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.unit();
        EXPECT_EQ(x, b.unit());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        // One differing draw is enough to tell the seeds apart. Once differs is true the || no
        // longer calls c.unit(), so c stops advancing while a and b go on in step.
        differs = differs || x != c.unit();
    }
    EXPECT_TRUE(differs);
}

// a and b share seed 7 and c has seed 8. The last check guards the digest as well: were it blind
// to the content, a and b would still agree, but a and c would agree too.
TEST(DemoData, SameSeedGivesTheSameDatabase) {
    QTemporaryDir dir;
    const DemoSummary a = createDemoDatabase(dir.filePath("a"), small());
    const DemoSummary b = createDemoDatabase(dir.filePath("b"), small());
    const DemoSummary c = createDemoDatabase(dir.filePath("c"), small(0.02, 8));
    EXPECT_EQ(a.rows, b.rows);
    // The handles are declared after dir and so are destroyed before it, ahead of the removal of
    // the folder.
    const Handle da(openDatabase(dir.filePath("a")));
    const Handle db(openDatabase(dir.filePath("b")));
    const Handle dc(openDatabase(dir.filePath("c")));
    EXPECT_EQ(contentDigest(da.get()), contentDigest(db.get()));
    EXPECT_NE(contentDigest(da.get()), contentDigest(dc.get()));
}

TEST(DemoData, RefusesAFolderThatIsNotEmpty) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("busy");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile note(folder + "/notes.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("keep me");
    // Closing flushes the text to disk, so that the later read compares what really stood in the
    // folder before the runs.
    note.close();

    // Without force one foreign file is enough for a refusal, and it must come before the main
    // database file is created.
    EXPECT_THROW(createDemoDatabase(folder, small()), Error);
    EXPECT_FALSE(QFileInfo::exists(folder + "/orvex.db"));

    // With force the suite files are written beside what was there, which stays untouched;
    // a second forced run replaces the first.
    DemoOptions force = small();
    force.force = true;
    createDemoDatabase(folder, force);
    createDemoDatabase(folder, force);
    EXPECT_TRUE(QFileInfo::exists(folder + "/orvex_fin.db"));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readAll(), QByteArray("keep me"));

    // Force admits a folder that has content, not a path that names a file.
    EXPECT_THROW(createDemoDatabase(folder + "/notes.txt", force), Error);
}

// Zero is already outside the range, as are negative values and very large ones such as 1,000,000.
// The refusal must leave no database behind, which also lets the three rounds use the same path.
TEST(DemoData, RefusesAScaleOutsideItsRange) {
    QTemporaryDir dir;
    for (double scale : {0.0, -1.0, 1e6}) {
        EXPECT_THROW(createDemoDatabase(dir.filePath("s"), small(scale)), Error) << scale;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("s/orvex.db"))) << scale;
    }
}

TEST(DemoData, PasswordsFromTheEnvironmentAreStoredOnlyAsHashes) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("demo");
    qputenv("ORVEX_DEMO_PASSWORD", "pw4demo");
    qputenv("ORVEX_ROLE_PASSWORD", "ROLEPASSWORD0123456789ABCDEFG");
    createDemoDatabase(folder, small());
    // Both variables are cleared as soon as the database exists; otherwise the tests that run
    // later in this process would get these passwords instead of drawn ones.
    qunsetenv("ORVEX_DEMO_PASSWORD");
    qunsetenv("ORVEX_ROLE_PASSWORD");

    const QString conf = demoSettingsPath(folder);
    // The settings file holds both passwords in clear, so only its owner may read or write it. Qt
    // can report the current user's rights in the User bits besides the Owner bits; these are
    // masked out, and a right left over for group or others makes the comparison fail.
    EXPECT_EQ(QFileInfo(conf).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    QSettings ini(conf, QSettings::IniFormat);
    EXPECT_EQ(ini.value("Database/ServerName").toString(), QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(ini.value("Database/UserName").toString(), QStringLiteral("DEMO"));
    EXPECT_EQ(ini.value("Database/Password").toString(), QStringLiteral("pw4demo"));
    EXPECT_EQ(ini.value("Database/Role").toString(), QStringLiteral("ORVEX_USER"));
    EXPECT_EQ(ini.value("Database/RolePassword").toString(),
              QStringLiteral("ROLEPASSWORD0123456789ABCDEFG"));
    EXPECT_EQ(ini.value("Database/DefaultCompany").toInt(), 1);

    const Handle db(openDatabase(folder));
    sqlite3_stmt* stmt = nullptr;
    // The order of the two halves matters: row 0 is the user and row 1 the role, and the loop
    // picks the clear password by row number. Each name must match a single row, as there are two
    // passwords to pick from.
    sqlite3_prepare_v2(db.get(),
                       "SELECT senha_sal, senha_hash FROM orvex.usuario WHERE nome = 'DEMO'"
                       " UNION ALL SELECT senha_sal, senha_hash FROM orvex.papel"
                       " WHERE nome = 'ORVEX_USER'",
                       -1, &stmt, nullptr);
    const char* const passwords[] = {"pw4demo", "ROLEPASSWORD0123456789ABCDEFG"};
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString salt =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        const QString hash =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        EXPECT_TRUE(detail::verifyPassword(QString::fromLatin1(passwords[rows]), salt, hash));
        ++rows;
    }
    sqlite3_finalize(stmt);
    // Without this count an empty result would pass, since the loop would check nothing.
    EXPECT_EQ(rows, 2);
    // The user sees every company.
    EXPECT_EQ(number(db.get(),
                     "SELECT count(*) FROM orvex_fis.empresa e WHERE NOT EXISTS (SELECT 1"
                     " FROM orvex.usuario_empresa u WHERE u.usuario = 'DEMO'"
                     " AND u.codigo_empresa = e.codigo_empresa)"),
              0);
    // The query above would also give 0 if there were no companies. Four rows in all, with no
    // company left out, rule that out.
    EXPECT_EQ(number(db.get(), "SELECT count(*) FROM orvex.usuario_empresa"), 4);
    // No file of the database holds a password in clear.
    for (const QString& schema : schemaNames()) {
        // Each schema lives in a file of its own name, such as orvex_fin.db. Searching the raw
        // bytes instead of the tables also finds text left in pages that no query reaches.
        QFile file(folder + "/" + schema + ".db");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("pw4demo")) << schema.toStdString();
        EXPECT_FALSE(bytes.contains("ROLEPASSWORD0123456789ABCDEFG")) << schema.toStdString();
    }
}

// A role password the module's log-in would refuse is refused before anything is written.
TEST(DemoData, RefusesARolePasswordTheLogInWouldRefuse) {
    QTemporaryDir dir;
    // Each value breaks the rule in its own way: a quote, a space, a semicolon and a letter with a
    // cedilla. The last shows that "letters" does not cover accented ones.
    for (const char* bad : {"pa'ss", "two words", "x;DROP", "senha\u00e7"}) {
        qputenv("ORVEX_ROLE_PASSWORD", bad);
        // EXPECT_THROW would not give access to the message, so the exception is caught by hand
        // and a run that does not throw is reported with ADD_FAILURE.
        try {
            createDemoDatabase(dir.filePath("demo"), small());
            ADD_FAILURE() << bad << " was accepted";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains("letras, dígitos, _, $ e #"))
                << e.message().toStdString();
        }
        // Not even the folder may exist, so the check has to come before any work on disk; the
        // next round relies on this to start from the same state.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("demo"))) << bad;
    }
    // Uses the three permitted signs _, $ and # together with letters of both cases and a digit.
    // checkDemoPasswords looks at the environment alone, so no database is needed here.
    qputenv("ORVEX_ROLE_PASSWORD", "Role_$#9");
    EXPECT_NO_THROW(checkDemoPasswords());
    qunsetenv("ORVEX_ROLE_PASSWORD");
}

TEST(DemoData, DrawsPasswordsOfTheRightShapeWhenNoneAreSet) {
    QTemporaryDir dir;
    // The shell that starts the tests may have set these variables; with them set, both databases
    // would get the same passwords.
    qunsetenv("ORVEX_DEMO_PASSWORD");
    qunsetenv("ORVEX_ROLE_PASSWORD");
    createDemoDatabase(dir.filePath("a"), small());
    // Both databases use the same seed, and yet their passwords must differ: they may not come
    // from the seeded sequence, or anyone who knew the seed could work them out.
    createDemoDatabase(dir.filePath("b"), small());
    QSettings a(demoSettingsPath(dir.filePath("a")), QSettings::IniFormat);
    QSettings b(demoSettingsPath(dir.filePath("b")), QSettings::IniFormat);
    const QString user = a.value("Database/Password").toString();
    const QString role = a.value("Database/RolePassword").toString();
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{20}$").match(user).hasMatch())
        << user.toStdString();
    EXPECT_NE(user, b.value("Database/Password").toString());
    // The 29 capitals and digits lie within the characters that the role password check accepts.
    EXPECT_TRUE(QRegularExpression("^[A-Z0-9]{29}$").match(role).hasMatch()) << role.toStdString();
    EXPECT_NE(role, b.value("Database/RolePassword").toString());
}

TEST_F(DemoYear, HasTheCatalogueOfAMidSizedDistributor) {
    EXPECT_EQ(summary_->count("orvex_fis.empresa"), 4);
    // Counts logos by content: each needs more than 1,000 bytes and the two expected leading
    // bytes. hex() turns these into text so that a blob can be compared with a plain literal.
    EXPECT_EQ(value("SELECT count(*) FROM orvex_fis.empresa WHERE length(logotipo) > 1000"
                    " AND hex(substr(logotipo, 1, 2)) = '424D'"),
              4);
    EXPECT_EQ(summary_->count("orvex_mat.almoxarifado"), 6);
    EXPECT_EQ(summary_->count("orvex_mat.familia"), 8);
    EXPECT_EQ(summary_->count("orvex_mat.grupo"), 40);
    EXPECT_GE(summary_->count("orvex_mat.material"), 2000);
    EXPECT_EQ(value("SELECT count(*) FROM orvex_ger.param_balanco_empresa"), 3);
    // A tenth of the year's volume: about 1,200 sales; purchases follow the stock, and the
    // small stock of a small demo is ordered more often than in proportion.
    EXPECT_NEAR(summary_->count("orvex_mat.nota_saida"), 1200, 200);
    // nota_entrada also holds sales returns, under category 2, so purchases are counted by
    // category and not taken from the table's total in summary_.
    const double purchases = value(
        "SELECT count(*) FROM orvex_mat.nota_entrada"
        " WHERE codigo_categoria_nota_entrada = 1");
    EXPECT_GT(purchases, 300);
    EXPECT_LT(purchases, 700);
}

// Each query counts rows that break a rule the statements rely on.
TEST_F(DemoYear, RowsReferToRowsThatExist) {
    // A LEFT JOIN keeps a row whose partner is missing and fills the partner's columns with NULL,
    // so the IS NULL test leaves just the orphans: an item pointing at invoice 10 where no such
    // invoice exists counts as 1. Where OR joins two tests, one query covers two references.
    // Accounts are matched by codigo_empenho against conta, and allocations need that code in
    // empenho as well. The stock query also wants a movement's company to be that of its
    // warehouse.
    const char* const orphans[] = {
        "SELECT count(*) FROM orvex_nfe.item_nota i LEFT JOIN orvex_nfe.nota_fiscal n"
        " USING (id_nota_fiscal) WHERE n.id_nota_fiscal IS NULL",
        "SELECT count(*) FROM orvex_nfe.item_nota i LEFT JOIN orvex_mat.material m"
        " USING (codigo_material) WHERE m.codigo_material IS NULL",
        "SELECT count(*) FROM orvex_fin.relacionamento_titulo_receber r"
        " LEFT JOIN orvex_mat.nota_saida n USING (sequencial_nota_saida)"
        " LEFT JOIN orvex_fin.titulo_receber t USING (sequencial_titulo_receber)"
        " WHERE n.sequencial_nota_saida IS NULL OR t.sequencial_titulo_receber IS NULL",
        "SELECT count(*) FROM orvex_fin.recebimento_titulo r LEFT JOIN "
        "orvex_fin.movimento_bancario m"
        " USING (sequencial_movimento_bancario) WHERE m.sequencial_movimento_bancario IS NULL",
        "SELECT count(*) FROM orvex_fin.pagamento_titulo p LEFT JOIN orvex_fin.movimento_bancario m"
        " USING (sequencial_movimento_bancario) WHERE m.sequencial_movimento_bancario IS NULL",
        "SELECT count(*) FROM orvex_fin.movimento_bancario m LEFT JOIN "
        "orvex_fin.historico_bancario h"
        " USING (codigo_historico) LEFT JOIN orvex_fin.conta_corrente c"
        " USING (sequencial_conta_corrente) WHERE h.codigo_historico IS NULL"
        " OR c.sequencial_conta_corrente IS NULL",
        "SELECT count(*) FROM orvex_fin.titulo_receber t LEFT JOIN orvex_fis.conta_contabil c"
        " ON c.conta = t.codigo_empenho LEFT JOIN orvex_fin.especie_cobranca e"
        " USING (id_especie_cobranca) WHERE c.conta IS NULL OR e.id_especie_cobranca IS NULL",
        "SELECT count(*) FROM orvex_fin.custo_titulo_pagar a LEFT JOIN orvex_fis.conta_contabil c"
        " ON c.conta = a.codigo_empenho LEFT JOIN orvex_ger.empenho e USING (codigo_empenho)"
        " WHERE c.conta IS NULL OR e.codigo_empenho IS NULL",
        "SELECT count(*) FROM orvex_fin.credito_identificado i"
        " LEFT JOIN orvex_fin.credito_indefinido c USING (id_credito_indefinido)"
        " LEFT JOIN orvex_fin.recebimento_titulo r USING (id_recebimento_titulo)"
        " WHERE c.id_credito_indefinido IS NULL OR r.id_recebimento_titulo IS NULL",
        "SELECT count(*) FROM orvex_mat.vencimentos_nota v LEFT JOIN orvex_mat.nota_entrada n"
        " USING (sequencial_nota_entrada) LEFT JOIN orvex_fin.titulo_pagar t"
        " USING (sequencial_titulo_pagar) WHERE n.sequencial_nota_entrada IS NULL"
        " OR t.sequencial_titulo_pagar IS NULL",
        "SELECT count(*) FROM orvex_mat.movimento_estoque m LEFT JOIN orvex_mat.estoque e"
        " USING (codigo_almoxarifado, codigo_material) LEFT JOIN orvex_mat.almoxarifado a"
        " USING (codigo_almoxarifado) WHERE e.codigo_material IS NULL"
        " OR a.codigo_empresa <> m.codigo_empresa",
        "SELECT count(*) FROM orvex_ven.boletim_ocorrencia_dev b LEFT JOIN orvex_fin.cliente c"
        " USING (codigo_cliente) WHERE c.codigo_cliente IS NULL",
        "SELECT count(*) FROM orvex_mat.material m WHERE m.tipo_material = 'P'"
        " AND NOT EXISTS (SELECT 1 FROM orvex_ven.produto p WHERE p.codigo_material = "
        "m.codigo_material)",
    };
    // EXPECT lets the loop go on after a failure, so one run lists all the broken rules, each with
    // its query.
    for (const char* sql : orphans) EXPECT_EQ(value(QString::fromUtf8(sql)), 0) << sql;
}

TEST_F(DemoYear, AmountsAddUp) {
    // Sums of doubles are rarely exact, so the limits allow for rounding; 0.001 still catches a
    // difference of one cent. Receipts of the two kinds are summed in separate subqueries, since
    // joining both to a title would multiply their rows. The stock window orders by date and id
    // and so tests after each movement: 10 in, then 12 out, gives -2 and is counted. The bank
    // window orders by date alone, which adds all rows of a day together and gives the balance at
    // its end. Accounts 66 and 76 are result accounts and may be negative.
    const char* const mismatches[] = {
        // The titles of an issued invoice add up to it, to the cent.
        "SELECT count(*) FROM orvex_mat.nota_saida n JOIN (SELECT r.sequencial_nota_saida,"
        " sum(t.valor) v FROM orvex_fin.relacionamento_titulo_receber r JOIN "
        "orvex_fin.titulo_receber t"
        " USING (sequencial_titulo_receber) WHERE t.origem = 'F' GROUP BY 1) x"
        " USING (sequencial_nota_saida) WHERE abs(x.v - n.valor_total) > 0.001",
        // So do the items of the electronic invoice and of the entry invoice.
        "SELECT count(*) FROM orvex_nfe.nota_fiscal n JOIN (SELECT id_nota_fiscal, sum(total_item) "
        "v"
        " FROM orvex_nfe.item_nota GROUP BY 1) i USING (id_nota_fiscal)"
        " WHERE abs(i.v - n.valor_total) > 0.001",
        "SELECT count(*) FROM orvex_mat.nota_entrada n JOIN (SELECT sequencial_nota_entrada,"
        " sum(coalesce(valor_mercadoria, 0) + coalesce(valor_ipi, 0) + coalesce(valor_icms_st, 0)"
        " + coalesce(valor_frete, 0) + coalesce(despesas_acessorias, 0) - coalesce(desconto_nota, "
        "0)) v"
        " FROM orvex_mat.item_entrada GROUP BY 1) i USING (sequencial_nota_entrada)"
        " WHERE abs(i.v - n.valor_total) > 0.01",
        // The instalments of a merchandise invoice add up to it.
        "SELECT count(*) FROM orvex_mat.nota_entrada n JOIN (SELECT sequencial_nota_entrada, "
        "sum(valor) v"
        " FROM orvex_mat.vencimentos_nota GROUP BY 1) v USING (sequencial_nota_entrada)"
        " WHERE n.codigo_categoria_nota_entrada = 1 AND abs(v.v - n.valor_total) > 0.001",
        // Allocations add up to their title.
        "SELECT count(*) FROM orvex_fin.titulo_pagar t JOIN (SELECT sequencial_titulo_pagar, "
        "sum(valor) v"
        " FROM orvex_fin.custo_titulo_pagar GROUP BY 1) a USING (sequencial_titulo_pagar)"
        " WHERE abs(a.v - t.valor) > 0.001",
        // A title written off owes nothing more; one not written off is not overpaid.
        "SELECT count(*) FROM orvex_fin.titulo_receber t WHERE t.valor + 0.001 < (SELECT"
        " coalesce(sum(valor_bruto), 0) FROM orvex_fin.recebimento_titulo r"
        " WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber) + (SELECT"
        " coalesce(sum(valor_bruto), 0) FROM orvex_fin.recebimento_fatura f"
        " WHERE f.sequencial_titulo_receber = t.sequencial_titulo_receber)",
        // Stock never goes below zero in any warehouse on any day.
        "SELECT count(*) FROM (SELECT sum(CASE tipo WHEN 'E' THEN quantidade ELSE -quantidade END)"
        " OVER (PARTITION BY codigo_material, codigo_almoxarifado ORDER BY data, "
        "id_movimento_estoque)"
        " q FROM orvex_mat.movimento_estoque) WHERE q < -0.0001",
        // No working bank account is overdrawn at the end of any day of the year.
        "SELECT count(*) FROM orvex_fin.conta_corrente c JOIN (SELECT sequencial_conta_corrente,"
        " sum(valor_credito - valor_debito) OVER (PARTITION BY sequencial_conta_corrente ORDER BY "
        "data)"
        " run FROM orvex_fin.saldo_conta) s USING (sequencial_conta_corrente)"
        " WHERE c.sequencial_conta_corrente NOT IN (66, 76) AND c.saldo_inicial + s.run < 0",
    };
    for (const char* sql : mismatches) EXPECT_EQ(value(QString::fromUtf8(sql)), 0) << sql;
}

// The demo fills the running stock balances once at the end: they hold the movements' totals of
// every key up to each movement date, and the triggers that keep them are back.
TEST_F(DemoYear, StockBalancesHoldTheMovementTotals) {
    // With 10 in on day 1 and 4 out on day 3, the balance rows must hold 10 and 6. total() returns
    // 0 where sum() would return NULL, so a balance with no movements behind it is compared and
    // counted instead of dropping out. The first three queries start from the balance tables and
    // cannot see a missing row; the fourth does, by subtracting the number of balance rows from
    // that of distinct movement keys. The last gives 0 when exactly three triggers exist.
    const char* const mismatches[] = {
        "SELECT count(*) FROM orvex_mat.saldo_estoque_empresa s WHERE abs(s.quantidade - (SELECT"
        " total(CASE tipo WHEN 'E' THEN quantidade ELSE -quantidade END)"
        " FROM orvex_mat.movimento_estoque m WHERE m.codigo_material = s.codigo_material"
        " AND m.codigo_almoxarifado = s.codigo_almoxarifado"
        " AND m.codigo_empresa = s.codigo_empresa AND m.data <= s.data)) > 1e-6",
        "SELECT count(*) FROM orvex_mat.saldo_estoque_almoxarifado s WHERE abs(s.peso - (SELECT"
        " total(CASE tipo WHEN 'E' THEN peso ELSE -peso END) FROM orvex_mat.movimento_estoque m"
        " WHERE m.codigo_material = s.codigo_material"
        " AND m.codigo_almoxarifado = s.codigo_almoxarifado AND m.data <= s.data)) > 1e-6",
        "SELECT count(*) FROM orvex_mat.custo_entrada_acumulado s WHERE (SELECT"
        " abs(s.peso - total(m.peso)) + abs(s.valor - total(m.valor))"
        " FROM orvex_mat.movimento_estoque m"
        " WHERE m.codigo_material = s.codigo_material AND m.codigo_empresa = s.codigo_empresa"
        " AND m.tipo = 'E' AND m.data <= s.data) > 1e-6",
        "SELECT (SELECT count(*) FROM (SELECT DISTINCT codigo_material, codigo_almoxarifado,"
        " codigo_empresa, data FROM orvex_mat.movimento_estoque))"
        " - (SELECT count(*) FROM orvex_mat.saldo_estoque_empresa)",
        "SELECT 3 - count(*) FROM orvex_mat.sqlite_master"
        " WHERE type = 'trigger' AND tbl_name = 'movimento_estoque'",
    };
    // The query on this table would also find no mismatch in an empty table.
    EXPECT_GT(value(QStringLiteral("SELECT count(*) FROM orvex_mat.custo_entrada_acumulado")), 0);
    for (const char* sql : mismatches) EXPECT_EQ(value(QString::fromUtf8(sql)), 0) << sql;
}

// The income statement's figures as its definitions build them, in plain SQL over the tables.
TEST_F(DemoYear, IncomeStatementIsMeaningful) {
    // Stock value at the end of a day: the weight in each warehouse times the company's average
    // cost of the entries up to that day.
    const QString stock = QStringLiteral(
        "SELECT total(w.peso * c.custo) FROM (SELECT codigo_material, codigo_empresa,"
        " sum(CASE tipo WHEN 'E' THEN peso ELSE -peso END) peso FROM orvex_mat.movimento_estoque"
        " WHERE data < %1 GROUP BY 1, 2) w JOIN (SELECT codigo_material, codigo_empresa,"
        " sum(valor) / sum(peso) custo FROM orvex_mat.movimento_estoque WHERE tipo = 'E'"
        " AND data < %1 GROUP BY 1, 2) c USING (codigo_material, codigo_empresa)");
    // The date test is a strict "less than". The opening stock therefore takes the first day
    // itself and counts only earlier movements, while the closing stock takes the day after the
    // last, 46023, to include December 31. Cost is averaged per material and company: entries of
    // 10 kg for 100 and 30 kg for 180 give 280 / 40 = 7 a kilo, so 25 kg left are worth 175.
    const double opening = value(stock.arg(demo::kYearStart));
    const double closing = value(stock.arg(demo::kYearEnd + 1));
    // BETWEEN includes both ends. The text starts with a space and is appended to queries that end
    // in the name of a date column.
    const QString inYear =
        QStringLiteral(" BETWEEN %1 AND %2").arg(demo::kYearStart).arg(demo::kYearEnd);
    // The joins are LEFT so that a title with no linked invoice still counts: its missing situacao
    // is read as 'I', the same as an issued one. Titles of invoices in another state are left out.
    const double sales = value(
        "SELECT total(t.valor) FROM orvex_fin.titulo_receber t"
        " LEFT JOIN orvex_fin.relacionamento_titulo_receber r USING (sequencial_titulo_receber)"
        " LEFT JOIN orvex_mat.nota_saida n USING (sequencial_nota_saida)"
        " WHERE t.origem = 'F' AND coalesce(n.situacao, 'I') = 'I' AND t.data_emissao" +
        inYear);
    const double salesReturns = value(
        "SELECT total(valor_total) FROM orvex_mat.nota_entrada"
        " WHERE codigo_categoria_nota_entrada = 2 AND data_entrada" +
        inYear);
    const double purchases = value(
        "SELECT total(valor_total) FROM orvex_mat.nota_entrada"
        " WHERE codigo_categoria_nota_entrada = 1 AND data_entrada" +
        inYear);
    // Goods sent back to suppliers leave on an outgoing invoice; the join with nota_devolucao
    // separates them from sales.
    const double purchaseReturns = value(
        "SELECT total(n.valor_total) FROM orvex_mat.nota_saida n"
        " JOIN orvex_mat.nota_devolucao d USING (sequencial_nota_saida)"
        " WHERE n.data_emissao" +
        inYear);
    // Expenses count when they are paid, not when they are issued. Each payment is spread over the
    // title's allocations in proportion: a net payment of 500 on a title of 1,000 allocated 600
    // and 400 gives 300 and 200. Allocations to the listed accounts and titles of origin 'A', the
    // advances, stay out.
    const double expenses = value(
        "SELECT total(p.valor_liquido * a.valor / t.valor) FROM orvex_fin.pagamento_titulo p"
        " JOIN orvex_fin.titulo_pagar t USING (sequencial_titulo_pagar)"
        " JOIN orvex_fin.custo_titulo_pagar a USING (sequencial_titulo_pagar)"
        " WHERE a.codigo_empenho NOT IN (57, 49, 362, 1021, 1006, 1008, 1061, 128, 1067, 1071, "
        "1073)"
        " AND t.origem <> 'A' AND p.data" +
        inYear);

    const double netRevenue = sales - salesReturns;
    // Cost of the goods sold is what was there plus what came in, less what went back and what is
    // left: 100 + 50 - 5 - 90 = 55.
    const double cmv = opening + purchases - purchaseReturns - closing;
    EXPECT_GT(opening, 0);
    EXPECT_GT(closing, 0);
    EXPECT_GT(netRevenue, 0);
    EXPECT_GT(salesReturns, 0);
    EXPECT_GT(purchaseReturns, 0);
    // The bounds leave a gross margin between 10 and 60 percent of the net revenue.
    EXPECT_GT(cmv / netRevenue, 0.4) << cmv << " / " << netRevenue;
    EXPECT_LT(cmv / netRevenue, 0.9) << cmv << " / " << netRevenue;
    // Expenses are a real share of the revenue, and leave a profit.
    EXPECT_GT(expenses / netRevenue, 0.08);
    // With a net revenue of 100 and a cost of 60, expenses must stay below 40 here and, by the
    // check above, exceed 8.
    EXPECT_LT(expenses, netRevenue - cmv);
}

TEST_F(DemoYear, BalanceSheetHasEveryGroup) {
    const double base = demo::kYearEnd;
    // A title is open on the base date if it was issued by then and not written off by then: one
    // issued on December 20 and settled on January 5 is open, one settled on December 31 is not.
    // One arg() call fills both places. The fragment starts with AND, so it fits only a query that
    // has a WHERE and calls its title table t.
    const QString open =
        QStringLiteral(" AND t.data_emissao <= %1 AND (t.data_baixa IS NULL OR t.data_baixa > %1)")
            .arg(base);
    // Banks: every working account ends the year with money.
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT count(*) FROM orvex_fin.conta_corrente c WHERE c.ativa = 'S'"
                        " AND c.incide_fluxo = 1 AND c.sequencial_conta_corrente NOT IN (66, 76)"
                        " AND c.saldo_inicial + (SELECT total(valor_credito - valor_debito)"
                        " FROM orvex_fin.saldo_conta s WHERE s.sequencial_conta_corrente ="
                        " c.sequencial_conta_corrente AND s.data <= %1) <= 0")
                        .arg(base)),
              0);
    EXPECT_GT(value("SELECT count(*) FROM orvex_fin.titulo_receber t WHERE t.origem = 'F'" + open),
              0);
    EXPECT_GT(
        value("SELECT count(*) FROM orvex_fin.titulo_pagar t JOIN orvex_fin.custo_titulo_pagar a"
              " USING (sequencial_titulo_pagar) WHERE t.origem = 'M' AND a.codigo_empenho = 57" +
              open),
        0);
    // Loans granted and taken, and sundry payables under liability accounts.
    for (const char* type : {"CL", "FO"}) {
        // Contracts of type CL give rise to receivables and those of type FO to payables, so the
        // type also picks the table. The two-argument arg() replaces both marks in one pass, and
        // the date condition is added afterwards with its own marks already filled.
        const QString sql =
            QStringLiteral(
                "SELECT count(*) FROM orvex_fin.%1 t JOIN orvex_fin.contrato c USING "
                "(sequencial_contrato)"
                " JOIN orvex_fin.tipo_contrato tc USING (codigo_tipo_contrato)"
                " WHERE t.origem = 'T' AND tc.tipo = '%2'")
                .arg(QLatin1String(type) == QLatin1String("CL") ? "titulo_receber" : "titulo_pagar",
                     QLatin1String(type)) +
            open;
        EXPECT_GT(value(sql), 0) << type;
    }
    EXPECT_GT(
        value("SELECT count(*) FROM orvex_fin.titulo_pagar t JOIN orvex_fin.custo_titulo_pagar a"
              " USING (sequencial_titulo_pagar) JOIN orvex_fis.conta_contabil c ON c.conta ="
              " a.codigo_empenho JOIN orvex_ger.grupo_empenho g USING (codigo_grupo_empenho)"
              " WHERE t.origem = 'D' AND g.tipo = 'P'" +
              open),
        0);
    // Advances paid and still waiting for goods, customer advances, undefined credits.
    EXPECT_GT(value(QStringLiteral(
                        "SELECT count(*) FROM orvex_fin.titulo_pagar t"
                        " JOIN orvex_fin.adiantamento_fornecedor a USING (sequencial_titulo_pagar)"
                        " WHERE t.origem = 'A' AND t.data_baixa <= %1 AND NOT EXISTS (SELECT 1"
                        " FROM orvex_mat.vencimentos_nota v WHERE v.id_adiantamento_fornecedor"
                        " = a.id_adiantamento_fornecedor)")
                        .arg(base)),
              0);
    // Each kind of credit is checked by itself, since a total over all three would hide one that
    // is missing.
    for (const char* type : {"A", "I", "V"}) {
        EXPECT_GT(value(QStringLiteral(
                            "SELECT count(*) FROM orvex_fin.credito_indefinido WHERE tipo = '%1'")
                            .arg(QLatin1String(type))),
                  0)
            << type;
    }
    EXPECT_GT(value("SELECT count(*) FROM orvex_ven.boletim_ocorrencia_dev"), 0);
    // The result accounts: earlier years in 66, one posting a month in 76.
    EXPECT_GT(value("SELECT saldo_inicial FROM orvex_fin.conta_corrente WHERE "
                    "sequencial_conta_corrente = 66"),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM orvex_fin.movimento_bancario"
                                   " WHERE sequencial_conta_corrente = 76 AND data <= %1")
                        .arg(base)),
              12);
}

TEST_F(DemoYear, FixedIdentifiersExist) {
    // The statements refer to these rows by literal code, so the codes must exist with the flags
    // shown. A row with the right code and a changed flag lowers the count and fails too. The
    // twelve accounts are the eleven left out of the expenses above, plus 1074.
    const struct {
        const char* sql;
        double expected;
    } present[] = {
        {"SELECT count(*) FROM orvex_fis.conta_contabil WHERE conta IN (57, 1074, 49, 362, 1021,"
         " 1006, 1008, 1061, 128, 1067, 1071, 1073)",
         12},
        {"SELECT count(*) FROM orvex_fin.historico_bancario WHERE codigo_historico = 453"
         " AND transferencia = 0",
         1},
        {"SELECT count(*) FROM orvex_fin.conta_corrente WHERE sequencial_conta_corrente IN (66, 76)"
         " AND ativa = 'S' AND incide_fluxo = 1",
         2},
        {"SELECT count(*) FROM orvex_fin.instrucao_cobranca WHERE codigo_instrucao_cobranca"
         " IN (12, 36) AND campo_modificacao = 'A' AND tipo_modificacao = 'A'",
         2},
        {"SELECT count(*) FROM orvex_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = 5"
         " AND atualiza_titulo = 1 AND campo_modificacao = 'A' AND tipo_modificacao = 'S'",
         1},
        {"SELECT count(*) FROM orvex_fin.tipo_contrato WHERE tipo IN ('CL', 'FO')", 3},
    };
    for (const auto& p : present) EXPECT_EQ(value(QString::fromUtf8(p.sql)), p.expected) << p.sql;
    // Every origin the statements distinguish is present.
    EXPECT_EQ(value("SELECT count(DISTINCT origem) FROM orvex_fin.titulo_receber"
                    " WHERE origem IN ('F', 'O', 'D', 'T')"),
              4);
    // Counting distinct values within the list gives 5 only if each listed origin occurs at least
    // once; further origins would not disturb it.
    EXPECT_EQ(value("SELECT count(DISTINCT origem) FROM orvex_fin.titulo_pagar"
                    " WHERE origem IN ('M', 'A', 'D', 'T', 'O')"),
              5);
    EXPECT_GT(
        value("SELECT count(*) FROM orvex_fin.movimento_bancario WHERE codigo_historico = 453"), 0);
}

#ifdef ORVEX_REPORT_EXE
// The command line: bad arguments exit with 2 and say what is wrong.
TEST(DemoDbCommand, RejectsBadArguments) {
    QTemporaryDir dir;
    // Opening for writing is enough to create an empty file, and the temporary QFile closes it at
    // the end of the statement.
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    QDir().mkpath(dir.filePath("busy"));
    QFile(dir.filePath("busy/x")).open(QIODevice::WriteOnly);
    // Each case pairs the arguments with a fragment that the error output must contain. Folder "a"
    // can serve in so many of them because no refused call may create it.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"demo-db"}, "exactly one folder"},
        {{"demo-db", dir.filePath("a"), dir.filePath("b")}, "exactly one folder"},
        {{"demo-db", dir.filePath("a"), "--scale", "0"}, "--scale"},
        {{"demo-db", dir.filePath("a"), "--scale", "abc"}, "--scale"},
        {{"demo-db", dir.filePath("a"), "--scale", "1001"}, "--scale"},
        {{"demo-db", dir.filePath("a"), "--seed", "-3"}, "--seed"},
        {{"demo-db", dir.filePath("a"), "--colour", "red"}, "unknown option"},
        {{"demo-db", dir.filePath("a"), "--scale"}, "needs a value"},
        {{"demo-db", dir.filePath("file")}, "not a folder"},
        {{"demo-db", dir.filePath("busy")}, "--force"},
    };
    for (const auto& c : cases) {
        QProcess process;
        process.start(QStringLiteral(ORVEX_REPORT_EXE), c.args);
        // ASSERT stops the test here, as the exit code of a process that did not start or finish
        // within a minute says nothing.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardError().contains(c.message))
            << c.args.join(' ').toStdString();
    }
    // Checked once after all the cases: none of them may have created the folder or written into
    // the busy one.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("busy/orvex.db")));

    // A role password the log-in would refuse stops the command at once.
    QProcess process;
    // The variable goes into a copy of the environment handed to the child process, so this
    // process stays unchanged and there is nothing to unset.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVEX_ROLE_PASSWORD", "pa'ss");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORVEX_REPORT_EXE), {"demo-db", dir.filePath("a")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("ORVEX_ROLE_PASSWORD"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a")));
}
#endif

}  // namespace
}  // namespace orvex::suite
