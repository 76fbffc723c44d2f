/*
 * Creates the controls and menus shared by the search windows and gives them their texts in a
 * separate step. Operators and menu actions start with empty text; the retranslate methods fill it
 * in and can run again on a language change. The creating methods must come first, addSearchFields
 * before addCaseRadios, because the later steps use the pointers they set.
 */
#include "lookup/search_controls.h"

#include "lookup/lookup_tr.h"
#include "lookup/query_builder.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace orvex::lookup {

namespace {

const QStringList kComparisons = {QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                  QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};

QAction* addItem(QMenu* menu, const QKeySequence& key) {
    QAction* action = menu->addAction(QString());
    action->setShortcut(key);
    return action;
}

}  // namespace

// The first entry is what a freshly filled combo box selects, so the order also decides the
// starting operator.
QStringList operatorsIniciadoFirst() {
    return QStringList{kIniciado, kFinalizado, kContendo} + kComparisons;
}

QStringList operatorsContendoFirst() {
    return QStringList{kContendo, kIniciado, kFinalizado} + kComparisons;
}

QString SearchPanelControls::selectedOperator() const {
    // The item data is returned, not the shown text, because Predicado compares the untranslated
    // names.
    return ComboBox2->currentIndex() < 0 ? QString() : ComboBox2->currentData().toString();
}

void SearchPanelControls::addSearchFields(QWidget* window, const QStringList& operators) {
    Panel1 = new QWidget(window);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const QString& op : operators) ComboBox2->addItem(QString(), op);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
}

void SearchPanelControls::addCaseRadios() {
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioIdentico = new QRadioButton(Panel1);
    // The group makes the three buttons exclusive; Panel1 owns it.
    auto* group = new QButtonGroup(Panel1);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) group->addButton(r);
    RadioMaiuscula->setChecked(true);
}

void SearchPanelControls::retranslateSearchPanel() {
    for (int i = 0; i < ComboBox2->count(); ++i) {
        // Translating from the item data, not from the shown text, lets a second language change
        // start from the original word again.
        ComboBox2->setItemText(i, Tr::tr(ComboBox2->itemData(i).toString().toUtf8().constData()));
    }
    RadioMaiuscula->setText(Tr::tr("&Maiúsculas"));
    RadioMinuscula->setText(Tr::tr("Mi&núsculas"));
    RadioIdentico->setText(Tr::tr("&Idêntico"));
}

QAction* SearchMenus::addSearchMenus(QDialog* window) {
    PopupMenu1 = new QMenu(window);
    Pesquisar1 = addItem(PopupMenu1, QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = addItem(PopupMenu1, QKeySequence(Qt::Key_Return));
    Cancela1 = addItem(PopupMenu1, QKeySequence(Qt::Key_Escape));
    PopupMenu2 = new QMenu(window);
    QObject::connect(OK1, &QAction::triggered, window, [window] { window->accept(); });
    QObject::connect(Cancela1, &QAction::triggered, window, [window] { window->reject(); });
    // Neither this action nor Pesquisar1 is connected here; what a search does is left to the
    // window.
    return addItem(PopupMenu2, QKeySequence(Qt::Key_Return));
}

void SearchMenus::retranslateSearchMenus() {
    OK1->setText(Tr::tr("OK"));
    Cancela1->setText(Tr::tr("Cancela"));
}

}  // namespace orvex::lookup
