// orvex-report's comparisons: --compare for dre, --compare-date and --compare companies for
// balanco, read back from the JSON, and the values it refuses; and dre's --explain on the same
// sales.
#include "suite/accounts.h"

#include "suite/suite_database.h"
#include "xlsx_reader.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <cmath>

namespace orvex::host {
namespace {

// Dates go into the database as day counts from 30 December 1899: 1 January 1900 gives 2 and 10
// January 2025 gives 45667.
double day(int y, int m, int d) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

// The workbook and the JSON of one run with --xlsx and --json.
struct WorkbookRun {
    QJsonObject comparison;
    // Stays open to the tests, which check valid() before reading cells; an invalid book comes
    // back with rows empty.
    orvex::testing::XlsxReader book;
    // Row (1-based) by the first appearance of each caption in column A or C.
    QMap<QString, int> rows;

    // Builds a cell address from a column letter and a caption's row. A caption not in the sheet
    // has row 0, so the address names no real cell and the checks that use it fail.
    QString cell(const char* col, const QString& caption) const {
        return QString::fromLatin1(col) + QString::number(rows.value(caption));
    }
};

// Company 1 sells 100 in January, 200 in February and 400 in March 2025; company 2 sells 50 in
// February. Each sale is a title without invoice, so it is revenue and an open receivable.
class ComparisonCommands : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the folder, the database and the four
    // sales are made afresh and no test sees another's files.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        suite::createDatabase(dir_.filePath("db"));
        auto db = suite::openDatabase(dir_.filePath("db"));
        suite::setUserPassword(db, QStringLiteral("DEMO"), QStringLiteral("demo123"));
        // Both companies are granted to the user because the runs ask for "1", for "1,2" or for no
        // company at all.
        suite::grantCompany(db, QStringLiteral("DEMO"), 1);
        suite::grantCompany(db, QStringLiteral("DEMO"), 2);
        QString sql = QStringLiteral(
            "insert into orvex_fis.empresa (codigo_empresa, razao_social) values (1, 'Alfa "
            "Ltda'), (2, 'Beta SA');"
            "insert into orvex_fin.especie_cobranca (id_especie_cobranca, descricao) values (1, "
            "'CARTEIRA');");
        const struct {
            int id, empresa;
            double valor, emissao;
        } sales[] = {{1, 1, 100, day(2025, 1, 10)},
                     {2, 1, 200, day(2025, 2, 10)},
                     {3, 1, 400, day(2025, 3, 10)},
                     {4, 2, 50, day(2025, 2, 20)}};
        // The four inserts join the company and charge-kind inserts in one script. sqlite3_exec
        // stops at the first statement that fails, so the single check below covers them all.
        for (const auto& s : sales)
            sql += QStringLiteral(
                       "insert into orvex_fin.titulo_receber (sequencial_titulo_receber, "
                       "codigo_empresa, codigo_cliente, origem, valor, data_emissao, "
                       "id_especie_cobranca) values (%1, %2, 1, 'F', %3, %4, 1);")
                       .arg(s.id)
                       .arg(s.empresa)
                       .arg(s.valor)
                       .arg(s.emissao);
        ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The connection is closed before a test starts the report, which opens the same folder
        // from another process.
        db.close();
    }

    // Runs the report to its end and hands back its exit code. The first argument must be the
    // subcommand, because --db is put right behind it: {"dre", "--compare", "x"} becomes dre --db
    // <folder> --compare x. Both output pointers may be null when a caller has no use for the
    // text.
    int run(const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr) {
        QProcess p;
        p.start(QStringLiteral(ORVEX_REPORT),
                QStringList{args.first(), "--db", dbPath()} + args.mid(1));
        p.waitForFinished(120000);
        if (out) *out = p.readAllStandardOutput();
        if (err) *err = p.readAllStandardError();
        return p.exitCode();
    }

    // The comparison of a run that must succeed.
    QJsonObject comparison(const QStringList& args) {
        QByteArray out, err;
        // An EXPECT and not an ASSERT, since ASSERT needs a function that returns void. After a
        // failed run the object is empty and the caller's own checks on it fail too.
        EXPECT_EQ(run(args, &out, &err), 0) << err.constData();
        return QJsonDocument::fromJson(out).object().value("comparison").toObject();
    }

