/*
 * Turns a report into output on the device set in it, and converts devices to and from their
 * names. print checks what the device needs before it calls generate, so a missing preview, a
 * missing file name or a cancelled dialog ends the call before the report's events run. The
 * generated pages then go to the preview callback, to printTo or to renderPdf.
 */
#include "bands/output_device.h"

#include "bands/generator.h"
#include "bands/renderers.h"

#include "db/error.h"

#include <QPrintDialog>
#include <QPrinter>

namespace orvex::bands {

QString deviceName(Device device) {
    switch (device) {
        case Device::Screen:
            return QStringLiteral("Screen");
        case Device::Printer:
            return QStringLiteral("Printer");
        case Device::PDFFile:
            return QStringLiteral("PDFFile");
    }
    return {};
}

Device deviceFromName(const QString& name) {
    // Matching goes through deviceName, so both directions share one spelling, and "pdffile" finds
    // Device::PDFFile. A new device needs an entry in this list as well as in the switch.
    for (Device d : {Device::Screen, Device::Printer, Device::PDFFile}) {
        if (deviceName(d).compare(name, Qt::CaseInsensitive) == 0) return d;
    }
    throw Error(QStringLiteral("Dispositivo de saída desconhecido: \"%1\".").arg(name));
}

bool print(Report& report, QWidget* parent, const ScreenPreview& preview) {
    switch (report.device) {
        case Device::Screen: {
            if (!preview)
                throw Error(QStringLiteral("Nenhuma visualização disponível para a tela."));
            preview(std::make_shared<const Document>(generate(report)));
            return true;
        }
        case Device::Printer: {
            // The dialog comes before generation, as a cancelled print costs nothing.
            Document paper;
            // Only the title and paper size are filled, as setUpPrinter reads nothing else; the
            // pages come from generate below.
            paper.title = report.documentTitle.isEmpty() ? report.name : report.documentTitle;
            paper.pageWidth = report.page.width;
            paper.pageHeight = report.page.height;
            QPrinter printer(QPrinter::HighResolution);
            setUpPrinter(paper, printer);
            if (report.showPrintDialog) {
                QPrintDialog dialog(&printer, parent);
                if (dialog.exec() != QDialog::Accepted) return false;
            }
            printTo(generate(report), printer);
            return true;
        }
        case Device::PDFFile: {
            if (report.fileName.isEmpty())
                throw Error(QStringLiteral("O nome do arquivo PDF não foi informado."));
            const Document document = generate(report);
            renderPdf(document, report.fileName, document.title);
            return true;
        }
    }
    return false;
}

}  // namespace orvex::bands
