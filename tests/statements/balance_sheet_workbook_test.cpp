// The balance sheet as a workbook: lines, subtotals, side totals and result read back.
#include "balance_sheet_fixture.h"

#include "statements/balance_sheet_workbook.h"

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

}  // namespace
}  // namespace orvex::statements::testing
