/*
 * Lists the rows of a caller's statement in a modal window and returns one field of the row the
 * user confirms, with an optional panel to search them. Construction has two stages: the
 * constructor builds panel, grid and menus, then finishSetup adds the search button and the keys,
 * and both must be done before openList. openList runs the statement, fills the panel from its
 * columns and waits in exec. Meanwhile search and DBGrid1TitleClick each rewrite their own clause
 * in the text of Query and reopen it.
 */
#include "lookup/word_search_window.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/marker_lines.h"
#include "frame/wait_cursor.h"
#include "lookup/lookup_tr.h"
#include "lookup/menu_keys.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::lookup {

namespace {

// The whole name must match, in whatever case the result spells it.
bool isRowId(const QString& name) {
    return name.toUpper() == QLatin1String("ROWID");
}

}  // namespace

WordSearchWindow::WordSearchWindow(Traits traits, QWidget* parent)
    : SearchWindow(parent), traits_(std::move(traits)) {
    resize(traits_.clientSize);

    // The fields and the case radios have to exist before the layout below can place them.
    addSearchFields(this, traits_.operators);
    ComboBox1->setMinimumWidth(140);
    ComboBox2->setMinimumWidth(90);
    if (traits_.boldOperators) {
        QFont bold = ComboBox2->font();
        bold.setBold(true);
        ComboBox2->setFont(bold);
    }
    addCaseRadios();

    panelLayout_ = new QGridLayout(Panel1);
    panelLayout_->setContentsMargins(6, 6, 6, 6);
    panelLayout_->setHorizontalSpacing(6);
    panelLayout_->setVerticalSpacing(0);
    // The three fields span all three rows, so each sits centred beside the stacked radio buttons
    // in column 4. Column 2, the text box, takes the spare width.
    panelLayout_->addWidget(ComboBox1, 0, 0, 3, 1, Qt::AlignVCenter);
    panelLayout_->addWidget(ComboBox2, 0, 1, 3, 1, Qt::AlignVCenter);
    panelLayout_->addWidget(Word_Search, 0, 2, 3, 1, Qt::AlignVCenter);
    panelLayout_->setColumnStretch(2, 1);
    panelLayout_->addWidget(RadioMaiuscula, 0, 4);
    panelLayout_->addWidget(RadioMinuscula, 1, 4);
    panelLayout_->addWidget(RadioIdentico, 2, 4);

    body()->addWidget(Panel1);
    body()->addWidget(DBGrid1, 1);

    Localizar1 = addSearchMenus(this);

    connect(Pesquisar1, &QAction::triggered, this, frame::guarded([this] { search(); }));
    // A search that finds a single row may already have accepted the window; the focus then stays
    // alone, as the window is no longer visible.
    connect(Localizar1, &QAction::triggered, this, frame::guarded([this] {
                search();
                if (isVisible()) DBGrid1->setFocus();
            }));
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { accept(); });
    // A partial text means something only to the LIKE operators; a comparison waits for Enter.
    narrowWhileTyping(Word_Search, [this] {
        const QString op = selectedOperator();
        if (op == kContendo || op == kIniciado || op == kFinalizado) search(true);
    });
}

void WordSearchWindow::finishSetup(QToolButton* searchButton) {
    searchButton_ = searchButton;
    connect(searchButton_, &QToolButton::clicked, this, frame::guarded([this] { search(); }));
    MenuKeys& keys = menuKeys();
    keys.attach(this, PopupMenu1);
    keys.attach(DBGrid1, PopupMenu1);
    // The cast gives both branches of the choice the common type QWidget*.
    keys.attach(traits_.menu2OnPanel ? Panel1 : static_cast<QWidget*>(Word_Search), PopupMenu2);
}

