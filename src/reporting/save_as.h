#pragma once

#include <QString>

#include <functional>

class QToolButton;
class QWidget;

namespace orvex::reporting {

// "Salvar como..." of the preview: the shown report as a PDF file or, where the report's owner
// offers one, as a workbook (the statements as real spreadsheets). Each writer writes the path it
// is given; failures rise to the caller's error handling.
struct SaveAs {
    using Writer = std::function<void(const QString& path)>;
    enum class Kind { Pdf, Excel };

    Writer pdf;
    Writer workbook;  // "Excel" is offered only when set

    // Asks for the file (its suffix and filter after the kind; an existing file is confirmed by the
    // dialog), writes it and tells the user. Nothing happens when the dialog is cancelled.
    void save(Kind kind, QWidget* parent) const;
};

// A toolbar button "Salvar como..." whose menu offers "PDF" and, when there is a workbook writer,
// "Excel"; the menu asks `targets` each time, so that the owner may change them between runs.
QToolButton* makeSaveAsButton(QWidget* parent, std::function<SaveAs()> targets);

}  // namespace orvex::reporting
