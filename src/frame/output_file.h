#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace orvex::frame {

// Every file the module writes (JSON, PDF, PNG, workbooks) goes through here: the output is
// written to a new file beside its target and renamed into place only when all of it was
// written, so a failure leaves no partial file and an existing one intact. "-" is standard
// output, checked and flushed. A device or FIFO named as the target is written directly (there
// is nothing to rename over). Refused before anything is written: a symbolic link as the target
// (nothing is ever written through one), a folder, and an existing target the user may not
// write (a rename would go around its permissions). Failures throw orvex::Error naming the path
// and the system's reason.
void writeOutput(const QString& path, const std::function<void(QIODevice& out)>& write);

// For writers that want a file name of their own (libxlsxwriter): they write the temporary
// path given, which is then renamed into place. A writer reports its own failure by throwing; a
// message that names the temporary file names the target instead.
void writeOutputVia(const QString& path,
                    const std::function<void(const QString& temporaryPath)>& write);

// The checks of the two above for a folder that outputs are written into (PNG pages): refused
// when it is a symbolic link; created when missing.
void prepareOutputFolder(const QString& path);

}  // namespace orvex::frame
