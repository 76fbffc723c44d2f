// The statement windows end to end through the plug-in's exports, loaded with dlopen as a host
// does, on a demo suite database: preview, print to a PDF printer, the no-data message, the
// refusals before a run, the company names beside the codes, a cancelled run, the company search
// by button and key, the parameters kept between openings, the base date at a second show, and
// the languages.
#include "db/sqlite_folder.h"
#include "suite/demo_data.h"
#include "suite/suite_database.h"
#include "support/message_guard.h"
#include "support/qt_printers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <dlfcn.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

namespace {

using DBSyncFn = void (*)(std::uint32_t, void*, std::uint32_t);
using StatementFn = void (*)(std::uint32_t, bool);
using LibExitFn = void (*)();

// Every visible text of a widget and its children (labels, buttons, editors).
QString allTexts(QWidget* w) {
    // The order is by kind of widget, not by place on the screen, so callers search the result
    // with contains. findChildren goes down the whole tree and does not ask whether a child is
    // shown. The window title comes first, which lets a test look for a caption and a message in
    // one text.
    QStringList texts{w->windowTitle()};
    for (QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) texts << b->text();
    for (QTextEdit* t : w->findChildren<QTextEdit*>()) texts << t->toPlainText();
    for (QPlainTextEdit* t : w->findChildren<QPlainTextEdit*>()) texts << t->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

// Runs `action` and hands every modal window that opens meanwhile to `onModal`, once each, in
// the order they open; `onModal` must close it. A run's progress dialog is left alone unless
// asked for. Returns the class names of the windows handed over.
QStringList answeringModals(const std::function<void()>& action,
                            const std::function<void(QWidget*)>& onModal,
                            bool progressToo = false) {
    QStringList seen;
    QWidget* last = nullptr;
    // A modal window keeps `action` waiting in an event loop of its own. The timer goes on firing
    // in that loop, and so the window gets its answer while the call that opened it is still on
    // the stack.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The timer can fire again while an answered window is still up. Comparing with `last`
        // keeps it from being answered and recorded twice.
        if (!modal || modal == last || !modal->isVisible()) return;
        if (!progressToo && modal->objectName() == QLatin1String("RunProgressDialog")) return;
        last = modal;
        // Recorded before onModal runs, because that call closes the window.
        seen << QString::fromLatin1(modal->metaObject()->className());
        onModal(modal);
    });
    // Started before the action, since a click that opens a modal window does not return until the
    // window is closed.
    timer.start();
    action();
    // Windows that open after the action has returned are no longer answered, so the action has to
    // be the call that blocks.
    timer.stop();
    return seen;
}

// The preview's status line once its pages are generated (it generates as it opens).
QString previewStatus(QWidget* preview) {
    // Without the label the result is an empty text, which then fails the caller's check on the
    // words it begins with.
    auto* status = preview->findChild<QLabel*>(QStringLiteral("L_Status"));
    if (!status) return {};
    // A timeout shows as the status text the caller then checks.
    (void)QTest::qWaitFor([&] { return status->text().startsWith(QStringLiteral("Página")); },
                          10000);
    return status->text();
}

// The control of a modal window that has the focus.
QWidget* focusIn(QWidget* modal) {
    // QTest sends a key straight to the widget it is given, so the focused control has to be
    // looked up; the window itself stands in when none has the focus.
    QWidget* f = modal->focusWidget();
    return f ? f : modal;
}

// reject ends a dialog as if the user had cancelled it, so a print dialog closed this way prints
// nothing.
void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// A control that is missing or of another type gives null and a failure that names it. The check
// is an EXPECT because gtest's ASSERT macros compile only in functions that return void.
template <typename T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The demo suite database: the one CTest's set-up built (ORVEX_FLOWS_DB), else one built here,
// once for the whole program.
class DemoDatabase {
public:
    // Built at the first call and shared by the tests that follow in this program. A test that
    // changes the suite's tables therefore has to undo it, as the one that adds company 77 does.
    static DemoDatabase& get() {
        static DemoDatabase demo;
        return demo;
    }
    QString folder() const { return folder_; }

private:
    // A folder from the environment is used as it is. Otherwise the files go below dir_, which
    // lives as long as the static object and removes them at the end of the program.
    DemoDatabase() : folder_(qEnvironmentVariable("ORVEX_FLOWS_DB")) {
        if (!folder_.isEmpty()) return;
        folder_ = dir_.path() + QStringLiteral("/db");
        orvex::suite::DemoOptions options;
        orvex::suite::createDemoDatabase(folder_, options);
    }
    QTemporaryDir dir_;
    QString folder_;
};

// The average cost routine made slow on the host's connection, so a year's income statement
// runs long enough to be cancelled from its progress dialog.
void slowAverageCost(sqlite3_context* ctx, int, sqlite3_value**) {
    // Five milliseconds for each call add up over the calls of a year's run. The cost of zero does
    // not matter, since the run is cancelled before its figures are looked at.
    QThread::msleep(5);
    sqlite3_result_double(ctx, 0);
}

