/*
 * Checks the path from a raised error to the window the user sees. TF_Erro::Translate asks the
 * suite's routine for a user text and shows it in the memo, keeping the full message in
 * sMensagemTecnica; a message containing CTB_ONLINE opens the inconsistency list instead.
 * ErrorDialog drives a dialog directly on an adopted session and traces the SQL, while
 * InconsistencySignalThroughTheHook goes through DBSync, the exception hook and LibExit as a host
 * would. The windows are modal and Translate returns only after they close, so each test sets up a
 * ModalWatch first to answer them.
 */
#include "frame/error_dialog.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/inconsistency_window.h"
#include "frame/language_dispatcher.h"
#include "frame/module.h"
#include "frame/query_routines.h"
#include "modal_watch.h"
#include "session_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace orvex::frame {
namespace {

using test::ModalWatch;

// What a modal window showed, and how it was closed.
struct Shown {
    QString window;  // object name
    QString text;    // the error dialog's memo, or the inconsistency window's row count
};

class ErrorDialog : public test::AdoptedSession {
protected:
    // The trace lists every statement started on the connection, which lets ran() prove that a
    // routine was called even if it left no rows.
    void SetUp() override {
        AdoptedSession::SetUp();
        sqlite3_trace_v2(suite.handle(), SQLITE_TRACE_STMT, &ErrorDialog::trace, this);
    }
    void TearDown() override {
        // SQLite holds a pointer to this fixture, so the trace is taken off before the fixture
        // goes away.
        sqlite3_trace_v2(suite.handle(), 0, nullptr, nullptr);
        // Windows released with deleteLater are destroyed here, while the session they were used
        // with still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdoptedSession::TearDown();
    }

    // Runs Translate on a message or a thrown error, answering each modal window it shows: the
    // error dialog with its OK button, the inconsistency window with Esc.
    template <class E>
    std::vector<Shown> translate(const E& message) {
        std::vector<Shown> shown;
        ModalWatch watch([&](QWidget* w) {
            // Compares addresses, so that only the fixture's own dialog is answered with OK; the
            // other window is recognised by its class.
            if (w == &dialog) {
                shown.push_back({w->objectName(), dialog.Memo1->toPlainText()});
                // Without an answer the modal loop would not end and Translate would not return.
                dialog.SpeedButton1->click();
            } else if (auto* list = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) {
                shown.push_back(
                    {w->objectName(), QString::number(list->cxGrid1->model()->rowCount())});
                // Sent to the control that has the focus, as a real key press would be, so Esc has
                // to work from there.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
        });
        // Control comes back after the last window has closed, so the list is complete when it is
        // returned.
        dialog.Translate(nullptr, message);
        return shown;
    }

    void addPending(int count) {
        // The counter is also the value of chave, so each row has a key of its own.
        for (int i = 1; i <= count; ++i) {
            suite.exec(QStringLiteral("INSERT INTO temp.inconsistencia_pendente (codigo_empresa, "
                                      "data, chave, especie, documento, descricao_erro) "
                                      "VALUES (1, 45000, ?, 'NF', 'DOC', 'Conta sem plano')"),
                       {i});
        }
    }
    int count(const char* table) {
        return suite.rows(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))[0][0]
            .toInt();
    }
    // Statements run on the connection that mention a routine.
    int ran(const char* routine) const {
        return static_cast<int>(
            std::count_if(statements.begin(), statements.end(), [&](const QString& s) {
                // Case is ignored because SQL may spell the routine's name either way.
                return s.contains(QLatin1String(routine), Qt::CaseInsensitive);
            }));
    }

    // Called by SQLite as a statement starts, with the fixture as context. The text still has its
    // placeholders, not the bound values, which is enough to find a routine's name.
    static int trace(unsigned, void* self, void* stmt, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))) {
            static_cast<ErrorDialog*>(self)->statements << QString::fromUtf8(sql);
        }
        return 0;
    }

    TF_Erro dialog;
    QStringList statements;
};

