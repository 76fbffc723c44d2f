// The balance sheet as a workbook: lines, subtotals, side totals and result read back.
#include "balance_sheet_fixture.h"

#include "statements/balance_sheet_workbook.h"

#include "workbook_print.h"
#include "xlsx_reader.h"

#include <QTemporaryDir>

namespace orvex::statements::testing {
namespace {

using orvex::testing::XlsxReader;

class BalanceSheetWorkbook : public BalanceSheetTest {};

TEST_F(BalanceSheetWorkbook, SidesGroupsAndTheResultAsFormulas) {
    // An asset of 1500 in the bank and a supplier title of 1000: the result is 500.
    add(BankAccount{.id = 11, .saldoInicial = 1500});
    add(Payable{.id = 1, .origem = "M", .valor = 1000});
    allocate(1, 57, 1000);
    run();
    QTemporaryDir dir;
    WorkbookHeader header;
    header.companies = QStringLiteral("( 01) Alfa Ltda");
    header.period = QStringLiteral("31/12/2025");
    writeBalanceSheetWorkbook(*data_, header, dir.filePath("balanco.xlsx"));

    const XlsxReader book(dir.filePath("balanco.xlsx"));
    ASSERT_TRUE(book.valid()) << book.error().toStdString();
    const XlsxReader::Sheet sheet = book.sheet("Balanço");
    EXPECT_EQ(sheet.at("A1").text, "Balanço Patrimonial (Financeiro)");
    EXPECT_EQ(sheet.at("A3").text, "Data Base:");
    EXPECT_EQ(sheet.at("B3").text, "31/12/2025");

    // Rows by their captions in columns A and C.
    QMap<QString, int> row;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        for (const char* col : {"A", "C"}) {
            const QString text = sheet.at(col + QString::number(r)).text;
            if (!text.isEmpty() && !row.contains(text)) row.insert(text, r);
        }
    }
    auto saldo = [&](const QString& caption) {
        return sheet.at("E" + QString::number(row.value(caption)));
    };
    EXPECT_EQ(row.value("ATIVO"), 8);
    EXPECT_EQ(saldo("BANCOS").number(), 1500);
    EXPECT_EQ(sheet.levels.value(row.value("BANCOS")), 2);
    EXPECT_EQ(saldo("Total de BANCOS").number(), 1500);
    EXPECT_EQ(saldo("Total de BANCOS").formula,
              QStringLiteral("SUBTOTAL(9,E%1:E%1)").arg(row.value("BANCOS")));
    EXPECT_EQ(sheet.levels.value(row.value("Total de BANCOS")), 1);
    // A line that always exists, with nothing in it: an empty balance.
    EXPECT_TRUE(saldo("ADIANTAMENTOS").text.isEmpty());
    EXPECT_EQ(saldo("TOTAL ATIVO").number(), 1500);
    EXPECT_EQ(saldo("TOTAL ATIVO").formula,
              QStringLiteral("SUBTOTAL(9,E9:E%1)").arg(row.value("TOTAL ATIVO") - 1));
    EXPECT_EQ(saldo("FORNECEDORES").number(), 1000);
    EXPECT_EQ(saldo("TOTAL PASSIVO").number(), 1000);
    const XlsxReader::Cell resultado = saldo("RESULTADO DO BALANÇO");
    EXPECT_EQ(resultado.number(), 500);
    EXPECT_EQ(
        resultado.formula,
        QStringLiteral("E%1-E%2").arg(row.value("TOTAL ATIVO")).arg(row.value("TOTAL PASSIVO")));
    EXPECT_EQ(resultado.format, "#,##0.00;(#,##0.00)");
}

// Printed one page wide, the statement keeps its scale whatever the length of the company list:
// the list wraps within the table, which fits a Letter page across at 4 companies and at 12.
TEST_F(BalanceSheetWorkbook, PrintsOnePageWideWithTheWholeCompanyList) {
    add(BankAccount{.id = 11, .saldoInicial = 1500});
    run();
    QTemporaryDir dir;
    for (const int count : {4, 12}) {
        SCOPED_TRACE(count);
        QStringList companies;
        for (int i = 1; i <= count; ++i)
            companies << QStringLiteral("( %1) COMERCIAL SERRA AZUL %1 DE AÇOS LTDA")
                             .arg(i, 2, 10, QLatin1Char('0'));
        WorkbookHeader header;
        header.companies = companies.join(QStringLiteral(", "));
        header.period = QStringLiteral("31/12/2025");
        const QString path = dir.filePath(QStringLiteral("balanco-%1.xlsx").arg(count));
        writeBalanceSheetWorkbook(*data_, header, path);
        const XlsxReader book(path);
        ASSERT_TRUE(book.valid()) << book.error().toStdString();
        const XlsxReader::Sheet sheet = book.sheet("Balanço");
        for (const QString& company : companies)
            EXPECT_TRUE(sheet.at("B2").text.contains(company)) << company.toStdString();
        const SheetPrint print = readPrint(book, "Balanço");
        EXPECT_FALSE(print.landscape);
        EXPECT_TRUE(print.wrapped.contains(QStringLiteral("B2")));
        // At least as many lines as the characters take at 2.6 px (Arial 9's narrowest glyph).
        const int lines = int(std::ceil(header.companies.size() * 2.6 / print.spanPixels("B2")));
        EXPECT_GE(print.rowPoints.value(2, 15), 12.0 * lines);
        EXPECT_GE(print.scale(), 0.9);
        EXPECT_EQ(print.footer, QStringLiteral("&CPágina &P de &N"));
    }
}

}  // namespace
}  // namespace orvex::statements::testing
