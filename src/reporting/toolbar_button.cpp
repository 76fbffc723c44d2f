/*
 * Builds a flat tool button of fixed size, with small bold navy text under its icon, owned by the
 * given parent.
 */
#include "reporting/toolbar_button.h"

namespace orvex::reporting {

QToolButton* makeToolbarButton(QWidget* parent, const QString& objectName, QSize size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    // Clicking the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(size);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont font = button->font();
    font.setPointSize(8);
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));  // navy
    button->setPalette(palette);
    return button;
}

}  // namespace orvex::reporting
