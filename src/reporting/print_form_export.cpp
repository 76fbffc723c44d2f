// The export operations of the report window base.
#include "reporting/print_form.h"

#include "reporting/export_window.h"
#include "reporting/open_spreadsheet.h"
#include "reporting/spreadsheet_export.h"
#include "reporting/titled_message.h"

#include "bands/output_device.h"
#include "bands/report.h"
#include "db/error.h"
#include "db/query.h"
#include "frame/exception_handling.h"
#include "frame/global_form.h"
#include "frame/message_box.h"
#include "frame/output_file.h"
#include "frame/wait_cursor.h"

#include <QApplication>
#include <QFileInfo>

namespace orvex::reporting {

namespace {

// The overwrite question; false when the user keeps the existing file.
bool mayWrite(const QString& caminho) {
    // A new file needs no question. For an existing one only an explicit Yes allows the write; any
    // other answer keeps the file.
    if (!QFileInfo::exists(caminho)) return true;
    return frame::messageDlg(QStringLiteral("O Arquivo informado já existe. \n"
                                            "Deseja sobrescrever o arquivo existente?"),
                             frame::MsgType::Warning, frame::MsgButton::Yes | frame::MsgButton::No,
                             QApplication::activeWindow()) == frame::MsgButton::Yes;
}

void exported() {
    frame::messageDlg(QStringLiteral("Relatório exportado com sucesso"),
                      frame::MsgType::Information, frame::MsgButton::OK,
                      QApplication::activeWindow());
}

}  // namespace

void TF_Print_Form5::exportar_relatorio(db::Query* Q_Registro, bands::Report* ppRelatorio,
                                        int NumeroTotalColunas) {
    // Released however the modal run ends.
    const frame::FormPtr<TF_RelatorioExportar> window(frame::createForm<TF_RelatorioExportar>());
    // The window gets bare pointers and exec blocks until it closes, so the query and the report
    // must stay alive for the whole call. All of this is set before exec because nothing after it
    // runs while the window is open.
    F_RelatorioExportar = window.get();
    window->Q_Registro = Q_Registro;
    window->ppRelatorio = ppRelatorio;
    window->NumeroTotalColunas = NumeroTotalColunas;
    window->exec();
}

void TF_Print_Form5::exportar_excel2(db::Query& Q_Registro, const QString& caminho) {
    try {
        // Scoped to the try block: the wait cursor is gone before the error message or the closing
        // question appears, as unwinding destroys it before the catch body runs.
        const frame::WaitCursor wait;
        writeQueryWorkbook(Q_Registro.rows(), caminho);
    } catch (const std::exception& e) {
        // The office-suite hint stays, with what actually went wrong beside it.
        frame::messageDlg(
            QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                           "programa: Office ou OpenOffice.\n%1")
                .arg(frame::errorMessage(std::current_exception())),
            frame::MsgType::Information, frame::MsgButton::OK, QApplication::activeWindow());
        // Without this return a failed export would go on to announce success and offer to open
        // the file.
        return;
    }
    // Asked outside the try block, so a failure while opening the spreadsheet is not reported as a
    // failed export but rises to the caller.
    if (titledMessage(QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"),
                      QStringLiteral(".:: Processo Concluído ::."), QMessageBox::Question,
                      frame::MsgButton::Yes | frame::MsgButton::No,
                      QApplication::activeWindow()) == frame::MsgButton::Yes)
        abrir_planilha(caminho, QApplication::activeWindow());
}

void TF_Print_Form5::exportar_excel(db::Query& Q_Registro, const QString& caminho,
                                    int NumeroTotalColunas) {
    // Asked before any work, so a refusal leaves the existing file as it is and shows no success
    // message.
    if (!mayWrite(caminho)) return;
    {
        // The inner block ends the wait cursor before the success message. If writing throws,
        // exported() is skipped and the failure rises.
        const frame::WaitCursor wait;
        writeTextTypedWorkbook(Q_Registro.rows(), NumeroTotalColunas, caminho);
    }
    exported();
}

void TF_Print_Form5::exportar_pdf(bands::Report& ppRelatorio, const QString& caminho) {
    // Comes before the report is touched: after a refusal its device, dialog setting and file name
    // are what they were.
    if (!mayWrite(caminho)) return;
    // The report keeps the PDF device; its callers set the device before each output.
    ppRelatorio.device = bands::Device::PDFFile;
    ppRelatorio.showPrintDialog = false;
    try {
        // The report prints to the temporary path it is handed here, so fileName names that path
        // only while the output is being written.
        frame::writeOutputVia(caminho, [&](const QString& temporaryPath) {
            ppRelatorio.fileName = temporaryPath;
            bands::print(ppRelatorio, this);
        });
    } catch (...) {
        // Catches everything, only to put the requested path back before rethrowing; otherwise the
        // report would keep naming the temporary file after a failure.
        ppRelatorio.fileName = caminho;
        throw;
    }
    ppRelatorio.fileName = caminho;
    exported();
}

}  // namespace orvex::reporting
