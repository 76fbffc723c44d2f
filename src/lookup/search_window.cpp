/*
 * Forms the common base of the search dialogs: a toolbar, a body layout to fill, a row count and a
 * grid, fed by one Query through one model. reopen drives a search: it closes and opens the query,
 * reloads the model, lets QueryAfterOpen act, then sizes the columns and selects the first row.
 * Title clicks go to titleClicked, while sortColumn_ and sortOrder_ record the sort that the
 * header arrow is made to follow. Typing can start a search after a pause, which closing the
 * dialog cancels.
 */
#include "lookup/search_window.h"

#include "frame/exception_handling.h"
#include "frame/window_keys.h"
#include "lookup/lookup_tr.h"
#include "lookup/menu_keys.h"
#include "lookup/search_grid.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace orvex::lookup {

// A caller may pass a specialised model; with none, a plain ResultSetModel is made. The title and
// button texts are not set here but in retranslateUi.
SearchWindow::SearchWindow(QWidget* parent, std::unique_ptr<frame::ResultSetModel> model)
    : QDialog(parent),
      strip_(this, frame::StripLook::searchWindow()),
      model_(model ? std::move(model) : std::make_unique<frame::ResultSetModel>()) {
    model_->setQuery(&Query);
    setModal(true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    Panel_ToolBar = strip_.panel();
    root->addWidget(Panel_ToolBar);

    B_OK = addToolButton(QStringLiteral("B_OK"));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"));

    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    root->addLayout(body_, 1);

    rowCountLabel = new QLabel(this);
    rowCountLabel->setObjectName(QStringLiteral("rowCountLabel"));
    rowCountLabel->setContentsMargins(6, 2, 6, 2);
    root->addWidget(rowCountLabel);

    DBGrid1 = new SearchGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_.get());
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setTabKeyNavigation(true);
    DBGrid1->setShowGrid(true);
    DBGrid1->setWordWrap(false);
    QFont titleFont = DBGrid1->horizontalHeader()->font();
    titleFont.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titleFont);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    DBGrid1->horizontalHeader()->setSortIndicatorShown(true);
    DBGrid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    DBGrid1->verticalHeader()->setFixedWidth(12);

    connect(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            frame::guarded([this](int column) {
                // The header flips its indicator by itself before this runs.
                const auto indicator = qScopeGuard([this] { applySortIndicator(); });
                // The guard acts whether this returns or throws, so the arrow goes back to the
                // recorded sort if titleClicked changed nothing.
                titleClicked(column);
            }));
    frame::setWindowKeys(this, frame::WindowKeys::Menus);
}

SearchWindow::~SearchWindow() {
    // model_ is a member and is destroyed before the base class deletes the child widgets, so the
    // grid has to let go of it first.
    DBGrid1->setModel(nullptr);
}

QToolButton* SearchWindow::addToolButton(const QString& objectName) {
    QToolButton* button = strip_.addFittedButton(objectName, QSize(70, 26));
    // Tab reaches the search windows' buttons.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void SearchWindow::addToolDivider() {
    strip_.addDivider(QString());
}

void SearchWindow::setToolItemVisible(QWidget* item, bool visible) {
    frame::ToolbarStrip::setItemVisible(strip_.toolBar(), item, visible);
}

int SearchWindow::currentRow() const {
    // -1 means an empty result; rows without a current cell count as standing on the first row.
    if (model_->resultRowCount() == 0) return -1;
    const QModelIndex index = DBGrid1->currentIndex();
    return index.isValid() ? index.row() : 0;
}

void SearchWindow::setCurrentRow(int row) {
    // Rows outside the result are ignored. A valid row may not have been handed over yet, so
    // batches are fetched until the model holds it.
    if (row < 0 || row >= model_->resultRowCount()) return;
    while (model_->rowCount() <= row) model_->fetchMore(QModelIndex());
    // Keeps the user's column where there is one, then moves right past hidden columns, stopping
    // at the last column at the latest.
    int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    while (column < model_->columnCount() - 1 && DBGrid1->isColumnHidden(column)) ++column;
    DBGrid1->setCurrentIndex(model_->index(row, column));
}

CaseMode SearchWindow::caseMode(const QRadioButton* upper, const QRadioButton* lower) {
    if (upper->isChecked()) return CaseMode::Upper;
    if (lower->isChecked()) return CaseMode::Lower;
    return CaseMode::Identical;
}

