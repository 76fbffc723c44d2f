#pragma once

#include <QColor>
#include <QSize>

class QAction;
class QFrame;
class QString;
class QToolBar;
class QToolButton;
class QWidget;

namespace orvex::frame {

// How a window's toolbar strip is laid out: the room around its row of buttons and the sunken
// line below it. Each kind of window has its own; everything else about the strip is shared.
struct StripLook {
    bool white = true;  // a white strip, else the window's own colour
    int top = 5;        // above the row
    int left = 1;       // before the first button
    int row = 26;       // the row's height: its tallest item
    int gap = 4;        // between the row and the line
    int line = 2;       // the line's height; the 2 px line sits at its top
    QColor lineDark;    // the line's colours, when not the style's own
    QColor lineLight;
    int divider = 8;  // a divider's width

    // The base windows, the report windows, the search windows and the preview.
    static StripLook baseWindow();
    static StripLook reportWindow();
    static StripLook searchWindow();
    static StripLook preview();
};

// The strip across the top of a module window: a spacer, a toolbar of flat buttons and dividers
// (frame/toolbar_button.h) and a sunken line. Right clicks on it reach the window. It owns
// nothing itself: its widgets belong to the window it was built for.
class ToolbarStrip {
public:
    ToolbarStrip(QWidget* window, const StripLook& look);

    // Put it at the top of the window's layout.
    QFrame* panel() const { return panel_; }
    QFrame* topSpacer() const { return top_; }
    QToolBar* toolBar() const { return toolBar_; }
    // The room before the first button, the toolbar's first item.
    QWidget* leading() const { return leading_; }
    QFrame* line() const { return line_; }

    // Items are appended to the row in the order they are added; one shorter than the row sits
    // in its middle.
    QToolButton* addButton(const QString& objectName, QSize size);
    // A button as wide as its caption needs, at least `minimum`.
    QToolButton* addFittedButton(const QString& objectName, QSize minimum);
    QFrame* addDivider(const QString& objectName, int height = 0);
    QAction* addWidget(QWidget* widget);

    // A sunken divider between groups of items, not added yet; height 0 spans the row.
    QFrame* makeDivider(const QString& objectName, int height = 0) const;

    // Shows or hides an item; a hidden one takes no room and, hidden, never reacts.
    static void setItemVisible(QToolBar* toolBar, QWidget* item, bool visible);

private:
    StripLook look_;
    QFrame* panel_;
    QFrame* top_;
    QToolBar* toolBar_;
    QWidget* leading_;
    QFrame* line_;
};

}  // namespace orvex::frame
