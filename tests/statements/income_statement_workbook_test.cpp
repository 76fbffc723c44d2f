// The income statement as a workbook: figures, formulas and outline read back from the file.
#include "income_statement_fixture.h"

#include "statements/income_statement_workbook.h"

#include "workbook_print.h"
#include "xlsx_reader.h"

#include <QTemporaryDir>

namespace orvex::statements::testing {
namespace {

using orvex::testing::XlsxReader;

class IncomeStatementWorkbook : public IncomeStatementTest {
protected:
    // Entry invoice of one material billed by one title all on account 57.
    void purchase(int id, int material, double quantidade, double valor) {
        exec(
            QStringLiteral("insert into orvex_mat.nota_entrada (sequencial_nota_entrada, "
                           "codigo_empresa, codigo_categoria_nota_entrada, situacao, data_entrada, "
                           "valor_total) values (%1, 1, 1, 'F', %2, %3)")
                .arg(id)
                .arg(num(day(2025, 3, 5)), num(valor)));
        exec(QStringLiteral("insert into orvex_mat.item_entrada (sequencial_nota_entrada, "
                            "codigo_material, quantidade, unidade_entrada, valor_mercadoria) "
                            "values (%1, %2, %3, 'KG', %4)")
                 .arg(id)
                 .arg(material)
                 .arg(num(quantidade), num(valor)));
        add(Payable{.id = id, .valor = valor, .notaEntrada = id});
        add(Allocation{.titulo = id, .valor = valor});
    }

    // Sales 1000 on a title without invoice; purchases of 400 (ALGODAO, 4 kg) and 250 (LINHO,
    // 5 kg), both of family 1; rent of 120 + 50 at the shop (LOJA) and energy of 30 at the
    // factory (FABRICA). By hand: net revenue 1000, CMV 650, gross profit 350, expenses -200,
    // net profit 150, 15 % of sales.
    XlsxReader write(bool porObjeto) {
        fill(porObjeto);
        return book(porObjeto);
    }

    void fill(bool porObjeto) {
        add(Receivable{.id = 1, .valor = 1000, .emissao = kInicio});
        purchase(91, 1, 4, 400);
        purchase(92, 2, 5, 250);
        add(BankMovement{.id = 2, .valor = 120, .data = day(2025, 3, 10), .objeto = 7});
        add(BankMovement{.id = 3, .valor = 50, .data = day(2025, 3, 20), .objeto = 7});
        add(BankMovement{
            .id = 4, .valor = 30, .data = day(2025, 3, 25), .historico = 3, .objeto = 8});
        EXPECT_TRUE(run(porObjeto));
    }

    // The workbook of the run filled, under a header naming the companies.
    XlsxReader book(bool porObjeto, const QString& companies = QStringLiteral("( 01) Alfa Ltda")) {
        WorkbookHeader header;
        header.companies = companies;
        header.period = QStringLiteral("01/03/2025 a 31/03/2025");
        header.user = QStringLiteral("ANA");
        header.issuedAt = day(2025, 4, 2) + 0.5;
        path_ = dir_.filePath("dre.xlsx");
        writeIncomeStatementWorkbook(*data_, porObjeto, header, path_);
        return XlsxReader(path_);
    }

