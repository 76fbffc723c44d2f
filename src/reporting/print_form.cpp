/*
 * Carries a click on preview or print through to finished output, for report windows that derive
 * from this base. The click passes guardedClick and reaches the virtual handler; a handler that
 * gives its ReportRun to runReport gets the data run, the message for an empty result and, through
 * outputReport, either the printer or the preview, chosen by the sender. Both steps set the
 * report's device before they generate any pages. SilentAbort is the quiet way out, for a dropped
 * click as for a run that found nothing.
 */
#include "reporting/print_form.h"

#include "reporting/preview.h"
#include "reporting/report_run.h"
#include "reporting/run_observer.h"

#include "bands/generator.h"
#include "bands/renderers.h"
#include "bands/report.h"
#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/message_box.h"
#include "frame/show_step.h"
#include "frame/tr.h"
#include "frame/window_keys.h"

#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace orvex::reporting {

namespace {

using frame::PrintFormTr;

constexpr QSize kButtonSize(65, 26);

}  // namespace

// The strip calls run in the order in which the header declares the members, whatever the order of
// this list, so moving a declaration there changes the order in which the buttons are added.
TF_Print_Form5::TF_Print_Form5(QWidget* parent)
    : QDialog(parent),
      strip_(this, frame::StripLook::reportWindow()),
      Panel_ToolBar(strip_.panel()),
      Panel_TopToolBar(strip_.topSpacer()),
      ToolBar1(strip_.toolBar()),
      B_Visualiza(strip_.addButton(QStringLiteral("B_Visualiza"), kButtonSize)),
      B_Imprime(strip_.addButton(QStringLiteral("B_Imprime"), kButtonSize)),
      B_Exportar(strip_.addButton(QStringLiteral("B_Exportar"), kButtonSize)),
      B_Envia(strip_.addButton(QStringLiteral("B_Envia"), kButtonSize)),
      B_Sair(strip_.addButton(QStringLiteral("B_Sair"), kButtonSize)),
      ToolButton1(strip_.addDivider(QStringLiteral("ToolButton1"))),
      Bevel_Panel(strip_.line()),
      clientArea_(new QWidget(this)) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    // Fixed single border, system menu only: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));

    // Kept for a window that wires them; hidden, they take no room and never react.
    B_Exportar->setText(QStringLiteral("E&xportar"));
    B_Exportar->setToolTip(QStringLiteral("Exportar"));
    frame::ToolbarStrip::setItemVisible(ToolBar1, B_Exportar, false);
    frame::ToolbarStrip::setItemVisible(ToolBar1, B_Envia, false);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(Panel_ToolBar);
    window->addWidget(clientArea_, 1);

    // The guard wraps the virtual handlers, so it covers whatever a derived window supplies.
    using frame::guarded;
    connect(B_Visualiza, &QAbstractButton::clicked, this,
            guarded([this] { guardedClick(B_Visualiza, &TF_Print_Form5::B_VisualizaClick); }));
    connect(B_Imprime, &QAbstractButton::clicked, this,
            guarded([this] { guardedClick(B_Imprime, &TF_Print_Form5::B_ImprimeClick); }));
    // Closing skips guardedClick: it neither takes the focus from a field nor is dropped while a
    // handler runs.
    connect(B_Sair, &QAbstractButton::clicked, this, guarded([this] { B_SairClick(); }));

    frame::setWindowKeys(this, frame::WindowKeys::Entries);
    frame::installShowStep(this, [this] { FormShow(); });
    // A virtual call in a constructor stops at this class, so a derived window must set its own
    // texts for the first time itself.
    retranslateUi();
}

TF_Print_Form5::~TF_Print_Form5() = default;

QLabel* TF_Print_Form5::addField(const QString& label, QWidget* field) {
    // Expects the client area to have no layout yet or a form layout; the cast gives null for any
    // other kind.
    auto* form = qobject_cast<QFormLayout*>(clientArea_->layout());
    if (!form) {
        form = new QFormLayout(clientArea_);
        form->setContentsMargins(12, 10, 12, 12);
    }
    auto* caption = new QLabel(label, clientArea_);
    caption->setBuddy(field);
    form->addRow(caption, field);
    return caption;
}

