/*
 * Drives the export window, and the print form it holds, through button clicks and direct calls,
 * then checks the files written, the boxes shown and what is left on disk. The fixture gives the
 * window a three-row SQLite query, the source for workbooks, and a report over the same rows, the
 * source for PDFs. Tests that expect a message box or file dialog queue their answers in
 * ModalAnswers before the action that raises it, and read what was seen afterwards. A substitute
 * file opener records requests instead of starting a program. The last test works without the
 * fixture and opens the window modally through the print form.
 */
#include "reporting/export_window.h"

#include "reporting/open_spreadsheet.h"
#include "reporting/print_form.h"

#include "../frame/unprivileged.h"
#include "modal_answers.h"
#include "xlsx_reader.h"

#include "bands/report.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "db/query.h"
#include "frame/exception_handling.h"
#include "frame/global_form.h"
#include "frame/language_dispatcher.h"
#include "support/qt_printers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>

namespace orvex::reporting {
namespace {

using orvex::testing::ModalAnswers;
using orvex::testing::XlsxReader;

// The wording is part of what is tested: these texts are compared whole, including the blank
// before a line break.
const QString kNoPath =
    QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
const QString kOverwrite =
    QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");
const QString kExported = QStringLiteral("Relatório exportado com sucesso");
const QString kDone = QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?");
const QString kCannotOpen = QStringLiteral(
    "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes "
    "softwares estão "
    "instalado!");
// Only the beginning of its box; the cause of the failure follows it, so tests compare with
// startsWith.
const QString kFailed = QStringLiteral(
    "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
    "OpenOffice.");

// A missing or unreadable file gives an empty array, which fails any comparison with the non-empty
// content the tests expect.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed assertion here leaves only this helper, not the calling test. The file is closed, and
// so flushed, when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns an empty string when pdfinfo is not installed, so that callers can leave the check out,
// and "?" when it ran but printed no page count. "Pages:" is six characters long; the rest of the
// line, trimmed, is the number.
QString pdfPages(const QString& file) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) return {};
    QProcess p;
    p.start(pdfinfo, {file});
    p.waitForFinished();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed();
    return QStringLiteral("?");
}

// A window over a three-row query of an in-memory database and a one-page report of it; the
// opener records the files it is asked to open and answers as told.
class ExportWindow : public ::testing::Test {
protected:
    // Builds from the database outwards: the handle is prepared and adopted before the query
    // opens, and the result set is made from the open query. The report and the window then hold
    // plain pointers to these members, which the fixture goes on owning.
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        db::dialect::install(db_);
        connection_.adopt(db_);
        query_.setSql(
            {"select 1 as codigo, 'Ana' as nome union all select 2, 'Bia' union all select 3, "
             "'Caio'"});
        query_.open();
        rows_ = std::make_unique<db::ResultSet>(query_.rows());
        report_.documentTitle = "Teste";
        report_.pipeline = rows_.get();
        report_.detail.height = 4;
        // The field is named in upper case although the statement's alias is nome; the workbook
        // tests likewise expect the heading CODIGO. Three detail rows of height 4 fit on one page,
        // the count the PDF test relies on.
        report_.detail.addDataText("n", {0, 0, 20, 4}, "NOME");
        // The opener is shared beyond this fixture and captures this, so TearDown has to replace
        // it before the fixture is gone.
        setFileOpener([this](const QString& file) {
            opened_ << file;
            return openerWorks_;
        });
        window_.reset(frame::createForm<TF_RelatorioExportar>());
        window_->Q_Registro = &query_;
        window_->ppRelatorio = &report_;
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Takes things down in the reverse direction. The window goes first because it points to the
    // query and the report. The query is closed before the handle, as sqlite3_close refuses a
    // handle with unfinalized statements, and release() comes before it because the fixture closes
    // what it opened.
    void TearDown() override {
        window_.reset();
        setFileOpener({});
        query_.close();
        connection_.release();
        sqlite3_close(db_);
    }

    // Format 0 is Excel and 1 is PDF. The click returns only after the export and its boxes are
    // over, so answers must be queued beforehand and results can be read straight afterwards.
    void save(const QString& path, int format) {
        window_->cxComboFormaExportar->setCurrentIndex(format);
        window_->caminho->setText(path);
        window_->B_Localiza->click();
    }

    QString file(const QString& name) const { return dir_.filePath(name); }