    // The row (1-based) whose cell in the column holds the text.
    static int rowOf(const XlsxReader::Sheet& sheet, const QString& column, const QString& text) {
        for (int r = 1; r <= sheet.lastRow(); ++r)
            if (sheet.at(column + QString::number(r)).text == text) return r;
        ADD_FAILURE() << "no row with " << text.toStdString() << " in column "
                      << column.toStdString();
        return 0;
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(IncomeStatementWorkbook, TheFaceCarriesFiguresSignsAndFormulas) {
    const XlsxReader book = write(false);
    ASSERT_TRUE(book.valid()) << book.error().toStdString();
    EXPECT_EQ(book.sheetNames(), QStringList({"DRE", "Família e Grupo", "Despesas"}));
    const XlsxReader::Sheet face = book.sheet("DRE");
    for (const QString& name : book.sheetNames()) {
        const XlsxReader::Sheet sheet = book.sheet(name);
        EXPECT_EQ(sheet.at("A1").text, "Demonstrativo do Resultado do Exercício")
            << name.toStdString();
        EXPECT_EQ(sheet.at("B2").text, "( 01) Alfa Ltda");
        EXPECT_EQ(sheet.at("B3").text, "01/03/2025 a 31/03/2025");
        EXPECT_EQ(sheet.at("B4").text, "ANA");
        EXPECT_EQ(sheet.at("B5").number(), day(2025, 4, 2) + 0.5);
        EXPECT_EQ(sheet.at("B5").format, "dd/mm/yyyy hh:mm");
    }

    struct Figure {
        const char* caption;
        double value;
        bool formula;
        const char* sign;
    };
    const Figure figures[] = {
        {"Receitas de Vendas", 1000, false, "(+)"},
        {"RECEITA LIQUIDA", 1000, true, ""},
        {"(+) Compras", 650, false, "(+)"},
        {"CMV", 650, true, "(=)"},
        {"LUCRO BRUTO", 350, true, ""},
        {"Juros Pagos a Fornecedores", 0, false, "(-)"},
        {"LUCRO BRUTO ATUALIZADO", 350, true, ""},
        {"TOTAL DESPESAS", -200, true, ""},
        {"LUCRO LIQUIDO", 150, true, ""},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.caption);
        const int r = rowOf(face, "A", QString::fromUtf8(f.caption));
        const XlsxReader::Cell value = face.at("B" + QString::number(r));
        EXPECT_NEAR(value.number(), f.value, 1e-9);
        EXPECT_EQ(value.format, "#,##0.00");
        EXPECT_EQ(!value.formula.isEmpty(), f.formula);
        EXPECT_EQ(face.at("C" + QString::number(r)).text, QString::fromLatin1(f.sign));
    }
    // No sales returns: the figure stays empty while the net revenue counts it as zero.
    const int devolucoes = rowOf(face, "A", "Devoluções");
    EXPECT_TRUE(face.at("B" + QString::number(devolucoes)).text.isEmpty());
    EXPECT_EQ(face.at("B" + QString::number(rowOf(face, "A", "RECEITA LIQUIDA"))).formula,
              QStringLiteral("B%1-B%2").arg(devolucoes - 1).arg(devolucoes));

    const XlsxReader::Cell percent =
        face.at("B" + QString::number(rowOf(face, "A", "% sobre Faturamento")));
    EXPECT_NEAR(percent.number(), 0.15, 1e-12);
    EXPECT_EQ(percent.format, "0.000%");
    EXPECT_TRUE(percent.formula.startsWith("IF(")) << percent.formula.toStdString();

    const XlsxReader::Cell despesas =
        face.at("B" + QString::number(rowOf(face, "A", "TOTAL DESPESAS")));
    EXPECT_TRUE(despesas.formula.startsWith("'Despesas'!")) << despesas.formula.toStdString();
    const XlsxReader::Sheet expenses = book.sheet("Despesas");
    EXPECT_NEAR(expenses.at(despesas.formula.section('!', 1)).number(), -200, 1e-9);
    EXPECT_EQ(face.frozenAt, "A8");
}

TEST_F(IncomeStatementWorkbook, TheMovementHasFamiliesAndGroupsAsOutlineLevels) {
    const XlsxReader::Sheet sheet = write(false).sheet("Família e Grupo");
    EXPECT_EQ(sheet.frozenAt, "A9") << "two heading rows stay in view";
    const int algodao = rowOf(sheet, "C", "ALGODAO");
    const int linho = rowOf(sheet, "C", "LINHO");
    const int familia = rowOf(sheet, "C", "Total da família 1");
    const int avulsos = rowOf(sheet, "C", "TITULOS AVULSOS");
    const int total = rowOf(sheet, "A", "TOTAL");
    EXPECT_EQ(linho, algodao + 1);
    EXPECT_EQ(familia, linho + 1);
    EXPECT_EQ(sheet.levels.value(algodao), 2);
    EXPECT_EQ(sheet.levels.value(linho), 2);
    EXPECT_EQ(sheet.levels.value(familia), 1);
    EXPECT_EQ(sheet.levels.value(avulsos), 2);
    EXPECT_EQ(sheet.levels.value(total), 0);

    // Purchases: quantity in G, value in I; sales value in L.
    auto at = [&](const char* col, int row) {
        return sheet.at(QString::fromLatin1(col) + QString::number(row));
    };
    EXPECT_EQ(at("A", algodao).number(), 1);
    EXPECT_EQ(at("B", algodao).number(), 11);
    EXPECT_EQ(at("G", algodao).number(), 4);
    EXPECT_EQ(at("I", algodao).number(), 400);
    EXPECT_EQ(at("I", linho).number(), 250);
    EXPECT_EQ(at("I", algodao).format, "#,##0.00");
    EXPECT_EQ(at("H", algodao).format, "#,##0.000");
    EXPECT_EQ(at("G", algodao).format, "#,##0");
    EXPECT_EQ(at("I", familia).formula,
              QStringLiteral("SUBTOTAL(9,I%1:I%2)").arg(algodao).arg(linho));
    EXPECT_EQ(at("I", familia).number(), 650);
    EXPECT_EQ(at("G", familia).number(), 9);
    EXPECT_EQ(at("L", avulsos).number(), 1000);
    EXPECT_EQ(at("I", total).formula, QStringLiteral("SUBTOTAL(9,I9:I%1)").arg(total - 1));
    EXPECT_EQ(at("I", total).number(), 650);
    EXPECT_EQ(at("L", total).number(), 1000);
}

TEST_F(IncomeStatementWorkbook, ExpensesByCostObjectCloseEachWithSubtotals) {
    const XlsxReader::Sheet sheet = write(true).sheet("Despesas");
    // Columns: cost object code and name, account code and name, credits, debits, balance, share.
    const int loja = rowOf(sheet, "B", "LOJA");
    const int totalLoja = rowOf(sheet, "B", "Total de LOJA");
    const int fabrica = rowOf(sheet, "B", "FABRICA");
    const int total = rowOf(sheet, "A", "TOTAL");
    auto at = [&](const char* col, int row) {
        return sheet.at(QString::fromLatin1(col) + QString::number(row));
    };
    EXPECT_EQ(at("A", loja).number(), 7);
    EXPECT_EQ(at("C", loja).number(), 300);
    EXPECT_EQ(at("D", loja).text, "ALUGUEL");
    EXPECT_FALSE(sheet.has("E" + QString::number(loja)) && !at("E", loja).text.isEmpty())
        << "no credit";
    EXPECT_EQ(at("F", loja).number(), 170);
    EXPECT_EQ(at("G", loja).number(), -170);
    EXPECT_NEAR(at("H", loja).number(), 0.85, 1e-12);
    EXPECT_EQ(at("H", loja).format, "0.000%");
    EXPECT_EQ(totalLoja, loja + 1);
    EXPECT_EQ(sheet.levels.value(loja), 2);
    EXPECT_EQ(sheet.levels.value(totalLoja), 1);
    EXPECT_EQ(at("G", totalLoja).formula, QStringLiteral("SUBTOTAL(9,G%1:G%1)").arg(loja));
    EXPECT_EQ(at("G", fabrica).number(), -30);
    EXPECT_EQ(at("G", total).number(), -200);
    EXPECT_NEAR(at("H", total).number(), 1, 1e-12);
    EXPECT_EQ(at("G", total).formula, QStringLiteral("SUBTOTAL(9,G8:G%1)").arg(total - 1));
}

TEST_F(IncomeStatementWorkbook, ExpensesWithoutCostObjectsAreOnePlainList) {
    const XlsxReader::Sheet sheet = write(false).sheet("Despesas");
    EXPECT_EQ(sheet.at("A7").text, "Código");
    EXPECT_EQ(sheet.at("B7").text, "Conta Contábil");
    const int aluguel = rowOf(sheet, "B", "ALUGUEL");
    EXPECT_EQ(sheet.at("A" + QString::number(aluguel)).number(), 300);
    EXPECT_EQ(sheet.at("E" + QString::number(aluguel)).number(), -170);
    EXPECT_TRUE(sheet.levels.isEmpty());
    const int total = rowOf(sheet, "A", "TOTAL");
    EXPECT_EQ(total, 10);  // two lines from row 8
    EXPECT_EQ(sheet.at("E10").number(), -200);
}

// The display forms of the first n of twelve companies, as the header lists them.
QStringList companyNames(int n) {
    const char* const names[] = {
        "COMERCIAL SERRA AZUL DE AÇOS LTDA",    "SERRA AZUL FERRAGENS E FERRAMENTAS LTDA",
        "SERRA AZUL MATERIAIS ELÉTRICOS LTDA",  "SERRA AZUL PARTICIPAÇÕES S.A.",
        "DISTRIBUIDORA VALE DO PARAÍBA LTDA",   "ATACADO CAMPOS GERAIS EIRELI",
        "INDÚSTRIA METALÚRGICA BOA VISTA S.A.", "TRANSPORTES RODOVIA SUL LTDA - ME",
        "CONSTRUTORA PLANALTO PAULISTA LTDA",   "AGROPECUÁRIA RIO PARDO LTDA - EPP",
        "MINERAÇÃO SERRA DO MAR S.A.",          "COMÉRCIO DE TINTAS ARCO-ÍRIS LTDA",
    };
    QStringList shown;
    for (int i = 0; i < n; ++i)
        shown << QStringLiteral("( %1) %2")
                     .arg(i + 1, 2, 10, QLatin1Char('0'))
                     .arg(QString::fromUtf8(names[i]));
    return shown;
}

// Every sheet prints one page wide with the whole header inside the table's width: the company
// list wraps on as many lines as it takes, the time of issue has room, and the page scale is
// the table's alone, whatever the length of the list.
TEST_F(IncomeStatementWorkbook, PrintsOnePageWideWithTheWholeHeader) {
    QMap<QString, double> scaleAtFour;
    fill(false);
    for (const int count : {4, 12}) {
        SCOPED_TRACE(count);
        const QStringList companies = companyNames(count);
        const QString line = companies.join(QStringLiteral(", "));
        const XlsxReader book = this->book(false, line);
        ASSERT_TRUE(book.valid()) << book.error().toStdString();
        for (const QString& name : book.sheetNames()) {
            SCOPED_TRACE(name.toStdString());
            const XlsxReader::Sheet sheet = book.sheet(name);
            const SheetPrint print = readPrint(book, name);
            for (const QString& company : companies)
                EXPECT_TRUE(sheet.at("B2").text.contains(company)) << company.toStdString();
            // The list spans the table up to its last column and wraps there: at least as many
            // lines as its characters take at 2.6 px each (Arial 9's narrowest glyph is 2.67 px
            // wide), 12 points a line.
            const QString last = QString(QChar(u'A' + print.lastColumn));
            EXPECT_TRUE(print.merges.contains(QStringLiteral("B2:") + last + u'2'));
            EXPECT_TRUE(print.wrapped.contains(QStringLiteral("B2")));
            const int lines = int(std::ceil(line.size() * 2.6 / print.spanPixels("B2")));
            EXPECT_GE(print.rowPoints.value(2, 15), 12.0 * lines);
            // "dd/mm/yyyy hh:mm": 16 characters of at most a digit's 7 px, and the margins.
            EXPECT_GE(print.spanPixels("B5"), 16 * 7 + 6);
            EXPECT_TRUE(print.fitToWidth);
            EXPECT_EQ(print.footer, QStringLiteral("&CPágina &P de &N"));
            if (count == 4)
                scaleAtFour.insert(name, print.scale());
            else
                EXPECT_EQ(print.scale(), scaleAtFour.value(name));
        }
    }
    // The statement's face is three columns: at 4 companies it prints at 100 %, where the
    // one-cell list shrank it to about half.
    EXPECT_GE(scaleAtFour.value("DRE"), 0.9);
    EXPECT_GE(scaleAtFour.value("Despesas"), 0.9);
}

// A group name never runs into the figure beside it: its column is wider than the name (every
// capital of these names is at least 8 px in Arial 9, a blank 3 px as the screen rounds it, plus
// the cell's margins), or the name wraps on lines of 12 points that hold it.
TEST_F(IncomeStatementWorkbook, LongGroupNamesKeepClearOfTheFigures) {
    const QString names[] = {
        QStringLiteral("GRANDES MARCAS DE ROUPAS PARA CAMA MESA E BANHO"),
        QStringLiteral("GRANDES MARCAS DE ROUPAS PARA CAMA MESA E BANHO COMPRADAS DE "
                       "DUAS OU MAIS MARCAS AMADAS NO ABC PAULISTA E NA GRANDE SAO PAULO"),
    };
    exec(QStringLiteral("update orvex_mat.grupo set nome = '%1' where codigo_grupo = 11")
             .arg(names[0]));
    exec(QStringLiteral("update orvex_mat.grupo set nome = '%1' where codigo_grupo = 12")
             .arg(names[1]));
    const XlsxReader book = write(false);
    const XlsxReader::Sheet sheet = book.sheet("Família e Grupo");
    const SheetPrint print = readPrint(book, "Família e Grupo");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const int row = rowOf(sheet, "C", name);
        double needed = 6;
        for (const QChar c : name) needed += c == u' ' ? 3 : 8;
        const double room = print.pixels(2) - 6;
        if (needed <= print.pixels(2)) continue;
        const QString cell = QStringLiteral("C%1").arg(row);
        EXPECT_TRUE(print.wrapped.contains(cell));
        EXPECT_GE(print.rowPoints.value(row, 15), 12 * std::ceil((needed - 6) / room));
    }
    // The short one fits its column, without wrapping.
    EXPECT_FALSE(print.wrapped.contains(QStringLiteral("C%1").arg(rowOf(sheet, "C", names[0]))));
}

}  // namespace
}  // namespace orvex::statements::testing