// Goes the way a host does: set the environment, open the database, load the library, write the
// session rows, call DBSync, then open windows through the exports. The tests reach the controls
// by object name through open, child and type, because no header of the plug-in's windows is
// included here.
class StatementFlows : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the library is loaded, so the old values cannot be picked up even by code
        // that runs as it loads. Nothing here creates none.conf.
        qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
        // The windows keep the user's last parameters here: each test starts without any.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        handle = orvex::suite::openDatabase(DemoDatabase::get().folder(), QStringLiteral("DEMO"));
        // RTLD_NOW resolves the library's functions at once, so an unresolved symbol fails here
        // with its dlerror text and not in the middle of a test. RTLD_LOCAL keeps its symbols out
        // of the lookup for libraries loaded later.
        library = dlopen(ORVEX_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        // dlsym returns a bare pointer, so the compiler cannot check the signature. The three
        // function types above have to be kept equal to the exports by hand.
        dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
        demonstrativo =
            reinterpret_cast<StatementFn>(dlsym(library, "Ex_F_RDemonstrativoResultadoExercicio"));
        balanco =
            reinterpret_cast<StatementFn>(dlsym(library, "Ex_F_RBalancoPatrimonialFinanceiro"));
        libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
        ASSERT_TRUE(dbSync && demonstrativo && balanco && libExit);
        sync(1);
    }

    void TearDown() override {
        // gtest calls TearDown even after a fatal failure in SetUp, so the library may not have
        // been loaded.
        if (library) {
            // LibExit has to run while the library's code is still mapped, and the connection is
            // closed last because the plug-in was given it and may use it until then.
            libExit();
            dlclose(library);
        }
        handle.close();
        qunsetenv("ORVEX_REPORTS_CONFIG");
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }

    // The text of the first column of the first row of a statement on the host's connection.
    QString scalar(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr), SQLITE_OK) << sql;
        QString text;
        // A statement without rows and an SQL NULL both give an empty text; fromUtf8 is not
        // reached with a null pointer.
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        // Finalizing frees SQLite's text buffer, so it comes after the copy into a QString.
        sqlite3_finalize(stmt);
        return text;
    }

    // Clicks B_Visualiza and closes whatever opens; the texts of what opened, each once.
    static QStringList visualiza(QDialog* window) {
        // Each entry begins with the window's class name, so callers tell a preview from a
        // QMessageBox by how the text starts. An empty list means that the run opened nothing.
        QStringList texts;
        answeringModals([&] { child<QAbstractButton>(window, "B_Visualiza")->click(); },
                        [&](QWidget* modal) {
                            texts << QString::fromLatin1(modal->metaObject()->className()) +
                                         QLatin1Char('\n') + allTexts(modal);
                            closeModal(modal);
                        });
        // Lets events posted during the run, such as a late focus change, take effect before the
        // caller looks at the window.
        QApplication::processEvents();
        return texts;
    }

    // The hand-off a host writes, then DBSync.
    void sync(int language) {
        // A temp table belongs to one connection, so the rows are written through the very handle
        // that dbSync then receives. The language number fills %1: the tests expect Portuguese for
        // 1, Spanish for 2 and English for 3.
        const QByteArray sql = QStringLiteral(
                                   "INSERT INTO temp.orvex_session (name, c_value, n_value) "
                                   "VALUES ('*BDE*USER NAME', 'DEMO', 1), "
                                   "('*BDE*DEFAULT COMPANY', '1', 2), ('*BDE*LANGUAGE', '%1', 3)")
                                   .arg(language)
                                   .toUtf8();
        ASSERT_EQ(sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        dbSync(0, handle, 0);
        QApplication::processEvents();  // the windows retranslate on the posted language change
    }

    // Opens a statement modelessly and returns its window.
    QDialog* open(StatementFn statement, const char* formName) {
        // With false the export shows the window and returns at once. It hands back no pointer, so
        // the window is looked up among the top-level widgets.
        statement(0, false);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A closed window may still be in the list, so only a visible one counts. With two of
            // the same name open, the first in the list is returned.
            if (w->objectName() == QLatin1String(formName) && w->isVisible()) {
                w->activateWindow();
                // Keyboard focus belongs to the active window, and the tests that follow type and
                // check the focus.
                EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                return qobject_cast<QDialog*>(w);
            }
        }
        ADD_FAILURE() << formName << " is not open";
        return nullptr;
    }

    // Types the keys into the field from its start; a line break is the Return key.
    static void type(QWidget* field, const QString& keys) {
        field->setFocus();
        // In a masked date field typed digits replace what stands at the cursor and pass over the
        // slashes, so 01012025 gives 01/01/2025. Fewer digits leave the rest of an old date
        // standing, so callers clear the field first. In a memo the keys go in at its present
        // cursor.
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->setCursorPosition(0);
        const QStringList lines = keys.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Return is pressed between lines only, so the text gets no empty last line. An empty
            // part types nothing, which is how a blank line is made.
            if (i > 0) QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClicks(field, lines[i]);
        }
    }

    // Holds the settings file and the PDFs of one test and is removed with the fixture.
    QTemporaryDir config;
    // Read as the fixture is constructed, which is before SetUp overwrites the variable.
    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    orvex::db::sqlite::Database handle;
    void* library = nullptr;
    DBSyncFn dbSync = nullptr;
    StatementFn demonstrativo = nullptr;
    StatementFn balanco = nullptr;
    LibExitFn libExit = nullptr;
};

}  // namespace

TEST_F(StatementFlows, EachStatementPreviewsItsPages) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    type(child<QLineEdit>(dre, "Edt_DataInicial"), QStringLiteral("01012025"));
    type(child<QLineEdit>(dre, "Edt_DataFinal"), QStringLiteral("31122025"));
    type(child<QPlainTextEdit>(dre, "MemoEmpresa"), QStringLiteral("1"));
    QString status;
    const QStringList seen =
        answeringModals([&] { child<QAbstractButton>(dre, "B_Visualiza")->click(); },
                        [&](QWidget* modal) {
                            QTest::qWait(50);
                            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("L_Status")))
                                status = label->text();
                            closeModal(modal);
                        });
    // Comparing the whole list also shows that no message or print dialog opened besides the
    // preview.
    EXPECT_EQ(seen, QStringList{QStringLiteral("orvex::reporting::TF_Preview")});
    EXPECT_TRUE(status.startsWith(QStringLiteral("Página 1 de "))) << status.toStdString();
    // Closing the preview leaves the parameter window open for another run.
    EXPECT_TRUE(dre->isVisible());

    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(balance);
    type(child<QPlainTextEdit>(balance, "MemoEmpresa"), QStringLiteral("1\n2"));
    QString status2;
    const QStringList seen2 =
        answeringModals([&] { child<QAbstractButton>(balance, "B_Visualiza")->click(); },
                        [&](QWidget* modal) {
                            status2 = previewStatus(modal);
                            closeModal(modal);
                        });
    EXPECT_EQ(seen2, QStringList{QStringLiteral("orvex::reporting::TF_Preview")});
    EXPECT_TRUE(status2.startsWith(QStringLiteral("Página 1 de "))) << status2.toStdString();
}

