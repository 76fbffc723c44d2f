#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orvex::reporting {

// abrir_planilha: opens a file with the desktop's default application for its type. When nothing
// can open it, warns ".:: Advertência ::."; the file stays where it is. The path is handed over
// as a file URL, never as part of a command line.
void abrir_planilha(const QString& fileName, QWidget* parent = nullptr);

// What opens a file: QDesktopServices by default. Tests put their own; an empty function restores
// the default. Returns false when nothing could open the file.
using FileOpener = std::function<bool(const QString& fileName)>;
void setFileOpener(FileOpener opener);

}  // namespace orvex::reporting
