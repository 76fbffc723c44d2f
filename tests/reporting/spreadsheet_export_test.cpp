/*
 * Checks the two workbook writers by exporting small result sets and reading the files back with
 * XlsxReader. writeQueryWorkbook types cells by field type on a sheet named "Relatório";
 * writeTextTypedWorkbook types them by their text on "Plan1" and also sets column widths. The
 * failure tests cover cell text over the limit, unusable folders and a full disk, and expect an
 * Error that leaves neither a damaged target nor a stray file. Some tests skip themselves when the
 * rights they run with do not allow the situation to be set up.
 */
#include "reporting/spreadsheet_export.h"

#include "../frame/full_disk.h"
#include "xlsx_reader.h"

#include "db/error.h"
#include "db/result_set.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

namespace orvex::reporting {
namespace {

using db::Value;
using testing::XlsxReader;

constexpr double k15Mar2025 = 45731;  // days since 1899-12-30, as the spreadsheet counts them

// Gives an empty array both for an empty file and for one that cannot be opened, so compare the
// result with non-empty content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every kind of field once, then a row of nulls.
db::ResultSet typedRows() {
    // The second row holds only nulls, so its cells can be explained by the type of the field and
    // not by a value. GRANDE is 5000000000, above the 32-bit maximum of 4294967295.
    return db::ResultSet(
        {"CODIGO", "VALOR", "DATA", "MOMENTO", "NOME", "GRANDE"},
        {{Value(7), Value(1234.5), Value::dateTime(k15Mar2025), Value::dateTime(k15Mar2025 + 0.5),
          Value("Açúcar"), Value(std::int64_t{5000000000})},
         {Value(), Value(), Value(), Value(), Value(), Value()}});
}

TEST(QueryWorkbook, OneSheetWithTheFieldNamesAndACellTypePerFieldType) {
    QTemporaryDir dir;
    const QString path = dir.filePath("consulta.xlsx");
    writeQueryWorkbook(typedRows(), path);

    const XlsxReader book(path);
    ASSERT_TRUE(book.valid()) << book.error().toStdString();
    EXPECT_EQ(book.sheetNames(), QStringList{"Relatório"});
    const XlsxReader::Sheet sheet = book.sheet("Relatório");
    const QStringList header{"CODIGO", "VALOR", "DATA", "MOMENTO", "NOME", "GRANDE"};
    // The column letter is computed from 'A', which works for single-letter columns; the six
    // fields here use A to F.
    for (int c = 0; c < header.size(); ++c)
        EXPECT_EQ(sheet.at(QString(QChar('A' + c)) + "1").text, header[c]);

    struct Expected {
        const char* ref;
        bool number;
        const char* text;
        const char* format;
    };
    // A time is expected in the format only where the value has a fraction of a day: 45731.5 is
    // noon and gets hh:mm:ss, while the null in the same column becomes 0 and gets the plain date
    // format.
    const Expected cells[] = {
        {"A2", true, "7", ""},
        {"B2", true, "1234.5", ""},
        {"C2", true, "45731", "dd/mm/yyyy"},
        {"D2", true, "45731.5", "dd/mm/yyyy hh:mm:ss"},
        {"E2", false, "Açúcar", ""},
        {"F2", false, "5000000000", ""},  // beyond 32 bits: its display text
        // Nulls: zero where the field is a number or a date, nothing elsewhere.
        {"A3", true, "0", ""},
        {"B3", true, "0", ""},
        {"C3", true, "0", "dd/mm/yyyy"},
        {"D3", true, "0", "dd/mm/yyyy"},
    };
    for (const Expected& e : cells) {
        SCOPED_TRACE(e.ref);
        // Stops here if the cell is missing, so the comparisons below run only on a cell that was
        // written.
        ASSERT_TRUE(sheet.has(e.ref));
        const XlsxReader::Cell cell = sheet.at(e.ref);
        EXPECT_EQ(cell.isNumber(), e.number);
        EXPECT_EQ(cell.text, QString::fromUtf8(e.text));
        EXPECT_EQ(cell.format, QString::fromUtf8(e.format));
    }
    for (const char* empty : {"E3", "F3"}) EXPECT_FALSE(sheet.has(empty)) << empty;
    EXPECT_EQ(sheet.lastRow(), 3);
}

TEST(QueryWorkbook, NoRecordsGiveTheHeaderRowAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vazio");  // no extension is added
    // A result set with fields but no records still gives its field names in row 1.
    writeQueryWorkbook(db::ResultSet({"A", "B"}, {}), path);
    const XlsxReader::Sheet sheet = XlsxReader(path).sheet("Relatório");
    EXPECT_EQ(sheet.cells.keys(), QStringList({"A1", "B1"}));
}

TEST(QueryWorkbook, RepeatedExportsGiveOneSheetEach) {
    QTemporaryDir dir;
    const QString path = dir.filePath("x.xlsx");
    writeQueryWorkbook(typedRows(), path);
    writeQueryWorkbook(db::ResultSet({"N"}, {{Value(1)}}), path);  // replaces without asking
    const XlsxReader book(path);
    EXPECT_EQ(book.sheetNames(), QStringList{"Relatório"});
    // The second export has one field and one record, so any cell beyond A2 would be left over
    // from the first.
    EXPECT_EQ(book.sheet("Relatório").cells.keys(), QStringList({"A1", "A2"}));
}

TEST(QueryWorkbook, AFailureLeavesTheExistingFileAndNoOtherFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("antigo.xlsx");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo anterior");
    }
    // A cell text beyond the spreadsheet's limit of 32767 characters fails half-way.
    const db::ResultSet rows({"T"}, {{Value("curto")}, {Value(QString(40000, 'x'))}});
    try {
        writeQueryWorkbook(rows, path);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_EQ(readAll(path), QByteArray("conteudo anterior"));
    // The listing covers the whole folder, so a temporary file left beside the target would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"antigo.xlsx"});
}

TEST(QueryWorkbook, TheErrorNamesTheSystemsReason) {
    QTemporaryDir dir;
    const db::ResultSet rows({"N"}, {{Value(1)}});
    struct Case {
        QString path;
        const char* reason;
    };
    QDir(dir.path()).mkdir("somente-leitura");
    // Without write permission on the folder no file can be created in it, although it can still
    // be entered.
    QFile::setPermissions(dir.filePath("somente-leitura"), QFile::ReadOwner | QFile::ExeOwner);
    // Declared after dir, so it runs first on leaving the test and gives the write permission back
    // before the temporary folder is removed.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir.filePath("somente-leitura"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const Case cases[] = {
        {dir.filePath("nao-existe/x.xlsx"), "No such file or directory"},
        {dir.filePath("somente-leitura/x.xlsx"), "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            writeQueryWorkbook(rows, c.path);
            // Root is not bound by permission bits, so the export into the read-only folder
            // succeeds and the case proves nothing. In the missing folder no file can exist, so a
            // missing error still fails the test.
            if (QFile::exists(c.path)) GTEST_SKIP() << "running with rights over every folder";
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(c.path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.reason, Qt::CaseInsensitive))
                << e.message().toStdString();
        }
    }
}

