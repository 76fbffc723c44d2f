#include "frame/global_form.h"

#include "bands/font_style.h"
#include "frame/toolbar_button.h"

#include "frame/exception_handling.h"
#include "frame/tr.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::frame {

namespace {

const QColor kButtonFace(0xF0, 0xF0, 0xF0);

QFrame* whitePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    return panel;
}

}  // namespace

QString windowFontFamily() {
    return bands::resolvedFamily(QString::fromLatin1("MS Sans Serif"));
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    QPalette p = palette();
    p.setColor(QPalette::Window, kButtonFace);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    QFont f = font();
    f.setFamily(windowFontFamily());
    f.setPointSize(8);
    setFont(f);

    Panel_ToolBar = whitePanel(this, "Panel_ToolBar");
    Panel_ToolBar->setFixedHeight(37);
    Panel_TopToolBar = whitePanel(Panel_ToolBar, "Panel_TopToolBar");
    Panel_TopToolBar->setFixedHeight(5);

    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setAutoFillBackground(true);
    ToolBar1->setPalette(Panel_ToolBar->palette());
    ToolBar1->setStyleSheet(QString::fromLatin1(
        "QToolBar { background: white; border: none; spacing: 0px; padding: 0px; }"));

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(2);

    auto* strip = new QVBoxLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    strip->addWidget(Panel_TopToolBar);
    strip->addWidget(ToolBar1);
    strip->addStretch();
    strip->addWidget(Bevel_Panel);

    Panel_Separator_1 = whitePanel(ToolBar1, "Panel_Separator_1");
    Panel_Separator_1->setFixedSize(1, 26);
    ToolBar1->addWidget(Panel_Separator_1);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(client_, 1);

    // Single fixed border, 398 x 210 of client area until a descendant says otherwise.
    setFixedSize(398, 210);
    TF_Global_Form5::retranslateUi();
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::retranslateUi() {
    setWindowTitle(GlobalFormTr::tr("<Inserir um Título>"));
}

QToolButton* TF_Global_Form5::addToolButton(const QString& objectName) {
    QToolButton* button = makeToolbarButton(ToolBar1, objectName, QSize(70, 26));
    ToolBar1->addWidget(button);
    return button;
}

QWidget* TF_Global_Form5::addToolDivider(const QString& objectName) {
    auto* divider = new QFrame(ToolBar1);
    divider->setObjectName(objectName);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedSize(8, 26);
    ToolBar1->addWidget(divider);
    return divider;
}

void TF_Global_Form5::runFormCreate() {
    FormCreate();
}

void TF_Global_Form5::runFormDestroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    runGuarded([this] { FormDestroy(); });
}

void TF_Global_Form5::release() {
    deleteLater();
}

bool TF_Global_Form5::event(QEvent* event) {
    // The window is still whole here; in the destructor the descendant's part is gone.
    if (event->type() == QEvent::DeferredDelete) {
        runFormDestroy();
    }
    return QDialog::event(event);
}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system (restoring a minimised window), not
    // from the program showing the window.
    if (!event->spontaneous()) {
        runGuarded([this] { FormShow(); });
    }
    QDialog::showEvent(event);
}

void TF_Global_Form5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

void destroyForm(TF_Global_Form5* form) {
    if (form) {
        form->runFormDestroy();
        delete form;
    }
}

}  // namespace orvex::frame