// The text of a PDF as pdftotext reads it, every run of blanks made one space; empty when
// poppler-utils are missing.
QString pdfText(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    // The "-" makes pdftotext write to its standard output, so no second file is needed.
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    // Columns and wrapped headings come out with differing blanks and line breaks; made into one
    // space, an expected text such as "Variação %" is found wherever the break fell.
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

TEST_F(StatementFlows, EachComparisonChoicePrintsItsColumnsAndIsKept) {
    // Without the tool pdfText returns an empty text, and the expected words would be reported as
    // missing from the report.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    type(child<QLineEdit>(dre, "Edt_DataInicial"), QStringLiteral("01012025"));
    type(child<QLineEdit>(dre, "Edt_DataFinal"), QStringLiteral("31032025"));
    type(child<QPlainTextEdit>(dre, "MemoEmpresa"), QStringLiteral("1\n2"));
    auto* choice = child<QComboBox>(dre, "CmbComparar");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->currentText(), QStringLiteral("Nenhuma"));

    // The period is three whole months, so the previous one is 01/10/2024 to 31/12/2024 and last
    // year's 01/01/2024 to 31/03/2024. Month by month gives three columns and a total. The printed
    // texts are fragments searched for anywhere in the PDF, not in an order.
    const struct {
        int downs;  // Down keys from "Nenhuma"
        const char* choice;
        QStringList printed;
    } cases[] = {
        {1,
         "Período anterior de mesma duração",
         {"Período atual", "01/01/2025 a 31/03/2025", "Período anterior", "01/10/2024 a 31/12/2024",
          "Variação", "Variação %", "somente o período atual"}},
        {2,
         "Mesmo período do ano anterior",
         {"Ano anterior", "01/01/2024 a 31/03/2024", "Variação %"}},
        {3, "Mês a mês", {"01/2025", "02/2025", "03/2025", "Total", "somente a coluna Total"}},
        {4,
         "Empresa por empresa",
         {"( 01)", "( 02)", "Consolidado", "somente a coluna Consolidado"}},
    };
    for (const auto& c : cases) {
        choice->setFocus();
        // Back to the first entry, so that the number of Down keys counts from the same place in
        // each round and equals the entry's position in the list.
        choice->setCurrentIndex(0);
        for (int i = 0; i < c.downs; ++i) QTest::keyClick(choice, Qt::Key_Down);
        ASSERT_EQ(choice->currentText(), QString::fromUtf8(c.choice));

        // A name of its own for each round, so the PDF of an earlier choice cannot satisfy a later
        // one.
        const QString pdf = config.filePath(QStringLiteral("dre%1.pdf").arg(c.downs));
        const QStringList seen =
            answeringModals([&] { child<QAbstractButton>(dre, "B_Imprime")->click(); },
                            [&](QWidget* modal) {
                                auto* dialog = qobject_cast<QPrintDialog*>(modal);
                                // Another window, such as a message, is just closed; its class
                                // name in `seen` then fails the check below.
                                if (!dialog) return closeModal(modal);
                                // The printer is pointed at the file before the dialog is
                                // accepted, because printing starts from these settings once it
                                // closes.
                                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                                dialog->printer()->setOutputFileName(pdf);
                                dialog->done(QDialog::Accepted);
                            });
        // Fatal, since without the print dialog there is no PDF to read.
        ASSERT_EQ(seen, QStringList{QStringLiteral("QPrintDialog")}) << c.choice;
        const QString text = pdfText(pdf);
        // The name of the chosen comparison has to be printed too, and a row of the statement
        // shows that the report has a body below its headings.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.choice))) << c.choice;
        EXPECT_TRUE(text.contains(QStringLiteral("Receitas de Vendas"))) << c.choice;
        for (const QString& expected : c.printed)
            EXPECT_TRUE(text.contains(expected)) << c.choice << ": " << expected.toStdString();
    }

    // The preview shows the comparison too; the last choice is kept for the next opening.
    const QStringList previewed = visualiza(dre);
    // The combo box still stands on the last case of the loop, so this run is what the reopened
    // window has to remember.
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].startsWith(QStringLiteral("orvex::reporting::TF_Preview")));
    dre->close();
    QDialog* again = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    // The closed window is hidden and open passes over it, so the choice is read from a window
    // shown anew.
    ASSERT_TRUE(again);
    EXPECT_EQ(child<QComboBox>(again, "CmbComparar")->currentText(),
              QStringLiteral("Empresa por empresa"));
}

TEST_F(StatementFlows, EachBalanceComparisonChoicePrintsItsColumnsAndIsKept) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(balance);
    auto* base = child<QLineEdit>(balance, "Edt_DataBase");
    base->clear();
    type(base, QStringLiteral("31122025"));
    type(child<QPlainTextEdit>(balance, "MemoEmpresa"), QStringLiteral("1\n2"));
    auto* choice = child<QComboBox>(balance, "CmbComparar");
    auto* second = child<QLineEdit>(balance, "Edt_DataComparacao");
    ASSERT_TRUE(choice && second);
    EXPECT_EQ(choice->currentText(), QStringLiteral("Nenhuma"));
    // The end of the year before, taken only when compared with.
    EXPECT_EQ(
        second->displayText(),
        QDate(QDate::currentDate().year() - 1, 12, 31).toString(QStringLiteral("dd/MM/yyyy")));
    // With no comparison chosen the second date already holds a value but cannot be edited.
    EXPECT_FALSE(second->isEnabled());

    // Here the comparison by company is the second entry, where the income statement has it as the
    // fourth, so the counts of Down keys are not interchangeable.
    const struct {
        int downs;  // Down keys from "Nenhuma"
        const char* choice;
        QStringList printed;
    } cases[] = {
        {1,
         "Segunda data base",
         {"31/12/2025", "31/12/2024", "Variação", "Variação %", "CARTEIRA"}},
        {2, "Empresa por empresa", {"( 01)", "( 02)", "Consolidado", "CARTEIRA"}},
    };
    for (const auto& c : cases) {
        choice->setFocus();
        choice->setCurrentIndex(0);
        for (int i = 0; i < c.downs; ++i) QTest::keyClick(choice, Qt::Key_Down);
        ASSERT_EQ(choice->currentText(), QString::fromUtf8(c.choice));
        // Follows the choice in both directions: the first round enables the field and the second
        // disables it again.
        EXPECT_EQ(second->isEnabled(), c.downs == 1) << c.choice;
        // A disabled field cannot take the focus or be typed into, so the date is entered in the
        // first round only.
        if (second->isEnabled()) {
            second->clear();
            type(second, QStringLiteral("31122024"));
        }

        const QString pdf = config.filePath(QStringLiteral("balanco%1.pdf").arg(c.downs));
        const QStringList seen =
            answeringModals([&] { child<QAbstractButton>(balance, "B_Imprime")->click(); },
                            [&](QWidget* modal) {
                                auto* dialog = qobject_cast<QPrintDialog*>(modal);
                                if (!dialog) return closeModal(modal);
                                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                                dialog->printer()->setOutputFileName(pdf);
                                dialog->done(QDialog::Accepted);
                            });
        ASSERT_EQ(seen, QStringList{QStringLiteral("QPrintDialog")}) << c.choice;
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.choice))) << c.choice;
        for (const QString& expected : c.printed)
            EXPECT_TRUE(text.contains(expected)) << c.choice << ": " << expected.toStdString();
    }

    // A second base date left empty or unreadable is refused before any run, on its field.
    choice->setCurrentIndex(1);
    // Four digits fill the day and the month and leave the year blank, so the message has to quote
    // the text as it stands, 31/02/____. The empty case is a separate message that asks for the
    // date.
    const struct {
        const char* typed;
        const char* message;
    } refusals[] = {{"", "Informe a segunda data base."}, {"3102", "\"31/02/____\""}};
    for (const auto& r : refusals) {
        second->clear();
        type(second, QString::fromLatin1(r.typed));
        // The focus is taken away from the second date first, so that finding it there afterwards
        // proves that the refusal moved it.
        base->setFocus();
        QStringList texts;
        const QStringList seen =
            answeringModals([&] { child<QAbstractButton>(balance, "B_Visualiza")->click(); },
                            [&](QWidget* modal) {
                                texts << allTexts(modal);
                                closeModal(modal);
                            });
        // Leaving an unreadable date and starting the run are two occasions to complain, yet
        // exactly one window may open. The class names are added to the failure to show what else
        // came up.
        ASSERT_EQ(seen.size(), 1) << r.message << ": " << seen.join(u',').toStdString();
        EXPECT_TRUE(texts[0].contains(QString::fromUtf8(r.message))) << texts[0].toStdString();
        // Delivers posted events first, since a focus change may still be waiting in the queue.
        QApplication::processEvents();
        EXPECT_EQ(balance->focusWidget(), second) << r.message;
    }

    // The last choice run is kept for the next opening.
    balance->close();
    QDialog* again = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(again);
    // The two refused attempts had the first comparison chosen. Reading back the second shows that
    // a refused run does not overwrite what was kept.
    EXPECT_EQ(child<QComboBox>(again, "CmbComparar")->currentText(),
              QStringLiteral("Empresa por empresa"));
}