TEST_F(ErrorDialog, ShowsTheSuitesMessageAndKeepsTheTechnicalOne) {
    // Adds a rule whose text has a line break. Its pattern DUAS LINHAS is found inside the message
    // ERRO DUAS LINHAS used below.
    suite.exec(
        QStringLiteral("INSERT INTO orvex.mensagem_erro (id_mensagem_erro, ordem, padrao, "
                       "mensagem) VALUES (900, 1, 'DUAS LINHAS', 'Primeira linha' || "
                       "char(10) || 'Segunda linha')"));
    const struct {
        const char* technical;
        const char* shown;
    } cases[] = {
        // A rule of the message table.
        {"ORA-00942: table or view does not exist",
         "Tabela ou visão não encontrada no banco de dados."},
        // No rule: the technical text itself.
        {"Falha inesperada no cálculo", "Falha inesperada no cálculo"},
        // The routine gives nothing: an empty memo, the dialog still shown.
        {"ORA-20001: ", ""},
        // A message of several lines.
        {"ERRO DUAS LINHAS", "Primeira linha\nSegunda linha"},
        // The marker in another case is an ordinary error.
        {"ORA-20999: ctb_online", "ctb_online"},
    };
    // One dialog serves all the cases, so the memo and the technical message have to be replaced
    // each time; the empty memo would show a leftover.
    for (const auto& c : cases) {
        const std::vector<Shown> shown = translate(QString::fromUtf8(c.technical));
        ASSERT_EQ(shown.size(), 1u) << c.technical;
        // With lowercase ctb_online this must still be the error dialog: the marker is compared
        // with its case, and the text is shown without its ORA-20999 prefix.
        EXPECT_EQ(shown[0].window, QStringLiteral("F_Erro"));
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.shown)) << c.technical;
        EXPECT_EQ(dialog.sMensagemTecnica, QString::fromUtf8(c.technical));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

// A database error as the hook receives it: the suite's routine reads what the database said,
// not our context around it (a path may hold any words); where it knows no better, the user
// reads the whole message. The technical message is always the whole one.
TEST_F(ErrorDialog, TheSuitesRoutineReadsTheDatabasesOwnText) {
    // The two-text errors hold our context, the database's own words and a code. In the second
    // case the path contains invalid date, which must not be taken for a date error; nothing
    // matches the database's words, so the whole message is shown.
    const struct {
        DatabaseError error;
        const char* shown;
    } cases[] = {
        {DatabaseError(QStringLiteral("Não foi possível abrir o banco de dados /dados/orvex.db"),
                       QStringLiteral("database is locked"), 5),
         "O registro está em uso por outro usuário. Tente novamente."},
        {DatabaseError(QStringLiteral("Não foi possível carregar a extensão /opt/invalid date.so"),
                       QStringLiteral("cannot open shared object file"), 1),
         "Não foi possível carregar a extensão /opt/invalid date.so: cannot open shared object "
         "file"},
        {DatabaseError(QStringLiteral("ORA-01476: divisor is equal to zero"), 1476),
         "Divisão por zero no cálculo."},
    };
    for (const auto& c : cases) {
        // Wraps the error as an exception_ptr, the form in which the hook hands it over, so the
        // dialog has to get the parts out of the exception itself.
        const std::vector<Shown> shown = translate(std::make_exception_ptr(c.error));
        ASSERT_EQ(shown.size(), 1u) << c.error.message().toStdString();
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog.sMensagemTecnica, c.error.message());
    }
}

TEST_F(ErrorDialog, AFailingLookupShowsTheTechnicalMessageWithoutGoingBackToTheHook) {
    // Counts the calls to the hook. The failed lookup happens inside the dialog the hook would
    // open, so reporting it there would start the same round again.
    int hooked = 0;
    setExceptionHook([&](const std::exception_ptr&) { ++hooked; });
    module->Database1().release();  // the connection is gone; an own log-in has no settings
    const std::vector<Shown> shown = translate(QStringLiteral("ORA-03113: end-of-file on channel"));
    clearExceptionHook();
    ASSERT_EQ(shown.size(), 1u);
    // The user still reads the original error, followed by a note that the lookup failed; the
    // technical message stays without the note.
    EXPECT_EQ(shown[0].text, QStringLiteral("ORA-03113: end-of-file on channel\n\n"
                                            "Não foi possível ler a mensagem para o usuário."));
    EXPECT_EQ(dialog.sMensagemTecnica, QStringLiteral("ORA-03113: end-of-file on channel"));
    EXPECT_EQ(hooked, 0);
}

