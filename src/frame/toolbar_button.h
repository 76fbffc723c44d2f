#pragma once

#include <QToolButton>

namespace orvex::frame {

// The flat toolbar button of the module's windows: bold navy 8 pt caption, room for a picture
// above it. It never takes the focus, so clicking it leaves the focus where the user put it. Disabled,
// it shows the style's disabled caption colour.
QToolButton* makeToolbarButton(QWidget* parent, const QString& objectName, QSize size);

// The same button with a caption only, in the window's own type size, at least `minimum` and as
// wide as its caption needs in the current language:
// the caption with a space either side and 21 px more (the room the search windows' captions
// have always had).
QToolButton* makeFittedToolbarButton(QWidget* parent, const QString& objectName, QSize minimum);

}  // namespace orvex::frame
