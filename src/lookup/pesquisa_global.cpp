/*
 * Shows a modal search list and returns a value from the row the user picks. Open runs the
 * statement, waits for the dialog, copies the chosen row into Results and closes the query;
 * GetResults then reads other fields of that row. A search binds the text box to the WordSearch
 * parameter and reopens the list, while a click on a column title rewrites the statement's
 * ordering. The caller's settings, such as WordSearch and ResultField, must be in place before
 * Open.
 */
#include "lookup/pesquisa_global.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/marker_lines.h"
#include "frame/message_box.h"
#include "frame/wait_cursor.h"
#include "lookup/lookup_tr.h"
#include "lookup/menu_keys.h"
#include "lookup/query_builder.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace orvex::lookup {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : SearchWindow(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    resize(426, 336);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(6, 6, 6, 6);
    Label1 = new QLabel(Panel1);
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton3 = new QRadioButton(Panel1);
    auto* group = new QButtonGroup(Panel1);
    QFont italic = RadioButton1->font();
    italic.setItalic(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        group->addButton(r);
        r->setFont(italic);
    }
    RadioButton1->setChecked(true);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* modes = new QVBoxLayout;
    modes->setSpacing(0);
    modes->addWidget(Label1);
    auto* radios = new QHBoxLayout;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) radios->addWidget(r);
    modes->addLayout(radios);
    auto* text = new QHBoxLayout;
    text->addWidget(Word_Search, 1);
    text->addWidget(B_Pesquisa);
    modes->addLayout(text);
    panel->addLayout(modes, 1);

    body()->addWidget(Panel1);
    body()->addWidget(DBGrid1, 1);

    // Comes before the attach calls, since attach goes through a menu's items only once to set
    // their shortcut context.
    Pesquisar2 = addSearchMenus(this);
    MenuKeys& keys = menuKeys();
    // The grid and the search panel each get their own menu, so the same key can act differently
    // depending on which of them has the focus.
    keys.attach(DBGrid1, PopupMenu1);
    keys.attach(Panel1, PopupMenu2);

    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { accept(); });
    connect(B_Pesquisa, &QToolButton::clicked, this, frame::guarded([this] { B_PesquisaClick(); }));
    connect(Pesquisar1, &QAction::triggered, this, frame::guarded([this] { B_PesquisaClick(); }));
    // Unlike the button, this item moves on to the grid after searching. When the search throws,
    // the focus stays where it was.
    connect(Pesquisar2, &QAction::triggered, this, frame::guarded([this] {
                B_PesquisaClick();
                DBGrid1->setFocus();
            }));
    narrowWhileTyping(Word_Search, [this] { B_PesquisaClick(); });
    // Comes last because it writes to the labels, buttons and menu items made above.
    retranslateUi();
}

// Builds the pattern for the chosen mode: for the text 12 the three buttons give %12%, 12% and
// %12. The first button is not tested, as it is the case left over. An empty box leaves just the
// percent signs, and a percent sign typed by the user is passed on unescaped.
QString TF_PesquisaGlobal::searchValue() const {
    const QString t = trimControl(asciiUpper(Word_Search->text()));
    const QString percent = QStringLiteral("%");
    if (RadioButton2->isChecked()) return t + percent;
    if (RadioButton3->isChecked()) return percent + t;
    return percent + t + percent;
}

db::Value TF_PesquisaGlobal::Open() {
    if (isVisible()) throw Error(Tr::tr("A janela de pesquisa já está aberta."));
    // Closes the query on every way out, including a throw from FormShow. It stands after the
    // visibility check so that a refused second call does not close the list the user is still
    // looking at.
    const auto closeAtEnd = qScopeGuard([this] { closeQuery(); });
    // The list opens before the window shows, so a statement the database rejects reaches the
    // caller as with the other search windows.
    FormShow();
    // Cancelling returns an empty value before Results is touched, so the values of the last
    // accepted row stay there.
    if (exec() != QDialog::Accepted) return {};
    const int row = currentRow();
    // The whole row is copied because the query closes on return, and GetResults must still answer
    // afterwards.
    Results.clear();
    for (int c = 0; c < model().fieldCount(); ++c) Results.push_back(model().value(row, c));
    return GetResults(ResultField);
}

// Positions count from 1: with three fields, 1 to 3 give values, while 0 and 4 give an empty one.
db::Value TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size())) return {};
    return Results[static_cast<size_t>(index - 1)];
}

// Called by Open before the dialog is shown, not by the show event. The box is cleared before
// searchValue reads it, so the first list is not narrowed by the previous search's text. The
// chosen search mode is not reset.
void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) Query.setParam(QStringLiteral("WordSearch"), searchValue());
    reopen();
    showStatementOrder();
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    SearchWindow::showEvent(event);
    // Done on each show, as the same window serves one search after another. Without WordSearch
    // the panel is hidden and the focus is left alone.
    if (WordSearch) Word_Search->setFocus();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    // Ends the narrowing set off by typing, since this search already uses the text as it now
    // stands.
    stopNarrowing();
    Query.setParam(QStringLiteral("WordSearch"), searchValue());
    reopen();
}

// OrdenarPorColuna: the statement rewritten as a whole; a rewrite the database refuses puts the
// previous statement back. The parameter values stay bound across the rewrite.
void TF_PesquisaGlobal::DBGrid1TitleClick(int column) {
    const frame::WaitCursor wait;
    if (Query.sql().isEmpty()) return;
    // Kept before the rewrite, because setSql replaces the whole statement and the failure path
    // needs the old one.
    const QStringList previous = Query.sql();
    Query.setSql({ReescreverOrdenacao(Query.text(), model().fieldName(column))});
    try {
        reopen();
    } catch (const std::exception&) {
        frame::messageDlg(Tr::tr("Erro no filtro!"), frame::MsgType::Error, frame::MsgButton::OK,
                          this);
        // The old statement is run again so that the grid has rows once more. If that fails too,
        // its own exception leaves here in place of SilentAbort.
        Query.setSql(previous);
        reopen();
        // The user has already had the message, so the click ends with this instead of the
        // database's error. The sort mark update below is skipped.
        throw SilentAbort();
    }
    showStatementOrder();
}

// Reads the sort mark from the statement's text, so it also reflects an ordering the caller wrote.
// The search stops at the first column with an order, which leaves one mark even when the
// statement sorts by several fields.
void TF_PesquisaGlobal::showStatementOrder() {
    const QString text = Query.text();
    for (int c = 0; c < model().fieldCount(); ++c) {
        if (const auto order = legacyOrder(text, model().fieldName(c))) {
            setSortState(c, *order);
            return;
        }
    }
    // Column -1 stands for no column: no field of the list was found in the ordering.
    setSortState(-1, Qt::AscendingOrder);
}

void TF_PesquisaGlobal::retranslateUi() {
    SearchWindow::retranslateUi();
    Label1->setText(Tr::tr("Modo de Pesquisa:"));
    RadioButton1->setText(Tr::tr("Conteúdo"));
    RadioButton2->setText(Tr::tr("Iniciado por"));
    RadioButton3->setText(Tr::tr("Finalizado por"));
    B_Pesquisa->setText(Tr::tr("&Pesquisar"));
    Pesquisar1->setText(Tr::tr("&Pesquisar"));
    retranslateSearchMenus();
    Pesquisar2->setText(Tr::tr("&Localizar"));
}

}  // namespace orvex::lookup