TEST_F(ErrorDialog, ClipboardHoldsBothMessagesLineByLine) {
    // Line feeds become CR LF pairs, and two blank lines separate the displayed text from the
    // second heading.
    EXPECT_EQ(TF_Erro::technicalInformation(QStringLiteral("Primeira\nSegunda"),
                                            QStringLiteral("ORA-20001: x")),
              QStringLiteral("****** Mensagem Exibida ******\r\n"
                             "Primeira\r\nSegunda\r\n\r\n\r\n"
                             "****** Mensagem Técnica ******\r\n"
                             "ORA-20001: x\r\n"));
    // An empty displayed text adds no line of its own, so only the two separating blank lines
    // follow the first heading.
    EXPECT_EQ(TF_Erro::technicalInformation(QString(), QStringLiteral("t")),
              QStringLiteral("****** Mensagem Exibida ******\r\n\r\n\r\n"
                             "****** Mensagem Técnica ******\r\nt\r\n"));

    // Through the memo's menu, after a real error.
    QString copied;
    ModalWatch watch([&](QWidget*) {
        // Emptied first, so the text read back can only come from the menu action.
        QGuiApplication::clipboard()->clear();
        dialog.Copiarinformaestcnicas1->trigger();
        copied = QGuiApplication::clipboard()->text();
        // Closes the dialog through the menu's second entry, which also ends the modal loop.
        dialog.Fechar1->trigger();
    });
    dialog.Translate(nullptr, QStringLiteral("ORA-01476: divisor is equal to zero"));
    EXPECT_EQ(copied, QStringLiteral("****** Mensagem Exibida ******\r\n"
                                     "Divisão por zero no cálculo.\r\n\r\n\r\n"
                                     "****** Mensagem Técnica ******\r\n"
                                     "ORA-01476: divisor is equal to zero\r\n"));
}

TEST_F(ErrorDialog, LayoutAndEnterClosesFromTheMemo) {
    // At 479 by 208 the last column is 478 and the last row 207, the edges probed in the picture
    // below.
    EXPECT_EQ(dialog.size(), QSize(479, 208));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.Memo1->geometry(), QRect(159, 71, 305, 90));
    EXPECT_TRUE(dialog.Memo1->isReadOnly());
    EXPECT_EQ(dialog.SpeedButton1->geometry(), QRect(270, 169, 100, 25));
    EXPECT_EQ(dialog.SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.Image2->geometry(), QRect(164, 14, 53, 57));
    const QList<QAction*> items = dialog.PopupMenu1->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(items[1]->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Enter"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mensagem"));
    // The thin frame runs along the window's own edges, the bottom one included.
    const QImage shot = dialog.grab().toImage();
    // The top edge gives the frame's colour, and the right and bottom edges must match it.
    const QRgb frame = shot.pixel(300, 0);
    EXPECT_NE(frame, QColor(Qt::white).rgb());
    EXPECT_EQ(shot.pixel(478, 100), frame);
    EXPECT_EQ(shot.pixel(300, 207), frame);
    // One row above the bottom edge is white again, so the frame is one pixel thick.
    EXPECT_EQ(shot.pixel(300, 206), QColor(Qt::white).rgb());

    // Both Enter keys close it from the memo.
    bool memoFocused = true;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        ModalWatch watch([&](QWidget*) {
            // Gathers the result over both keys and is checked after the loop, so one wrong focus
            // is enough to fail.
            memoFocused = memoFocused && QApplication::focusWidget() == dialog.Memo1;
            QTest::keyClick(dialog.Memo1, key);
        });
        dialog.Translate(nullptr, QStringLiteral("qualquer"));
        // Exactly one window per call: the key that closes the dialog must not open another.
        EXPECT_EQ(watch.shown(), 1);
    }
    EXPECT_TRUE(memoFocused);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("qualquer"));  // no line break typed
}

TEST_F(ErrorDialog, ErrorsArrivingWhileShownFollowOneAfterAnother) {
    std::vector<QString> memos;
    ModalWatch watch([&](QWidget*) {
        memos.push_back(dialog.Memo1->toPlainText());
        // Only on the first window, or every error shown would raise the next one and the test
        // would not end.
        if (memos.size() == 1) {
            // A timer of another window fails while the first error is shown.
            runGuarded([] { throw Error(QStringLiteral("segundo")); });
            EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("primeiro"));
        }
        dialog.SpeedButton1->click();
    });
    // Set before the first Translate, because the nested error needs the hook while that call is
    // running.
    setExceptionHook([this](const std::exception_ptr& e) { dialog.Translate(nullptr, e); });
    dialog.Translate(nullptr, QStringLiteral("primeiro"));
    clearExceptionHook();
    // Both errors were shown, in order of arrival; neither replaced the other nor was lost.
    EXPECT_EQ(memos, (std::vector<QString>{QStringLiteral("primeiro"), QStringLiteral("segundo")}));
    EXPECT_EQ(dialog.sMensagemTecnica, QStringLiteral("segundo"));
}