    sqlite3* db_ = nullptr;
    db::Connection connection_{QStringLiteral("Data_Base")};
    db::Query query_;
    std::unique_ptr<db::ResultSet> rows_;
    bands::Report report_;
    frame::FormPtr<TF_RelatorioExportar> window_;
    QTemporaryDir dir_;
    QStringList opened_;
    // What the substitute opener reports back; false plays a machine where no program could be
    // started.
    bool openerWorks_ = true;
};

TEST_F(ExportWindow, ShowsItsControlsAndStartsOnExcel) {
    EXPECT_EQ(window_->windowTitle(), "Exportar");
    EXPECT_EQ(window_->B_Localiza->text(), "&Salvar");
    EXPECT_EQ(window_->B_Localiza->toolTip(), "Salvar");
    EXPECT_EQ(window_->B_Sair->text(), "&Sair");
    EXPECT_EQ(window_->B_Sair->toolTip(), "Fechar a janela");
    EXPECT_TRUE(window_->B_Localiza->isVisible());
    // These buttons exist as members of the window but are not offered to the user.
    for (QToolButton* hidden : {window_->b_detalhe, window_->b_imprime, window_->b_grafico})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(window_->Label1->text(), "Formato");
    EXPECT_EQ(window_->Label11->text(), "Caminho");
    EXPECT_EQ(window_->Label1->alignment() & Qt::AlignRight, Qt::AlignRight);
    ASSERT_EQ(window_->cxComboFormaExportar->count(), 2);
    EXPECT_EQ(window_->cxComboFormaExportar->itemText(0), "Excel");
    EXPECT_EQ(window_->cxComboFormaExportar->itemText(1), "PDF");
    EXPECT_EQ(window_->cxComboFormaExportar->currentIndex(), 0);
    EXPECT_EQ(window_->SaveDialog1->defaultSuffix(), "xlsx");
    // Qt may report its own default filter when none was set, so both forms mean that the window
    // sets no filter.
    EXPECT_TRUE(window_->SaveDialog1->nameFilters().isEmpty() ||
                window_->SaveDialog1->nameFilters() == QStringList{"All Files (*)"});

    // Tab order: the format list, then the path; Enter moves on like Tab.
    window_->cxComboFormaExportar->setFocus();
    QTest::keyClick(window_->cxComboFormaExportar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_->caminho);
    EXPECT_NE(window_->F_Print_Form5(), nullptr);
    // The print form exists along with the window, but only as a helper that is never shown here.
    EXPECT_FALSE(window_->F_Print_Form5()->isVisible());
}

TEST_F(ExportWindow, TextsFollowTheModulesLanguage) {
    // Portuguese comes last, the language whose texts the other tests compare against.
    const struct {
        int language;
        const char *title, *save, *format, *path, *exit;
    } languages[] = {
        {frame::LanguageDispatcher::Spanish, "Exportar", "&Guardar", "Formato", "Ruta", "&Salir"},
        {frame::LanguageDispatcher::English, "Export", "&Save", "Format", "Path", "E&xit"},
        {frame::LanguageDispatcher::Portuguese, "Exportar", "&Salvar", "Formato", "Caminho",
         "&Sair"},
    };
    frame::LanguageDispatcher dispatcher;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        dispatcher.setActiveLanguage(l.language);
        // The language change reaches widgets as a posted event. Delivering it here avoids waiting
        // for the event loop; without it the old texts could still be read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(window_->windowTitle(), QString::fromUtf8(l.title));
        EXPECT_EQ(window_->B_Localiza->text(), QString::fromUtf8(l.save));
        EXPECT_EQ(window_->Label1->text(), QString::fromUtf8(l.format));
        EXPECT_EQ(window_->Label11->text(), QString::fromUtf8(l.path));
        EXPECT_EQ(window_->B_Sair->text(), QString::fromUtf8(l.exit));
    }
}

