/*
 * Shows a report in a modal window with page navigation, zoom, search, thumbnails, printing and
 * saving. Execute gives the report to ppViewer1 and runs the dialog; pages are generated when
 * NumEdit1 is entered or a PDF is saved, and executed_ keeps that from being repeated during one
 * showing. Buttons, keys and the zoom list send commands to the viewer, and its signals bring page
 * number, status and zoom back to the controls. kZoomChoices ties the rows of the zoom list to
 * viewer settings, so both must keep the same order.
 */
#include "reporting/preview.h"

#include "reporting/find_bar.h"
#include "reporting/num_edit.h"
#include "reporting/num_edit_rules.h"
#include "reporting/page_thumbnails.h"
#include "reporting/preview_tr.h"
#include "reporting/save_as.h"

#include "bands/display_format.h"
#include "bands/renderers.h"
#include "bands/report.h"
#include "bands/viewer.h"
#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/output_file.h"
#include "frame/show_step.h"
#include "frame/toolbar_button.h"
#include "frame/window_keys.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::reporting {

namespace {

using Zoom = bands::Viewer::ZoomSetting;

TF_Preview* currentPreview = nullptr;

// percent counts only with Zoom::Percentage. The text is the untranslated source, so it must go
// through zoomText before it is shown or compared.
struct ZoomChoice {
    const char* text;
    Zoom setting;
    int percent;
};

// The zoom list, in order; the first choice that matches the list's text applies.
constexpr ZoomChoice kZoomChoices[] = {
    {QT_TRANSLATE_NOOP("TF_Preview", "Largura da Página"), Zoom::PageWidth, 0},
    {QT_TRANSLATE_NOOP("TF_Preview", "Página Inteira"), Zoom::WholePage, 0},
    {QT_TRANSLATE_NOOP("TF_Preview", "Tamanho Normal"), Zoom::Percentage, 100},
    {"10%", Zoom::Percentage, 10},
    {"25%", Zoom::Percentage, 25},
    {"50%", Zoom::Percentage, 50},
    {"75%", Zoom::Percentage, 75},
    {"100%", Zoom::Percentage, 100},
    {"150%", Zoom::Percentage, 150},
};

// Translating at each call keeps comparisons with the list valid after retranslateUi has changed
// its items to another language.
QString zoomText(const ZoomChoice& choice) {
    return PreviewTr::tr(choice.text);
}

QFrame* sunkenGroup(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QLabel* groupHeading(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Without focus of its own, a button leaves the focus where it was when clicked, so a page step
// does not by itself take it from NumEdit1.
QToolButton* speedButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(24, 24);
    button->setIcon(parent->style()->standardIcon(picture));
    return button;
}

// A printer, drawn: the platform's icon themes are not there on every machine.
QIcon printerIcon() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 7));  // paper in
    p.setBrush(QColor(120, 130, 145));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 13.5, 11, 8));  // paper out
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(8.5, 16.5), QPointF(15.5, 16.5));
    p.drawLine(QPointF(8.5, 18.5), QPointF(13.5, 18.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 200, 90));
    p.drawEllipse(QPointF(18.5, 11), 1, 1);
    return QIcon(pixmap);
}

// An empty shortcut leaves the action without a key. The window is the action's parent and deletes
// it.
QAction* menuItem(QWidget* window, const QString& name, const QKeySequence& shortcut = {}) {
    auto* action = new QAction(window);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Window-wide, so the keys work whatever control has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // Belonging to the window is what makes the shortcut work while the popup menu is closed.
    window->addAction(action);
    return action;
}

}  // namespace

// Null before a window is constructed and again after the newest one is destroyed, so callers must
// test the result.
TF_Preview* F_Preview() {
    return currentPreview;
}

