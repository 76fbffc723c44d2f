#pragma once

#include <QToolButton>

namespace orvex::frame {

// The flat toolbar button of the module's windows: bold navy text, a fixed size, room for a
// picture above the caption. It never takes the focus, so clicking it leaves
// the focus where the user put it.
QToolButton* makeToolbarButton(QWidget* parent, const QString& objectName, QSize size);

}  // namespace orvex::frame