// Fields and operators are counted from 1 here but from 0 in the model and the combo boxes:
// resultField 3 reads model column 2. A window closed without a choice yields a
// default-constructed Value.
db::Value WordSearchWindow::openList(const QString& sql, int resultField, int defaultField,
                                     int defaultOperator, pgStyle style,
                                     const QString& orderField) {
    // Checked before anything is touched: a second call during exec would close the query whose
    // rows the first call has yet to read.
    if (isVisible()) throw Error(Tr::tr("A janela de pesquisa já está aberta."));
    closeQuery();
    Query.setSql(EnvolverConsulta(sql, WrapForm::Plain, orderField));
    // The query is closed again however the call ends.
    const auto closeAtEnd = qScopeGuard([this] { closeQuery(); });
    // The statement runs before the window shows, because the range check and the field list below
    // depend on its columns.
    reopen();
    setSortState(orderField.isEmpty() ? -1 : model().fieldIndex(trimControl(orderField)),
                 Qt::AscendingOrder);
    if (resultField < 1 || resultField > model().fieldCount()) {
        throw Error(
            Tr::tr("O campo de resultado %1 não é uma coluna da pesquisa.").arg(resultField));
    }

    // Set before exec, since showEvent reads it to place the focus.
    searchMode_ = style == pgWordSearch;
    setToolItemVisible(searchButton_, searchMode_);
    Panel1->setVisible(searchMode_);
    Pesquisar1->setEnabled(searchMode_);
    if (searchMode_) {
        ComboBox1->clear();
        for (int c = 0; c < model().fieldCount(); ++c) ComboBox1->addItem(model().fieldName(c));
        // A default outside the list selects nothing: with four fields, 2 selects index 1, while 0
        // or 5 gives -1.
        ComboBox1->setCurrentIndex(
            defaultField >= 1 && defaultField <= ComboBox1->count() ? defaultField - 1 : -1);
        // Selected before the removal, so DefaultField counts the ROWID column.
        if (traits_.hidesRowId) {
            // With the fields ROWID, CODIGO, NOME and defaultField 2, index 1 is selected; once
            // ROWID is gone the combo box moves the selection to index 0, still CODIGO.
            for (int i = ComboBox1->count() - 1; i >= 0; --i) {
                if (!isRowId(ComboBox1->itemText(i))) continue;
                const bool selected = ComboBox1->currentIndex() == i;
                ComboBox1->removeItem(i);
                // Removing the selected item makes the combo box select a neighbour, a field the
                // caller never asked for, so the selection is cleared.
                if (selected) ComboBox1->setCurrentIndex(-1);
                break;
            }
        }
        ComboBox2->setCurrentIndex(defaultOperator >= 1 && defaultOperator <= ComboBox2->count()
                                       ? defaultOperator - 1
                                       : -1);
    }

    if (exec() != QDialog::Accepted) return {};
    // The result is built before closeAtEnd runs, so the rows are still there when the value is
    // read.
    return model().value(currentRow(), resultField - 1);
}

void WordSearchWindow::search(bool typing) {
    // Drops a pending typing pause, which would otherwise run the same search again shortly after
    // this one.
    stopNarrowing();
    {
        // The block ends the busy cursor before the window may be accepted.
        const frame::WaitCursor wait;
        frame::TrocarClausulaWhere(
            Query.sql(),
            condicaoPesquisa(ComboBox1->currentText(), selectedOperator(), Word_Search->text(),
                             caseMode(RadioMaiuscula, RadioMinuscula)));
        reopen();
    }
    // With two rows or more the first stays current (reopen put it there) and nothing happens.
    if (!typing && traits_.confirmsSingleRow && model().resultRowCount() == 1) accept();
}

// The order is worked out from the present sort state, so a second click on an ascending column
// turns it descending and a third ascending again. The state changes last: if reopen throws,
// sortColumn() and sortOrder() still hold the previous values.
void WordSearchWindow::DBGrid1TitleClick(int column) {
    const Qt::SortOrder order = orderForClick(column);
    const frame::WaitCursor wait;
    frame::TrocarClausulaOrderBy(Query.sql(), model().fieldName(column),
                                 order == Qt::DescendingOrder);
    reopen();
    setSortState(column, order);
}

// Sets every column both ways rather than only hiding, so a column hidden for one statement shows
// again when the next has another field in its place.
void WordSearchWindow::QueryAfterOpen() {
    for (int c = 0; c < model().columnCount(); ++c) {
        DBGrid1->setColumnHidden(c, traits_.hidesRowId && isRowId(model().fieldName(c)));
    }
}

void WordSearchWindow::showEvent(QShowEvent* event) {
    SearchWindow::showEvent(event);
    if (searchMode_) {
        Word_Search->setFocus();
        // With the old text selected, typing replaces it.
        Word_Search->selectAll();
    } else if (traits_.focusGridInListStyle) {
        DBGrid1->setFocus();
    }
}

// Needs the panel and the menus to exist, so it cannot run before the constructor has created
// them.
void WordSearchWindow::retranslateUi() {
    SearchWindow::retranslateUi();
    retranslateSearchPanel();
    retranslateSearchMenus();
}

}  // namespace orvex::lookup
