#include "frame/error_dialog.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/inconsistency_window.h"
#include "frame/language_dispatcher.h"
#include "frame/query_routines.h"
#include "modal_watch.h"
#include "session_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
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
    void SetUp() override {
        AdoptedSession::SetUp();
        sqlite3_trace_v2(suite.handle(), SQLITE_TRACE_STMT, &ErrorDialog::trace, this);
    }
    void TearDown() override {
        sqlite3_trace_v2(suite.handle(), 0, nullptr, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdoptedSession::TearDown();
    }

    // Runs Translate on a message or a thrown error, answering each modal window it shows: the
    // error dialog with its OK button, the inconsistency window with Esc.
    template <class E>
    std::vector<Shown> translate(const E& message) {
        std::vector<Shown> shown;
        ModalWatch watch([&](QWidget* w) {
            if (w == &dialog) {
                shown.push_back({w->objectName(), dialog.Memo1->toPlainText()});
                dialog.SpeedButton1->click();
            } else if (auto* list = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) {
                shown.push_back(
                    {w->objectName(), QString::number(list->cxGrid1->model()->rowCount())});
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
        });
        dialog.Translate(nullptr, message);
        return shown;
    }

    void addPending(int count) {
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
                return s.contains(QLatin1String(routine), Qt::CaseInsensitive);
            }));
    }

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
    for (const auto& c : cases) {
        const std::vector<Shown> shown = translate(QString::fromUtf8(c.technical));
        ASSERT_EQ(shown.size(), 1u) << c.technical;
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
        const std::vector<Shown> shown = translate(std::make_exception_ptr(c.error));
        ASSERT_EQ(shown.size(), 1u) << c.error.message().toStdString();
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog.sMensagemTecnica, c.error.message());
    }
}

TEST_F(ErrorDialog, AFailingLookupShowsTheTechnicalMessageWithoutGoingBackToTheHook) {
    int hooked = 0;
    setExceptionHook([&](const std::exception_ptr&) { ++hooked; });
    module->Database1().release();  // the connection is gone; an own log-in has no settings
    const std::vector<Shown> shown = translate(QStringLiteral("ORA-03113: end-of-file on channel"));
    clearExceptionHook();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("ORA-03113: end-of-file on channel\n\n"
                                            "Não foi possível ler a mensagem para o usuário."));
    EXPECT_EQ(dialog.sMensagemTecnica, QStringLiteral("ORA-03113: end-of-file on channel"));
    EXPECT_EQ(hooked, 0);
}

TEST_F(ErrorDialog, ClipboardHoldsBothMessagesLineByLine) {
    EXPECT_EQ(TF_Erro::technicalInformation(QStringLiteral("Primeira\nSegunda"),
                                            QStringLiteral("ORA-20001: x")),
              QStringLiteral("****** Mensagem Exibida ******\r\n"
                             "Primeira\r\nSegunda\r\n\r\n\r\n"
                             "****** Mensagem Técnica ******\r\n"
                             "ORA-20001: x\r\n"));
    EXPECT_EQ(TF_Erro::technicalInformation(QString(), QStringLiteral("t")),
              QStringLiteral("****** Mensagem Exibida ******\r\n\r\n\r\n"
                             "****** Mensagem Técnica ******\r\nt\r\n"));

    // Through the memo's menu, after a real error.
    QString copied;
    ModalWatch watch([&](QWidget*) {
        QGuiApplication::clipboard()->clear();
        dialog.Copiarinformaestcnicas1->trigger();
        copied = QGuiApplication::clipboard()->text();
        dialog.Fechar1->trigger();
    });
    dialog.Translate(nullptr, QStringLiteral("ORA-01476: divisor is equal to zero"));
    EXPECT_EQ(copied, QStringLiteral("****** Mensagem Exibida ******\r\n"
                                     "Divisão por zero no cálculo.\r\n\r\n\r\n"
                                     "****** Mensagem Técnica ******\r\n"
                                     "ORA-01476: divisor is equal to zero\r\n"));
}