TEST_F(StatementFlows, PrintGoesThroughThePrintDialogToAPdfFileAndNeverPreviews) {
    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(balance);
    type(child<QPlainTextEdit>(balance, "MemoEmpresa"), QStringLiteral("1"));
    const QString pdf = config.filePath(QStringLiteral("balanco.pdf"));
    bool printToFile = false;
    const QStringList seen =
        answeringModals([&] { child<QAbstractButton>(balance, "B_Imprime")->click(); },
                        [&](QWidget* modal) {
                            auto* dialog = qobject_cast<QPrintDialog*>(modal);
                            if (!dialog) return closeModal(modal);
                            // Read before the printer is redirected, so it shows how the window
                            // itself had set up the dialog.
                            printToFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
                            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                            dialog->printer()->setOutputFileName(pdf);
                            dialog->done(QDialog::Accepted);
                        });
    // The print dialog is the whole list, so no preview opened on the way to the printer.
    EXPECT_EQ(seen, QStringList{QStringLiteral("QPrintDialog")});
    EXPECT_TRUE(printToFile);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF starts with this signature, so an empty or foreign file fails.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

TEST_F(StatementFlows, NoMovementShowsTheNoDataMessageAndEndsQuietly) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    // Long before the demo's year.
    type(child<QLineEdit>(dre, "Edt_DataInicial"), QStringLiteral("01011990"));
    type(child<QLineEdit>(dre, "Edt_DataFinal"), QStringLiteral("31011990"));
    type(child<QPlainTextEdit>(dre, "MemoEmpresa"), QStringLiteral("1"));
    QString text;
    const QStringList seen =
        answeringModals([&] { child<QAbstractButton>(dre, "B_Visualiza")->click(); },
                        [&](QWidget* modal) {
                            text = allTexts(modal);
                            closeModal(modal);
                        });
    // With one window in the list, `text` is known to come from the message and not from a later
    // window.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Atenção! Não há dados para a Impressão do Relatório para os parâmetros informados!.")))
        << text.toStdString();
    // The title and the label are joined by allTexts, so the caption is looked for in the same
    // text as the message.
    EXPECT_TRUE(text.contains(QStringLiteral("Information"))) << text.toStdString();
}

TEST_F(StatementFlows, RefusalsBeforeAnyQueryNameTheFieldAndPutTheFocusOnIt) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(dre && balance);
    // A case has one thing wrong, so the message and the field to focus are unambiguous. Blanks
    // and line breaks alone count as no company, and a bad code is reported with its line counted
    // from 1. The balance sheet has no final date, hence the null pointers, which are not read for
    // it.
    const struct {
        QDialog* window;
        const char* inicial;  // or the base date
        const char* final;
        const char* companies;
        const char* message;
        const char* focus;
    } cases[] = {
        {dre, "", "31032025", "1", "Informe a data inicial do período.", "Edt_DataInicial"},
        {dre, "01012025", "", "1", "Informe a data final do período.", "Edt_DataFinal"},
        {dre, "01062025", "31032025", "1",
         "A data inicial (01/06/2025) é posterior à data final (31/03/2025).", "Edt_DataInicial"},
        {dre, "01012025", "31032025", "", "Informe ao menos uma empresa.", "MemoEmpresa"},
        {dre, "01012025", "31032025", "1\n2.5", "Linha 2: '2.5' não é um código de empresa.",
         "MemoEmpresa"},
        {balance, "", nullptr, "1", "Informe a data base.", "Edt_DataBase"},
        {balance, "31122025", nullptr, " \n ", "Informe ao menos uma empresa.", "MemoEmpresa"},
        {balance, "31122025", nullptr, "1\nabc", "Linha 2: 'abc' não é um código de empresa.",
         "MemoEmpresa"},
    };
    for (const auto& c : cases) {
        QDialog* w = c.window;
        // Both windows are open side by side, and the one under test has to be active to take the
        // focus.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        const bool isDre = w == dre;
        auto* first = child<QLineEdit>(w, isDre ? "Edt_DataInicial" : "Edt_DataBase");
        // The windows are reused from case to case, and typing an empty text changes nothing.
        // Without clearing, the date of the case before would remain and no refusal would come.
        first->clear();
        type(first, QString::fromLatin1(c.inicial));
        if (isDre) {
            auto* final = child<QLineEdit>(w, "Edt_DataFinal");
            final->clear();
            type(final, QString::fromLatin1(c.final));
        }
        // Replaces the whole text, where typing would add to the codes of the case before.
        child<QPlainTextEdit>(w, "MemoEmpresa")->setPlainText(QString::fromLatin1(c.companies));

        // The focus elsewhere, so that the refusal must move it.
        auto* memo = child<QPlainTextEdit>(w, "MemoEmpresa");
        if (QLatin1String(c.focus) == QLatin1String("MemoEmpresa"))
            first->setFocus();
        else
            memo->setFocus();
        const QStringList seen = visualiza(w);
        // One window and no more: a run started in spite of the refusal would add its own.
        ASSERT_EQ(seen.size(), 1) << c.message << ": " << seen.join(u'|').toStdString();
        EXPECT_TRUE(seen[0].startsWith(QStringLiteral("QMessageBox"))) << seen[0].toStdString();
        EXPECT_TRUE(seen[0].contains(QString::fromUtf8(c.message))) << seen[0].toStdString();
        // focusWidget may be null, and the next line reads its name.
        ASSERT_TRUE(w->focusWidget()) << c.message;
        EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.focus)) << c.message;
    }
    // A bad text is selected in its line, ready to be typed over.
    EXPECT_EQ(child<QPlainTextEdit>(balance, "MemoEmpresa")->textCursor().selectedText(),
              QStringLiteral("abc"));
    // Nothing ran: the parameter list was never filled.
    EXPECT_EQ(scalar("select count(*) from temp.clausula_in"), QStringLiteral("0"));

    // Corrected, the window runs.
    child<QPlainTextEdit>(balance, "MemoEmpresa")->setPlainText(QStringLiteral("1"));
    // The same window that was refused is used again, so a refusal leaves nothing behind that
    // blocks a later run.
    const QStringList again = visualiza(balance);
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].startsWith(QStringLiteral("orvex::reporting::TF_Preview")));
}

