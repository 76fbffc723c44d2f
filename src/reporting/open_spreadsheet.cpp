/*
 * Hands a file to a replaceable opener or, when none is set, to the desktop, and warns the user if
 * that fails.
 */
#include "reporting/open_spreadsheet.h"

#include "reporting/titled_message.h"

#include <QDesktopServices>
#include <QUrl>

namespace orvex::reporting {

namespace {

// Returned by reference, so setFileOpener assigns the same object that abrir_planilha later tests
// and calls.
FileOpener& opener() {
    static FileOpener o;
    return o;
}

}  // namespace

void setFileOpener(FileOpener o) {
    opener() = std::move(o);
}

void abrir_planilha(const QString& fileName, QWidget* parent) {
    const bool opened =
        opener() ? opener()(fileName) : QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    if (opened) return;
    titledMessage(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                 "Verifique se algum destes softwares estão instalado!"),
                  QStringLiteral(".:: Advertência ::."), QMessageBox::Warning, frame::MsgButton::OK,
                  parent);
}

}  // namespace orvex::reporting