void TF_Print_Form5::guardedClick(QAbstractButton* sender, Handler handler) {
    // The field that has the focus gives it up first, so an editor commits what was typed; this
    // happens for a dropped click too.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    // Thrown before Reset exists, so a dropped click leaves the flag of the handler still running
    // untouched.
    if (botaoClicado_) throw SilentAbort();
    botaoClicado_ = true;
    // The destructor clears the flag on a normal return and on an exception alike; without it, one
    // failed run would block both buttons from then on.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{botaoClicado_};
    (this->*handler)(sender);
}

void TF_Print_Form5::FormShow() {}

void TF_Print_Form5::B_VisualizaClick(QAbstractButton*) {}

void TF_Print_Form5::B_ImprimeClick(QAbstractButton* sender) {
    B_VisualizaClick(sender);
}

void TF_Print_Form5::B_SairClick() {
    close();
}

void TF_Print_Form5::runReport(QAbstractButton* sender, ReportRun& run,
                               std::unique_ptr<RunObserver> progress) {
    // Taken before execute fills the report, so a ReportRun has to return the same object before
    // and after its run.
    bands::Report& report = run.reportLayout();
    if (!run.execute(progress.get())) {
        // The progress display goes before the message opens, so the two are never on screen
        // together.
        progress.reset();
        frame::messageDlg(run.noDataMessage(), frame::MsgType::Information, frame::MsgButton::OK,
                          this);
        // Throwing rather than returning also ends the derived handler that called this, so
        // nothing after its runReport call runs on an empty result.
        throw SilentAbort();
    }
    // The preview generates the pages itself as it opens; the printer takes them from here.
    std::optional<bands::Document> pages;
    // Pages for the printer are made while the progress display still exists, so this step is
    // watched too. For the preview `pages` stays empty and a null pointer is passed on.
    if (sender == B_Imprime) {
        report.device = bands::Device::Printer;
        pages = run.generate(progress.get());
    }
    progress.reset();
    outputReport(sender, report, pages ? &*pages : nullptr, run.workbookWriter(),
                 run.figureOpener());
}

void TF_Print_Form5::outputReport(QAbstractButton* sender, bands::Report& report,
                                  const bands::Document* pages,
                                  std::function<void(const QString& path)> workbook,
                                  FigureOpener opener) {
    if (sender == B_Imprime) {
        report.device = bands::Device::Printer;
        if (pages) {
            bands::print(*pages, this, report.showPrintDialog);
        } else {
            bands::print(bands::generate(report), this, report.showPrintDialog);
        }
        return;
    }
    report.device = bands::Device::Screen;
    // The window is both the parent and, through the pointer, the owner for this call: deleting
    // the preview at the end of the scope takes it off the parent's child list, so it is not
    // deleted twice.
    const std::unique_ptr<TF_Preview> preview(new TF_Preview(this));
    preview->setWorkbookWriter(std::move(workbook));
    preview->setFigureOpener(std::move(opener));
    // Execute returns only when the preview closes, so the workbook writer and the figure opener
    // have to be set before it.
    preview->Execute(report);
}

void TF_Print_Form5::retranslateUi() {
    // Both strings are empty on the first call, so the base caption is set. Once a derived window
    // sets its own title they differ, and a language change leaves that title alone.
    if (windowTitle() == baseCaption_) {
        baseCaption_ = PrintFormTr::tr("Relatorio");
        setWindowTitle(baseCaption_);
    }
    B_Visualiza->setText(PrintFormTr::tr("&Visualiza"));
    B_Visualiza->setToolTip(PrintFormTr::tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(PrintFormTr::tr("&Imprime"));
    B_Imprime->setToolTip(PrintFormTr::tr("Imprimir o relatório"));
    B_Envia->setText(PrintFormTr::tr("&Envia"));
    B_Envia->setToolTip(PrintFormTr::tr("Enviar E-mail"));
    B_Sair->setText(PrintFormTr::tr("&Sair"));
    B_Sair->setToolTip(PrintFormTr::tr("Fechar a janela"));
}

void TF_Print_Form5::showEvent(QShowEvent* event) {
    if (!sized_) {
        // The size a derived window chose (or its layout's) becomes fixed: a single fixed border.
        sized_ = true;
        // Each dimension takes the larger value: a window of 300 x 100 with a hint of 250 x 180 is
        // fixed at 300 x 180. Done on the first show only, so later shows keep that size.
        setFixedSize(size().expandedTo(minimumSizeHint()));
    }
    QDialog::showEvent(event);
}

void TF_Print_Form5::changeEvent(QEvent* event) {
    // Here the virtual call does reach a derived override, unlike the one in the constructor.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace orvex::reporting