TEST_F(StatementFlows, SeveralCodesOnALineAreThoseCompanies) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    type(child<QLineEdit>(dre, "Edt_DataInicial"), QStringLiteral("01012025"));
    type(child<QLineEdit>(dre, "Edt_DataFinal"), QStringLiteral("31032025"));
    // Both codes stand on one line with a comma, where other tests put each on a line of its own.
    type(child<QPlainTextEdit>(dre, "MemoEmpresa"), QStringLiteral("1,2"));
    const QStringList seen = visualiza(dre);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral("orvex::reporting::TF_Preview")))
        << seen[0].toStdString();
    // The run leaves its companies in the list under key 1, which makes them readable afterwards.
    // The numbers are stored as floating point, so 1 and 2 read back as 1.0 and 2.0. The inner
    // select sorts them before they are joined into one text.
    EXPECT_EQ(scalar("select group_concat(numero, ' ') from (select numero from temp.clausula_in "
                     "where chave = 1 order by numero)"),
              QStringLiteral("1.0 2.0"));
}

TEST_F(StatementFlows, NamesBesideTheCodesAsTheyAreTyped) {
    // A company of the suite that the demo user may not see.
    ASSERT_EQ(sqlite3_exec(handle,
                           "insert into orvex_fis.empresa (codigo_empresa, razao_social) values "
                           "(77, 'Filial Restrita Ltda')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The database is shared by the tests of the program, so the row has to go even when an ASSERT
    // below returns early. A guard does that on each way out.
    auto forget = qScopeGuard([&] {
        sqlite3_exec(handle, "delete from orvex_fis.empresa where codigo_empresa = 77", nullptr,
                     nullptr, nullptr);
    });
    // The names are read from the database in use, so the test does not depend on what the demo
    // data calls its companies.
    const QString one =
        scalar("select razao_social from orvex_fis.empresa where codigo_empresa = 1");
    const QString two =
        scalar("select razao_social from orvex_fis.empresa where codigo_empresa = 2");
    ASSERT_FALSE(one.isEmpty() || two.isEmpty());
    for (const auto& [statement, form] :
         {std::pair{demonstrativo, "F_RDemonstrativoResultadoExercicio"},
          std::pair{balanco, "F_RBalancoPatrimonialFinanceiro"}}) {
        QDialog* w = open(statement, form);
        ASSERT_TRUE(w);
        auto* names = child<QPlainTextEdit>(w, "MemoNomesEmpresas");
        // Five lines, one for each kind of answer: a known code, a blank, an unknown code, a
        // company without permission, and a line that mixes a good code with a bad one. No run is
        // started; typing alone has to bring up the names.
        type(child<QPlainTextEdit>(w, "MemoEmpresa"), QStringLiteral("1\n\n999\n77\n2,x"));
        const QStringList lines = names->toPlainText().split(u'\n');
        // The names stay level with their codes, so the blank line has to give a blank line too.
        // Fatal, because the lines are indexed next.
        ASSERT_EQ(lines.size(), 5) << names->toPlainText().toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("( 01) ") + one);
        EXPECT_EQ(lines[1], QString());
        EXPECT_EQ(lines[2], QStringLiteral("999: empresa inexistente"));
        EXPECT_EQ(lines[3], QStringLiteral("77: sem permissão"));
        // For a company without permission the code may be shown, but no part of its name.
        EXPECT_FALSE(names->toPlainText().contains(QStringLiteral("Restrita")));
        // A line with several entries keeps them in the order typed, joined by "; ", and a bad one
        // does not hide the name of the good one.
        EXPECT_EQ(lines[4], QStringLiteral("( 02) %1; 'x' não é um código de empresa").arg(two));
        EXPECT_TRUE(names->isVisible());
    }
}

TEST_F(StatementFlows, TheCompanySearchOpensFromItsKey) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    auto* button = child<QAbstractButton>(dre, "b_filial");
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("F2")))
        << button->toolTip().toStdString();
    auto* inicial = child<QLineEdit>(dre, "Edt_DataInicial");
    // The focus is put on a date field on purpose: the key has to work from there and not just
    // from the company list.
    inicial->setFocus();
    const QStringList seen =
        answeringModals([&] { QTest::keyClick(inicial, Qt::Key_F2); },
                        [&](QWidget* modal) {
                            // focusIn is asked again for the second key, because the search may
                            // move the focus, for example to the list of results.
                            QTest::keyClick(focusIn(modal), Qt::Key_Return);  // search
                            QTest::keyClick(focusIn(modal), Qt::Key_Return);  // confirm
                        });
    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(child<QPlainTextEdit>(dre, "MemoEmpresa")->toPlainText(), QStringLiteral("1"));
}

