#include "host/report_output.h"

#include "host/batch_options.h"
#include "host/statement_command.h"

#include "bands/generator.h"
#include "db/error.h"
#include "db/result_set.h"
#include "suite/accounts.h"
#include "suite/suite_database.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../frame/full_disk.h"
#include "../frame/unprivileged.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace orvex::host {
namespace {

QString pdfInfo(const QString& file) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) return {};
    QProcess p;
    p.start(pdfinfo, {file});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportOutput, ReadsItsOptions) {
    const BatchOptions options({"--pdf", "a.pdf", "--png", "pages"}, ReportOutput::optionNames(),
                               {});
    const ReportOutput output = ReportOutput::fromOptions(options);
    EXPECT_EQ(output.pdf, "a.pdf");
    EXPECT_EQ(output.pngDir, "pages");
    EXPECT_TRUE(output.wanted());
    EXPECT_FALSE(
        ReportOutput::fromOptions(BatchOptions({}, ReportOutput::optionNames(), {})).wanted());
}

// --companies is read as the windows read a company list; what is no code is bad input.
TEST(CompanySelection, ReadsTheCodesOfCompaniesOrRefusesInItsOwnWords) {
    const auto select = [](const QString& value) {
        return CompanySelection::fromOptions(
            BatchOptions({"--companies", value}, {QStringLiteral("companies")}, {}));
    };
    EXPECT_EQ(select("1,2").codes, (statements::CompanyCodes{1, 2}));
    EXPECT_EQ(select("3; 1 4").codes, (statements::CompanyCodes{3, 1, 4}));
    EXPECT_TRUE(CompanySelection::fromOptions(BatchOptions({}, {QStringLiteral("companies")}, {}))
                    .allVisible);
    const struct {
        const char* value;
        const char* message;
    } refused[] = {
        {"1,x", "--companies: 'x' is not a company code"},
        {"1.5", "--companies: '1.5' is not a company code"},
        {"nan", "--companies: 'nan' is not a company code"},
        {" , ", "--companies: give at least one company code"},
    };
    for (const auto& r : refused) {
        try {
            select(QString::fromLatin1(r.value));
            ADD_FAILURE() << r.value;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::BadInput) << r.value;
            EXPECT_EQ(e.message().toStdString(), r.message);
        }
    }
}