TEST_F(ErrorDialog, LayoutAndEnterClosesFromTheMemo) {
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

    bool memoFocused = false;
    ModalWatch watch([&](QWidget*) {
        memoFocused = QApplication::focusWidget() == dialog.Memo1;
        QTest::keyClick(dialog.Memo1, Qt::Key_Return);
    });
    dialog.Translate(nullptr, QStringLiteral("qualquer"));
    EXPECT_EQ(watch.shown(), 1);
    EXPECT_TRUE(memoFocused);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("qualquer"));  // no line break typed
}

TEST_F(ErrorDialog, ErrorsArrivingWhileShownFollowOneAfterAnother) {
    std::vector<QString> memos;
    ModalWatch watch([&](QWidget*) {
        memos.push_back(dialog.Memo1->toPlainText());
        if (memos.size() == 1) {
            // A timer of another window fails while the first error is shown.
            runGuarded([] { throw Error(QStringLiteral("segundo")); });
            EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("primeiro"));
        }
        dialog.SpeedButton1->click();
    });
    setExceptionHook([this](const std::exception_ptr& e) { dialog.Translate(nullptr, e); });
    dialog.Translate(nullptr, QStringLiteral("primeiro"));
    clearExceptionHook();
    EXPECT_EQ(memos, (std::vector<QString>{QStringLiteral("primeiro"), QStringLiteral("segundo")}));
    EXPECT_EQ(dialog.sMensagemTecnica, QStringLiteral("segundo"));
}

TEST_F(ErrorDialog, InconsistencySignalListsTheRowsAndClearsThem) {
    dialog.sMensagemTecnica = QStringLiteral("anterior");
    addPending(3);
    const std::vector<Shown> shown = translate(QStringLiteral("ORA-20100: CTB_ONLINE pendente"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].window, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(shown[0].text, QStringLiteral("3"));
    EXPECT_EQ(dialog.sMensagemTecnica, QStringLiteral("anterior"));
    EXPECT_EQ(count("temp.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("temp.inconsistencia_pendente"), 0);
    EXPECT_EQ(ran("grava_inconsistencia"), 1);
    EXPECT_EQ(ran("zera_inconsistencia"), 1);
    // The window is released once pending events are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w), nullptr);
    }
}

TEST_F(ErrorDialog, InconsistencySignalWithoutRowsShowsNothingButRunsBothBlocks) {
    const std::vector<Shown> shown = translate(QStringLiteral("CTB_ONLINE"));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ran("grava_inconsistencia"), 1);
    EXPECT_EQ(ran("zera_inconsistencia"), 1);
}

TEST_F(ErrorDialog, AFailingListingStillClearsAndTheErrorRises) {
    suite.addCompany(5, QStringLiteral("Filial"));
    SetEmpresa(5);
    addPending(2);
    // The company caption of the window cannot be read.
    suite.exec(QStringLiteral("DROP TABLE orvex_fis.empresa"));
    std::vector<Shown> shown;
    ModalWatch watch([&](QWidget* w) {
        shown.push_back({w->objectName(), {}});
        QMetaObject::invokeMethod(w, "reject");
    });
    EXPECT_THROW(dialog.Translate(nullptr, QStringLiteral("CTB_ONLINE")), DatabaseError);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ran("zera_inconsistencia"), 1);
    EXPECT_EQ(count("temp.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("temp.inconsistencia_pendente"), 0);
}

TEST_F(ErrorDialog, TextsFollowTheLanguage) {
    LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(3);
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LanguageChange);
    EXPECT_EQ(dialog.SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.Copiarinformaestcnicas1->text(), QStringLiteral("Copy technical information"));
    EXPECT_EQ(dialog.Fechar1->text(), QStringLiteral("Close"));
    dispatcher.setActiveLanguage(2);
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LanguageChange);
    EXPECT_EQ(dialog.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar información técnica"));
    EXPECT_EQ(dialog.Fechar1->text(), QStringLiteral("Cerrar"));
}

}  // namespace
}  // namespace orvex::frame