// Members are initialised in the order the class declares them, not in the order of this list.
// Each container must therefore be declared before what is built on it: Panel4 before Panel2,
// Panel2 before NumEdit1, and ppViewer1 before findBar and thumbnails.
TF_Preview::TF_Preview(QWidget* parent)
    : QDialog(parent),
      strip_(this, frame::StripLook::preview()),
      ToolBar1(strip_.toolBar()),
      B_Sair(frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Sair"), QSize(65, 50))),
      B_Imprime(frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Imprime"), QSize(65, 50))),
      ToolButton7(strip_.makeDivider(QStringLiteral("ToolButton7"), 44)),
      Panel4(new QWidget(ToolBar1)),
      Panel2(sunkenGroup(Panel4, QStringLiteral("Panel2"))),
      Label2(groupHeading(Panel2, QStringLiteral("Label2"))),
      SpeedButton3(
          speedButton(Panel2, QStringLiteral("SpeedButton3"), QStyle::SP_MediaSkipBackward)),
      SpeedButton4(
          speedButton(Panel2, QStringLiteral("SpeedButton4"), QStyle::SP_MediaSeekBackward)),
      NumEdit1(new TNumEdit(Panel2)),
      SpeedButton5(
          speedButton(Panel2, QStringLiteral("SpeedButton5"), QStyle::SP_MediaSeekForward)),
      SpeedButton6(
          speedButton(Panel2, QStringLiteral("SpeedButton6"), QStyle::SP_MediaSkipForward)),
      Panel3(sunkenGroup(Panel4, QStringLiteral("Panel3"))),
      Label3(groupHeading(Panel3, QStringLiteral("Label3"))),
      AdrockComboBox1(new QComboBox(Panel3)),
      B_Miniaturas(
          frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Miniaturas"), QSize(75, 50))),
      ppViewer1(new bands::Viewer(this)),
      Panel1(new QWidget(this)),
      L_Status(new QLabel(Panel1)),
      PopupMenu1(new QMenu(this)),
      Imprime1(menuItem(this, QStringLiteral("Imprime1"), Qt::CTRL | Qt::Key_P)),
      Irparapgina1(menuItem(this, QStringLiteral("Irparapgina1"), Qt::CTRL | Qt::Key_G)),
      Zoom1(menuItem(this, QStringLiteral("Zoom1"), Qt::CTRL | Qt::Key_Z)),
      Sair1(menuItem(this, QStringLiteral("Sair1"))),
      findBar(new FindBar(ppViewer1, this)),
      thumbnails(new PageThumbnails(ppViewer1, this)) {
    currentPreview = this;
    setup();
}

TF_Preview::~TF_Preview() {
    // When two windows overlap, the older one must not clear a pointer that already names the
    // newer.
    if (currentPreview == this) currentPreview = nullptr;
}

// Builds the layouts, fills the zoom list, connects the signals and only then sets the texts,
// because retranslateUi rewrites list items that must already exist.
void TF_Preview::setup() {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(900, 680);  // when restored; QDialog centres it

    // Toolbar: exit and print, then the page and zoom groups.
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Imprime->setIcon(printerIcon());
    for (QToolButton* b : {B_Sair, B_Imprime}) b->setIconSize(QSize(24, 24));

    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setAlignment(Qt::AlignHCenter);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setMinValue(0);
    NumEdit1->setMaxValue(0);
    NumEdit1->setValue(1);
    QFont bold = NumEdit1->font();
    bold.setBold(true);
    NumEdit1->setFont(bold);
    NumEdit1->setFixedSize(64, 24);
    // The window's menu is the right-click menu here too.
    NumEdit1->setContextMenuPolicy(Qt::NoContextMenu);
    auto* pages = new QHBoxLayout;
    pages->setSpacing(1);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                       static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton6)}) {
        pages->addWidget(w);
    }
    auto* group2 = new QVBoxLayout(Panel2);
    group2->setContentsMargins(6, 2, 6, 4);
    group2->setSpacing(2);
    group2->addWidget(Label2);
    group2->addLayout(pages);

    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setEditable(false);
    AdrockComboBox1->setContextMenuPolicy(Qt::NoContextMenu);
    // Row i of the list is entry i of the table; retranslateUi, FormShow and syncZoomList address
    // rows by that index.
    for (const ZoomChoice& choice : kZoomChoices) AdrockComboBox1->addItem(zoomText(choice));
    AdrockComboBox1->setMinimumWidth(150);
    auto* group3 = new QVBoxLayout(Panel3);
    group3->setContentsMargins(6, 2, 6, 4);
    group3->setSpacing(2);
    group3->addWidget(Label3);
    group3->addWidget(AdrockComboBox1);

    Panel4->setObjectName(QStringLiteral("Panel4"));
    // As wide as its groups: the room left over stays at the end of the toolbar.
    Panel4->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* groups = new QHBoxLayout(Panel4);
    groups->setContentsMargins(4, 0, 4, 0);
    groups->setSpacing(6);
    groups->addWidget(Panel2);
    groups->addWidget(Panel3);

    B_Miniaturas->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    B_Miniaturas->setIconSize(QSize(24, 24));
    B_Miniaturas->setCheckable(true);

    // The lambda reads workbookWriter_ each time it is called, so it takes the writer set at that
    // moment.
    B_SalvarComo = makeSaveAsButton(ToolBar1, [this] {
        return SaveAs{[this](const QString& path) { savePdf(path); }, workbookWriter_};
    });
    B_SalvarComo->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    B_SalvarComo->setIconSize(QSize(24, 24));
    for (QWidget* item : {static_cast<QWidget*>(B_Sair), static_cast<QWidget*>(B_Imprime),
                          static_cast<QWidget*>(B_SalvarComo), static_cast<QWidget*>(ToolButton7),
                          static_cast<QWidget*>(Panel4),
                          static_cast<QWidget*>(strip_.makeDivider(QStringLiteral("ToolButton8"))),
                          static_cast<QWidget*>(B_Miniaturas)}) {
        strip_.addWidget(item);
    }

    // The viewer: the page in the window colour on a dark grey surround.
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setFocusPolicy(Qt::ClickFocus);
    // Matches the unchecked state in which B_Miniaturas starts; its toggled signal drives the
    // visibility from then on.
    thumbnails->hide();

    Panel1->setObjectName(QStringLiteral("Panel1"));
    L_Status->setObjectName(QStringLiteral("L_Status"));
    QFont statusFont = L_Status->font();
    statusFont.setBold(true);
    L_Status->setFont(statusFont);
    L_Status->setText(QStringLiteral("..."));
    auto* status = new QHBoxLayout(Panel1);
    status->setContentsMargins(6, 3, 6, 3);
    status->addWidget(L_Status);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(thumbnails);
    body->addWidget(ppViewer1, 1);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(strip_.panel());
    window->addWidget(findBar);
    window->addLayout(body, 1);
    window->addWidget(Panel1);

    // The popup menu; its items are window actions, so their keys work from any control.
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Imprime1);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addAction(Irparapgina1);
    PopupMenu1->addAction(Zoom1);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    PopupMenu1->addAction(Sair1);
    auto* find = new QAction(this);
    find->setObjectName(QStringLiteral("Localizar1"));
    find->setShortcut(QKeySequence::Find);
    addAction(find);

    using frame::guarded;
    // Some of these handlers throw, as NumEdit1Exit does for an invalid page, and Qt does not
    // support exceptions that leave a slot, so the window's own handlers are wrapped.
    connect(B_Sair, &QAbstractButton::clicked, this, guarded([this] { B_SairClick(); }));
    connect(B_Imprime, &QAbstractButton::clicked, this, guarded([this] { B_ImprimeClick(); }));
    connect(SpeedButton3, &QAbstractButton::clicked, this, guarded([this] {
                ppViewer1->firstPage();
                showViewerPage();
            }));
    connect(SpeedButton4, &QAbstractButton::clicked, this, guarded([this] {
                ppViewer1->priorPage();
                showViewerPage();
            }));
    connect(SpeedButton5, &QAbstractButton::clicked, this, guarded([this] {
                ppViewer1->nextPage();
                showViewerPage();
            }));
    connect(SpeedButton6, &QAbstractButton::clicked, this, guarded([this] {
                ppViewer1->lastPage();
                showViewerPage();
            }));
    connect(NumEdit1, &TNumEdit::entered, this, guarded([this] { NumEdit1Enter(); }));
    connect(NumEdit1, &TNumEdit::exited, this, guarded([this] { NumEdit1Exit(); }));
    // The filter sees key presses before the field does, which lets Enter and the paging keys act
    // on the viewer.
    NumEdit1->installEventFilter(this);
    connect(ppViewer1, &bands::Viewer::pageChanged, this,
            guarded([this] { ppViewer1PageChange(); }));
    connect(ppViewer1, &bands::Viewer::statusChanged, this,
            guarded([this] { ppViewer1StatusChange(); }));
    connect(ppViewer1, &bands::Viewer::zoomChanged, this, guarded([this] { syncZoomList(); }));
    connect(ppViewer1, &bands::Viewer::linkActivated, this, guarded([this](const QString& link) {
                if (figureOpener_) figureOpener_(link, this);
            }));
    // activated is emitted only for a choice the user makes, so the setCurrentIndex calls in
    // FormShow and syncZoomList do not set the zoom again.
    connect(AdrockComboBox1, &QComboBox::activated, this,
            guarded([this] { AdrockComboBox1Change(); }));
    // Going through click() means a disabled B_Imprime also stops the menu item and its shortcut.
    connect(Imprime1, &QAction::triggered, this, guarded([this] { B_Imprime->click(); }));
    // Entering the field also generates the pages if that has not happened yet.
    connect(Irparapgina1, &QAction::triggered, this,
            guarded([this] { NumEdit1->setFocus(Qt::ShortcutFocusReason); }));
    connect(Zoom1, &QAction::triggered, this,
            guarded([this] { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }));
    connect(Sair1, &QAction::triggered, this, guarded([this] { B_Sair->click(); }));
    frame::setWindowKeys(this, frame::WindowKeys::Viewer, B_Sair, Sair1);
    connect(find, &QAction::triggered, this, guarded([this] { findBar->open(); }));
    connect(B_Miniaturas, &QAbstractButton::toggled, thumbnails, &QWidget::setVisible);
    frame::installShowStep(this, [this] { FormShow(); });
    retranslateUi();
}

