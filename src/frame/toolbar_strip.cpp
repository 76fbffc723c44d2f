/*
 * Assembles the strip at the top of a window as a fixed-height panel that stacks a spacer, a
 * toolbar, a gap and a sunken line. A StripLook supplies the measurements and colours, and the
 * named looks change only what differs from the defaults. The constructor builds the frame once;
 * buttons and dividers added later all pass through addWidget, which appends them to the toolbar
 * and decides their vertical alignment.
 */
#include "frame/toolbar_strip.h"

#include "frame/toolbar_button.h"

#include <QAction>
#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::frame {

StripLook StripLook::baseWindow() {
    return {};
}

// Only the line differs from the base look, so the strip is 5 + 26 + 4 + 3 = 38 px high instead of
// 37.
StripLook StripLook::reportWindow() {
    StripLook look;
    look.line = 3;
    return look;
}

// The smaller gap makes this strip 5 + 26 + 2 + 2 = 35 px high. Both line colours are set together
// because the constructor tests only the dark one.
StripLook StripLook::searchWindow() {
    StripLook look;
    look.left = 2;
    look.gap = 2;
    look.lineDark = QColor(0xA0, 0xA0, 0xA0);
    look.lineLight = QColor(0xF0, 0xF0, 0xF0);
    look.divider = 3;
    return look;
}

// The strip is 2 + 50 + 2 + 3 = 57 px high and keeps the window's own colour.
StripLook StripLook::preview() {
    StripLook look;
    look.white = false;
    look.top = 2;
    look.left = 2;
    look.row = 50;
    look.gap = 2;
    look.line = 3;
    return look;
}

namespace {

QFrame* plainFrame(QWidget* parent, bool white) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    if (white) {
        // A child widget does not paint its palette's Window colour unless auto-fill is on, so the
        // white would not show without this.
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, Qt::white);
        frame->setPalette(palette);
    }
    return frame;
}

QFrame* sunkenLine(QWidget* parent, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// panel and the toolbar must stay declared before the widgets that take them as parent.
ToolbarStrip::ToolbarStrip(QWidget* window, const StripLook& look)
    : look_(look),
      panel_(plainFrame(window, look.white)),
      top_(plainFrame(panel_, look.white)),
      toolBar_(new QToolBar(panel_)),
      leading_(new QWidget(toolBar_)),
      line_(sunkenLine(panel_, QFrame::HLine)) {
    panel_->setObjectName(QStringLiteral("Panel_ToolBar"));
    // The sum of the four stacked parts; a part added to the layout below must be counted here
    // too.
    panel_->setFixedHeight(look.top + look.row + look.gap + look.line);
    top_->setObjectName(QStringLiteral("Panel_TopToolBar"));
    top_->setFixedHeight(look.top);

    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setFixedHeight(look.row);
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setStyleSheet(look.white ? QStringLiteral("QToolBar { background: white; border: none; "
                                                        "spacing: 0px; padding: 0px; }")
                                       : QStringLiteral("QToolBar { border: none; spacing: 0px; "
                                                        "padding: 0px; }"));
    leading_->setObjectName(QStringLiteral("leading"));
    // As high as the row, so addWidget leaves it unaligned; its width alone makes the left margin,
    // since the style sheet sets the toolbar's padding to zero.
    leading_->setFixedSize(look.left, look.row);
    addWidget(leading_);

    line_->setObjectName(QStringLiteral("Bevel_Panel"));
    line_->setFixedHeight(look.line);
    // A default QColor is invalid, which means the look leaves the line to the style.
    if (look.lineDark.isValid()) {
        QPalette palette = line_->palette();
        palette.setColor(QPalette::Dark, look.lineDark);
        palette.setColor(QPalette::Light, look.lineLight);
        // The light line stops a pixel short of the end; the background fills it.
        palette.setColor(QPalette::Window, look.lineLight);
        line_->setPalette(palette);
        line_->setAutoFillBackground(true);
    }

    auto* layout = new QVBoxLayout(panel_);
    // Margins and spacing default to the style's values, which would not fit in the panel's fixed
    // height.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top_);
    layout->addWidget(toolBar_);
    layout->addSpacing(look.gap);
    layout->addWidget(line_);
}

QToolButton* ToolbarStrip::addButton(const QString& objectName, QSize size) {
    QToolButton* button = makeToolbarButton(toolBar_, objectName, size);
    addWidget(button);
    return button;
}

QToolButton* ToolbarStrip::addFittedButton(const QString& objectName, QSize minimum) {
    QToolButton* button = makeFittedToolbarButton(toolBar_, objectName, minimum);
    addWidget(button);
    return button;
}

QFrame* ToolbarStrip::addDivider(const QString& objectName, int height) {
    QFrame* divider = makeDivider(objectName, height);
    addWidget(divider);
    return divider;
}

// The toolbar is already the parent, but the divider gets a place in the row only once it is
// passed to addWidget. A zero or negative height takes the full row.
QFrame* ToolbarStrip::makeDivider(const QString& objectName, int height) const {
    QFrame* divider = sunkenLine(toolBar_, QFrame::VLine);
    divider->setObjectName(objectName);
    divider->setFixedSize(look_.divider, height > 0 ? height : look_.row);
    return divider;
}

QAction* ToolbarStrip::addWidget(QWidget* widget) {
    // Ownership of the widget passes to the toolbar, and the returned action is what controls its
    // visibility.
    QAction* action = toolBar_->addWidget(widget);
    // An item shorter than the row sits in its middle; the others fill the row's height.
    if (widget->maximumHeight() < look_.row)
        toolBar_->layout()->setAlignment(widget, Qt::AlignVCenter);
    return action;
}

// Does nothing when the item is not in this toolbar, for example a divider made but not yet added.
void ToolbarStrip::setItemVisible(QToolBar* toolBar, QWidget* item, bool visible) {
    // A toolbar shows or hides its widgets through their actions.
    for (QAction* action : toolBar->actions()) {
        if (toolBar->widgetForAction(action) == item) action->setVisible(visible);
    }
}

}  // namespace orvex::frame
