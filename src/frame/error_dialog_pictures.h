#pragma once

#include <QPixmap>

namespace orvex::frame {

// The error dialog's background, 479 x 209: a blue band on the left carrying the suite's name
// lettering, white to the right, a thin blue frame around.
QPixmap errorDialogBackground();

// The error dialog's sign, 48 x 49: a white exclamation mark in a dark blue disc.
QPixmap errorDialogSign();

}  // namespace orvex::frame