TEST_F(ExportWindow, AnEmptyPathIsRefusedAndTheFocusGoesToIt) {
    ModalAnswers answers;
    answers.press("OK");
    // The focus starts elsewhere, so that finding it on the path field afterwards shows the
    // refusal moved it.
    window_->cxComboFormaExportar->setFocus();
    save({}, 0);
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].text, kNoPath);
    EXPECT_EQ(answers.seen()[0].icon, QMessageBox::Information);
    EXPECT_EQ(answers.seen()[0].buttons, QStringList{"OK"});
    // The window's own focusWidget() is asked, which does not depend on the window being the
    // active one.
    EXPECT_EQ(window_->focusWidget(), window_->caminho);
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportWindow, ExcelWritesThePathAsTypedAndOffersToOpenIt) {
    ModalAnswers answers;
    answers.press("&Yes");
    save(file("dados"), 0);  // no extension added
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, ".:: Processo Concluído ::.");
    EXPECT_EQ(answers.seen()[0].text, kDone);
    EXPECT_EQ(answers.seen()[0].icon, QMessageBox::Question);
    EXPECT_EQ(answers.seen()[0].buttons, QStringList({"&Yes", "&No"}));
    EXPECT_EQ(opened_, QStringList{file("dados")});
    const XlsxReader book(file("dados"));
    ASSERT_TRUE(book.valid()) << book.error().toStdString();
    const XlsxReader::Sheet sheet = book.sheet("Relatório");
    // Row 1 holds the column names, so the third record (3, Caio) is found in row 4.
    EXPECT_EQ(sheet.at("A1").text, "CODIGO");
    EXPECT_EQ(sheet.at("B4").text, "Caio");
    EXPECT_EQ(sheet.at("A4").number(), 3);

    // Again over the same file, from the same window: replaced without a question, still one
    // sheet; "No" opens nothing.
    answers.press("&No");
    save(file("dados"), 0);
    // seen() accumulates over the test: one box from each export. The opener's list still has its
    // single entry from the first.
    EXPECT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(opened_.size(), 1);
    EXPECT_EQ(XlsxReader(file("dados")).sheetNames(), QStringList{"Relatório"});
}

TEST_F(ExportWindow, WhenNothingCanOpenTheWorkbookItWarnsAndKeepsIt) {
    // The workbook is complete before the question is asked, so failing to open it adds a warning
    // but must not remove the file.
    openerWorks_ = false;
    ModalAnswers answers;
    answers.press("&Yes");
    answers.press("OK");
    save(file("dados.xlsx"), 0);
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[1].title, ".:: Advertência ::.");
    EXPECT_EQ(answers.seen()[1].text, kCannotOpen);
    EXPECT_EQ(answers.seen()[1].icon, QMessageBox::Warning);
    EXPECT_TRUE(XlsxReader(file("dados.xlsx")).valid());
}

TEST_F(ExportWindow, AFailedWorkbookNamesTheCauseAndLeavesNothing) {
    ModalAnswers answers;
    answers.press("OK");
    // The missing folder is not created for the user; the system's own message has to reach the
    // box.
    save(file("nao-existe/dados.xlsx"), 0);
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_TRUE(answers.seen()[0].text.startsWith(kFailed)) << answers.seen()[0].text.toStdString();
    EXPECT_TRUE(answers.seen()[0].text.contains("No such file or directory"))
        << answers.seen()[0].text.toStdString();
    EXPECT_EQ(answers.seen()[0].icon, QMessageBox::Information);
    EXPECT_TRUE(window_->isVisible()) << "the window stays open";
}

