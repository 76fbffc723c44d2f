#pragma once

// The screenshot programs share one main: offscreen unless a platform is asked for, one
// QApplication, the output folder as the only argument, created when missing. Each program
// defines saveScreenshots, which writes its PNGs there and says whether all were written.

class QDir;

namespace orvex::test {

bool saveScreenshots(const QDir& dir);

}  // namespace orvex::test