TEST_F(StatementFlows, LastParametersAreKeptPerUserAndStatementBetweenOpenings) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(dre && balance);
    type(child<QLineEdit>(dre, "Edt_DataInicial"), QStringLiteral("01012025"));
    type(child<QLineEdit>(dre, "Edt_DataFinal"), QStringLiteral("31032025"));
    type(child<QPlainTextEdit>(dre, "MemoEmpresa"), QStringLiteral("2\n1"));
    child<QCheckBox>(dre, "ChkBxQuebrarObjetoCusto")->setChecked(true);
    // Parameters are kept by a run and not by typing, so both windows are run once before they are
    // closed.
    ASSERT_EQ(visualiza(dre).size(), 1);
    type(child<QLineEdit>(balance, "Edt_DataBase"), QStringLiteral("31122024"));
    type(child<QPlainTextEdit>(balance, "MemoEmpresa"), QStringLiteral("3"));
    ASSERT_EQ(visualiza(balance).size(), 1);
    dre->close();
    balance->close();

    // Opens both statements and gives back the pair, since each has to find its own entry of the
    // same user.
    const auto reopened = [&] {
        QDialog* d = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
        QDialog* b = open(balanco, "F_RBalancoPatrimonialFinanceiro");
        EXPECT_TRUE(d && b);
        return std::pair{d, b};
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    {
        const auto [d, b] = reopened();
        ASSERT_TRUE(d && b);
        EXPECT_EQ(child<QLineEdit>(d, "Edt_DataInicial")->displayText(),
                  QStringLiteral("01/01/2025"));
        EXPECT_EQ(child<QLineEdit>(d, "Edt_DataFinal")->displayText(),
                  QStringLiteral("31/03/2025"));
        // The codes come back in the order typed, 2 before 1, and not sorted.
        EXPECT_EQ(child<QPlainTextEdit>(d, "MemoEmpresa")->toPlainText(), QStringLiteral("2\n1"));
        EXPECT_TRUE(child<QCheckBox>(d, "ChkBxQuebrarObjetoCusto")->isChecked());
        // The base date starts as today; only the companies are kept.
        EXPECT_EQ(child<QLineEdit>(b, "Edt_DataBase")->displayText(), today);
        EXPECT_EQ(child<QPlainTextEdit>(b, "MemoEmpresa")->toPlainText(), QStringLiteral("3"));
        // Closed here so that the next reopening shows windows that read the damaged file written
        // below.
        d->close();
        b->close();
    }

    // A damaged file is ignored, with a warning, and the windows open empty.
    QFile file(config.filePath(QStringLiteral("orvex/orvex_statements.conf")));
    // Shows that the windows wrote to this path; otherwise damaging it would prove nothing.
    ASSERT_TRUE(file.exists());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given because the NUL after "[DEMO" would otherwise end the text there; 9 also
    // takes in the literal's own closing NUL.
    file.write(QByteArray("[DEMO\0\xff\xfe", 9));
    // Closing writes out the buffered bytes before the windows read the file.
    file.close();
    // In place before the windows open, as the warning comes while they load. Two windows read the
    // file, so more than one warning is accepted.
    orvex::test::ExpectMessage warned(QStringLiteral("foram ignoradas"),
                                      orvex::test::ExpectMessage::Occurs::AtLeastOnce);
    const auto [d, b] = reopened();
    ASSERT_TRUE(d && b);
    EXPECT_EQ(child<QLineEdit>(d, "Edt_DataInicial")->displayText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(child<QPlainTextEdit>(d, "MemoEmpresa")->toPlainText(), QString());
    EXPECT_FALSE(child<QCheckBox>(d, "ChkBxQuebrarObjetoCusto")->isChecked());
    EXPECT_EQ(child<QPlainTextEdit>(b, "MemoEmpresa")->toPlainText(), QString());
    EXPECT_EQ(child<QLineEdit>(b, "Edt_DataBase")->displayText(), today);
}

TEST_F(StatementFlows, CancelledRunEndsQuietlyAndLeavesTheParameterListAsItWas) {
    // Company keys of an earlier run of the host's session.
    ASSERT_EQ(sqlite3_exec(handle,
                           "delete from temp.clausula_in; insert into temp.clausula_in "
                           "(chave, numero) values (1, 3), (2, 77)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Registering a function under the same name, argument count and encoding replaces the earlier
    // one on this connection. The plug-in queries through the host's handle, so its run meets the
    // slow version. The next test opens a new connection and is not affected.
    ASSERT_EQ(sqlite3_create_function(handle, "orvex_mat__custo_medio", 3, SQLITE_UTF8, nullptr,
                                      slowAverageCost, nullptr, nullptr),
              SQLITE_OK);
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    type(child<QLineEdit>(dre, "Edt_DataInicial"), QStringLiteral("01012025"));
    type(child<QLineEdit>(dre, "Edt_DataFinal"), QStringLiteral("31122025"));
    // Four companies over twelve months, to give the run enough work for the timer to find the
    // progress dialog while it is still open.
    type(child<QPlainTextEdit>(dre, "MemoEmpresa"), QStringLiteral("1\n2\n3\n4"));
    QString progressTexts;
    const QStringList seen = answeringModals(
        [&] { child<QAbstractButton>(dre, "B_Visualiza")->click(); },
        [&](QWidget* modal) {
            // A preview or a message here would mean that the run was not cancelled. It is closed
            // so that the test goes on, and the list of class names then fails it.
            if (modal->objectName() != QLatin1String("RunProgressDialog")) return closeModal(modal);
            // Read before the click, since the dialog goes away once the run is cancelled.
            progressTexts = allTexts(modal);
            QTest::mouseClick(child<QAbstractButton>(modal, "B_Cancelar"), Qt::LeftButton);
        },
        true);
    // Nothing follows the progress dialog: neither a message about the cancelling nor a preview of
    // half a report.
    EXPECT_EQ(seen, QStringList{QStringLiteral("orvex::statements::RunProgressDialog")});
    EXPECT_TRUE(progressTexts.contains(QStringLiteral("Demonstrativo do Resultado do Exercício")))
        << progressTexts.toStdString();
    EXPECT_TRUE(progressTexts.contains(QStringLiteral("Cancelar")));

    // Key 1 is where a run puts its companies, here 1 to 4, so its old value 3 has to be restored;
    // key 2 has to be untouched. Joined and sorted by key, the two rows read 1:3.0 2:77.0.
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle,
                                 "select group_concat(chave || ':' || numero, ' ') from "
                                 "(select chave, numero from temp.clausula_in order by chave)",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
              QStringLiteral("1:3.0 2:77.0"));
    sqlite3_finalize(stmt);

    // The window is usable at once: the next run goes to the preview.
    EXPECT_TRUE(dre->isVisible());
    // The window must not stay disabled from the time of the run.
    EXPECT_TRUE(dre->isEnabled());
}

TEST_F(StatementFlows, CompanySearchAppendsTheConfirmedCodeAndCancelChangesNothing) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    auto* memo = child<QPlainTextEdit>(dre, "MemoEmpresa");
    // A code is there beforehand, to tell appending from replacing.
    type(memo, QStringLiteral("5"));
    auto* button = child<QAbstractButton>(dre, "b_filial");

    // Confirm the first company of the list.
    QString caption;
    answeringModals([&] { button->click(); },
                    [&](QWidget* modal) {
                        caption = modal->windowTitle();
                        QTest::keyClick(focusIn(modal), Qt::Key_Return);  // search
                        QTest::keyClick(focusIn(modal), Qt::Key_Return);  // confirm
                    });
    // The space at the end is part of the title and is compared too.
    EXPECT_EQ(caption, QStringLiteral("Pesquisa "));
    // The chosen code goes on a line of its own below the typed one.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("5\n1"));
    // The focus returns to the list and not to the button that was clicked, so the user can type
    // on.
    EXPECT_EQ(dre->focusWidget(), memo);

    // Escape goes to the focused control inside the search window, as a user would press it, and
    // the list has to stay as the first search left it.
    answeringModals([&] { button->click(); },
                    [&](QWidget* modal) { QTest::keyClick(focusIn(modal), Qt::Key_Escape); });
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("5\n1"));
}

