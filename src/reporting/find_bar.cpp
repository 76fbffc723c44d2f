/*
 * Searches the text of a viewer's pages from a strip that stays hidden until open() shows it.
 * Enter and the next button both lead to findNext(), which hands the text to the viewer and shows
 * only a miss. An event filter on the text sees its keys before the line edit does: it closes the
 * strip, passes paging keys to the viewer or lets the key through.
 */
#include "reporting/find_bar.h"

#include "reporting/preview_tr.h"

#include "bands/viewer.h"
#include "frame/exception_handling.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace orvex::reporting {

// The viewer is not owned here and is used without a null check, so it must be valid for as long
// as the strip is in use.
FindBar::FindBar(bands::Viewer* viewer, QWidget* parent)
    : QWidget(parent),
      E_Texto(new QLineEdit(this)),
      B_Proxima(new QToolButton(this)),
      L_Resultado(new QLabel(this)),
      B_Fechar(new QToolButton(this)),
      L_Localizar(new QLabel(this)),
      viewer_(viewer) {
    setObjectName(QStringLiteral("FindBar"));
    E_Texto->setObjectName(QStringLiteral("E_Texto"));
    E_Texto->setFixedWidth(220);
    B_Proxima->setObjectName(QStringLiteral("B_Proxima"));
    // A click on the button leaves the focus in the text, so Enter and Esc go on working there.
    B_Proxima->setFocusPolicy(Qt::NoFocus);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    B_Fechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    B_Fechar->setAutoRaise(true);
    B_Fechar->setFocusPolicy(Qt::NoFocus);
    L_Resultado->setObjectName(QStringLiteral("L_Resultado"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 3);
    L_Localizar->setObjectName(QStringLiteral("L_Localizar"));
    L_Localizar->setBuddy(E_Texto);
    layout->addWidget(L_Localizar);
    layout->addWidget(E_Texto);
    layout->addWidget(B_Proxima);
    layout->addWidget(L_Resultado, 1);
    layout->addWidget(B_Fechar);

    connect(E_Texto, &QLineEdit::returnPressed, this, frame::guarded([this] { findNext(); }));
    connect(B_Proxima, &QAbstractButton::clicked, this, frame::guarded([this] { findNext(); }));
    connect(B_Fechar, &QAbstractButton::clicked, this, frame::guarded([this] { dismiss(); }));
    // Esc in the text closes the strip, ahead of the window's own Esc (which closes the preview).
    E_Texto->installEventFilter(this);
    retranslateUi();
    // A child hidden explicitly stays hidden when its parent is shown, until open() shows it.
    hide();
}

void FindBar::retranslateUi() {
    L_Localizar->setText(PreviewTr::tr("Localizar:"));
    B_Proxima->setText(PreviewTr::tr("Próxima"));
    B_Proxima->setToolTip(PreviewTr::tr("Localizar a próxima ocorrência"));
    B_Fechar->setToolTip(PreviewTr::tr("Fechar a busca"));
}

void FindBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == E_Texto &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Accepting the ShortcutOverride makes Qt deliver Esc as a KeyPress instead of firing
            // a shortcut; only that KeyPress dismisses, so one press closes once.
            event->accept();
            if (event->type() == QEvent::KeyPress) frame::runGuarded([this] { dismiss(); });
            return true;
        }
        // The paging keys a one-line text has no use for turn the pages from here too; Home,
        // End and the arrows stay with the text.
        const bool ctrlAlone = key->modifiers() == Qt::ControlModifier;
        // Ctrl+End goes to the viewer, for example, while End alone moves the caret; Page Up and
        // Page Down count with any modifiers.
        const bool paging =
            key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
            (ctrlAlone && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End));
        if (paging && event->type() == QEvent::KeyPress) {
            viewer_->pagingKey(key->key(), key->modifiers());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::dismiss() {
    hide();
    viewer_->clearHighlight();
    // The pages keep the keys: paging goes on where the search left off.
    viewer_->setFocus(Qt::OtherFocusReason);
}

void FindBar::open() {
    show();
    E_Texto->setFocus(Qt::ShortcutFocusReason);
    // The text survives dismiss(), so Enter repeats the last search and typing replaces it.
    E_Texto->selectAll();
}

void FindBar::findNext() {
    const QString text = E_Texto->text();
    if (text.isEmpty()) {
        L_Resultado->clear();
        return;
    }
    // A hit sets an empty string, which removes the message of an earlier miss.
    L_Resultado->setText(viewer_->findNext(text)
                             ? QString()
                             : PreviewTr::tr("Texto não encontrado: \"%1\".").arg(text));
}

}  // namespace orvex::reporting