    // A run that must succeed, with its comparison's JSON and its workbook.
    WorkbookRun workbook(const QStringList& args, const QString& sheetName) {
        const QString json = dir_.filePath("w.json");
        const QString xlsx = dir_.filePath("w.xlsx");
        // The tests that loop reuse these two names, so the last workbook is removed first; a run
        // that wrote none would otherwise be checked against the one before it.
        QFile::remove(xlsx);
        QByteArray err;
        EXPECT_EQ(run(args + QStringList{"--json", json, "--xlsx", xlsx}, nullptr, &err), 0)
            << err.constData();
        QFile file(json);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The rows start empty and are filled from the sheet below, once the book is known to have
        // opened.
        WorkbookRun w{
            QJsonDocument::fromJson(file.readAll()).object().value("comparison").toObject(),
            orvex::testing::XlsxReader(xlsx),
            {}};
        if (!w.book.valid()) return w;
        const auto sheet = w.book.sheet(sheetName);
        // Column A is looked at before C in each row and the first row to show a text keeps it, so
        // a caption repeated further down still leads to its upper row. On the DRE sheet column C
        // already holds the periods, so a heading such as "01/2025" enters the map as well, with
        // row 7.
        for (int r = 1; r <= sheet.lastRow(); ++r)
            for (const char* col : {"A", "C"}) {
                const QString text = sheet.at(col + QString::number(r)).text;
                if (!text.isEmpty() && !w.rows.contains(text)) w.rows.insert(text, r);
            }
        return w;
    }

    // A figure that is null or missing reads as 0 here, so tests that care about a blank ask
    // isNull() on the figure itself.
    static double sales(const QJsonValue& column) {
        return column["figures"]["RECEITAS_VENDAS"].toDouble();
    }

    QString dbPath() const { return dir_.filePath("db"); }

    // Holds the database folder and, beside it, the JSON, workbooks, PDFs and pictures the runs
    // write; it is deleted together with the fixture.
    QTemporaryDir dir_;
};

TEST_F(ComparisonCommands, DreMonthsByMonthAddUpToTheTotal) {
    const QJsonObject c = comparison({"dre", "--from", "01/01/2025", "--to", "31/03/2025",
                                      "--companies", "1", "--compare", "months"});
    const QJsonArray columns = c["columns"].toArray();
    // The loop below reads three columns by index, so a wrong count ends the test here.
    ASSERT_EQ(columns.size(), 3);
    const struct {
        const char* label;
        const char* from;
        const char* to;
        double sales;
    } expected[] = {{"01/2025", "2025-01-01", "2025-01-31", 100},
                    {"02/2025", "2025-02-01", "2025-02-28", 200},
                    {"03/2025", "2025-03-01", "2025-03-31", 400}};
    // The bounds are whole calendar months, with February ending on the 28th in 2025. The amounts
    // are whole numbers, which a double holds exactly, so they are compared without a tolerance.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(columns[i]["label"].toString(), expected[i].label);
        EXPECT_EQ(columns[i]["from"].toString(), expected[i].from);
        EXPECT_EQ(columns[i]["to"].toString(), expected[i].to);
        EXPECT_EQ(sales(columns[i]), expected[i].sales);
    }
    EXPECT_EQ(c["total"]["label"].toString(), "Total");
    // 100 + 200 + 400, the three monthly columns added up.
    EXPECT_EQ(sales(c["total"]), 700);
    // A percentage is no flow: the total's is worked out for the whole quarter, where adding up
    // the months' percentages would go past 100.
    EXPECT_EQ(c["total"]["figures"]["PERC_SOBRE_FATURAMENTO"].toDouble(), 100);
    // Over months the comparison closes with a total; a variation belongs to the comparison of two
    // periods.
    EXPECT_FALSE(c.contains("variation"));
}

TEST_F(ComparisonCommands, DrePeriodsCarryTheirVariation) {
    // March against February: 400 against 200.
    const QJsonObject c = comparison({"dre", "--from", "01/03/2025", "--to", "31/03/2025",
                                      "--companies", "1", "--compare", "previous"});
    // Column 0 is the period asked for and column 1 the one it is held against.
    ASSERT_EQ(c["columns"].toArray().size(), 2);
    // A whole month is held against the whole month before it. Going back by the same number of
    // days, 31, would have started on 29 January instead.
    EXPECT_EQ(c["columns"][1]["label"].toString(), "01/02/2025 a 28/02/2025");
    // 400 - 200 = 200, and 200 over the base of 200 is 100 %.
    EXPECT_EQ(c["variation"]["RECEITAS_VENDAS"].toDouble(), 200);
    EXPECT_EQ(c["variation_percent"]["RECEITAS_VENDAS"].toDouble(), 100);
    EXPECT_TRUE(c["variation"]["DEVOLUCAO_VENDAS"].isNull());  // blank in both

    // A year before there was nothing: a blank column and no percentage.
    const QJsonObject y = comparison({"dre", "--from", "01/03/2025", "--to", "31/03/2025",
                                      "--companies", "1", "--compare", "last-year"});
    EXPECT_EQ(y["columns"][1]["from"].toString(), "2024-03-01");
    EXPECT_FALSE(y["columns"][1]["has_data"].toBool());
    EXPECT_TRUE(y["columns"][1]["figures"]["RECEITAS_VENDAS"].isNull());
    // With a figure on one side only, the blank side counts as zero and the variation is the full
    // 400; the percentage stays null because there is no base to divide by.
    EXPECT_EQ(y["variation"]["RECEITAS_VENDAS"].toDouble(), 400);
    EXPECT_TRUE(y["variation_percent"]["RECEITAS_VENDAS"].isNull());
}