// Runs at the end of setup and on each language change, so a new text belongs here; one set only
// in setup would keep its first language.
void TF_Preview::retranslateUi() {
    setWindowTitle(PreviewTr::tr("Visualização"));
    B_Sair->setText(PreviewTr::tr("&Sair"));
    B_Sair->setToolTip(PreviewTr::tr("Fechar a janela"));
    B_Imprime->setText(PreviewTr::tr("&Imprime"));
    B_Imprime->setToolTip(PreviewTr::tr("Imprimir o relatório"));
    Label2->setText(PreviewTr::tr("Paginação"));
    SpeedButton3->setToolTip(PreviewTr::tr("Primeira página"));
    SpeedButton4->setToolTip(PreviewTr::tr("Página anterior"));
    SpeedButton5->setToolTip(PreviewTr::tr("Próxima página"));
    SpeedButton6->setToolTip(PreviewTr::tr("Última página"));
    NumEdit1->setToolTip(PreviewTr::tr("Ir para a página ..."));
    Label3->setText(PreviewTr::tr("Zoom"));
    AdrockComboBox1->setToolTip(PreviewTr::tr("Zoom"));
    // Item by item: the choice shown stays chosen.
    for (int i = 0; i < int(std::size(kZoomChoices)); ++i) {
        AdrockComboBox1->setItemText(i, zoomText(kZoomChoices[i]));
    }
    B_Miniaturas->setText(PreviewTr::tr("Miniaturas"));
    B_Miniaturas->setToolTip(PreviewTr::tr("Mostrar ou ocultar as miniaturas das páginas"));
    Imprime1->setText(PreviewTr::tr("Imprime"));
    Irparapgina1->setText(PreviewTr::tr("Ir para página ..."));
    Zoom1->setText(PreviewTr::tr("Zoom"));
    Sair1->setText(PreviewTr::tr("Sair"));
}

