/*
 * Builds the toolbar that the consult windows share and gives them two actions to build on.
 * B_LocalizaClick is virtual and wired here, so a derived window changes what the button does by
 * overriding it, without connecting again. CliqueTitulo works on a query passed in and keeps no
 * state of its own.
 */
#include "reporting/consult_form.h"

#include "reporting/title_sort.h"

#include "db/error.h"
#include "db/query.h"
#include "frame/exception_handling.h"
#include "frame/toolbar_strip.h"
#include "frame/wait_cursor.h"

#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

namespace orvex::reporting {

namespace {

// Gives tr() the translation context TF_Consult_Form5; under another name the captions would no
// longer find their translations.
struct ConsultTr {
    Q_DECLARE_TR_FUNCTIONS(TF_Consult_Form5)
};

}  // namespace

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ToolButton1 = addToolDivider(QStringLiteral("ToolButton1"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
    b_detalhe = addToolButton(QStringLiteral("b_detalhe"));
    b_imprime = addToolButton(QStringLiteral("b_imprime"));
    b_grafico = addToolButton(QStringLiteral("b_grafico"));
    setToolButtonVisible(b_grafico, false);
    connect(B_Localiza, &QToolButton::clicked, this, frame::guarded([this] { B_LocalizaClick(); }));
    // Named with its class because a virtual call in a constructor reaches no derived override; a
    // derived window calls its own at the end of its constructor.
    TF_Consult_Form5::retranslateUi();
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

// Overrides call this first and then replace single captions, as the export window does for
// B_Localiza.
void TF_Consult_Form5::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    B_Sair->setToolTip(ConsultTr::tr("Fechar a janela"));
    B_Localiza->setText(ConsultTr::tr("&Localizar"));
    B_Localiza->setToolTip(ConsultTr::tr("Localiza um registro"));
    b_detalhe->setText(ConsultTr::tr("&Detalhes"));
    b_detalhe->setToolTip(ConsultTr::tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(ConsultTr::tr("&Imprime"));
    b_imprime->setToolTip(ConsultTr::tr("Imprimir os dados da consulta"));
    b_grafico->setText(ConsultTr::tr("&Gráfico"));
    b_grafico->setToolTip(ConsultTr::tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::setToolButtonVisible(QToolButton* button, bool visible) {
    frame::ToolbarStrip::setItemVisible(ToolBar1, button, visible);
}

void TF_Consult_Form5::B_LocalizaClick() {
    // By default a click on a tool button does not take the keyboard focus, so the field being
    // edited would not notice it.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(db::Query& query, int column) {
    const frame::WaitCursor wait;
    const QStringList& fields = query.rows().fieldNames();
    // Checked before the SQL is touched, so a column outside 0 to size - 1 leaves the query open
    // and unchanged.
    if (column < 0 || column >= fields.size())
        throw Error(QStringLiteral("Coluna %1 fora da consulta").arg(column));
    // Copied out while the query is open, since the names belong to the result that close() gives
    // up.
    const QString fieldName = fields.at(column);
    orderByTitle(query.sql(), fieldName);
    query.close();
    query.open();
}

}  // namespace orvex::reporting
