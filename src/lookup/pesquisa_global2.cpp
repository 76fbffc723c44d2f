/*
 * Sets up one variant of the shared word search window: traits() fixes its behaviour, the
 * constructor adds a search button to the panel, and Open passes the call on to openList of the
 * base class. The button has to exist before finishSetup, which receives it, and before
 * retranslateUi, which writes its text.
 */
#include "lookup/pesquisa_global2.h"

#include "lookup/lookup_tr.h"

#include <QAction>
#include <QGridLayout>
#include <QStyle>
#include <QToolButton>

namespace orvex::lookup {

namespace {

// Runs while the base class is still being constructed, so it is a free function that reads
// nothing from the window.
WordSearchWindow::Traits traits() {
    return {
        .operators = operatorsContendoFirst(),
        .hidesRowId = false,
        .confirmsSingleRow = false,
        .menu2OnPanel = true,
        .boldOperators = true,
        .focusGridInListStyle = false,
        .clientSize = QSize(705, 440),
    };
}

}  // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : WordSearchWindow(traits(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    panelLayout_->addWidget(B_Pesquisa, 0, 3, 3, 1, Qt::AlignVCenter);
    finishSetup(B_Pesquisa);
    retranslateUi();
}

db::Value TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                   int DefaultOperator, pgStyle Style) {
    // This window takes no ordering field, so openList gets an empty one.
    return openList(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

void TF_PesquisaGlobal2::retranslateUi() {
    WordSearchWindow::retranslateUi();
    B_Pesquisa->setText(Tr::tr("&Pesquisar"));
    Pesquisar1->setText(Tr::tr("&Pesquisar"));
    Localizar1->setText(Tr::tr("&Localizar"));
}

}  // namespace orvex::lookup
