#include "lookup/search_window.h"

#include "frame/window_keys.h"
#include "lookup/lookup_tr.h"
#include "lookup/menu_keys.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::lookup {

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

    DBGrid1 = new QTableView(this);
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
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    DBGrid1->verticalHeader()->setFixedWidth(12);

    connect(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    frame::setWindowKeys(this, frame::WindowKeys::Menus);
}

SearchWindow::~SearchWindow() {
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
    if (model_->resultRowCount() == 0) return -1;
    const QModelIndex index = DBGrid1->currentIndex();
    return index.isValid() ? index.row() : 0;
}

void SearchWindow::setCurrentRow(int row) {
    if (row < 0 || row >= model_->resultRowCount()) return;
    while (model_->rowCount() <= row) model_->fetchMore(QModelIndex());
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
}

void SearchWindow::reopen() {
    closeQuery();
    Query.open();
    model_->reload();
    QueryAfterOpen();
    setCurrentRow(0);
}

MenuKeys& SearchWindow::menuKeys() {
    if (!menuKeys_) menuKeys_ = new MenuKeys(this);
    return *menuKeys_;
}

void SearchWindow::retranslateUi() {
    setWindowTitle(Tr::tr("Pesquisa "));
    B_OK->setText(Tr::tr("&OK"));
    B_Cancela->setText(Tr::tr("&Cancela"));
}

void SearchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace orvex::lookup
