/*
 * Lets the user save a report as PDF or workbook from a toolbar button with a menu. The button
 * keeps a function that supplies the targets and calls it anew when the menu opens and when an
 * entry is chosen, so writers set later are picked up. The save step then asks for a path, runs
 * the writer and confirms; a writer that throws skips the confirmation and ends in the guard
 * around the menu action.
 */
#include "reporting/save_as.h"

#include "frame/toolbar_button.h"

#include "frame/exception_handling.h"
#include "frame/message_box.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QToolButton>

namespace orvex::reporting {

namespace {

struct SaveAsTr {
    Q_DECLARE_TR_FUNCTIONS(SaveAs)
};

constexpr int kButtonWidth = 100;

void setButtonTexts(QToolButton* button) {
    button->setText(SaveAsTr::tr("Salvar como..."));
    button->setToolTip(SaveAsTr::tr("Salvar o relatório em PDF ou Excel"));
    // A caption longer than the button's width ("Guardar como...") widens it rather than being
    // cut in its middle; the room either side holds the menu's arrow.
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
    // Recomputed with each change of text, so the button can also shrink back: a text of 110
    // pixels gives 118, one of 70 gives 100.
    button->setFixedWidth(std::max(kButtonWidth, needed));
}

// Keeps the button's texts in the module's language.
class ButtonTexts : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            // The cast holds because the filter is installed on a QToolButton only.
            setButtonTexts(static_cast<QToolButton*>(watched));
        }
        // False lets the event go on to the button, which still handles the language change
        // itself.
        return false;
    }
};

}  // namespace

void SaveAs::save(Kind kind, QWidget* parent) const {
    const Writer& writer = kind == Kind::Pdf ? pdf : workbook;
    // An empty writer ends here, before a dialog asks for a path that nothing would write.
    if (!writer) return;
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveAsDialog"));
    dialog.setWindowTitle(SaveAsTr::tr("Salvar como"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (kind == Kind::Pdf) {
        // Completes a name typed without an extension: "lista" becomes "lista.pdf".
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setNameFilter(SaveAsTr::tr("PDF (*.pdf)"));
    } else {
        dialog.setDefaultSuffix(QStringLiteral("xlsx"));
        dialog.setNameFilter(SaveAsTr::tr("Excel (*.xlsx)"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    writer(dialog.selectedFiles().first());
    frame::messageDlg(SaveAsTr::tr("Relatório exportado com sucesso"), frame::MsgType::Information,
                      frame::MsgButton::OK, parent);
}

QToolButton* makeSaveAsButton(QWidget* parent, std::function<SaveAs()> targets) {
    QToolButton* button =
        frame::makeToolbarButton(parent, QStringLiteral("B_SalvarComo"), QSize(kButtonWidth, 50));
    setButtonTexts(button);
    // The filter is a child of the button and is deleted with it.
    button->installEventFilter(new ButtonTexts(button));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("SaveAsMenu"));
    QAction* pdf = menu->addAction(QStringLiteral("PDF"));
    pdf->setObjectName(QStringLiteral("SalvarPdf"));
    QAction* excel = menu->addAction(QStringLiteral("Excel"));
    excel->setObjectName(QStringLiteral("SalvarExcel"));
    // Decided at each opening, as the workbook writer may be set after the button is made. The
    // lambdas hold copies of `targets`, but whatever that function refers to must live as long as
    // the button.
    QObject::connect(menu, &QMenu::aboutToShow, button,
                     [=] { excel->setVisible(bool(targets().workbook)); });
    QObject::connect(pdf, &QAction::triggered, button,
                     frame::guarded([=] { targets().save(SaveAs::Kind::Pdf, button->window()); }));
    QObject::connect(excel, &QAction::triggered, button, frame::guarded([=] {
                         targets().save(SaveAs::Kind::Excel, button->window());
                     }));
    button->setMenu(menu);
    return button;
}

}  // namespace orvex::reporting