TEST_F(ExportWindow, AReadOnlyFolderKeepsItsFile) {
    QDir(dir_.path()).mkdir("ro");
    writeFile(file("ro/dados.xlsx"), "anterior");
    // Without write permission on the folder no entry in it can be created or replaced, though
    // files in it can still be read.
    QFile::setPermissions(file("ro"), QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not hold back a privileged user. If a new file can be created here
    // anyway, the case cannot be set up and is skipped.
    QFile probe(file("ro/probe"));
    if (probe.open(QIODevice::WriteOnly)) GTEST_SKIP() << "running with rights over every folder";
    // The folder must be writable again for the temporary folder to go.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(file("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    ModalAnswers answers;
    answers.press("OK");
    save(file("ro/dados.xlsx"), 0);
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_TRUE(answers.seen()[0].text.contains("Permission denied"))
        << answers.seen()[0].text.toStdString();
    EXPECT_EQ(readAll(file("ro/dados.xlsx")), "anterior");
}

TEST_F(ExportWindow, APathOfSpacesIsAFileName) {
    const QString cwd = QDir::currentPath();
    // The path is relative, so the current folder is moved to the temporary one to keep the file
    // there. It belongs to the whole process and is put back before the checks.
    QDir::setCurrent(dir_.path());
    ModalAnswers answers;
    answers.press("&No");
    // Blanks are not trimmed from the path: this is a valid name, whereas the empty path is
    // refused.
    save("   ", 0);
    QDir::setCurrent(cwd);
    EXPECT_EQ(answers.seen().size(), 1u);
    EXPECT_TRUE(XlsxReader(file("   ")).valid());
}

TEST_F(ExportWindow, PdfAppendsItsExtensionOnceAndAsksBeforeOverwriting) {
    ModalAnswers answers;
    answers.press("OK");
    save(file("relatorio"), 1);
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].text, kExported);
    EXPECT_TRUE(QFile::exists(file("relatorio.pdf")));
    const QString pages = pdfPages(file("relatorio.pdf"));
    // Without pdfinfo the page count is left unchecked and the test still passes on the file's
    // existence.
    if (!pages.isEmpty()) {
        EXPECT_EQ(pages, "1");
    }
    EXPECT_EQ(report_.device, bands::Device::PDFFile) << "the report keeps the PDF device";

    // A path already ending in .pdf, in any case, gets no second one; the file exists, so the
    // question comes first: No writes nothing and says nothing more.
    writeFile(file("outro.PDF"), "anterior");
    answers.press("&No");
    save(file("outro.PDF"), 1);
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[1].text, kOverwrite);
    EXPECT_EQ(answers.seen()[1].icon, QMessageBox::Warning);
    EXPECT_EQ(answers.seen()[1].buttons, QStringList({"&Yes", "&No"}));
    EXPECT_EQ(readAll(file("outro.PDF")), "anterior");

    answers.press("&Yes");
    answers.press("OK");
    save(file("outro.PDF"), 1);
    // The boxes add up: one success, one refused overwrite, then the question and the success of
    // the last run.
    ASSERT_EQ(answers.seen().size(), 4u);
    // A PDF file begins with these four characters, so the old content was really replaced.
    EXPECT_TRUE(readAll(file("outro.PDF")).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(file("outro.PDF.pdf")));
}

TEST_F(ExportWindow, TheSaveDialogSuffixFollowsTheFormat) {
    ModalAnswers answers;
    window_->cxComboFormaExportar->setCurrentIndex(1);
    // The answer for the file dialog is queued before the click that opens it. "escolhido" comes
    // back with the suffix of the format chosen, and saving then adds no second one.
    answers.choose(file("escolhido"));
    window_->b_arquivo->click();
    EXPECT_EQ(window_->caminho->text(), file("escolhido.pdf"));
    answers.press("OK");
    window_->B_Localiza->click();
    EXPECT_TRUE(QFile::exists(file("escolhido.pdf")));
    EXPECT_FALSE(QFile::exists(file("escolhido.pdf.pdf")));

    window_->cxComboFormaExportar->setCurrentIndex(0);
    answers.choose(file("planilha"));
    window_->b_arquivo->click();
    EXPECT_EQ(window_->caminho->text(), file("planilha.xlsx"));
    answers.choose({});  // cancelled: the path stays
    window_->b_arquivo->click();
    EXPECT_EQ(window_->caminho->text(), file("planilha.xlsx"));
}

TEST_F(ExportWindow, ExportarExcelAsksBeforeOverwritingAndReportsSuccess) {
    TF_Print_Form5& base = *window_->F_Print_Form5();
    writeFile(file("auto.xlsx"), "anterior");
    ModalAnswers answers;
    answers.press("&No");
    // Asks before replacing the file, unlike the window's Excel export, which overwrites without a
    // question. After No the call ends with nothing written and no further box.
    base.exportar_excel(query_, file("auto.xlsx"), 1);
    EXPECT_EQ(readAll(file("auto.xlsx")), "anterior");
    answers.press("&Yes");
    answers.press("OK");
    base.exportar_excel(query_, file("auto.xlsx"), 1);
    ASSERT_EQ(answers.seen().size(), 3u);
    // Index 0 is the question answered No, 1 the same question answered Yes, and 2 the success
    // message.
    EXPECT_EQ(answers.seen()[0].text, kOverwrite);
    EXPECT_EQ(answers.seen()[2].text, kExported);
    const XlsxReader::Sheet sheet = XlsxReader(file("auto.xlsx")).sheet("Plan1");
    EXPECT_EQ(sheet.at("A1").text, "CODIGO");
    EXPECT_EQ(sheet.at("A3").number(), 2);
    EXPECT_FALSE(sheet.has("B1")) << "one column asked for";
}