TEST_F(StatementFlows, BalanceDateIsTodayAtEveryShow) {
    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(balance);
    auto* date = child<QLineEdit>(balance, "Edt_DataBase");
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(date->displayText(), today);
    EXPECT_EQ(balance->focusWidget(), date);
    type(date, QStringLiteral("01012020"));
    EXPECT_EQ(date->displayText(), QStringLiteral("01/01/2020"));
    // The window is hidden and shown again without being closed, so it is the same object. The
    // typed 01/01/2020 has to give way to today, which means that the date is set on showing and
    // not just on creation.
    balance->hide();
    balance->show();
    EXPECT_EQ(date->displayText(), today);
}

TEST_F(StatementFlows, WindowsFollowTheLanguageOfTheHandOff) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(dre && balance);
    // SetUp has already handed over language 1, so the order 2, 3, 1 makes each round a real
    // change and ends with the way back. "Período" is the same word in Spanish and Portuguese, so
    // that label tells only English apart. The "&" marks the button's shortcut letter and belongs
    // to its text.
    const struct {
        int language;
        const char* dreTitle;
        const char* balanceTitle;
        const char* visualiza;
        const char* periodo;
        const char* dataBase;
        const char* quebrar;
    } cases[] = {
        {2, "Estado de Resultados del Ejercicio", "Balance General (Financiero)", "&Ver", "Período",
         "Fecha Base", "Separar por Objeto de Costo"},
        {3, "Income Statement", "Balance Sheet (Financial)", "&View", "Period", "Base Date",
         "Break by Cost Object"},
        {1, "Demonstrativo do Resultado do Exercício", "Balanço Patrimonial (Financeiro)",
         "&Visualiza", "Período", "Data Base", "Quebrar por Objeto de Custo"},
    };
    for (const auto& c : cases) {
        // sync also processes the posted language change, so the texts can be compared straight
        // away. Both windows were open before it and have to change in place.
        sync(c.language);
        EXPECT_EQ(dre->windowTitle(), QString::fromUtf8(c.dreTitle));
        EXPECT_EQ(balance->windowTitle(), QString::fromUtf8(c.balanceTitle));
        EXPECT_EQ(child<QAbstractButton>(dre, "B_Visualiza")->text(),
                  QString::fromUtf8(c.visualiza));
        EXPECT_EQ(child<QLabel>(dre, "Label7")->text(), QString::fromUtf8(c.periodo));
        EXPECT_EQ(child<QLabel>(balance, "Label7")->text(), QString::fromUtf8(c.dataBase));
        EXPECT_EQ(child<QCheckBox>(dre, "ChkBxQuebrarObjetoCusto")->text(),
                  QString::fromUtf8(c.quebrar));
    }
}

TEST_F(StatementFlows, TabOrderOfTheIncomeStatement) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    auto* inicial = child<QWidget>(dre, "Edt_DataInicial");
    inicial->setFocus();
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        // The key goes to whichever control has the focus now, as the focus moves on with each
        // step.
        QTest::keyClick(dre->focusWidget(), Qt::Key_Tab);
        order << dre->focusWidget()->objectName();
    }
    // Tab has to leave the company list for the next control; a memo that took it as a character
    // would repeat its own name here. The names beside the codes are not a stop.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("Edt_DataFinal"), QStringLiteral("MemoEmpresa"),
                           QStringLiteral("b_filial"), QStringLiteral("ChkBxQuebrarObjetoCusto")}));
}

TEST_F(StatementFlows, SecondWindowsBesideAModelessOneAndUnloadWithThemOpen) {
    QDialog* first = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(first);
    type(child<QPlainTextEdit>(first, "MemoEmpresa"), QStringLiteral("1"));
    // The export is called directly, because open would return the first visible window of this
    // name and not tell the two apart.
    demonstrativo(0, false);
    // From here to the end of the test this counter hides the fixture's method of the same name.
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_RDemonstrativoResultadoExercicio") &&
            w->isVisible())
            ++open;
    EXPECT_EQ(open, 2);
    // A modal balance sheet on top of them runs and closes on its own.
    const QStringList seen =
        answeringModals([&] { balanco(0, true); }, [&](QWidget* modal) { closeModal(modal); });
    // With true the export shows the window modally and returns only when it is closed, so the
    // call stands inside answeringModals. The balance sheet itself is then the one modal window
    // seen.
    EXPECT_EQ(seen,
              QStringList{QStringLiteral("orvex::statements::TF_RBalancoPatrimonialFinanceiro")});
    // The text typed in the first window has outlived the second window and the modal one.
    EXPECT_EQ(child<QPlainTextEdit>(first, "MemoEmpresa")->toPlainText(), QStringLiteral("1"));
    // TearDown calls LibExit and unloads the plug-in with both modeless windows open.
}