void TF_Preview::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

// Only the report's address is passed on, so the report must stay alive while exec() runs, which
// is until the window closes.
void TF_Preview::Execute(bands::Report& report) {
    ppViewer1->setReport(&report);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

// Generates the pages first, so saving works even when the field has not been entered since the
// window was shown.
void TF_Preview::savePdf(const QString& path) {
    generatePages();
    const bands::Document* document = ppViewer1->document();
    if (!document) throw Error(PreviewTr::tr("Nenhum relatório para salvar."));
    frame::writeOutputVia(path, [&](const QString& temporaryPath) {
        bands::renderPdf(*document, temporaryPath, document->title);
    });
}

void TF_Preview::FormShow() {
    // Must be reset before the focus moves to NumEdit1 below: entering the field calls
    // generatePages, which would otherwise return at once when the window is shown again.
    executed_ = false;
    // The viewer starts at page width already: no zoom handler.
    AdrockComboBox1->setCurrentIndex(0);
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::generatePages() {
    if (executed_) return;
    ppViewer1->generate();
    // Set only after generate() returns, so an exception leaves it false and the next call tries
    // again.
    executed_ = true;
}

void TF_Preview::NumEdit1Enter() {
    generatePages();
}

// Enter and leaving the field both end here. A value such as 2.5 or 3000000000 is no whole int and
// raises the error; any other goes to the viewer, and the field then shows the page the viewer
// reached.
void TF_Preview::NumEdit1Exit() {
    const std::optional<int> page = numedit::wholeNumber(NumEdit1->value());
    if (!page) {
        // The text is taken before showViewerPage can overwrite it, and the field is refreshed
        // before the throw, so the error quotes the input while the field is already back on the
        // viewer's page.
        const QString typed = NumEdit1->text();
        showViewerPage();
        throw Error(PreviewTr::tr("'%1' não é um número de página válido.").arg(typed));
    }
    ppViewer1->gotoPage(*page);
    showViewerPage();
}

// Enter commits the typed page; every other key is offered to the viewer, whose page number before
// and after tells whether it moved.
void TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return NumEdit1Exit();
    const int page = ppViewer1->absolutePageNo();
    ppViewer1->pagingKey(key, modifiers);
    // Keys that turn pages show the page reached; arrows, Home and End also move the caret in
    // what is being typed, which they leave alone.
    const bool turnsPages =
        key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
        (modifiers == Qt::ControlModifier && (key == Qt::Key_Home || key == Qt::Key_End));
    // PageDown on the last page changes no page, but still discards a half-typed number. An arrow
    // key resets the field only when it did turn a page.
    if (turnsPages || ppViewer1->absolutePageNo() != page) showViewerPage();
}

void TF_Preview::showViewerPage() {
    // A go-to clamped to the page already shown changes no page, yet the field must drop what
    // was typed or pasted.
    const int page = ppViewer1->absolutePageNo();
    if (page > 0 && NumEdit1->text() != QString::number(page)) NumEdit1->setValue(page);
}

void TF_Preview::setFigureOpener(FigureOpener opener) {
    figureOpener_ = std::move(opener);
    // StrongFocus adds the Tab key as a way to reach the viewer, besides a click. The test uses
    // the member because opener has been moved from.
    ppViewer1->setFocusPolicy(figureOpener_ ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // An exception must not leave an event filter either, so NumEdit1KeyDown, which can reach
        // the throw in NumEdit1Exit, runs through runGuarded.
        frame::runGuarded([&] { NumEdit1KeyDown(key->key(), key->modifiers()); });
    }
    return QDialog::eventFilter(watched, event);  // the key still reaches the field
}

void TF_Preview::ppViewer1PageChange() {
    NumEdit1->setValue(ppViewer1->absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange() {
    L_Status->setText(ppViewer1->status());
    // Generation is synchronous: show its status before it starts.
    if (L_Status->isVisible()) L_Status->repaint();
}

// Finds the table entry by its translated text and applies it; "Tamanho Normal" and "100%" both
// set 100 percent. The focus then returns to the page field, where the event filter handles the
// paging keys.
void TF_Preview::AdrockComboBox1Change() {
    const QString text = AdrockComboBox1->currentText();
    for (const ZoomChoice& choice : kZoomChoices) {
        if (zoomText(choice) != text) continue;
        if (choice.setting == Zoom::Percentage) {
            ppViewer1->setZoomPercentage(choice.percent);
        } else {
            ppViewer1->setZoomSetting(choice.setting);
        }
        break;
    }
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::syncZoomList() {
    // After a zoom the list did not choose (Ctrl + wheel): show the matching choice, or none.
    auto describes = [this](int index) {
        // Index -1 means the list shows no choice, and it must not be used to read the table.
        if (index < 0) return false;
        const ZoomChoice& c = kZoomChoices[index];
        return c.setting == ppViewer1->zoomSetting() &&
               (c.setting != Zoom::Percentage || c.percent == ppViewer1->zoomPercentage());
    };
    // Keeps a choice that already fits. Without this, picking "100%" in row 7 would jump to
    // "Tamanho Normal" in row 2, the first entry with the same percentage.
    if (describes(AdrockComboBox1->currentIndex())) return;
    int match = -1;
    for (int i = 0; i < int(std::size(kZoomChoices)) && match < 0; ++i) {
        if (describes(i)) match = i;
    }
    // At 110 percent no entry matches, and -1 leaves the list without a selection.
    AdrockComboBox1->setCurrentIndex(match);
}

void TF_Preview::B_ImprimeClick() {
    ppViewer1->print();
}

void TF_Preview::B_SairClick() {
    // Closing the dialog ends the exec() call in Execute.
    close();
}

// The return value is not needed, since the chosen action emits triggered to its own handler.
// Right-clicks on NumEdit1 and AdrockComboBox1 arrive here too, because their NoContextMenu policy
// passes the event to the parent.
void TF_Preview::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->exec(event->globalPos());
}

}  // namespace orvex::reporting
