#include "reporting/print_form.h"

#include "reporting/preview.h"

#include "bands/output_device.h"
#include "bands/report.h"
#include "db/error.h"
#include "frame/enter_navigation.h"
#include "frame/exception_handling.h"
#include "frame/toolbar_button.h"
#include "frame/tr.h"

#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::reporting {

namespace {

using frame::PrintFormTr;

constexpr QSize kButtonSize(65, 26);

QWidget* whitePanel(QWidget* parent, const QString& name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

QFrame* line(QWidget* parent, const QString& name, QFrame::Shape shape) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

}  // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* parent)
    : QDialog(parent),
      Panel_ToolBar(whitePanel(this, QStringLiteral("Panel_ToolBar"))),
      Panel_TopToolBar(whitePanel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"))),
      ToolBar1(whitePanel(Panel_ToolBar, QStringLiteral("ToolBar1"))),
      B_Visualiza(frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Visualiza"), kButtonSize)),
      B_Imprime(frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Imprime"), kButtonSize)),
      B_Exportar(frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Exportar"), kButtonSize)),
      B_Envia(frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Envia"), kButtonSize)),
      B_Sair(frame::makeToolbarButton(ToolBar1, QStringLiteral("B_Sair"), kButtonSize)),
      ToolButton1(line(ToolBar1, QStringLiteral("ToolButton1"), QFrame::VLine)),
      Bevel_Panel(line(Panel_ToolBar, QStringLiteral("Bevel_Panel"), QFrame::HLine)),
      clientArea_(new QWidget(this)) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    // Fixed single border, system menu only: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));

    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1->setFixedHeight(kButtonSize.height() + 4);
    ToolButton1->setFixedSize(8, kButtonSize.height());
    Bevel_Panel->setFixedHeight(3);

    auto* buttons = new QHBoxLayout(ToolBar1);
    buttons->setContentsMargins(1, 0, 0, 0);
    buttons->setSpacing(0);
    for (QWidget* w : {static_cast<QWidget*>(B_Visualiza), static_cast<QWidget*>(B_Imprime),
                       static_cast<QWidget*>(B_Exportar), static_cast<QWidget*>(B_Envia),
                       static_cast<QWidget*>(B_Sair), static_cast<QWidget*>(ToolButton1)}) {
        buttons->addWidget(w, 0, Qt::AlignTop);
    }
    buttons->addStretch(1);
    // Kept for a window that wires them; hidden, they take no room and never react.
    B_Exportar->setText(QStringLiteral("E&xportar"));
    B_Exportar->setToolTip(QStringLiteral("Exportar"));
    B_Exportar->hide();
    B_Envia->hide();

    auto* panel = new QVBoxLayout(Panel_ToolBar);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addWidget(Panel_TopToolBar);
    panel->addWidget(ToolBar1);
    panel->addWidget(Bevel_Panel);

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
    connect(B_Sair, &QAbstractButton::clicked, this, guarded([this] { B_SairClick(); }));

    frame::EnterNavigation::install(this);
    retranslateUi();
}

TF_Print_Form5::~TF_Print_Form5() = default;

QLabel* TF_Print_Form5::addField(const QString& label, QWidget* field) {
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
    if (botaoClicado_) throw SilentAbort();
    botaoClicado_ = true;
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

void TF_Print_Form5::outputReport(QAbstractButton* sender, bands::Report& report) {
    if (sender == B_Imprime) {
        report.device = bands::Device::Printer;
        bands::print(report, this);
        return;
    }
    report.device = bands::Device::Screen;
    TF_Preview preview(this);
    preview.Execute(report);
}

void TF_Print_Form5::retranslateUi() {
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
        setFixedSize(size().expandedTo(minimumSizeHint()));
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) frame::runGuarded([&] { FormShow(); });
}

void TF_Print_Form5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace orvex::reporting
