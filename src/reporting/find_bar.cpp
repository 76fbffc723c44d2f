#include "reporting/find_bar.h"

#include "reporting/preview_tr.h"

#include "bands/viewer.h"
#include "frame/exception_handling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace orvex::reporting {

FindBar::FindBar(bands::Viewer* viewer, QWidget* parent)
    : QWidget(parent),
      E_Texto(new QLineEdit(this)),
      B_Proxima(new QToolButton(this)),
      L_Resultado(new QLabel(this)),
      B_Fechar(new QToolButton(this)),
      viewer_(viewer) {
    setObjectName(QStringLiteral("FindBar"));
    E_Texto->setObjectName(QStringLiteral("E_Texto"));
    E_Texto->setFixedWidth(220);
    B_Proxima->setObjectName(QStringLiteral("B_Proxima"));
    B_Proxima->setText(PreviewTr::tr("Próxima"));
    B_Proxima->setToolTip(PreviewTr::tr("Localizar a próxima ocorrência"));
    B_Proxima->setFocusPolicy(Qt::NoFocus);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    B_Fechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    B_Fechar->setAutoRaise(true);
    B_Fechar->setToolTip(PreviewTr::tr("Fechar a busca"));
    B_Fechar->setFocusPolicy(Qt::NoFocus);
    L_Resultado->setObjectName(QStringLiteral("L_Resultado"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 3);
    layout->addWidget(new QLabel(PreviewTr::tr("Localizar:"), this));
    layout->addWidget(E_Texto);
    layout->addWidget(B_Proxima);
    layout->addWidget(L_Resultado, 1);
    layout->addWidget(B_Fechar);

    connect(E_Texto, &QLineEdit::returnPressed, this, frame::guarded([this] { findNext(); }));
    connect(B_Proxima, &QAbstractButton::clicked, this, frame::guarded([this] { findNext(); }));
    connect(B_Fechar, &QAbstractButton::clicked, this, frame::guarded([this] {
                hide();
                viewer_->clearHighlight();
            }));
    hide();
}

void FindBar::open() {
    show();
    E_Texto->setFocus(Qt::ShortcutFocusReason);
    E_Texto->selectAll();
}

void FindBar::findNext() {
    const QString text = E_Texto->text();
    if (text.isEmpty()) {
        L_Resultado->clear();
        return;
    }
    L_Resultado->setText(viewer_->findNext(text)
                             ? QString()
                             : PreviewTr::tr("Texto não encontrado: \"%1\".").arg(text));
}

}  // namespace orvex::reporting
