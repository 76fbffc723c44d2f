/*
 * Checks that the dispatcher's language number decides what the translation lookups return: 1 is
 * Portuguese, 2 Spanish and 3 English. Tables of expected texts are compared with the lookups
 * after each switch, and further tests cover open windows, a live message box and Qt's own
 * dialogs. Translations are installed for the whole application, so the fixture owns a dispatcher
 * per test, whose destruction takes them out again.
 */
#include "frame/language_dispatcher.h"
#include "frame/message_box.h"
#include "frame/tr.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvex::frame;

namespace {

// One text in three languages. The source is both the lookup key and the text expected in
// Portuguese, so that language needs no column of its own.
struct Row {
    const char* source;
    const char* es;
    const char* en;
};

// The report window's texts; "E&xportar" has no entry and stays Portuguese.
const Row kPrintForm[] = {
    {"Relatorio", "Reporte", "Report"},
    {"&Visualiza", "&Ver", "&View"},
    {"&Imprime", "&Imprime", "&Print"},
    {"&Envia", "&Envia", "&Send"},
    {"&Sair", "&Salir", "E&xit"},
    {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"},
    {"Imprimir o relatório", "Imprimir el informe", "Print the report"},
    {"Enviar E-mail", "Enviar correo", "Send E-mail"},
    {"Fechar a janela", "Cierre la ventana", "Close the window"},
    {"E&xportar", "E&xportar", "E&xportar"},
};

// Message box titles and buttons: Portuguese shows the English defaults.
const Row kBoxes[] = {
    {"Warning", "Advertencia", "Warning"},
    {"Error", "Error", "Error"},
    {"Information", "Información", "Information"},
    {"Confirm", "Confirmar", "Confirm"},
    {"&Yes", "&Sí", "&Yes"},
    {"&No", "&No", "&No"},
    {"OK", "OK", "OK"},
    {"Cancel", "Cancelar", "Cancel"},
    {"&Abort", "&Abortar", "&Abort"},
    {"&Retry", "&Reintente", "&Retry"},
    {"&Ignore", "&Pasar por alto", "&Ignore"},
    {"&All", "&Todo", "&All"},
    {"N&o to All", "N&o a todo", "N&o to All"},
    {"Yes to &All", "Sí &a todo", "Yes to &All"},
    {"&Help", "&Ayudar", "&Help"},
};

class Languages : public ::testing::Test {
protected:
    LanguageDispatcher dispatcher;
};

}  // namespace

TEST_F(Languages, EachLanguageShowsItsColumn) {
    // Portuguese comes last, so its texts must return after two other languages and can't pass
    // just because nothing was loaded yet.
    for (int language : {2, 3, 1}) {
        SCOPED_TRACE(language);
        dispatcher.setActiveLanguage(language);
        EXPECT_EQ(dispatcher.activeLanguage(), language);
        for (const Row& r : kPrintForm) {
            // For "&Sair" this picks "&Sair" in language 1, "&Salir" in 2 and "E&xit" in 3.
            const char* expected = language == 1 ? r.source : language == 2 ? r.es : r.en;
            EXPECT_EQ(PrintFormTr::tr(r.source), QString::fromUtf8(expected)) << r.source;
        }
        for (const Row& r : kBoxes) {
            const char* expected = language == 1 ? r.source : language == 2 ? r.es : r.en;
            EXPECT_EQ(MessageBoxTr::tr(r.source), QString::fromUtf8(expected)) << r.source;
        }
    }
}

TEST_F(Languages, NumberOutsideTheLanguagesSelectsPortuguese) {
    // Spanish first, so that 7 has to bring about a change; from a fresh dispatcher, Portuguese
    // would prove little.
    dispatcher.setActiveLanguage(2);
    dispatcher.setActiveLanguage(7);
    EXPECT_EQ(dispatcher.activeLanguage(), 1);
    EXPECT_EQ(PrintFormTr::tr("&Visualiza"), QStringLiteral("&Visualiza"));
}

TEST_F(Languages, WindowsAreToldToRetranslate) {
    struct Window : QWidget {
        int changes = 0;
        void changeEvent(QEvent* e) override {
            if (e->type() == QEvent::LanguageChange) ++changes;
            QWidget::changeEvent(e);
        }
    } window;
    dispatcher.setActiveLanguage(3);
    QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
    // Only asks for at least one event, since a switch may replace several catalogues and notify
    // the window more than once.
    EXPECT_GT(window.changes, 0);
}

TEST_F(Languages, DestroyingTheDispatcherRemovesItsCatalogues) {
    {
        // A second dispatcher in its own scope, so that its destructor runs before the last check.
        // The fixture's dispatcher has had no language set in this test and adds no translation.
        LanguageDispatcher other;
        other.setActiveLanguage(2);
        EXPECT_EQ(PrintFormTr::tr("&Sair"), QStringLiteral("&Salir"));
    }
    EXPECT_EQ(PrintFormTr::tr("&Sair"), QStringLiteral("&Sair"));
}

TEST_F(Languages, MessageBoxShowsTranslatedTitleAndButtons) {
    dispatcher.setActiveLanguage(2);
    QString title;
    QStringList buttons;
    // messageDlg blocks in its own event loop, so the answer is queued beforehand and runs once
    // the box is up. The title and button texts are copied there, because the box is closed again
    // when messageDlg returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        // Answer with "Ignore".
        for (QAbstractButton* b : box->buttons()) {
            // The button is found by its Spanish text, and the answer must still be
            // MsgButton::Ignore: translation changes the label, not the result.
            if (b->text() == QStringLiteral("&Pasar por alto")) b->click();
        }
    });
    const MsgButton answer = messageDlg(QStringLiteral("Continuar?"), MsgType::Confirmation,
                                        MsgButton::Abort | MsgButton::Retry | MsgButton::Ignore);
    EXPECT_EQ(answer, MsgButton::Ignore);
    EXPECT_EQ(title, QStringLiteral("Confirmar"));
    // Button order in a message box depends on the platform's style, so the texts are sorted
    // before they are compared.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Abortar"), QStringLiteral("&Pasar por alto"),
                                    QStringLiteral("&Reintente")}));
}

TEST_F(Languages, QtsOwnDialogsFollowTheModulesLanguage) {
    // Qt's file dialog, as "Salvar como..." and the export window show it.
    const struct {
        int language;
        const char* lookIn;
    } languages[] = {{2, "Ver en:"}, {3, "Look in:"}, {1, "Procurar em:"}};
    // The source text here is Qt's English one, so Portuguese needs a real translation too, unlike
    // the message box texts above, which stay English in language 1.
    for (const auto& l : languages) {
        dispatcher.setActiveLanguage(l.language);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                  QString::fromUtf8(l.lookIn))
            << l.language;
    }
}