void SearchWindow::closeQuery() {
    Query.close();
    model_->reload();
    showRowCount();
}

// Closing comes first: if open() throws, the later steps are skipped and the window stays as
// closeQuery left it. QueryAfterOpen runs before fitColumns, so columns it hides or changes are
// measured in their final form.
void SearchWindow::reopen() {
    closeQuery();
    Query.open();
    model_->reload();
    QueryAfterOpen();
    fitColumns();
    showRowCount();
    setCurrentRow(0);
}

void SearchWindow::fitColumns() {
    DBGrid1->resizeColumnsToContents();
    // Hidden, the grid has no width yet: the show fits again.
    if (!DBGrid1->isVisible()) return;
    std::vector<int> shown;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (!DBGrid1->isColumnHidden(c)) shown.push_back(c);
    }
    // With a single visible column nothing can be pushed out, and the search for the widest below
    // would have an empty range.
    if (shown.size() < 2) return;
    // Only a column with others after it can push them away; the last one may run past the
    // edge. The widest give way, down to a third of the grid, until the last column begins a
    // few characters inside it: a long name is worth more than seeing the rest whole.
    const int available = DBGrid1->viewport()->width();
    const int least = available / 3;
    const int glimpse = DBGrid1->fontMetrics().averageCharWidth() * 5;
    const int last = shown.back();
    shown.pop_back();
    // Each round narrows the widest column by the excess, but not below least. With available 600,
    // least 200, glimpse 35 and columns of 420 and 400 before the last, the excess 820 + 35 - 600
    // = 255 takes 420 to 200; then an excess of 35 takes 400 to 365, and the last column begins at
    // 565. The loop also ends when even the widest is down to least.
    for (;;) {
        const int excess = DBGrid1->horizontalHeader()->sectionPosition(last) +
                           std::min(DBGrid1->columnWidth(last), glimpse) - available;
        const int widest = *std::max_element(shown.begin(), shown.end(), [&](int a, int b) {
            return DBGrid1->columnWidth(a) < DBGrid1->columnWidth(b);
        });
        if (excess <= 0 || DBGrid1->columnWidth(widest) <= least) break;
        DBGrid1->setColumnWidth(widest, std::max(least, DBGrid1->columnWidth(widest) - excess));
    }
}

void SearchWindow::setSortState(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    applySortIndicator();
}

// Only the recorded column in ascending order turns descending; a column not sorted yet starts
// ascending.
Qt::SortOrder SearchWindow::orderForClick(int column) const {
    return column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                     : Qt::AscendingOrder;
}

void SearchWindow::applySortIndicator() {
    DBGrid1->horizontalHeader()->setSortIndicator(sortColumn_, sortOrder_);
}

void SearchWindow::showRowCount() {
    rowCountLabel->setText(Tr::tr("Registros: %1").arg(model_->resultRowCount()));
}

// Starting a running timer begins its interval anew, so a burst of typing gives one search. Call
// this once per window: stopNarrowing reaches just the latest timer.
void SearchWindow::narrowWhileTyping(QLineEdit* text, std::function<void()> search) {
    typingPause_ = new QTimer(this);
    typingPause_->setObjectName(QStringLiteral("typingPause"));
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(kTypingPauseMs);
    // Only what the user edits: texts the window sets itself do not search.
    connect(text, &QLineEdit::textEdited, typingPause_, qOverload<>(&QTimer::start));
    connect(typingPause_, &QTimer::timeout, this, frame::guarded(std::move(search)));
}

void SearchWindow::stopNarrowing() {
    if (typingPause_) typingPause_->stop();
}

void SearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Query.isOpen()) fitColumns();
}

// accept, reject and closing the window all end here, so a pending search cannot fire on a
// finished dialog.
void SearchWindow::done(int result) {
    stopNarrowing();
    QDialog::done(result);
}

MenuKeys& SearchWindow::menuKeys() {
    if (!menuKeys_) menuKeys_ = new MenuKeys(this);
    return *menuKeys_;
}

void SearchWindow::retranslateUi() {
    setWindowTitle(Tr::tr("Pesquisa "));
    B_OK->setText(Tr::tr("&OK"));
    B_Cancela->setText(Tr::tr("&Cancela"));
    // The count's text is translated too, so it is rebuilt with the current number.
    showRowCount();
}

void SearchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace orvex::lookup
