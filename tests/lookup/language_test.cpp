/*
 * Checks that search windows which already exist change their texts when the module's language
 * changes. One dispatcher is switched to Spanish, English and Portuguese in turn, and after each
 * switch a sample of titles, buttons, labels and list entries is compared. The windows are never
 * opened and no database is needed.
 */
#include "frame/language_dispatcher.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace orvex;

namespace {

// The windows retranslate on the LanguageChange events the switch posts.
void switchTo(frame::LanguageDispatcher& dispatcher, int language) {
    dispatcher.setActiveLanguage(language);
    // A null receiver with an event type delivers the pending LanguageChange events of all objects
    // at once and leaves other events queued. Without it the checks would run before the windows
    // had changed, as no event loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TEST(LookupLanguage, WindowsFollowTheModulesLanguage) {
    lookup::TF_PesquisaGlobal5 five;
    lookup::TF_PesquisaGlobal legacy;
    lookup::TF_PesquisaGlobal5Report report;
    frame::LanguageDispatcher dispatcher;

    switchTo(dispatcher, frame::LanguageDispatcher::Spanish);
    EXPECT_EQ(five.windowTitle(), QStringLiteral("Búsqueda "));
    EXPECT_EQ(five.B_Localiza->text(), QStringLiteral("&Buscar"));
    EXPECT_EQ(five.ComboBox2->itemText(2), QStringLiteral("Contiene"));
    EXPECT_EQ(five.RadioMaiuscula->text(), QStringLiteral("&Mayúsculas"));
    EXPECT_EQ(legacy.Label1->text(), QStringLiteral("Modo de búsqueda:"));
    EXPECT_EQ(report.chkInativos->text(), QStringLiteral("Inactivos"));
    // The operator behind the entry stays the one the builder knows.
    EXPECT_EQ(five.ComboBox2->itemData(2).toString(), QStringLiteral("Contendo"));

    switchTo(dispatcher, frame::LanguageDispatcher::English);
    EXPECT_EQ(five.B_Cancela->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(report.b_InverterSelecao->toolTip(), QStringLiteral("Invert selection"));
    // The report was never opened, so the translated label has to carry a count of zero.
    EXPECT_EQ(report.rowCountLabel->text(), QStringLiteral("Rows: 0"));

    switchTo(dispatcher, frame::LanguageDispatcher::Portuguese);
    EXPECT_EQ(five.windowTitle(), QStringLiteral("Pesquisa "));
    EXPECT_EQ(five.Cancela1->text(), QStringLiteral("Cancela"));
    EXPECT_EQ(legacy.RadioButton3->text(), QStringLiteral("Finalizado por"));
}

}  // namespace