TEST_F(ComparisonCommands, CompaniesAddUpToTheConsolidatedColumn) {
    const QJsonObject dre = comparison({"dre", "--from", "01/01/2025", "--to", "31/03/2025",
                                        "--companies", "1,2", "--compare", "companies"});
    ASSERT_EQ(dre["columns"].toArray().size(), 2);
    // The label is the company's code, padded to two digits, followed by its name from the empresa
    // table.
    EXPECT_EQ(dre["columns"][0]["label"].toString(), "( 01) Alfa Ltda");
    EXPECT_EQ(dre["columns"][1]["label"].toString(), "( 02) Beta SA");
    // Company 1 has its three sales in the quarter, 100 + 200 + 400, and company 2 its single one
    // of 50. The consolidated column must come to 750.
    EXPECT_EQ(sales(dre["columns"][0]), 700);
    EXPECT_EQ(sales(dre["columns"][1]), 50);
    EXPECT_EQ(dre["total"]["label"].toString(), "Consolidado");
    EXPECT_EQ(sales(dre["total"]), 750);

    // The open titles at the end of 2025: 700 of company 1, 50 of company 2.
    const QJsonObject balanco = comparison(
        {"balanco", "--date", "31/12/2025", "--companies", "1,2", "--compare", "companies"});
    ASSERT_EQ(balanco["columns"].toArray().size(), 2);
    EXPECT_EQ(balanco["columns"][0]["result"].toDouble(), 700);
    EXPECT_EQ(balanco["columns"][1]["result"].toDouble(), 50);
    EXPECT_EQ(balanco["total"]["result"].toDouble(), 750);
    // The consolidated column names the companies it covers. The parentheses keep the comma
    // between the braces from splitting the macro's arguments.
    EXPECT_EQ(balanco["total"]["companies"].toArray(), (QJsonArray{1, 2}));
}

TEST_F(ComparisonCommands, BalancoAgainstASecondBaseDate) {
    const QJsonObject c = comparison(
        {"balanco", "--date", "31/12/2025", "--companies", "1", "--compare-date", "31/12/2024"});
    ASSERT_EQ(c["columns"].toArray().size(), 2);
    EXPECT_EQ(c["columns"][0]["label"].toString(), "31/12/2025");
    EXPECT_EQ(c["columns"][1]["date"].toString(), "2024-12-31");
    EXPECT_EQ(c["columns"][0]["result"].toDouble(), 700);
    // All the sales are of 2025, so the earlier balance has a result of 0 and not a blank one,
    // unlike the figures of a dre period without movement.
    EXPECT_EQ(c["columns"][1]["result"].toDouble(), 0);
    EXPECT_EQ(c["variation"]["result"].toDouble(), 700);
    EXPECT_TRUE(c["variation"]["result_percent"].isNull());  // against a zero base
    // The checks in the loop run only for a line of group 102. Without this flag a variation
    // lacking that line would pass unnoticed.
    bool clientes = false;
    for (const QJsonValue& line : c["variation"]["lines"].toArray()) {
        if (line["group"].toInt() != 102) continue;
        clientes = true;
        EXPECT_EQ(line["subgroup_text"].toString(), "CARTEIRA");
        EXPECT_EQ(line["variation"].toDouble(), 700);
    }
    EXPECT_TRUE(clientes);
}