TEST_F(ErrorDialog, InconsistencySignalListsTheRowsAndClearsThem) {
    // A value from an earlier error, there to show that the inconsistency signal leaves the
    // technical message alone.
    dialog.sMensagemTecnica = QStringLiteral("anterior");
    addPending(3);
    const std::vector<Shown> shown = translate(QStringLiteral("ORA-20100: CTB_ONLINE pendente"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].window, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    // The list shows the three pending rows, so they were recorded before it opened.
    EXPECT_EQ(shown[0].text, QStringLiteral("3"));
    EXPECT_EQ(dialog.sMensagemTecnica, QStringLiteral("anterior"));
    // Both tables end up empty: recording took the rows out of the pending table, and clearing
    // removed them once the list was closed.
    EXPECT_EQ(count("temp.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("temp.inconsistencia_pendente"), 0);
    EXPECT_EQ(ran("grava_inconsistencia"), 1);
    EXPECT_EQ(ran("zera_inconsistencia"), 1);
    // The window is released once pending events are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Looks at all top-level windows, because the list is created inside Translate and the test
    // holds no pointer to it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w), nullptr);
    }
}

TEST_F(ErrorDialog, InconsistencySignalWithoutRowsShowsNothingButRunsBothBlocks) {
    // The bare marker is enough; it needs no ORA prefix or further words.
    const std::vector<Shown> shown = translate(QStringLiteral("CTB_ONLINE"));
    EXPECT_TRUE(shown.empty());
    // Recording has to run before anyone can know that there are no rows, and clearing follows
    // even though no window was shown.
    EXPECT_EQ(ran("grava_inconsistencia"), 1);
    EXPECT_EQ(ran("zera_inconsistencia"), 1);
}

// The module as a host has it after DBSync, with the error dialog as the installed hook, on a
// fresh suite database with two inconsistencies pending; a click on a host's button then fails
// with the inconsistency signal.
class InconsistencySignalThroughTheHook : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ORVEX_REPORTS_CONFIG", config.filePath(QStringLiteral("none.conf")).toUtf8());
        // The factory must be registered before start(), whose DBSync call is expected to have
        // created F_Erro.
        registerStartupWindow(StartupWindow::Erro, [] { return new TF_Erro; });
    }
    void TearDown() override {
        // Also cleans up after a test that stopped early on a failed ASSERT; after a normal end it
        // finds no suite and returns.
        stop();
        registerStartupWindow(StartupWindow::Erro, nullptr);
        qunsetenv("ORVEX_REPORTS_CONFIG");
    }

    void start() {
        suite = std::make_unique<test::SuiteDatabase>();
        startUp();
        DBSync(suite->handle());
        // A failure here leaves start() only, before the company and the pending rows are written.
        ASSERT_NE(F_Erro(), nullptr);
        suite->addCompany(5, QStringLiteral("Filial"));
        // The company set here matches the one in the pending rows, 5.
        SetEmpresa(5);
        for (int i = 1; i <= 2; ++i) {
            suite->exec(QStringLiteral("INSERT INTO temp.inconsistencia_pendente (codigo_empresa, "
                                       "data, chave, especie, documento, descricao_erro) "
                                       "VALUES (5, 45000, ?, 'NF', 'DOC', 'Conta sem plano')"),
                        {i});
        }
    }
    void stop() {
        if (!suite) return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The module works on a handle that the suite owns, so it is shut down first and the
        // database closed after it.
        LibExit();
        suite.reset();
    }

    // Clicks the host's button; returns each modal window shown: its name and, for the error
    // dialog, its memo.
    std::vector<Shown> clickFailingButton() {
        QPushButton button;
        // guarded() catches what the slot throws and passes it to the hook, so the exception does
        // not travel through Qt's signal code.
        QObject::connect(&button, &QPushButton::clicked, guarded([] {
            throw DatabaseError(QStringLiteral("ORA-20100: CTB_ONLINE pendente"));
        }));
        std::vector<Shown> shown;
        ModalWatch watch([&](QWidget* w) {
            // F_Erro() is asked when the window appears, since each start() makes the module anew.
            if (w == F_Erro()) {
                shown.push_back({w->objectName(), F_Erro()->Memo1->toPlainText()});
                F_Erro()->SpeedButton1->click();
            } else {
                // The list's memo stays empty here; the test needs only its name and its place in
                // the order.
                shown.push_back({w->objectName(), {}});
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
        });
        button.click();
        return shown;
    }
    int count(const char* table) {
        return suite
            ->rows(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))[0][0]
            .toInt();
    }

    QTemporaryDir config;
    std::unique_ptr<test::SuiteDatabase> suite;
};

