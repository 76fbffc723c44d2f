#pragma once

#include "bands/document.h"
#include "bands/report.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace orvex::bands {

// "Screen", "Printer", "PDFFile".
QString deviceName(Device device);
// The device of a name, ignoring case; orvex::Error for an unknown name.
Device deviceFromName(const QString& name);

// Shows a generated document on screen: the caller's preview.
using ScreenPreview = std::function<void(std::shared_ptr<const Document>)>;

// Generates the report and sends it to its device: Screen hands the pages to `preview`,
// Printer shows the print dialog first when the report asks for it, PDFFile writes the report's
// file name. Returns false when the user cancels the print dialog.
bool print(Report& report, QWidget* parent = nullptr, const ScreenPreview& preview = {});

}  // namespace orvex::bands