TEST_F(StatementFlows, UnreadableDateStopsTheRunWithOneMessageAndKeepsTheFocus) {
    QDialog* dre = open(demonstrativo, "F_RDemonstrativoResultadoExercicio");
    ASSERT_TRUE(dre);
    auto* inicial = child<QLineEdit>(dre, "Edt_DataInicial");
    // Day and month are filled and the year is blank. 31 February exists in no year, so this text
    // could not become a date by completing it.
    type(inicial, QStringLiteral("3102"));
    type(child<QPlainTextEdit>(dre, "MemoEmpresa"), QStringLiteral("1"));
    // The focus is back on the bad date when the button is clicked, so it is not just the leaving
    // of the field that has to catch it.
    inicial->setFocus();
    QStringList texts;
    const QStringList seen =
        answeringModals([&] { child<QAbstractButton>(dre, "B_Visualiza")->click(); },
                        [&](QWidget* modal) {
                            texts << allTexts(modal);
                            closeModal(modal);
                        });
    // A second entry would be a repeated message or a run that started all the same.
    ASSERT_EQ(seen.size(), 1) << "one message, no run: " << seen.join(u',').toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("\"31/02/____\""))) << texts[0].toStdString();
    QApplication::processEvents();
    EXPECT_EQ(dre->focusWidget(), inicial);
    // The bad text stays in the field for the user to correct.
    EXPECT_EQ(inicial->displayText(), QStringLiteral("31/02/____"));
}

// The viewer of a preview and the page it paints on, found through Qt's own classes.
QAbstractScrollArea* previewViewer(QWidget* preview) {
    for (auto* area : preview->findChildren<QAbstractScrollArea*>()) {
        // Compared by class name, since no header of the viewer is included here. className names
        // the object's own class, so a class derived from the viewer would not match.
        if (QLatin1String(area->metaObject()->className()) == QLatin1String("orvex::bands::Viewer"))
            return area;
    }
    return nullptr;
}

// The balance sheet's figures open the rows behind them: from the keyboard (Tab to a figure,
// Enter), and by a double-click on a group's subtotal, whose lines open further with Enter. Each
// window's foot says its rows tie with the figure.
TEST_F(StatementFlows, ABalanceFigureOpensTheRowsBehindIt) {
    QDialog* balance = open(balanco, "F_RBalancoPatrimonialFinanceiro");
    ASSERT_TRUE(balance);
    type(child<QPlainTextEdit>(balance, "MemoEmpresa"), QStringLiteral("1"));
    QStringList byKey;
    QStringList byMouse;
    QStringList further;
    // Makes the answer for a detail window: note its class name and texts in the given list, then
    // close it. The list is held by reference, so it has to outlive the callback, as the three
    // lists above do.
    const auto detailTexts = [](QStringList& into) {
        return [&into](QWidget* detail) {
            into << QString::fromLatin1(detail->metaObject()->className()) + QLatin1Char('\n') +
                        allTexts(detail);
            closeModal(detail);
        };
    };
    answeringModals(
        [&] { child<QAbstractButton>(balance, "B_Visualiza")->click(); },
        [&](QWidget* preview) {
            // Waits until the pages are generated; before that there would be no figure to reach
            // with Tab.
            EXPECT_TRUE(previewStatus(preview).startsWith(QStringLiteral("Página 1")));
            QAbstractScrollArea* viewer = previewViewer(preview);
            // The preview has to be closed on this way out too, because the click that opened it
            // returns only after that.
            if (!viewer) {
                ADD_FAILURE() << "no viewer";
                return closeModal(preview);
            }
            viewer->setFocus();
            // The second Tab has to go on from the first figure, even though a window was opened
            // and closed in between.
            for (int figure = 0; figure < 2; ++figure) {
                QTest::keyClick(viewer, Qt::Key_Tab);
                // A call inside a call: the detail opens over the preview while the outer answer
                // is still running, so it gets a timer of its own.
                answeringModals([&] { QTest::keyClick(viewer, Qt::Key_Return); },
                                detailTexts(byKey));
            }
            // The first subtotal down the subtotals' column, where the hand shows.
            QWidget* page = qobject_cast<QScrollArea*>(viewer)->widget();
            // The page is drawn with 30 pixels free on either side, and the rest spans 215.9
            // units. On a page 860 pixels wide, 800 are left, about 3.7 for each unit, which puts
            // x at 30 + 728 = 758.
            const double scale = (page->width() - 60) / 215.9;
            const int x = 30 + qRound((6.35 + 190) * scale);
            QPoint subtotal;
            // Goes down the column in steps of two pixels and stops at the first place that shows
            // the hand. A null point stands for "not found", which a hit cannot be mistaken for,
            // since x and y start at 30.
            for (int y = 30; y < page->height() && subtotal.isNull(); y += 2) {
                // Sent as the window system would: a bare move with nothing pressed.
                QMouseEvent move(QEvent::MouseMove, QPointF(x, y), page->mapToGlobal(QPointF(x, y)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                // sendEvent returns after the page has handled the move, so the cursor shape can
                // be read on the next line.
                QApplication::sendEvent(page, &move);
                if (page->cursor().shape() == Qt::PointingHandCursor) subtotal = QPoint(x, y);
            }
            // Each early return closes the window it was handed, or the test would hang in the
            // click that opened it.
            if (subtotal.isNull()) {
                ADD_FAILURE() << "no subtotal under the hand";
                return closeModal(preview);
            }
            answeringModals([&] { QTest::mouseDClick(page, Qt::LeftButton, {}, subtotal); },
                            [&](QWidget* lines) {
                                byMouse << allTexts(lines);
                                auto* grid = lines->findChild<QAbstractItemView*>();
                                if (!grid) {
                                    ADD_FAILURE() << "no grid";
                                    return closeModal(lines);
                                }
                                grid->setFocus();
                                // Return acts on the current row, so the first one is made current
                                // beforehand.
                                grid->setCurrentIndex(grid->model()->index(0, 0));
                                // Third level: the detail of one line opens over the list of
                                // lines, which lies over the preview. They are closed from the top
                                // down, each by the answer that received it.
                                answeringModals([&] { QTest::keyClick(grid, Qt::Key_Return); },
                                                detailTexts(further));
                                closeModal(lines);
                            });
            closeModal(preview);
        });
    // The counts are fatal, since an empty list would slip through the loop below unchecked and
    // byMouse is indexed after it.
    ASSERT_EQ(byKey.size(), 2);
    ASSERT_EQ(byMouse.size(), 1);
    ASSERT_EQ(further.size(), 1);
    // The same two texts are asked of the four windows, however they were opened: by key, by mouse
    // or from another detail.
    for (const QString& texts : byKey + byMouse + further) {
        EXPECT_TRUE(texts.contains(QStringLiteral("Composição do valor"))) << texts.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("confere com o valor do relatório")))
            << texts.toStdString();
    }
    EXPECT_TRUE(byMouse[0].contains(QStringLiteral("Subtotal de "))) << byMouse[0].toStdString();
}