// A workbook that does not fit on the disk names the file asked for, never the temporary one it
// was written to.
TEST(QueryWorkbook, AFullDiskNamesTheTargetNotItsTemporaryFile) {
    orvex::test::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    // Distinct numbers that do not compress into the disk's 64 KiB.
    std::vector<std::vector<Value>> data;
    // A fixed seed makes the sequence the same on each run. The unsigned arithmetic wraps at 32
    // bits by definition; the first value is 7 * 1664525 + 1013904223 = 1025555898.
    quint32 seed = 7;
    // 20000 values with close to 32 bits of variety each amount to about 80000 bytes, more than
    // the 65536 available even after compression.
    for (int i = 0; i < 20000; ++i)
        data.push_back({Value(double(seed = seed * 1664525u + 1013904223u))});
    const db::ResultSet rows({"N"}, std::move(data));
    const QString path = disk.filePath("dados.xlsx");
    try {
        writeQueryWorkbook(rows, path);
        FAIL() << "no error";
    } catch (const Error& e) {
        // A colon after the path means that the message names the target and then the reason; a
        // dot would mean a longer name, that of a temporary file built from the target's.
        EXPECT_TRUE(e.message().contains(path + ":")) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(path + ".")) << e.message().toStdString();
    }
    // Hidden files are listed too, so a temporary file with a leading dot would not go unnoticed.
    EXPECT_TRUE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(QueryWorkbook, GetsThePermissionsOfAnOrdinaryFileOrOfTheFileItReplaces) {
    QTemporaryDir dir;
    const db::ResultSet rows({"N"}, {{Value(1)}});
    const QString fresh = dir.filePath("novo.xlsx");
    // The mask is fixed so that the expected mode does not depend on the environment: 0666 without
    // 022 is 0644. It applies to the whole process, so the previous value is kept and put back at
    // the end.
    const mode_t mask = ::umask(022);
    writeQueryWorkbook(rows, fresh);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ::chmod(QFile::encodeName(fresh).constData(), 0640);
    // The file now has 0640, which differs from the 0644 of a new file, so the check below can
    // tell whether the mode was carried over.
    writeQueryWorkbook(rows, fresh);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ::umask(mask);
}