// Breaks the steps of the signal one at a time: recording, opening the window, its query,
// clearing. The table that still holds the rows shows how far it got: the pending one if recording
// was aborted, the recorded one for a later failure.
TEST_F(InconsistencySignalThroughTheHook, AFailingListingShowsItsOwnMessageAndKeepsTheRows) {
    const struct {
        const char* what;
        const char* breakIt;  // a script run before the click
        bool listShown;       // the inconsistency window came up before the failure
        const char* message;  // in the error dialog's memo
        const char* keptIn;   // where the two rows are afterwards
    } cases[] = {
        {"the recording block",
         "CREATE TEMP TRIGGER recusa BEFORE INSERT ON inconsistencia_contabilizacao "
         "BEGIN SELECT RAISE(ABORT, 'gravação recusada'); END",
         false, "gravação recusada", "temp.inconsistencia_pendente"},
        {"the window (its company caption)", "DROP TABLE orvex_fis.empresa", false,
         "Tabela ou visão não encontrada", "temp.inconsistencia_contabilizacao"},
        // The window's query reads a view that fails on every row.
        {"the window's query",
         "ALTER TABLE temp.inconsistencia_contabilizacao RENAME TO gravadas;"
         "CREATE TEMP VIEW inconsistencia_contabilizacao AS SELECT codigo_empresa, data, chave, "
         "especie, documento, json(descricao_erro) descricao_erro FROM gravadas;"
         "CREATE TEMP TRIGGER grava INSTEAD OF INSERT ON inconsistencia_contabilizacao BEGIN "
         "INSERT INTO gravadas VALUES (new.codigo_empresa, new.data, new.chave, new.especie, "
         "new.documento, new.descricao_erro); END",
         false, "malformed JSON", "temp.gravadas"},
        {"the clearing block",
         "CREATE TEMP TRIGGER fica BEFORE DELETE ON inconsistencia_contabilizacao "
         "BEGIN SELECT RAISE(ABORT, 'limpeza recusada'); END",
         true, "limpeza recusada", "temp.inconsistencia_contabilizacao"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh database and module, so a dropped table or a trigger does not
        // reach the next one.
        start();
        // sqlite3_exec runs a whole script, which the case with several statements separated by
        // semicolons needs.
        ASSERT_EQ(sqlite3_exec(suite->handle(), c.breakIt, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(suite->handle());
        const std::vector<Shown> shown = clickFailingButton();
        std::vector<QString> windows;
        for (const Shown& s : shown) windows.push_back(s.window);
        std::vector<QString> expected;
        // Only a failure in clearing comes after the user has seen and closed the list; the other
        // cases go straight to the error dialog.
        if (c.listShown) {
            expected.push_back(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
        }
        expected.push_back(QStringLiteral("F_Erro"));
        EXPECT_EQ(windows, expected);
        ASSERT_FALSE(shown.empty());
        // The error dialog is always the last window, whether or not the list came before it.
        EXPECT_TRUE(shown.back().text.contains(QString::fromUtf8(c.message)))
            << shown.back().text.toStdString();
        // The failure of the listing replaces the signal that started it; the user does not read
        // the marker as well.
        EXPECT_FALSE(shown.back().text.contains(QLatin1String("CTB_ONLINE")));
        // Both rows survive the failure, so nothing that was pending is lost.
        EXPECT_EQ(count(c.keptIn), 2);
        stop();
    }
}

TEST_F(ErrorDialog, TextsFollowTheLanguage) {
    LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(3);
    // Delivers a queued language change at once; otherwise the texts could still be the old ones
    // when they are checked.
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LanguageChange);
    EXPECT_EQ(dialog.SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.Copiarinformaestcnicas1->text(), QStringLiteral("Copy technical information"));
    EXPECT_EQ(dialog.Fechar1->text(), QStringLiteral("Close"));
    // Switches from one translation straight to another, so the texts must be set again from their
    // source and not from the English now shown.
    dispatcher.setActiveLanguage(2);
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LanguageChange);
    EXPECT_EQ(dialog.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar información técnica"));
    EXPECT_EQ(dialog.Fechar1->text(), QStringLiteral("Cerrar"));
}

}  // namespace
}  // namespace orvex::frame