TEST(ReportOutput, WritesThePdfAndOnePngPerPageAt96Dpi) {
    // Letter landscape, body 215.9 - 2 x 6.35 = 203.2 mm: 60 rows of 4 mm take 50 + 10.
    std::vector<std::vector<db::Value>> data;
    for (int i = 1; i <= 60; ++i) data.push_back({i});
    db::ResultSet rows({"N"}, std::move(data));
    bands::Report report;
    report.documentTitle = "Teste";
    report.page = bands::PageSetup{"Carta", 279.4, 215.9, 6.35, 6.35, 6.35, 6.35};
    report.pipeline = &rows;
    report.detail.height = 4;
    report.detail.addDataText("n", {0, 0, 20, 4}, "N");
    const bands::Document doc = bands::generate(report);
    ASSERT_EQ(doc.pageCount(), 2);

    QTemporaryDir dir;
    const ReportOutput output{dir.filePath("out/x.pdf"), dir.filePath("pages")};
    QDir().mkpath(dir.filePath("out"));
    const QStringList files = output.write(doc);
    EXPECT_EQ(files, QStringList({dir.filePath("out/x.pdf"), dir.filePath("pages/page-001.png"),
                                  dir.filePath("pages/page-002.png")}));
    // 279.4 x 215.9 mm at 96 dpi: 1056 x 816 pixels.
    const QImage page(dir.filePath("pages/page-002.png"));
    EXPECT_EQ(page.size(), QSize(1056, 816));
    const QString info = pdfInfo(files.first());
    if (info.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
}

// A page that does not fit on the disk is told with the system's reason, not as a failed
// encoding, and leaves nothing.
TEST(ReportOutput, APngOnAFullDiskGivesTheSystemsReason) {
    test::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    // Noise does not compress: the page's PNG is many times the disk's 64 KiB.
    QImage noise(400, 300, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
    db::ResultSet rows({"N"}, {{1}});
    bands::Report report;
    report.page = bands::PageSetup{"A4", 210, 297, 10, 10, 10, 10};
    report.pipeline = &rows;
    report.detail.height = 150;
    report.detail.addImage("ruido", {0, 0, 190, 140}, noise);
    const bands::Document doc = bands::generate(report);

    const ReportOutput output{{}, disk.filePath("pages")};
    try {
        output.write(doc);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(disk.filePath("pages/page-001.png")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("No space left on device")) << e.message().toStdString();
    }
    EXPECT_TRUE(QDir(disk.filePath("pages")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// orvex-report on a suite database without movements: the balance sheet still has its lines
// that always exist, the income statement has no data.
class BatchCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        suite::createDatabase(dir_.filePath("db"));
        // The tool's default user, who may see company 1.
        auto db = suite::openDatabase(dir_.filePath("db"));
        suite::setUserPassword(db, QStringLiteral("DEMO"), QStringLiteral("demo123"));
        suite::grantCompany(db, QStringLiteral("DEMO"), 1);
        db.close();
    }

    // stdoutFile: where the tool's standard output goes instead of a pipe.
    int run(const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr,
            const QString& stdoutFile = {}) {
        QProcess p;
        if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
        p.start(QStringLiteral(ORVEX_REPORT), args);
        p.waitForFinished(120000);
        if (out) *out = p.readAllStandardOutput();
        if (err) *err = p.readAllStandardError();
        return p.exitCode();
    }

    QTemporaryDir dir_;
};

TEST_F(BatchCommands, BalancoRendersPdfAndPngPagesBesideTheJson) {
    const QString pdf = dir_.filePath("balanco.pdf");
    const QString png = dir_.filePath("balanco");
    QByteArray out;
    ASSERT_EQ(run({"balanco", "--db", dir_.filePath("db"), "--date", "31/12/2025", "--companies",
                   "1", "--pdf", pdf, "--png", png},
                  &out),
              0);
    EXPECT_TRUE(out.isEmpty()) << "no JSON on stdout when only the report is asked for";
    // Letter portrait at 96 dpi: 816 x 1056 pixels; the seven fixed lines fit one page.
    EXPECT_EQ(QDir(png).entryList({"*.png"}, QDir::Files), QStringList{"page-001.png"});
    EXPECT_EQ(QImage(png + "/page-001.png").size(), QSize(816, 1056));
    const QString info = pdfInfo(pdf);
    if (!info.isEmpty()) {
        EXPECT_TRUE(info.contains("Balanço Patrimonial (Financeiro)")) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1"))) << info.toStdString();
    }

    const QString json = dir_.filePath("balanco.json");
    ASSERT_EQ(run({"balanco", "--db", dir_.filePath("db"), "--date", "31/12/2025", "--companies",
                   "1", "--json", json, "--pdf", dir_.filePath("again.pdf")}),
              0);
    EXPECT_TRUE(QFile::exists(json));
    EXPECT_TRUE(QFile::exists(dir_.filePath("again.pdf")));
}

TEST_F(BatchCommands, DreWithoutDataWritesNoReport) {
    const QString pdf = dir_.filePath("dre.pdf");
    EXPECT_EQ(run({"dre", "--db", dir_.filePath("db"), "--from", "01/01/2025", "--to", "31/12/2025",
                   "--companies", "1", "--pdf", pdf, "--png", dir_.filePath("dre")}),
              3);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QDir(dir_.filePath("dre")).exists());
}

// An unknown user and a company the user may not see are bad input with their own messages,
// for both statements, and nothing is written.
TEST_F(BatchCommands, UnknownUserAndCompaniesWithoutRightsAreRefused) {
    const QStringList statements[] = {
        {"dre", "--from", "01/01/2025", "--to", "31/12/2025"},
        {"balanco", "--date", "31/12/2025"},
    };
    for (const QStringList& statement : statements) {
        SCOPED_TRACE(statement.first().toStdString());
        const QStringList base = statement + QStringList{"--db", dir_.filePath("db")};
        QByteArray err;
        EXPECT_EQ(run(base + QStringList{"--user", "ninguem", "--companies", "1"}, nullptr, &err),
                  2);
        EXPECT_TRUE(err.contains("'ninguem' is not a user")) << err.constData();
        const QString pdf = dir_.filePath("recusado.pdf");
        EXPECT_EQ(run(base + QStringList{"--companies", "1,7,3", "--pdf", pdf}, nullptr, &err), 2);
        EXPECT_TRUE(QString::fromUtf8(err).contains("Sem permissão para a(s) empresa(s): 7, 3"))
            << err.constData();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// The exit code follows the error's kind, and stderr carries the one message: the tool's own
// argument messages in English with no conversion text in them, the statement's refusal and the
// database's failure (our context, then what SQLite said) as they are.
TEST_F(BatchCommands, ExitCodesAndMessagesFollowTheError) {
    const QString broken = dir_.filePath("broken");
    suite::createDatabase(broken);
    {
        QFile file(broken + "/orvex_ven.db");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    }
    const QStringList balanco{"balanco", "--date", "31/12/2025", "--db"};
    const struct {
        QStringList args;
        int code;
        QString err;
    } cases[] = {
        {balanco + QStringList{dir_.filePath("db"), "--companies", "1,x"}, 2,
         "orvex-report: --companies: 'x' is not a company code\n"},
        {balanco + QStringList{dir_.filePath("db"), "--companies", "1,2"}, 2,
         "orvex-report: Sem permissão para a(s) empresa(s): 2\n"},
        {balanco + QStringList{broken, "--companies", "1"}, 1,
         "orvex-report: Não foi possível abrir o banco de dados " + broken +
             "/orvex_ven.db: file is not a database\n"},
    };
    for (const auto& c : cases) {
        QByteArray err;
        EXPECT_EQ(run(c.args, nullptr, &err), c.code) << c.args.join(' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(err), c.err);
    }
}

// Every output that cannot be written fully exits 1 naming the path and the system's reason,
// and leaves no partial file.
TEST_F(BatchCommands, OutputsThatCannotBeWrittenFail) {
    const QStringList balanco{"balanco",     "--db", dir_.filePath("db"), "--date", "31/12/2025",
                              "--companies", "1"};
    for (const char* option : {"--pdf", "--json"}) {
        QByteArray err;
        EXPECT_EQ(run(balanco + QStringList{option, "/dev/full"}, nullptr, &err), 1) << option;
        EXPECT_TRUE(err.contains("/dev/full")) << err.toStdString();
        EXPECT_TRUE(err.contains("No space left on device")) << err.toStdString();
    }
    QByteArray err;
    EXPECT_EQ(run(balanco + QStringList{"--json", "-"}, nullptr, &err, "/dev/full"), 1);
    EXPECT_TRUE(err.contains("No space left on device")) << err.toStdString();
    // What the tool prints on standard output is checked too.
    EXPECT_EQ(run({"--help"}, nullptr, &err, "/dev/full"), 1);
    EXPECT_TRUE(err.contains("No space left on device")) << err.toStdString();
}

TEST_F(BatchCommands, AFullDiskLeavesNoPartialFileAndTheOldOneIntact) {
    // Two pages: one for the file already there, which stays as it was, and too few for the PDF.
    test::FullDisk disk("8k");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString pdf = disk.filePath("balanco.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    QByteArray err;
    EXPECT_EQ(run({"balanco", "--db", dir_.filePath("db"), "--date", "31/12/2025", "--companies",
                   "1", "--pdf", pdf},
                  nullptr, &err),
              1);
    EXPECT_TRUE(err.contains(pdf.toUtf8())) << err.toStdString();
    EXPECT_TRUE(err.contains("No space left on device")) << err.toStdString();
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "previous");
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"balanco.pdf"});
}

// After a run the PNG folder holds exactly its pages: those of an earlier, longer run go, and
// nothing that is not named as a page is touched.
TEST_F(BatchCommands, PngFolderHoldsExactlyTheRunsPages) {
    const QString pages = dir_.filePath("pages");
    QDir().mkpath(pages);
    const QStringList others{"notes.txt", "page-0005.png", "page-4.png", "page-002.png.bak"};
    for (const QString& name :
         QStringList{"page-001.png", "page-002.png", "page-003.png"} + others) {
        QFile f(QDir(pages).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_EQ(run({"balanco", "--db", dir_.filePath("db"), "--date", "31/12/2025", "--companies",
                   "1", "--png", pages}),
              0);
    QStringList expected = others + QStringList{"page-001.png"};
    expected.sort();
    EXPECT_EQ(QDir(pages).entryList(QDir::Files | QDir::Hidden), expected);
    EXPECT_EQ(QImage(QDir(pages).filePath("page-001.png")).size(), QSize(816, 1056));
}

// No output option writes through a symbolic link at its path (the link and what it points to
// stay as they were; exit 1 naming the path), nor over a file the user may not write although
// its folder would let it be replaced. A link planted by another user must not aim a root run at
// that user's files; the permission case runs as nobody where the tests run as root.
TEST_F(BatchCommands, NoOutputGoesThroughALinkNorOverAFileTheUserMayNotWrite) {
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    QFile::setPermissions(dir_.path(), all & ~(QFile::WriteGroup | QFile::WriteOther));
    const QString shared = dir_.filePath("shared");
    QDir().mkpath(shared);
    QFile::setPermissions(shared, all);
    auto path = [&](const QString& name) { return QDir(shared).filePath(name); };
    auto writeFile = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto read = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    QDir().mkpath(path("theirs"));
    writeFile(path("theirs/page-001.png"), "mine");
    writeFile(path("victim"), "mine");
    QDir().mkpath(path("pages"));
    QFile::setPermissions(path("pages"), all);
    const QStringList balanco{"balanco",     "--db", dir_.filePath("db"), "--date", "31/12/2025",
                              "--companies", "1"};
    const struct {
        const char* option;
        const char* value;  // under shared/
        const char* file;   // where the link or the locked file goes
        bool locked;        // also checked with a file the user may not write there
    } cases[] = {
        {"--json", "out.json", "out.json", true},
        {"--pdf", "out.pdf", "out.pdf", true},
        {"--xlsx", "out.xlsx", "out.xlsx", true},
        {"--png", "pages", "pages/page-001.png", true},
        {"--png", "folder-link", "folder-link", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + std::string(" ") + c.file);
        const QString file = path(c.file);
        const bool folderLink = QString(c.value) == QString(c.file) && QString(c.option) == "--png";
        ASSERT_TRUE(QFile::link(folderLink ? path("theirs") : path("victim"), file));
        QByteArray err;
        EXPECT_EQ(run(balanco + QStringList{c.option, path(c.value)}, nullptr, &err), 1);
        EXPECT_TRUE(err.contains(file.toUtf8())) << err.toStdString();
        EXPECT_TRUE(err.contains("link simbólico")) << err.toStdString();
        EXPECT_TRUE(QFileInfo(file).isSymLink());
        EXPECT_EQ(read(path("victim")), "mine");
        EXPECT_EQ(QDir(path("theirs")).entryList(QDir::Files), QStringList{"page-001.png"});
        EXPECT_EQ(read(path("theirs/page-001.png")), "mine");
        ASSERT_TRUE(QFile::remove(file));
        if (!c.locked) continue;

        writeFile(file, "mine");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QStringList command = test::unprivilegedCommand(
            QStringLiteral(ORVEX_REPORT), balanco + QStringList{c.option, path(c.value)});
        if (command.isEmpty()) GTEST_SKIP() << "running as root without setpriv";
        QProcess p;
        p.setWorkingDirectory(QStringLiteral("/"));
        p.start(command.first(), command.mid(1));
        ASSERT_TRUE(p.waitForFinished(120000));
        err = p.readAllStandardError();
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(file.toUtf8())) << err.toStdString();
        EXPECT_TRUE(err.contains("Permission denied")) << err.toStdString();
        EXPECT_EQ(read(file), "mine");
    }
}

// Bad arguments exit 2 before the database is touched, with the option named.
TEST_F(BatchCommands, RejectsBadArguments) {
    const QString db = dir_.filePath("db");
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"dre", "--db", db, "--from", "01/02/2025", "--to", "31/01/2025"}, "--from"},
        {{"balanco", "--db", db, "--date", "31/12/2025", "--companies", "nan"}, "--companies"},
        {{"balanco", "--db", db, "--date", "31/12/2025", "--companies", "1,inf"}, "--companies"},
        {{"dre", "--db", db, "--from", "01/01/2025", "--to", "31/01/2025", "--companies", "-inf"},
         "--companies"},
        {{"balanco", "--db", db, "--date", "31/12/2025", "--json", ""}, "--json"},
        {{"balanco", "--db", db, "--date", "31/12/2025", "--pdf", ""}, "--pdf"},
        {{"dre", "--db", db, "--from", "01/01/2025", "--to", "31/01/2025", "--png", ""}, "--png"},
        {{"balanco", "--db", db, "--date", "31/12/2025", "--xlsx", ""}, "--xlsx"},
        {{"balanco", "--db", db, "--date", "31/02/2025"}, "--date"},
        {{"balanco", "--db", dir_.filePath("none"), "--date", "31/12/2025"}, "--db"},
        {{"balanco", "--db", db, "--date", "31/12/2025", "extra"}, "extra"},
    };
    for (const auto& c : cases) {
        QByteArray out;
        QByteArray err;
        EXPECT_EQ(run(c.args, &out, &err), 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << c.args.join(' ').toStdString();
    }
    // The usage names every option of both statements.
    QByteArray usage;
    EXPECT_EQ(run({}, nullptr, &usage), 2);
    for (const char* option : {"[--user NAME]", "[--xlsx FILE]", "[--cost-objects]"})
        EXPECT_TRUE(usage.contains(option)) << option << "\n" << usage.toStdString();
    EXPECT_EQ(usage.count("[--xlsx FILE]"), 2) << usage.toStdString();
    EXPECT_EQ(usage.count("[--user NAME]"), 2) << usage.toStdString();
    // A period of one day is fine.
    EXPECT_EQ(run({"dre", "--db", db, "--from", "31/01/2025", "--to", "31/01/2025", "--companies",
                   "1", "--json", dir_.filePath("dre.json")}),
              3);
}

}  // namespace
}  // namespace orvex::host
