/*
 * Creates the two kinds of flat toolbar button, one of fixed size and one that grows with its
 * caption. Both get name, colours, bold type and focus policy from the same styling step, and each
 * maker then adds its own size and button style.
 */
#include "frame/toolbar_button.h"

namespace orvex::frame {

namespace {

const QColor kNavy(0, 0, 128);

class FittedToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    // TextShowMnemonic leaves the ampersand of a shortcut out of the measured width. A caption 40
    // px wide with 3 px spaces gives 40 + 6 + 21 = 67, raised to the minimum width if that is
    // larger.
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        const int width = metrics.size(Qt::TextShowMnemonic, text()).width() +
                          2 * metrics.horizontalAdvance(QLatin1Char(' ')) + 21;
        return QSize(width, minimumHeight()).expandedTo(minimumSize());
    }
    // Equal to the size hint, so a layout does not squeeze the button below its caption.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

void styleToolbarButton(QToolButton* button, const QString& objectName) {
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    // Navy while the button can be used; the disabled group keeps the style's own colour.
    QPalette palette = button->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, kNavy);
        palette.setColor(group, QPalette::WindowText, kNavy);
    }
    button->setPalette(palette);
}

}  // namespace

QToolButton* makeToolbarButton(QWidget* parent, const QString& objectName, QSize size) {
    auto* button = new QToolButton(parent);
    styleToolbarButton(button, objectName);
    // Read back after styling so that the bold set there is kept.
    QFont font = button->font();
    font.setPointSize(8);
    button->setFont(font);
    button->setFixedSize(size);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

QToolButton* makeFittedToolbarButton(QWidget* parent, const QString& objectName, QSize minimum) {
    auto* button = new FittedToolButton(parent);
    styleToolbarButton(button, objectName);
    button->setMinimumSize(minimum);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace orvex::frame