// Width in the sheet XML for a width in characters (libxlsxwriter adds the cell padding).
double xmlWidth(double characters) {
    // Counts seven pixels per character plus five of padding, then rounds down to 1/256 of a
    // character. For 15 characters: 105 + 5 = 110 pixels, 110 / 7 * 256 = 4022.86, and 4022 / 256
    // = 15.7109375.
    return std::floor((std::floor(characters * 7 + 0.5) + 5) / 7 * 256) / 256;
}

TEST(TextTypedWorkbook, TypesEachCellByItsTextAndWidensColumns) {
    QTemporaryDir dir;
    const QString path = dir.filePath("excel.xlsx");
    const db::ResultSet rows(
        {"NUMERO_TEXTO", "DATA_TEXTO", "NOME", "VALOR", "FORA"},
        {{Value("1,5"), Value("15/03/2025"), Value("abc"), Value(2.25), Value(1)},
         {Value(), Value("um texto bem comprido"), Value("x"), Value(-3.0), Value(2)}});
    // The 4 limits the export to the first four fields, so FORA must not appear on the sheet.
    writeTextTypedWorkbook(rows, 4, path);
    const XlsxReader::Sheet sheet = XlsxReader(path).sheet("Plan1");

    EXPECT_EQ(sheet.at("A1").text, "NUMERO_TEXTO");
    // The field holds the text "1,5"; read with a decimal comma it becomes the number 1.5.
    EXPECT_EQ(sheet.at("A2").number(), 1.5);
    EXPECT_TRUE(sheet.at("A2").isNumber());
    EXPECT_EQ(sheet.at("B2").number(), k15Mar2025);
    EXPECT_EQ(sheet.at("B2").format, "dd/mm/yyyy");
    EXPECT_FALSE(sheet.at("C2").isNumber());
    EXPECT_EQ(sheet.at("C2").text, "abc");
    EXPECT_EQ(sheet.at("D2").number(), 2.25);
    EXPECT_EQ(sheet.at("D3").number(), -3);
    EXPECT_EQ(sheet.at("B3").text, "um texto bem comprido");
    EXPECT_FALSE(sheet.has("A3")) << "a null field is an empty cell";
    EXPECT_FALSE(sheet.has("E1")) << "only the first four columns";

    // Header lengths 12 and 10 exceed the default 8.43 (+3); "um texto bem comprido" (21) then
    // exceeds 13 (+10); "abc" and "2,25" never exceed the default.
    const auto width = [&](int col) {
        const QRegularExpression re(
            QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"([0-9.]+)\"").arg(col));
        // Column numbers start at 1 here. If the column has no width entry of its own, the capture
        // is empty and converts to 0, which fails the comparison.
        return re.match(sheet.xml).captured(1).toDouble();
    };
    // NUMERO_TEXTO has 12 characters, so the width is 12 + 3 = 15, and its short value does not
    // change it.
    EXPECT_DOUBLE_EQ(width(1), xmlWidth(15));
    // The header first gives 10 + 3 = 13, the 10-character date stays within that, and the
    // 21-character text then gives 21 + 10 = 31.
    EXPECT_DOUBLE_EQ(width(2), xmlWidth(31));
    EXPECT_DOUBLE_EQ(width(3), xmlWidth(8.43));
    EXPECT_DOUBLE_EQ(width(4), xmlWidth(8.43));
}

TEST(TextTypedWorkbook, NoRecordsGiveNoHeaderAndTooManyColumnsAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vazio.xlsx");
    // Unlike writeQueryWorkbook, this writer leaves the sheet without even a header when there are
    // no records.
    writeTextTypedWorkbook(db::ResultSet({"A"}, {}), 0, path);
    EXPECT_TRUE(XlsxReader(path).sheet("Plan1").cells.isEmpty());
    EXPECT_THROW(
        writeTextTypedWorkbook(db::ResultSet({"A"}, {{Value(1)}}), 2, dir.filePath("y.xlsx")),
        Error);
    // The refusal must not leave a file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath("y.xlsx")));
}

}  // namespace
}  // namespace orvex::reporting
