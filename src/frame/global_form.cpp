/*
 * Builds the base window, a toolbar strip stacked over an empty client area, and drives its life
 * steps. The steps run outside the constructor and destructor, because a virtual call made there
 * would not reach a descendant's override. Both ways of destroying, deferred and immediate, meet
 * in runFormDestroy, which lets the destruction step run once.
 */
#include "frame/global_form.h"

#include "bands/font_style.h"
#include "frame/exception_handling.h"
#include "frame/show_step.h"
#include "frame/tr.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::frame {

namespace {

const QColor kButtonFace(0xF0, 0xF0, 0xF0);

}  // namespace

QString windowFontFamily() {
    return bands::resolvedFamily(QString::fromLatin1("MS Sans Serif"));
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent), strip_(this, StripLook::baseWindow()) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    QPalette p = palette();
    p.setColor(QPalette::Window, kButtonFace);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    QFont f = font();
    f.setFamily(windowFontFamily());
    f.setPointSize(8);
    setFont(f);

    Panel_ToolBar = strip_.panel();
    Panel_TopToolBar = strip_.topSpacer();
    ToolBar1 = strip_.toolBar();
    // A right click on the strip opens no menu of the window.
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    Bevel_Panel = strip_.line();
    Panel_Separator_1 = strip_.leading();
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    // Filled, it shows as a faint line before the first button.
    Panel_Separator_1->setAutoFillBackground(true);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    // The stretch of 1 gives the client area all the height that the strip leaves.
    layout->addWidget(client_, 1);

    // The handler calls the virtual FormShow when the window is shown, by which time the
    // descendant is complete.
    installShowStep(this, [this] { FormShow(); });
    // Single fixed border, 398 x 210 of client area until a descendant says otherwise.
    setFixedSize(398, 210);
    // Qualified because dispatch stops at this class during construction; a descendant has to set
    // its own texts itself.
    TF_Global_Form5::retranslateUi();
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::retranslateUi() {
    setWindowTitle(GlobalFormTr::tr("<Inserir um Título>"));
}

QToolButton* TF_Global_Form5::addToolButton(const QString& objectName) {
    return strip_.addButton(objectName, QSize(70, 26));
}

QWidget* TF_Global_Form5::addToolDivider(const QString& objectName) {
    return strip_.addDivider(objectName);
}

void TF_Global_Form5::runFormCreate() {
    FormCreate();
}

void TF_Global_Form5::runFormDestroy() {
    if (destroyed_) {
        return;
    }
    // Set before the step runs, so that a step which leads back here does not start again.
    destroyed_ = true;
    // Guarded because the callers are an event handler and a deleter: an exception must not pass
    // through Qt's event loop, nor keep destroyForm from reaching its delete.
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

void TF_Global_Form5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Here the call is virtual and reaches the descendant's texts as well.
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
