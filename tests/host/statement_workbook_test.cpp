// orvex-report's --xlsx on the demo database: every figure of the workbook equals the JSON of the
// same run to the cent.
#include "xlsx_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace orvex::host {
namespace {

using orvex::testing::XlsxReader;

// Half a cent, the largest difference allowed: 10.004 against 10.00 passes, 10.01 does not.
constexpr double kCent = 0.005;

// Holds one demo database for the whole suite, built once by the tool under test because all the
// tests only need to read it. The tests write their JSON and workbooks into the same temporary
// directory, so each needs file names of its own.
class StatementWorkbooks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before the run below, since db() resolves its path through dir_.
        dir_ = new QTemporaryDir;
        QByteArray err;
        ASSERT_EQ(run({"demo-db", db()}, &err), 0) << err.constData();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    static QString db() { return dir_->filePath("db"); }
    static QString file(const char* name) { return dir_->filePath(QString::fromLatin1(name)); }

    // Waits up to ten minutes for the tool, then hands over what it wrote. Standard error comes
    // before standard output in the parameters, as the tests print it when the exit code is wrong.
    static int run(const QStringList& args, QByteArray* err = nullptr, QByteArray* out = nullptr) {
        QProcess p;
        p.start(QStringLiteral(ORVEX_REPORT), args);
        p.waitForFinished(600000);
        if (err) *err = p.readAllStandardError();
        if (out) *out = p.readAllStandardOutput();
        return p.exitCode();
    }

    // Gives the "queries" object of the tool's JSON, whose members are arrays of rows keyed by
    // query name. A file that does not open fails the test and yields an empty object, so the row
    // counts asserted by the callers stop them next.
    static QJsonObject queries(const QString& json) {
        QFile f(json);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(f.readAll()).object().value("queries").toObject();
    }

    // The rows of the sheet at an outline level, top to bottom.
    static QList<int> rowsAtLevel(const XlsxReader::Sheet& sheet, int level) {
        QList<int> rows;
        for (auto it = sheet.levels.begin(); it != sheet.levels.end(); ++it)
            if (it.value() == level) rows << it.key();
        return rows;
    }

    // A figure of the JSON against its cell: null is an empty cell, a number equal to the cent.
    static void expectFigure(const XlsxReader::Sheet& sheet, const QString& ref,
                             const QJsonValue& json, double scale = 1) {
        SCOPED_TRACE(ref.toStdString());
        const XlsxReader::Cell cell = sheet.at(ref);
        // A key absent from the JSON is undefined, not null: it goes on to the checks below and is
        // compared as 0, so the cell must still hold a number.
        if (json.isNull()) {
            EXPECT_TRUE(cell.text.isEmpty()) << cell.text.toStdString();
            return;
        }
        // Leaves only this helper; the calling test goes on with its next figure.
        ASSERT_FALSE(cell.text.isEmpty());
        EXPECT_TRUE(cell.isNumber());
        // The scale brings the cell to the JSON's unit before comparing: a cell of 0.125 with
        // scale 100 is 12.5, the percentage in the JSON. The tolerance therefore applies to the
        // scaled value.
        EXPECT_NEAR(cell.number() * scale, json.toDouble(), kCent);
    }

    static QTemporaryDir* dir_;
};

QTemporaryDir* StatementWorkbooks::dir_ = nullptr;

// Counts from 0 and knows single letters only: 0 is A, 14 is O, 25 is Z.
QString col(int index) {
    return QString(QChar('A' + index));
}