// No export of the window writes through a symbolic link at its path, nor over a file the user
// may not write although its folder would let it be replaced: the last box tells why, naming the
// path, and the link, what it points to and the locked file stay as they were. The permission
// case runs as nobody where the tests run as root.
TEST_F(ExportWindow, NoExportGoesThroughALinkNorOverAFileTheUserMayNotWrite) {
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    // Other users may enter the temporary folder, which they need in order to reach the shared
    // one, but only its owner may change it.
    QFile::setPermissions(dir_.path(), all & ~(QFile::WriteGroup | QFile::WriteOther));
    const QString shared = file("shared");
    QDir().mkpath(shared);
    // Everyone may create and replace entries in this folder, so a refusal can only come from the
    // link or from the file's own permissions.
    QFile::setPermissions(shared, all);
    const QString victim = shared + "/victim";
    writeFile(victim, "mine");
    TF_Print_Form5& base = *window_->F_Print_Form5();
    // Each export with the answers to its boxes before the last: the overwrite question where
    // the export asks one.
    const struct {
        const char* name;
        const char* file;
        QStringList answers;
        std::function<void(const QString&)> run;
    } cases[] = {
        {"Excel", "dados.xlsx", {}, [&](const QString& path) { save(path, 0); }},
        {"PDF", "relatorio.pdf", {"&Yes"}, [&](const QString& path) { save(path, 1); }},
        {"exportar_excel",
         "auto.xlsx",
         {"&Yes"},
         [&](const QString& path) {
             // The other cases go through the window's button. This one is called directly, so
             // runGuarded surrounds it to have a failure end in a box as well.
             frame::runGuarded([&] { base.exportar_excel(query_, path, 0); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = shared + "/" + c.file;
        auto exportAndCheck = [&](const char* reason) {
            // A fresh object for each run, so that the count starts from zero: one box for Excel,
            // two where the overwrite question comes first.
            ModalAnswers answers;
            for (const QString& answer : c.answers) answers.press(answer);
            answers.press("OK");
            c.run(path);
            ASSERT_EQ(answers.seen().size(), size_t(c.answers.size() + 1));
            const QString told = answers.seen().back().text;
            EXPECT_TRUE(told.contains(path)) << told.toStdString();
            EXPECT_TRUE(told.contains(reason)) << told.toStdString();
        };
        ASSERT_TRUE(QFile::link(victim, path));
        exportAndCheck("link simbólico");
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(readAll(victim), "mine");
        // Removes the link itself, not its target, so that an ordinary file can take the same path
        // for the second half.
        ASSERT_TRUE(QFile::remove(path));

        writeFile(path, "mine");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        {
            // Limited to this block, so that the checks and the next case run with the original
            // rights again.
            const test::Unprivileged nobody;
            ASSERT_TRUE(nobody.ok());
            exportAndCheck("Permission denied");
        }
        EXPECT_EQ(readAll(path), "mine");
    }
    // Hidden files are listed too: a temporary file left behind by a refused export would show up
    // here.
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden),
              QStringList({"auto.xlsx", "dados.xlsx", "relatorio.pdf", "victim"}));
}

TEST(ExportarRelatorio, RunsTheWindowModallyWithTheCallersQueryAndReport) {
    db::Query query;
    bands::Report report;
    TF_Print_Form5 base;
    bool checked = false;
    // exportar_relatorio does not return until the window closes, so the checks run from a timer
    // inside its event loop. It has to be started before the call.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<TF_RelatorioExportar*>(QApplication::activeModalWidget());
        // Ticks can come before the window is up or after it has been handled; both are ignored,
        // so Escape is sent once.
        if (!window || checked) return;
        checked = true;
        EXPECT_EQ(F_RelatorioExportar.data(), window);
        EXPECT_EQ(window->Q_Registro, &query);
        EXPECT_EQ(window->ppRelatorio, &report);
        EXPECT_EQ(window->NumeroTotalColunas, 4);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    poll.start();
    base.exportar_relatorio(&query, &report, 4);
    // Without this the test would pass even if the timer had never found the window and none of
    // the checks above had run.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(F_RelatorioExportar) << "released when it closes";
}

}  // namespace
}  // namespace orvex::reporting
