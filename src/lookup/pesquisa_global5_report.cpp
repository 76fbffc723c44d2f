/*
 * Runs a modal search over a caller's SELECT and returns the chosen rows as texts. Open prepares
 * the grid from the unfiltered query, runs the dialog and builds the result, while the searches in
 * between rebuild the statement from parametrosPesquisa.Sql and reopen it. The parameters
 * therefore have to stay intact until the result is built, and are reset afterwards. Sorting and
 * marking work on the rows held by the grid model, so code that reads or marks a row uses its
 * result row, not its position on screen.
 */
#include "lookup/pesquisa_global5_report.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/marker_lines.h"
#include "frame/message_box.h"
#include "frame/show_step.h"
#include "frame/wait_cursor.h"
#include "lookup/lookup_tr.h"
#include "lookup/menu_keys.h"
#include "lookup/pesquisa_global5_grid_plan.h"
#include "lookup/query_builder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::lookup {

namespace {

// A parameter held as a variant: its integer, or the fallback when it holds none.
int intOf(const QVariant& v, int fallback) {
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? i : fallback;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : SearchWindow(parent, std::make_unique<ReportGridModel>()) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    resize(526, 380);
    cxGrid1 = DBGrid1;

    addToolDivider();
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"));
    // textChanged fires only when the text changes, so the disabled state for an empty field is
    // set by hand.
    B_Localiza->setEnabled(false);

    addSearchFields(this, operatorsIniciadoFirst());
    ComboBox1->setMinimumWidth(130);
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(6, 6, 6, 6);
    auto* left = new QVBoxLayout;  // Panel4: Panel5 and the activity strip
    left->setSpacing(2);
    auto* fields = new QHBoxLayout;  // Panel5
    fields->addWidget(ComboBox1);
    fields->addWidget(ComboBox2);
    fields->addWidget(Word_Search, 1);
    left->addLayout(fields);
    pnlAtivo = new QWidget(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    // Checked before the toggled signals are connected below, so no search runs during
    // construction.
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch(1);
    left->addWidget(pnlAtivo);
    panel->addLayout(left, 1);
    auto* radios = new QVBoxLayout;  // Panel3
    radios->setSpacing(0);
    addCaseRadios();
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) radios->addWidget(r);
    panel->addLayout(radios);
    body()->addWidget(Panel1);

    DBGrid1->setObjectName(QStringLiteral("cxGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: rgb(10, 36, 106); selection-color: white; }"));
    DBGrid1->installEventFilter(this);
    body()->addWidget(DBGrid1, 1);

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* marks = new QHBoxLayout(pnlMultiplasSelecao);
    marks->setContentsMargins(4, 2, 4, 2);
    b_SelecionarTodos = new QToolButton(pnlMultiplasSelecao);
    b_SelecionarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    b_DesmarcarTodos = new QToolButton(pnlMultiplasSelecao);
    b_DesmarcarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    b_InverterSelecao = new QToolButton(pnlMultiplasSelecao);
    b_InverterSelecao->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    for (QToolButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) {
        b->setAutoRaise(true);
        marks->addWidget(b);
    }
    marks->addStretch(1);
    body()->addWidget(pnlMultiplasSelecao);

    Localizar1 = addSearchMenus(this);
    MenuKeys& keys = menuKeys();
    keys.attach(this, PopupMenu1);
    keys.attach(Word_Search, PopupMenu2);

    // The lambda takes no argument on purpose: clicked, triggered and toggled carry a bool, which
    // must not end up as the typing parameter of B_LocalizaClick.
    const auto search = frame::guarded([this] { B_LocalizaClick(); });
    connect(B_Localiza, &QToolButton::clicked, this, search);
    connect(Pesquisar1, &QAction::triggered, this, search);
    connect(Localizar1, &QAction::triggered, this, frame::guarded([this] {
                B_LocalizaClick();
                // The search may have found exactly one row and accepted the dialog; the focus
                // moves to the list only if the window is still open.
                if (isVisible()) DBGrid1->setFocus();
            }));
    // A change of either box searches, whether the user clicked it or the window reset it.
    connect(chkAtivos, &QCheckBox::toggled, this, search);
    connect(chkInativos, &QCheckBox::toggled, this, search);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(DBGrid1, &QTableView::doubleClicked, this,
            frame::guarded([this] { cxGrid1DBTableView1DblClick(); }));
    connect(b_SelecionarTodos, &QToolButton::clicked, this,
            frame::guarded([this] { markAll(ReportGridModel::MarkAll::Select); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this,
            frame::guarded([this] { markAll(ReportGridModel::MarkAll::Unselect); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this,
            frame::guarded([this] { markAll(ReportGridModel::MarkAll::Invert); }));
    narrowWhileTyping(Word_Search, [this] {
        const QString op = selectedOperator();
        // With the other operators the list waits for an explicit search. Passing true keeps a
        // half-typed word that matches one row from closing the window.
        if (op == kContendo || op == kIniciado || op == kFinalizado) B_LocalizaClick(true);
    });

    frame::installShowStep(this, [this] { FormShow(); });
    LimparParametros();
    retranslateUi();
}

// Assigning a fresh struct brings back the declared defaults: result field 1, default field 2,
// operator 3, both flags off and empty texts.
void TF_PesquisaGlobal5Report::LimparParametros() {
    parametrosPesquisa = TParametrosPesquisa{};
}

bool TF_PesquisaGlobal5Report::activityShown() const {
    // isHidden reads the panel's own flag, which prepareOpen sets; isVisible would also depend on
    // the window being on screen.
    return !pnlAtivo->isHidden();
}

int TF_PesquisaGlobal5Report::currentResultRow() const {
    if (grid().resultRowCount() == 0) return -1;
    const QModelIndex index = DBGrid1->currentIndex();
    // Without a current cell the first row shown counts as current. The row on screen is
    // translated because sorting can put result row 5, for instance, at the top of the grid.
    return grid().resultRow(index.isValid() ? index.row() : 0);
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    // Thrown outside the try block and before the scope guard exists, so a second call reaches its
    // caller as an error and does not close the query of the search in progress.
    if (isVisible()) throw Error(Tr::tr("A janela de pesquisa já está aberta."));
    const auto closeAtEnd = qScopeGuard([this] { closeQuery(); });
    try {
        prepareOpen();
        if (exec() != QDialog::Accepted) return std::nullopt;
        // The result is built before the parameters are reset, since buildResult reads ResultField
        // and the selection mode, and before the guard closes the query.
        std::optional<QStringList> result = buildResult();
        LimparParametros();
        return result;
    } catch (const Error&) {
    } catch (const SilentAbort&) {
    }
    // The module's own failures (the statement rejected, more columns than the grid holds, a
    // result column outside the row) look like a cancel to the caller.
    LimparParametros();
    return std::nullopt;
}

// The order matters: the query must be open before its field names can be planned, and the plan
// must be stored before QueryAfterOpen and fitColumns, which read hidden_ and fitToContent_.
void TF_PesquisaGlobal5Report::prepareOpen() {
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multi = p.utilizaMultiplasSelecao;
    ReportGridModel& g = grid();
    pnlMultiplasSelecao->setVisible(multi);
    g.setMultiSelection(multi);
    g.clearBindings();
    // A caller that names no activity column still gets the activity strip when the upper-cased
    // statement contains ATIVO anywhere; this is a plain text search, not a look at the result's
    // columns.
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO"))) {
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    }
    const bool activity = !p.nomeCampoAtivo.isEmpty();
    pnlAtivo->setVisible(activity);
    g.setColourInactive(activity);
    if (activity) {
        g.bind(ReportGridModel::kActivityColumn, p.nomeCampoAtivo);
        // Hiding the boxes leaves the strip itself shown, so activityShown stays true and the
        // filter still applies. The user then cannot change what FormShow sets: Ativos checked,
        // Inativos unchecked.
        chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
        chkInativos->setVisible(!p.EscondeCheckAtivoInativo);
    }
    AbrirConsulta();
    setToolItemVisible(B_Localiza, true);
    Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);

    QStringList fields;
    for (int i = 0; i < g.fieldCount(); ++i) fields << g.fieldName(i);
    const GridPlan plan = planGrid({.fields = fields,
                                    .activityField = p.nomeCampoAtivo,
                                    .multiSelection = multi,
                                    .defaultField = intOf(p.DefaultField, 0),
                                    .defaultOperator = intOf(p.DefaultOperator, 0),
                                    .operatorCount = ComboBox2->count()});

    // This overwrites the activity column as well, but planGrid has already put nomeCampoAtivo in
    // its binding, so it is not lost.
    for (int c = 0; c < ReportGridModel::kColumns; ++c) {
        g.bind(c, plan.bindings[static_cast<size_t>(c)]);
    }
    hidden_ = plan.hidden;
    fitToContent_ = plan.fitToContent;
    // Forgets a title clicked during an earlier use; QueryAfterOpen would otherwise sort the new
    // result by that column.
    setSortState(-1, Qt::AscendingOrder);
    QueryAfterOpen();  // the headers follow the new bindings
    fitColumns();
    ComboBox1->clear();
    ComboBox1->addItems(plan.searchFields);
    // An index of -1, planned when the default is out of range, leaves the box without a
    // selection.
    ComboBox1->setCurrentIndex(plan.searchField);
    ComboBox2->setCurrentIndex(plan.operatorIndex);
}

// Returns nothing only for an empty list in single selection. In multiple selection, no rows or no
// marks give an empty list, which the caller can tell apart from a cancel.
std::optional<QStringList> TF_PesquisaGlobal5Report::buildResult() const {
    const ReportGridModel& g = grid();
    // An empty list has no current row: its texts would look like a row to the caller.
    if (!parametrosPesquisa.utilizaMultiplasSelecao && currentResultRow() < 0) return std::nullopt;
    QStringList list;
    auto rowTexts = [&](int row) {
        for (int c = 0; c < g.fieldCount(); ++c) {
            const bool isMark = parametrosPesquisa.utilizaMultiplasSelecao &&
                                g.fieldName(c).toUpper() == QLatin1String("SEL");
            // The mark lives in the grid model, so the SEL position reports its current state
            // instead of the value the query returned.
            list.append(isMark ? QString::number(g.mark(row))
                               : frame::displayText(g.value(row, c)));
        }
    };
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        rowTexts(currentResultRow());
        return list;
    }
    const int rows = g.resultRowCount();
    // A lone row is returned whole, marked or not, and ResultField is not consulted: with three
    // fields the caller gets three texts.
    if (rows == 1) {
        rowTexts(0);
        return list;
    }
    if (rows > 0 && g.fieldIndex(QStringLiteral("SEL")) < 0) {
        throw Error(Tr::tr("A pesquisa não tem a coluna SEL."));
    }
    bool ok = false;
    const int column = parametrosPesquisa.ResultField.toInt(&ok);
    for (int r = 0; r < rows; ++r) {
        if (g.mark(r) != 1) continue;
        // Checked only once a marked row is met, so an unusable ResultField does no harm while
        // nothing is marked. With three fields, 0 to 2 are valid; value 1 with rows 0 and 2 marked
        // returns the second column of those two rows.
        if (!ok || column < 0 || column >= g.fieldCount()) {
            throw Error(Tr::tr("O campo de resultado %1 não é uma coluna da pesquisa.")
                            .arg(parametrosPesquisa.ResultField.toString()));
        }
        list.append(frame::displayText(g.value(r, column)));
    }
    return list;
}

void TF_PesquisaGlobal5Report::AbrirConsulta() {
    closeQuery();
    // Starting again from the caller's text drops the conditions of the previous search, so they
    // do not pile up from one search to the next.
    Query.setSql(EnvolverConsulta(parametrosPesquisa.Sql, WrapForm::Aliased));
    reopen();
}

// Every reload resets the grid's columns: hidden ones, widths and the sort on screen come back.
void TF_PesquisaGlobal5Report::QueryAfterOpen() {
    grid().resetRows();
    for (int c = 0; c < ReportGridModel::kColumns; ++c) {
        DBGrid1->setColumnHidden(c, hidden_[static_cast<size_t>(c)]);
    }
    if (sortColumn() >= 0) grid().sort(sortColumn(), sortOrder());
}

// Many columns keep their fitted widths (and scroll); a few share the grid's width, each fitted
// to its content and the last one taking what is left, so no name is cut short to share.
void TF_PesquisaGlobal5Report::fitColumns() {
    QHeaderView* header = DBGrid1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(!fitToContent_);
    SearchWindow::fitColumns();
    // Done after the base class has fitted the columns, so that the check column ends up 41 pixels
    // wide whatever its content asked for.
    if (grid().multiSelection()) {
        header->setSectionResizeMode(ReportGridModel::kCheckColumn, QHeaderView::Fixed);
        DBGrid1->setColumnWidth(ReportGridModel::kCheckColumn, 41);
    }
    if (DBGrid1->columnWidth(1) < 50) DBGrid1->setColumnWidth(1, 50);
}

void TF_PesquisaGlobal5Report::titleClicked(int column) {
    // The order is asked for before setSortState records the click, because the toggle depends on
    // the previous column and order. QueryAfterOpen applies the recorded state again after a
    // reload.
    const Qt::SortOrder order = orderForClick(column);
    grid().sort(column, order);
    setSortState(column, order);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(bool typing) {
    stopNarrowing();
    // With neither box checked there is no situation to filter by. Returning before AbrirConsulta
    // leaves the present list on screen.
    if (activityShown() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        if (typing) return;
        frame::messageDlg(Tr::tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                          frame::MsgType::Information, frame::MsgButton::OK, this);
        return;
    }
    // Puts the unfiltered statement back first, because the lines below edit the text of Query in
    // place and then open it again.
    AbrirConsulta();
    {
        const frame::WaitCursor wait;
        frame::TrocarClausulaWhere(
            Query.sql(),
            condicaoPesquisa(ComboBox1->currentText(), selectedOperator(), Word_Search->text(),
                             caseMode(RadioMaiuscula, RadioMinuscula)));
        if (activityShown()) {
            Query.sql().append(FiltroSituacao(parametrosPesquisa.nomeCampoAtivo,
                                              chkAtivos->isChecked(), chkInativos->isChecked()));
        }
        reopen();
    }
    // An explicit search that leaves exactly one row confirms it at once; two rows, or none, keep
    // the window open. The searches of FormShow are excluded, or the window would close as soon as
    // it appeared.
    if (!showing_ && !typing && grid().resultRowCount() == 1) accept();
}

void TF_PesquisaGlobal5Report::FormShow() {
    showing_ = true;
    // The guard clears the flag even when a search throws; if it stayed set, later searches would
    // no longer confirm a single row.
    const auto done = qScopeGuard([this] { showing_ = false; });
    Word_Search->setFocus();
    Word_Search->selectAll();
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // Called explicitly because setChecked emits toggled only on a real change, and boxes already
    // in their starting state would trigger no search.
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick() {
    if (grid().resultRowCount() == 0) return;
    // buildResult returns only marked rows when there are several, so the row is marked before
    // confirming. Marks set earlier stay and are returned with it.
    if (parametrosPesquisa.utilizaMultiplasSelecao) grid().setMark(currentResultRow(), 1);
    accept();
}

void TF_PesquisaGlobal5Report::markAll(ReportGridModel::MarkAll how) {
    if (grid().resultRowCount() == 0) return;
    // The current cell is noted and set again so that Space and a double click still act on the
    // same row after the marks change.
    const QModelIndex current = DBGrid1->currentIndex();
    grid().markAll(how);
    DBGrid1->setCurrentIndex(current);
}

void TF_PesquisaGlobal5Report::done(int result) {
    // An accepted run keeps its parameters, because Open still needs them for buildResult once
    // exec returns.
    if (result != QDialog::Accepted) LimparParametros();
    SearchWindow::done(result);
}

// Space marks or unmarks the current row, wherever the current cell is.
bool TF_PesquisaGlobal5Report::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        parametrosPesquisa.utilizaMultiplasSelecao) {
        const int row = currentResultRow();
        if (row >= 0) grid().setMark(row, grid().mark(row) == 1 ? 0 : 1);
        // Consumed even when the list is empty, so the grid does not also apply its own handling
        // of Space. In single selection the key goes on to the base class.
        return true;
    }
    return SearchWindow::eventFilter(watched, event);
}

// The constructor calls this last, since it writes to widgets and actions that must already exist.
void TF_PesquisaGlobal5Report::retranslateUi() {
    SearchWindow::retranslateUi();
    B_Localiza->setText(Tr::tr("&Localizar"));
    retranslateSearchPanel();
    chkAtivos->setText(Tr::tr("Ativos"));
    chkInativos->setText(Tr::tr("Inativos"));
    b_SelecionarTodos->setToolTip(Tr::tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(Tr::tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(Tr::tr("Inverter Seleção"));
    Pesquisar1->setText(Tr::tr("&Localizar"));
    retranslateSearchMenus();
    // Set last, so this text stands whatever retranslateSearchMenus has written.
    Localizar1->setText(Tr::tr("Localizar"));
}

}  // namespace orvex::lookup