TEST_F(StatementWorkbooks, IncomeStatementEqualsItsJson) {
    QByteArray err, out;
    ASSERT_EQ(run({"dre", "--db", db(), "--from", "01/01/2025", "--to", "31/03/2025",
                   "--cost-objects", "--json", file("dre.json"), "--xlsx", file("dre.xlsx")},
                  &err, &out),
              0)
        << err.constData();
    EXPECT_TRUE(out.isEmpty());
    const QJsonObject q = queries(file("dre.json"));
    const XlsxReader book(file("dre.xlsx"));
    ASSERT_TRUE(book.valid()) << book.error().toStdString();

    // The stock movement: one level-2 row per JSON row, in order, the twelve measures in D:O.
    const QJsonArray movement = q.value("Qr_Relatorio").toArray();
    // Keeps the loop below from passing on an empty or nearly empty result.
    ASSERT_GT(movement.size(), 3);
    const XlsxReader::Sheet familia = book.sheet("Família e Grupo");
    const QList<int> groups = rowsAtLevel(familia, 2);
    // Fatal because the loop uses one index for both lists.
    ASSERT_EQ(groups.size(), movement.size());
    // The order is that of the columns: entry m belongs in col(3 + m), so VALOR_ESTOQUE_INICIAL
    // (2) is in F, COMPRA_VALOR (5) in I, VENDA_VALOR (8) in L and VALOR_ESTOQUE_FINAL (11) in O.
    // The total row is checked in these same four value columns.
    const char* measures[] = {
        "QUANTIDADE_ESTOQUE_INICIAL", "PESO_ESTOQUE_INICIAL", "VALOR_ESTOQUE_INICIAL",
        "COMPRA_QUANTIDADE",          "COMPRA_PESO",          "COMPRA_VALOR",
        "VENDA_QUANTIDADE",           "VENDA_PESO",           "VENDA_VALOR",
        "QUANTIDADE_ESTOQUE_FINAL",   "PESO_ESTOQUE_FINAL",   "VALOR_ESTOQUE_FINAL"};
    for (int i = 0; i < movement.size(); ++i) {
        const QJsonObject row = movement[i].toObject();
        const QString r = QString::number(groups[i]);
        EXPECT_EQ(familia.at("C" + r).text, row.value("NOME_GRUPO").toString());
        for (int m = 0; m < 12; ++m) expectFigure(familia, col(3 + m) + r, row.value(measures[m]));
    }
    const QString total = QString::number(familia.lastRow());
    EXPECT_EQ(familia.at("A" + total).text, "TOTAL");
    // The expected totals are fields of the first row, not sums made here, so the workbook's total
    // row is held against figures the query itself delivers.
    const QJsonObject first = movement[0].toObject();
    expectFigure(familia, "L" + total, first.value("RECEITAS_VENDAS"));
    expectFigure(familia, "I" + total, first.value("COMPRAS"));
    expectFigure(familia, "F" + total, first.value("ESTOQUE_INICIAL"));
    expectFigure(familia, "O" + total, first.value("ESTOQUE_FINAL"));
    // Each family's subtotal row is a SUBTOTAL over the groups right above it.
    for (int r : rowsAtLevel(familia, 1))
        EXPECT_TRUE(familia.at("I" + QString::number(r)).formula.startsWith("SUBTOTAL(9,I")) << r;

    // The expenses: one level-2 row per JSON row, credits to share in E:H.
    const QJsonArray expenses = q.value("Qr_DespesaContabil").toArray();
    ASSERT_GT(expenses.size(), 1);
    const XlsxReader::Sheet despesas = book.sheet("Despesas");
    const QList<int> lines = rowsAtLevel(despesas, 2);
    ASSERT_EQ(lines.size(), expenses.size());
    for (int i = 0; i < expenses.size(); ++i) {
        const QJsonObject row = expenses[i].toObject();
        const QString r = QString::number(lines[i]);
        EXPECT_EQ(despesas.at("D" + r).text, row.value("CONTA_CONTABIL").toString());
        expectFigure(despesas, "E" + r, row.value("CREDITO"));
        expectFigure(despesas, "F" + r, row.value("DEBITO"));
        expectFigure(despesas, "G" + r, row.value("SALDO"));
        // The sheet keeps the share as a fraction and the JSON as a percentage, hence the 100.
        expectFigure(despesas, "H" + r, row.value("PERCENTUAL"), 100);
    }
    expectFigure(despesas, "G" + QString::number(despesas.lastRow()),
                 expenses[0].toObject().value("VALOR_TOTAL"));

    // The face against the two summary queries.
    const QJsonObject lb = q.value("Qr_LucroBrutoAtualizado").toArray()[0].toObject();
    const QJsonObject ll = q.value("Qr_LucroLiquido").toArray()[0].toObject();
    const XlsxReader::Sheet face = book.sheet("DRE");
    // Finding values by caption keeps the test free of fixed row numbers on this sheet. Should a
    // caption occur twice, insert keeps the lower row.
    QMap<QString, QString> valueOf;  // caption -> cell of its value
    for (int r = 1; r <= face.lastRow(); ++r)
        valueOf.insert(face.at("A" + QString::number(r)).text, "B" + QString::number(r));
    // Most figures come from the gross profit query; the total of expenses is the same VALOR_TOTAL
    // already compared on the expenses sheet, so the two sheets must agree with each other too.
    const std::pair<const char*, QJsonValue> figures[] = {
        {"Receitas de Vendas", lb.value("RECEITAS_VENDAS")},
        {"Devoluções", lb.value("DEVOLUCAO_VENDAS")},
        {"RECEITA LIQUIDA", lb.value("RECEITA_LIQUIDA")},
        {"(+) Estoque Inicial", lb.value("ESTOQUE_INICIAL")},
        {"(+) Compras", lb.value("COMPRAS")},
        {"(-) Devoluções Compras", lb.value("DEVOLUCAO_COMPRAS")},
        {"(-) Estoque Final", lb.value("ESTOQUE_FINAL")},
        {"CMV", lb.value("CMV")},
        {"LUCRO BRUTO", lb.value("LUCRO_BRUTO")},
        {"Descontos Concedidos a Clientes", lb.value("DESCONTOS_CONCEDIDOS")},
        {"Juros Cobrados de Clientes", lb.value("JUROS_COBRADOS")},
        {"Abatimentos Concedidos", lb.value("ABATIMENTO_CONCEDIDO")},
        {"Abatimentos Acordo Comercial", lb.value("ABATIMENTO_ACORDO")},
        {"Descontos Obtidos de Fornecedores", lb.value("DESCONTOS_OBTIDOS")},
        {"Juros Pagos a Fornecedores", lb.value("JUROS_PAGOS")},
        {"Baixas de Títulos (Receber)", lb.value("BAIXA_CANCELAMENTO")},
        {"Baixas de Títulos (Pagar)", lb.value("BAIXA_CANCELAMENTO_PAGAR")},
        {"Receitas Diversas", lb.value("RECEITAS_DIVERSAS")},
        {"Ajustes C/C", lb.value("AJUSTES_CC")},
        {"LUCRO BRUTO ATUALIZADO", lb.value("LUCRO_BRUTO_ATUALIZADO")},
        {"TOTAL DESPESAS", expenses[0].toObject().value("VALOR_TOTAL")},
        {"LUCRO LIQUIDO", ll.value("LUCRO_LIQUIDO")},
    };
    for (const auto& [caption, json] : figures) {
        // Without the caption the lookup would give an empty cell reference, so the test stops
        // here and names it.
        ASSERT_TRUE(valueOf.contains(QString::fromUtf8(caption))) << caption;
        expectFigure(face, valueOf.value(QString::fromUtf8(caption)), json);
    }
    expectFigure(face, valueOf.value("% sobre Faturamento"), ll.value("PERC_SOBRE_FATURAMENTO"),
                 100);
}