// Each run writes JSON and workbook together, and the sheet is checked cell by cell against that
// JSON; then the formulas of the total column, the chart's ranges and the order of the sheets are
// checked.
TEST_F(ComparisonCommands, DreWorkbookCarriesTheJsonFiguresInItsFormulas) {
    // Ends in "--compare", so each run has to append the option's value first and the companies
    // after it.
    const QStringList quarter{"dre", "--from", "01/01/2025", "--to", "31/03/2025", "--compare"};
    // Captions of the face and the figure each shows.
    const struct {
        const char* caption;
        const char* figure;
    } face[] = {{"Receitas de Vendas", "RECEITAS_VENDAS"},
                {"Devoluções", "DEVOLUCAO_VENDAS"},
                {"RECEITA LIQUIDA", "RECEITA_LIQUIDA"},
                {"(+) Estoque Inicial", "ESTOQUE_INICIAL"},
                {"(-) Estoque Final", "ESTOQUE_FINAL"},
                {"CMV", "CMV"},
                {"TOTAL DESPESAS", "TOTAL_DESPESAS"},
                {"LUCRO LIQUIDO", "LUCRO_LIQUIDO"},
                {"% sobre Faturamento", "PERC_SOBRE_FATURAMENTO"}};
    const struct {
        QStringList args;
        QStringList headings;  // row 7 from column C
        QString chart;         // the chart's kind
    } runs[] = {
        {quarter + QStringList{"months", "--companies", "1"},
         {"01/2025", "02/2025", "03/2025", "Total"},
         "lineChart"},
        {quarter + QStringList{"companies", "--companies", "1,2"},
         {"( 01) Alfa Ltda", "( 02) Beta SA", "Consolidado"},
         "barChart"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        const WorkbookRun w = workbook(r.args, "DRE");
        ASSERT_TRUE(w.book.valid()) << w.book.error().toStdString();
        const auto sheet = w.book.sheet("DRE");
        QJsonArray columns = w.comparison["columns"].toArray();
        // The total goes behind the columns because the sheet prints it last; index c then stands
        // for the letter C plus c throughout.
        columns.append(w.comparison["total"]);
        ASSERT_EQ(columns.size(), r.headings.size());
        // The index of the total: 3 over the three months, which is column F, and 2 over the two
        // companies, which is column E.
        const int last = static_cast<int>(columns.size()) - 1;
        for (int c = 0; c <= last; ++c) {
            const QString col(QChar('C' + c));
            EXPECT_EQ(sheet.at(col + "7").text, r.headings[c]);
            for (const auto& line : face) {
                const QJsonValue figure = columns.at(c)["figures"][QLatin1String(line.figure)];
                // The sheet keeps the percentage as a fraction, so the JSON's 100 is a 1 in the
                // cell.
                const double scale = QString(line.figure) == "PERC_SOBRE_FATURAMENTO" ? 0.01 : 1;
                // The address is built for column A and moved to the column under test: with the
                // caption in row 9, "A9" becomes "D9".
                const auto cell = sheet.at(w.cell("A", line.caption).replace("A", col));
                // The tolerance is half a cent. A null figure counts as 0 here, so this check
                // alone can't tell a blank from a zero; the next one does.
                EXPECT_NEAR(cell.number(), figure.toDouble() * scale, 0.005)
                    << line.caption << " " << col.toStdString();
                // The total is left out because its cells can hold a SUM, and a SUM over blank
                // cells gives 0 and not a blank.
                if (figure.isNull() && c < last) {
                    EXPECT_TRUE(cell.text.isEmpty()) << line.caption;
                }
            }
        }
        // Flows add up over the columns; the ratio is the run's own.
        const int sales = w.rows.value("Receitas de Vendas");
        const QString total = QString(QChar('C' + last));
        // The range runs from C to the column before the total. For sales in row 9 that is
        // SUM(C9:E9) over the months and SUM(C9:D9) over the companies.
        EXPECT_EQ(sheet.at(total + QString::number(sales)).formula,
                  QStringLiteral("SUM(C%1:%2%1)")
                      .arg(QString::number(sales), QString(QChar('C' + last - 1))));
        // The ratio in the total column is a plain value, since a SUM of percentages would mean
        // nothing.
        EXPECT_TRUE(
            sheet.at(w.cell("A", "% sobre Faturamento").replace("A", total)).formula.isEmpty());
        // Over months the opening stock is the first month's and the closing stock the last's;
        // over companies both add up.
        const int opening = w.rows.value("(+) Estoque Inicial");
        // Adding the stocks of successive months would count the same goods again, while two
        // companies hold separate stocks. The letters below are fixed by the runs: E is the third
        // month and D the second company.
        const int closing = w.rows.value("(-) Estoque Final");
        const bool months = r.args.contains("months");
        EXPECT_EQ(sheet.at(total + QString::number(opening)).formula,
                  months ? QStringLiteral("C%1").arg(opening)
                         : QStringLiteral("SUM(C%1:D%1)").arg(opening));
        EXPECT_EQ(sheet.at(total + QString::number(closing)).formula,
                  months ? QStringLiteral("E%1").arg(closing)
                         : QStringLiteral("SUM(C%1:D%1)").arg(closing));

        // The chart: revenue, CMV and net profit over the periods or companies, not the total.
        ASSERT_TRUE(w.book.parts().contains("xl/charts/chart1.xml"))
            << w.book.parts().join(' ').toStdString();
        const QString chart = QString::fromUtf8(w.book.part("xl/charts/chart1.xml"));
        EXPECT_TRUE(chart.contains("<c:" + r.chart)) << r.chart.toStdString();
        // The last column the chart may draw. With the total included, its bar or point would
        // dwarf the others.
        const QString lastRun = QString(QChar('C' + last - 1));
        for (const char* caption : {"Receitas de Vendas", "CMV", "LUCRO LIQUIDO"}) {
            const int row = w.rows.value(caption);
            // The values of one series: for a caption in row 9, DRE!$C$9:$E$9 over the months. The
            // series takes its name from the caption cell in column A.
            EXPECT_TRUE(chart.contains(
                QStringLiteral("DRE!$C$%1:$%2$%1").arg(QString::number(row), lastRun)))
                << caption;
            EXPECT_TRUE(chart.contains(QStringLiteral("DRE!$A$%1").arg(row))) << caption;
        }
        // The headings in row 7 label the chart's axis and cover the same columns as the values.
        EXPECT_TRUE(chart.contains(QStringLiteral("DRE!$C$7:$%1$7").arg(lastRun)));
        // The listings of the current column follow the face.
        EXPECT_EQ(w.book.sheetNames(), (QStringList{"DRE", "Família e Grupo", "Despesas"}));
    }
}

TEST_F(ComparisonCommands, DreWorkbookAgainstAPeriodHasItsVariationAsFormulas) {
    // March against February: 400 against 200; devolutions blank in both.
    const WorkbookRun w = workbook({"dre", "--from", "01/03/2025", "--to", "31/03/2025",
                                    "--companies", "1", "--compare", "previous"},
                                   "DRE");
    ASSERT_TRUE(w.book.valid()) << w.book.error().toStdString();
    const auto sheet = w.book.sheet("DRE");
    // C is the period asked for and D the one before it, so the difference lands in E and the
    // percentage in F.
    EXPECT_EQ(sheet.at("E7").text, "Variação");
    EXPECT_EQ(sheet.at("F7").text, "Variação %");
    const int sales = w.rows.value("Receitas de Vendas");
    const auto at = [&](const char* col, int row) { return sheet.at(col + QString::number(row)); };
    EXPECT_EQ(at("C", sales).number(), 400);
    EXPECT_EQ(at("D", sales).number(), 200);
    EXPECT_EQ(at("E", sales).formula, QStringLiteral("C%1-D%1").arg(sales));
    EXPECT_EQ(at("E", sales).number(), w.comparison["variation"]["RECEITAS_VENDAS"].toDouble());
    // N() turns a blank base into 0, and the IF then yields an empty text instead of a division by
    // zero. ABS keeps the sign of the change when the base is negative: from -100 to -50 is
    // 50/100, a rise. Here it is (400-200)/200 = 1.
    EXPECT_EQ(at("F", sales).formula,
              QStringLiteral("IF(N(D%1)=0,\"\",(C%1-D%1)/ABS(D%1))").arg(sales));
    // The cell holds the fraction 1 and the JSON the percentage 100; the cell's format turns the
    // one into the other on screen.
    EXPECT_EQ(at("F", sales).number(),
              w.comparison["variation_percent"]["RECEITAS_VENDAS"].toDouble() / 100);
    EXPECT_EQ(at("F", sales).format, "0.000%");
    // Blank in both: no variation, and the percentage's formula gives a blank.
    const int devolucoes = w.rows.value("Devoluções");
    EXPECT_TRUE(at("E", devolucoes).text.isEmpty());
    // The formula is there even though nothing shows: its result is an empty text, which is why
    // the cell must not read as a number.
    EXPECT_FALSE(at("F", devolucoes).formula.isEmpty());
    EXPECT_TRUE(at("F", devolucoes).text.isEmpty());
    EXPECT_FALSE(at("F", devolucoes).isNumber());
}

// The two runs give the Balanço sheet its two shapes: two dates followed by their variation, and
// two companies followed by their consolidated column.
TEST_F(ComparisonCommands, BalancoWorkbookCarriesTheJsonResultsInItsFormulas) {
    const QStringList end2025{"balanco", "--date", "31/12/2025"};
    const struct {
        QStringList args;
        QStringList headings;  // row 7 from column E
    } runs[] = {
        {end2025 + QStringList{"--companies", "1", "--compare-date", "31/12/2024"},
         {"31/12/2025", "31/12/2024", "Variação", "Variação %"}},
        {end2025 + QStringList{"--companies", "1,2", "--compare", "companies"},
         {"( 01) Alfa Ltda", "( 02) Beta SA", "Consolidado"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        const WorkbookRun w = workbook(r.args, "Balanço");
        ASSERT_TRUE(w.book.valid()) << w.book.error().toStdString();
        const auto sheet = w.book.sheet("Balanço");
        for (int c = 0; c < r.headings.size(); ++c)
            EXPECT_EQ(sheet.at(QChar('E' + c) + QStringLiteral("7")).text, r.headings[c]);
        QJsonArray columns = w.comparison["columns"].toArray();
        // Only the run over companies has a total. With a second date the JSON carries a variation
        // instead, which is checked apart further down.
        if (w.comparison.contains("total")) columns.append(w.comparison["total"]);
        const int result = w.rows.value("RESULTADO DO BALANÇO");
        const int carteira = w.rows.value("CARTEIRA");
        const int ativo = w.rows.value("TOTAL ATIVO");
        const int passivo = w.rows.value("TOTAL PASSIVO");
        // A caption that was not found has row 0, so these two stop the checks before they build
        // addresses out of it.
        ASSERT_GT(result, 0);
        ASSERT_GT(carteira, 0);
        for (int c = 0; c < columns.size(); ++c) {
            const QString col(QChar('E' + c));
            const auto cell = sheet.at(col + QString::number(result));
            // The result is assets less liabilities within the same column. The first arg() fills
            // both %1 with the letter, so with the totals in rows 20 and 40 column E reads
            // E20-E40.
            EXPECT_EQ(cell.formula, QStringLiteral("%1%2-%1%3").arg(col).arg(ativo).arg(passivo));
            EXPECT_EQ(cell.number(), columns.at(c)["result"].toDouble());
        }
        // Column G means something else in each shape. Here E and F are the two dates, so G is 700
        // - 0 = 700 and the percentage falls in H.
        if (w.comparison.contains("variation")) {
            // Against a zero result: the variation, and a blank percentage.
            EXPECT_EQ(sheet.at("G" + QString::number(result)).formula,
                      QStringLiteral("E%1-F%1").arg(result));
            EXPECT_EQ(sheet.at("G" + QString::number(result)).number(),
                      w.comparison["variation"]["result"].toDouble());
            EXPECT_TRUE(sheet.at("H" + QString::number(result)).text.isEmpty());
            EXPECT_EQ(sheet.at("G" + QString::number(carteira)).number(), 700);
        } else {
            // The consolidated line adds up the companies.
            EXPECT_EQ(sheet.at("G" + QString::number(carteira)).formula,
                      QStringLiteral("SUM(E%1:F%1)").arg(carteira));
            // With two companies in E and F, G is the consolidated column: 700 + 50.
            EXPECT_EQ(sheet.at("G" + QString::number(carteira)).number(), 750);
        }
    }
}

// pdftotext's reading of a PDF, with -layout (one printed row per line) or as running text with
// every run of blanks made one space; empty when poppler-utils are missing.
QString pdfText(const QString& pdf, bool layout) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    // The final "-" sends the text to standard output, so no further file is written.
    p.start(pdftotext, layout ? QStringList{"-layout", pdf, "-"} : QStringList{pdf, "-"});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Making every run of blanks one space lets a label that the page breaks over two lines still
    // be found whole. The replacement works on a copy, as it changes the string in place.
    return layout ? text : QString(text).replace(QRegularExpression("\\s+"), " ");
}

// JSON, PDF and pictures come from a single run, so a difference lies in the printing and not in
// the data.
TEST_F(ComparisonCommands, DrePdfPrintsEveryColumnOfTheJson) {
    const QStringList quarter{"dre", "--from", "01/01/2025", "--to", "31/03/2025", "--compare"};
    const struct {
        QStringList args;
        int columns;  // with the total
    } runs[] = {{quarter + QStringList{"months", "--companies", "1"}, 4},
                {quarter + QStringList{"companies", "--companies", "1,2"}, 3}};
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    for (const auto& r : runs) {
        const QString json = dir_.filePath("c.json");
        const QString pdf = dir_.filePath("c.pdf");
        const QString png = dir_.filePath("png");
        QByteArray err;
        ASSERT_EQ(
            run(r.args + QStringList{"--json", json, "--pdf", pdf, "--png", png}, nullptr, &err), 0)
            << err.constData();
        // --png names a folder, which the run fills with one numbered picture per page.
        EXPECT_TRUE(QFile::exists(png + "/page-001.png"));
        QFile file(json);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject c =
            QJsonDocument::fromJson(file.readAll()).object().value("comparison").toObject();
        QJsonArray columns = c["columns"].toArray();
        columns.append(c["total"]);
        ASSERT_EQ(columns.size(), r.columns);

        const QString running = pdfText(pdf, false);
        // GTEST_SKIP leaves the whole test and not just this turn of the loop, so without the tool
        // the run over companies is not made.
        if (running.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
        for (const QJsonValue& column : columns)
            EXPECT_TRUE(running.contains(column["label"].toString()))
                << column["label"].toString().toStdString();

        // Each face line reads, left to right, the figures of the JSON's columns.
        const QStringList lines = pdfText(pdf, true).split('\n');
        // An amount as Brazil writes it, with points between the thousands, a comma and two
        // decimals, such as 1.234,56.
        const QRegularExpression amount("-?[\\d.]+,\\d\\d");
        for (const char* figure : {"RECEITAS_VENDAS", "RECEITA_LIQUIDA", "LUCRO_LIQUIDO"}) {
            const QString caption = QString(figure) == "RECEITAS_VENDAS"   ? "Receitas de Vendas"
                                    : QString(figure) == "RECEITA_LIQUIDA" ? "RECEITA LIQUIDA"
                                                                           : "LUCRO LIQUIDO";
            QStringList expected;
            // A null figure is printed as a blank and gives the pattern nothing to match, so it is
            // left out of what is expected. Over the months the sales must read 100,00 200,00
            // 400,00 700,00.
            for (const QJsonValue& column : columns)
                if (!column["figures"][figure].isNull())
                    expected << brazil.toString(column["figures"][figure].toDouble(), 'f', 2);
            QStringList printed;
            bool found = false;
            for (const QString& line : lines) {
                // The first line that begins with the caption is the face's own; the search stops
                // there, so later lines with the same words add no amounts.
                if (!line.trimmed().startsWith(caption)) continue;
                found = true;
                for (const auto& m : amount.globalMatch(line)) printed << m.captured();
                break;
            }
            // Tells a missing line from one that is there without amounts, which would both leave
            // the printed list empty.
            EXPECT_TRUE(found) << figure;
            EXPECT_EQ(printed, expected) << figure << " " << r.args.join(' ').toStdString();
        }
    }
}

// The amounts a printed row reads left to right, negatives between parentheses as printed.
QStringList amounts(const QString& line) {
    // The parentheses are kept in what is captured, so a printed (50,00) can't pass for 50,00. The
    // pattern is static and thus built once for all lines.
    static const QRegularExpression amount("\\(?[\\d.]+,\\d\\d\\)?");
    QStringList out;
    for (const auto& m : amount.globalMatch(line)) out << m.captured();
    return out;
}

// The hand-worked lists stand in the middle: the JSON is held against them first and the printed
// rows after that, so a failure shows which of the two is off.
TEST_F(ComparisonCommands, BalancoPdfPrintsEveryColumnOfTheJson) {
    const QStringList end2025{"balanco", "--date", "31/12/2025"};
    // The open receivables (CARTEIRA) are the whole result. At the end of 2024 there were none:
    // a blank line and a zero result, so the variation % is blank.
    const struct {
        QStringList args;
        QStringList headings;
        QStringList carteira;  // worked out by hand
        QStringList result;
    } runs[] = {
        {end2025 + QStringList{"--companies", "1", "--compare-date", "31/12/2024"},
         {"Segunda data base", "31/12/2025", "31/12/2024", "Variação", "Variação %"},
         {"700,00", "700,00"},
         {"700,00", "0,00", "700,00"}},
        {end2025 + QStringList{"--companies", "1,2", "--compare", "companies"},
         {"Empresa por empresa", "( 01) Alfa Ltda", "( 02) Beta SA", "Consolidado"},
         {"700,00", "50,00", "750,00"},
         {"700,00", "50,00", "750,00"}},
    };
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // Writes an amount as the page does, with a negative in parentheses and without its sign: -50
    // becomes (50,00).
    const auto money = [&](double v) {
        const QString text = brazil.toString(std::abs(v), 'f', 2);
        return v < 0 ? "(" + text + ")" : text;
    };
    for (const auto& r : runs) {
        const QString json = dir_.filePath("b.json");
        const QString pdf = dir_.filePath("b.pdf");
        const QString png = dir_.filePath("bpng");
        QByteArray err;
        ASSERT_EQ(
            run(r.args + QStringList{"--json", json, "--pdf", pdf, "--png", png}, nullptr, &err), 0)
            << err.constData();
        EXPECT_TRUE(QFile::exists(png + "/page-001.png"));
        QFile file(json);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject c =
            QJsonDocument::fromJson(file.readAll()).object().value("comparison").toObject();
        QJsonArray columns = c["columns"].toArray();
        if (c.contains("total")) columns.append(c["total"]);

        // What the JSON says each printed row reads: every column, then the variation.
        QStringList result;
        QStringList carteira;
        for (const QJsonValue& column : columns) {
            result << money(column["result"].toDouble());
            // A blank balance prints nothing, so the line adds no amount. For the two dates only
            // the 700 of 2025 is taken here, while the result takes both 700,00 and 0,00.
            for (const QJsonValue& line : column["lines"].toArray())
                if (line["group"].toInt() == 102 && !line["saldo"].isNull())
                    carteira << money(line["saldo"].toDouble());
        }
        // The variation is printed behind the two dates and completes the lists: 700,00 0,00
        // 700,00 for the result and 700,00 700,00 for CARTEIRA. Its percentage is blank and has no
        // entry.
        if (c.contains("variation")) {
            result << money(c["variation"]["result"].toDouble());
            for (const QJsonValue& line : c["variation"]["lines"].toArray())
                if (line["group"].toInt() == 102) carteira << money(line["variation"].toDouble());
        }
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(carteira, r.carteira);

        const QString running = pdfText(pdf, false);
        // The JSON has been held against the hand-worked amounts by this point, so the first run
        // is checked that far even without the tool.
        if (running.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
        for (const QString& heading : r.headings)
            EXPECT_TRUE(running.contains(heading)) << heading.toStdString();
        QStringList printedResult;
        QStringList printedCarteira;
        // Should several lines contain a caption, the last of them counts, as each match replaces
        // the list.
        for (const QString& line : pdfText(pdf, true).split('\n')) {
            if (line.contains("RESULTADO DO BALANÇO")) printedResult = amounts(line);
            if (line.contains("CARTEIRA")) printedCarteira = amounts(line);
        }
        EXPECT_EQ(printedResult, r.result) << r.args.join(' ').toStdString();
        EXPECT_EQ(printedCarteira, r.carteira) << r.args.join(' ').toStdString();
    }
}

// The sales of March are the one title of 400; every figure ties, the percentage apart.
TEST_F(ComparisonCommands, DreExplainsAFigureAndChecksThemAll) {
    const QStringList march = {"dre",        "--from",      "01/03/2025", "--to",
                               "31/03/2025", "--companies", "1"};
    QByteArray out, err;
    // The figure may be named in small letters and without its group; the answer gives back its
    // full key.
    ASSERT_EQ(run(march + QStringList{"--explain", "receitas_vendas"}, &out, &err), 0)
        << err.constData();
    const QJsonObject e = QJsonDocument::fromJson(out).object()["explain"].toObject();
    EXPECT_EQ(e["key"].toString(), "Qr_LucroBrutoAtualizado/RECEITAS_VENDAS");
    EXPECT_EQ(e["figure"].toDouble(), 400);
    EXPECT_TRUE(e["ties"].toBool());
    // The figure ties because the rows behind it add up to it, here one row of 400. A title
    // without invoice is listed under the group TITULOS AVULSOS.
    const QJsonArray rows = e["sources"][0]["rows"].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["VENDA_VALOR"].toDouble(), 400);
    EXPECT_EQ(rows[0]["NOME_GRUPO"].toString(), "TITULOS AVULSOS");

    EXPECT_EQ(run(march + QStringList{"--explain-all"}, &out, &err), 0) << out.constData();
    // The space before the 0 matters: without it "10 differ" would match as well. The summary goes
    // to standard error.
    EXPECT_TRUE(err.contains(" 0 differ, 1 not a total of rows")) << err.constData();

    // The key of a single row's field is refused, as only figures can be explained. Exit code 2
    // marks refused arguments, here and for the two combinations below.
    EXPECT_EQ(run(march + QStringList{"--explain", "Qr_Relatorio/9/VENDA_VALOR"}, &out, &err), 2);
    EXPECT_TRUE(err.contains("is not a figure")) << err.constData();
    EXPECT_EQ(run(march + QStringList{"--explain-all", "--compare", "previous"}, &out, &err), 2);
    EXPECT_EQ(
        run(march + QStringList{"--explain-all", "--xlsx", dir_.filePath("x.xlsx")}, &out, &err),
        2);
}

TEST_F(ComparisonCommands, RefusesBadValuesInItsOwnWords) {
    const QStringList march{"dre", "--from", "01/03/2025", "--to", "31/03/2025"};
    const QStringList balanco{"balanco", "--date", "31/12/2025"};
    // Each case pairs a command line with words its error text must contain, so a refusal for some
    // other reason does not pass.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {march + QStringList{"--compare", "weekly"},
         "--compare: 'weekly' is not one of previous, last-year, months, companies"},
        {march + QStringList{"--compare"}, "option --compare needs a value"},
        {{"dre", "--from", "01/01/2024", "--to", "01/01/2026", "--compare", "months"},
         "--compare months: the period covers 25 months, at most 24 can be compared"},
        {balanco + QStringList{"--compare", "previous"}, "--compare: 'previous' is not companies"},
        {balanco + QStringList{"--compare", "companies", "--compare-date", "31/12/2024"},
         "--compare and --compare-date exclude each other"},
        {balanco + QStringList{"--compare-date", "31/02/2024"},
         "--compare-date: '31/02/2024' is not a date DD/MM/YYYY"},
        {balanco + QStringList{"--compare-date", "31/02/2024", "--xlsx", dir_.filePath("x.xlsx")},
         "--compare-date: '31/02/2024' is not a date DD/MM/YYYY"},
    };
    for (const auto& c : cases) {
        QByteArray out, err;
        EXPECT_EQ(run(c.args, &out, &err), 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        // A refused run leaves standard output empty, so whoever reads the JSON from there gets
        // nothing half written.
        EXPECT_TRUE(out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir_.filePath("x.xlsx")));
    // Exactly 24 months are taken; a year without movement is the no-data outcome.
    EXPECT_EQ(run({"dre", "--from", "01/01/2024", "--to", "31/12/2025", "--compare", "months",
                   "--json", dir_.filePath("24.json")}),
              0);
    // All the sales are of 2025, so 2023 finds nothing. Its exit code 3 is kept apart from the 2
    // of refused arguments.
    EXPECT_EQ(run({"dre", "--from", "01/01/2023", "--to", "31/12/2023", "--compare", "months"}), 3);
}

}  // namespace
}  // namespace orvex::host
