#include "frame/toolbar_button.h"

namespace orvex::frame {

QToolButton* makeToolbarButton(QWidget* parent, const QString& objectName, QSize size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(size);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont font = button->font();
    font.setPointSize(8);
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    const QColor navy(0, 0, 128);
    palette.setColor(QPalette::ButtonText, navy);
    palette.setColor(QPalette::WindowText, navy);
    button->setPalette(palette);
    return button;
}

}  // namespace orvex::frame
