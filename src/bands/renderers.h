#pragma once

#include "bands/document.h"

#include <QString>
#include <QStringList>

class QImage;
class QIODevice;
class QPrinter;
class QWidget;

namespace orvex::bands {

// Writes the document as a PDF file with the given title; orvex::Error when it cannot be written.
void renderPdf(const Document& document, const QString& fileName, const QString& title);

// Writes the document as a PDF into an open device; whether all of it was written is the
// device's to tell (a checked writer such as frame::writeOutput).
void renderPdf(const Document& document, QIODevice& out, const QString& title);

// One page (from 0) drawn on a white image at the resolution given.
QImage renderPage(const Document& document, int page, int dpi);
// The file name of a page (from 0) among PNG pages: page-001.png, page-002.png, ...
QString pngPageName(int page);

// Writes one PNG per page into `dir` (created when missing): page-001.png, page-002.png, ...
// Returns the file paths; orvex::Error when a file cannot be written.
QStringList renderPng(const Document& document, const QString& dir, int dpi = 96);

// Prints on a configured printer, honouring the page range chosen in its dialog.
void printTo(const Document& document, QPrinter& printer);

// Sets the printer's paper to the document's page (full page, no extra margins).
void setUpPrinter(const Document& document, QPrinter& printer);

// Shows the print dialog (when asked) and prints. False when the user cancels.
bool print(const Document& document, QWidget* parent, bool showDialog = true);

}  // namespace orvex::bands
