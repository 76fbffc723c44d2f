/*
 * Builds the common window of the module: a resizable frame with an exit button, a popup menu and
 * a shortcut that all lead to the same close. The menu action does not close the window itself but
 * clicks the button, so there is one exit path. The form hooks call the base class first, and
 * descendants are expected to chain through them in the same way.
 */
#include "frame/single_form.h"

#include "frame/exception_handling.h"
#include "frame/tr.h"
#include "frame/window_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace orvex::frame {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    // This replaces the whole flag set, so a button not listed here, such as maximise, is not
    // requested.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Zero and QWIDGETSIZE_MAX are Qt's unrestricted limits, so any size fixed earlier no longer
    // binds the resize below.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(398, 210);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    B_Sair = addToolButton(QStringLiteral("B_Sair"));
    B_Sair->setFixedSize(65, 26);
    connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    connect(Sair1, &QAction::triggered, this, guarded([this] { Sair1Click(); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu3->popup(mapToGlobal(pos)); });

    setWindowKeys(this, WindowKeys::Fields, B_Sair, Sair1);
    // Must come after the button and action exist, since it dereferences both; until then Sair1
    // has an empty text.
    TF_Single_Form5::retranslateUi();
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(SingleFormTr::tr("&Sair"));
    B_Sair->setToolTip(SingleFormTr::tr("Fechar a tela"));
    Sair1->setText(SingleFormTr::tr("&Sair"));
}

void TF_Single_Form5::B_SairClick() {
    // A dialog closed while it runs modally rejects, ending exec() with Rejected.
    close();
}

// QToolButton::click() does nothing on a disabled button, so disabling B_Sair also blocks the menu
// entry and its shortcut.
void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

// Queued events are handled inside this call, so a descendant's handlers may run before the rest
// of its own FormCreate.
void TF_Single_Form5::FormCreate() {
    TF_Global_Form5::FormCreate();
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow() {
    TF_Global_Form5::FormShow();
}

void TF_Single_Form5::FormDestroy() {
    TF_Global_Form5::FormDestroy();
}

}  // namespace orvex::frame
