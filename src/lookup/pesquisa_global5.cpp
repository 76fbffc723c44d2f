/*
 * Sets up the word search window that takes an ordering field: traits() chooses the behaviour, the
 * constructor adds a toolbar button tied to the search text, and Open forwards its arguments to
 * openList. The button is created before finishSetup and retranslateUi because both need it.
 */
#include "lookup/pesquisa_global5.h"

#include "frame/exception_handling.h"
#include "lookup/lookup_tr.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace orvex::lookup {

namespace {

WordSearchWindow::Traits traits() {
    // Designated initializers must follow the order in which Traits declares its fields.
    return {
        .operators = operatorsIniciadoFirst(),
        .hidesRowId = true,
        .confirmsSingleRow = true,
        .menu2OnPanel = false,
        .boldOperators = false,
        .focusGridInListStyle = true,
        .clientSize = QSize(540, 438),
    };
}

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : WordSearchWindow(traits(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    addToolDivider();
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
    // textChanged reports changes only, so the state that goes with the empty field at the start
    // is set here.
    B_Localiza->setEnabled(false);
    // The menus and Enter search even while the button is disabled.
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    finishSetup(B_Localiza);
    retranslateUi();
}

db::Value TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                   int DefaultOperator, pgStyle Style, const QString& OrderField) {
    return openList(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobal5::retranslateUi() {
    WordSearchWindow::retranslateUi();
    B_Localiza->setText(Tr::tr("&Localizar"));
    Pesquisar1->setText(Tr::tr("&Localizar"));
    Localizar1->setText(Tr::tr("Localizar"));
}

}  // namespace orvex::lookup