TEST_F(StatementWorkbooks, BalanceSheetEqualsItsJson) {
    QByteArray err;
    ASSERT_EQ(run({"balanco", "--db", db(), "--date", "31/03/2025", "--json", file("balanco.json"),
                   "--xlsx", file("balanco.xlsx")},
                  &err),
              0)
        << err.constData();
    const QJsonArray lines = queries(file("balanco.json")).value("Qr_Relatorio").toArray();
    const XlsxReader book(file("balanco.xlsx"));
    ASSERT_TRUE(book.valid()) << book.error().toStdString();
    EXPECT_EQ(book.sheetNames(), QStringList{"Balanço"});
    const XlsxReader::Sheet sheet = book.sheet("Balanço");

    // Level 2 holds the lines and level 1 the group subtotals; the i-th line row must stand for
    // the i-th JSON row.
    const QList<int> rows = rowsAtLevel(sheet, 2);
    ASSERT_EQ(rows.size(), lines.size());
    double resultado = 0;
    QMap<QString, double> groups;  // group name -> sum of its balances
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject line = lines[i].toObject();
        const QString r = QString::number(rows[i]);
        EXPECT_EQ(sheet.at("A" + r).text, line.value("DESCRICAO_GRUPO").toString());
        EXPECT_EQ(sheet.at("C" + r).text, line.value("DESCRICAO_SUBGRUPO").toString());
        expectFigure(sheet, "E" + r, line.value("SALDO"));
        // The result adds up SALDO_COMPUTADO, whereas the group sums take SALDO, the balance shown
        // in column E.
        resultado += line.value("SALDO_COMPUTADO").toDouble();
        // The key joins the group's name and code, so groups of the same name with different codes
        // stay apart: "X" with code 1 is "X1". A new key starts at 0.
        groups[line.value("DESCRICAO_GRUPO").toString() +
               QString::number(line.value("CODIGO_GRUPO").toInt())] +=
            line.value("SALDO").toDouble();
    }
    // Group subtotals: SUBTOTAL formulas right under their lines, equal to the sum of the lines.
    const QList<int> subtotals = rowsAtLevel(sheet, 1);
    // One subtotal per distinct key: a group split in two or left without a subtotal changes the
    // count.
    EXPECT_EQ(subtotals.size(), groups.size());
    for (int r : subtotals) {
        const XlsxReader::Cell cell = sheet.at("E" + QString::number(r));
        EXPECT_TRUE(cell.formula.startsWith("SUBTOTAL(9,E")) << cell.formula.toStdString();
        // A subtotal row is matched to its group through the line right above it. If the subtotal
        // is in row 12 and row 11 is the fourth entry of rows, lines[3] supplies the code and
        // column A of row 11 the name. This relies on rows and lines sharing one order.
        const QString above = QString::number(r - 1);
        const QString key =
            sheet.at("A" + above).text +
            QString::number(lines[rows.indexOf(r - 1)].toObject().value("CODIGO_GRUPO").toInt());
        EXPECT_NEAR(cell.number(), groups.value(key), kCent) << key.toStdString();
    }
    const QString last = QString::number(sheet.lastRow());
    EXPECT_EQ(sheet.at("A" + last).text, "RESULTADO DO BALANÇO");
    const XlsxReader::Cell result = sheet.at("E" + last);
    // Compares the number stored in the cell; the pattern below then requires it to be a formula,
    // one cell of column E minus another, such as E20-E31, and not a typed-in constant.
    EXPECT_NEAR(result.number(), resultado, kCent);
    EXPECT_TRUE(QRegularExpression("^E\\d+-E\\d+$").match(result.formula).hasMatch())
        << result.formula.toStdString();
    // The part after the semicolon is for negatives, which show in parentheses: -1234.5 as
    // (1,234.50).
    EXPECT_EQ(result.format, "#,##0.00;(#,##0.00)");
    EXPECT_EQ(sheet.frozenAt, "A8");
}

}  // namespace
}  // namespace orvex::host
