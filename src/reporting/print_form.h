#pragma once

#include "bands/document.h"
#include "frame/toolbar_strip.h"
#include "reporting/figure_detail.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QFrame;
class QLabel;
class QToolBar;
class QToolButton;

namespace orvex::bands {
class Report;
}
namespace orvex::db {
class Query;
}

namespace orvex::reporting {

class ReportRun;
class RunObserver;

// The base of the module's report windows: a fixed-size parameter window with the toolbar
// "&Visualiza", "&Imprime", "&Sair". A derived window puts its fields into clientArea() (or adds
// them with addField), sets its caption and size, and overrides B_VisualizaClick, which runs for
// both buttons unless it also overrides B_ImprimeClick; `sender` tells preview from print.
//
// Both handlers run behind one guard: the focused field loses the focus first (so it commits what
// was typed), and a click that arrives while either handler still runs (a run processes events,
// the preview is modal) is dropped silently. A failure resets the guard and goes to the module's
// exception handling; the window stays usable. A slot connected to a button's clicked() after
// construction runs beside the guard, unguarded.
class TF_Print_Form5 : public QDialog {
    Q_OBJECT
    // First: the toolbar members below are built in it.
    frame::ToolbarStrip strip_;

public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    // True exactly while a guarded preview or print handler runs.
    bool BotaoClicado() const { return botaoClicado_; }

    // Where a derived window puts its parameter fields, below the toolbar.
    QWidget* clientArea() const { return clientArea_; }
    // Adds a labelled row to the client area's form layout (created on first use) and returns
    // the label, whose buddy is the field.
    QLabel* addField(const QString& label, QWidget* field);

    // Export operations (print_form_export.cpp). exportar_relatorio runs the export window
    // modally over the query and the report; exportar_excel2 writes the query's workbook and
    // offers to open it, a failure told in a message; exportar_excel writes the workbook typed from
    // each field's text; exportar_pdf renders the report to a PDF file, leaving it on the PDF
    // device. The last two ask before replacing a file, and their failures rise.
    void exportar_relatorio(db::Query* Q_Registro, bands::Report* ppRelatorio,
                            int NumeroTotalColunas);
    void exportar_excel2(db::Query& Q_Registro, const QString& caminho);
    void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    void exportar_pdf(bands::Report& ppRelatorio, const QString& caminho);

    QWidget* const Panel_ToolBar;
    QWidget* const Panel_TopToolBar;
    QToolBar* const ToolBar1;
    QToolButton* const B_Visualiza;
    QToolButton* const B_Imprime;
    QToolButton* const B_Exportar;  // hidden, unbound
    QToolButton* const B_Envia;     // hidden, unbound
    QToolButton* const B_Sair;
    QFrame* const ToolButton1;
    QFrame* const Bevel_Panel;

protected:
    // Runs each time the program shows the window (frame/show_step.h); a derived window calls
    // the base first.
    virtual void FormShow();
    // The preview handler; the base's does nothing. A derived window calls it first.
    virtual void B_VisualizaClick(QAbstractButton* sender);
    // The print handler; by default the preview handler with B_Imprime as sender.
    virtual void B_ImprimeClick(QAbstractButton* sender);
    void B_SairClick();

    // A preview or print handler's run, once the window read its fields into `run`: the data
    // run, watched by `progress` (a progress display, may be null); when it finds nothing, the
    // run's message and a quiet end; for B_Imprime the pages, under the same watch; then the
    // display goes and the report goes out through outputReport. A cancel ends quietly.
    void runReport(QAbstractButton* sender, ReportRun& run, std::unique_ptr<RunObserver> progress);

    // The output step of a report: for B_Imprime its pages (generated here unless `pages` has
    // them) go to the printer through the print dialog, which also offers a file, unless the
    // report turns the dialog off; a cancelled dialog prints nothing. Otherwise a preview owned
    // by this window generates and shows them, offering `workbook` as Excel under "Salvar
    // como..." and opening linked figures through `opener`, and is released when it closes or
    // fails.
    void outputReport(QAbstractButton* sender, bands::Report& report,
                      const bands::Document* pages = nullptr,
                      std::function<void(const QString& path)> workbook = {},
                      FigureOpener opener = {});

    // Sets the translated texts; a derived window with texts of its own extends it.
    virtual void retranslateUi();

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Handler = void (TF_Print_Form5::*)(QAbstractButton*);
    void guardedClick(QAbstractButton* sender, Handler handler);

    QWidget* clientArea_;
    bool botaoClicado_ = false;
    bool sized_ = false;
    QString baseCaption_;  // the caption the base set last, so a derived caption is kept
};

}  // namespace orvex::reporting
