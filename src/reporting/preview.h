#pragma once

#include "frame/toolbar_strip.h"
#include "reporting/figure_detail.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QAction;

namespace orvex::bands {
class Report;
class Viewer;
}  // namespace orvex::bands

namespace orvex::reporting {

class FindBar;
class PageThumbnails;
class TNumEdit;

// The preview window: shows a report of the engine page by page, maximised and modal, with page
// navigation, a go-to-page field, zoom choices, printing and a status line. The report is
// generated once per show, when the page field first receives the focus (it is the first control
// of the tab order, so that happens as the window opens).
//
// Beside the popup menu's keys: Ctrl+F finds a text in the pages, Ctrl + mouse wheel zooms, and
// the "Miniaturas" button shows a strip of page thumbnails.
class TF_Preview : public QDialog {
    Q_OBJECT
    // First: the toolbar members below are built in it.
    frame::ToolbarStrip strip_;

public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report to the viewer and shows the window modally; returns when it closes.
    // The caller sets the report's output device to the screen and keeps the report alive.
    void Execute(bands::Report& report);

    // Generates the attached report into the viewer, once per show: the one way the preview
    // makes its pages.
    void generatePages();
    // True once the report was generated into the viewer since the window was last shown.
    bool Executed() const { return executed_; }

    QToolBar* const ToolBar1;
    QToolButton* const B_Sair;
    QToolButton* const B_Imprime;
    QFrame* const ToolButton7;
    QWidget* const Panel4;
    QFrame* const Panel2;
    QLabel* const Label2;
    QToolButton* const SpeedButton3;
    QToolButton* const SpeedButton4;
    TNumEdit* const NumEdit1;
    QToolButton* const SpeedButton5;
    QToolButton* const SpeedButton6;
    QFrame* const Panel3;
    QLabel* const Label3;
    QComboBox* const AdrockComboBox1;
    QToolButton* const B_Miniaturas;
    // "Salvar como...": the shown report as a PDF file, or as the workbook the owner offers.
    QToolButton* B_SalvarComo = nullptr;
    bands::Viewer* const ppViewer1;
    QWidget* const Panel1;
    QLabel* const L_Status;
    QMenu* const PopupMenu1;
    QAction* const Imprime1;
    QAction* const Irparapgina1;
    QAction* const Zoom1;
    QAction* const Sair1;
    FindBar* const findBar;
    PageThumbnails* const thumbnails;

protected:
    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    void B_SairClick();

    void contextMenuEvent(QContextMenuEvent* event) override;
    // The texts follow the module's language.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The report's own workbook, offered as "Excel" under "Salvar como..." (the statements as
    // spreadsheets); an empty function offers none. The writer writes the path it is given.
    void setWorkbookWriter(std::function<void(const QString& path)> writer) {
        workbookWriter_ = std::move(writer);
    }
    // What a figure of the report opens on a double-click, or Enter on the selected one (Tab
    // walks the figures); empty: figures open nothing.
    // The viewer then takes the focus by Tab too.
    void setFigureOpener(FigureOpener opener);

private:
    void setup();
    void retranslateUi();
    // Puts the viewer's page into the page field, over whatever was typed there.
    void showViewerPage();
    void savePdf(const QString& path);

    std::function<void(const QString& path)> workbookWriter_;
    FigureOpener figureOpener_;
    void syncZoomList();

    bool executed_ = false;
};

// The preview being shown (module-wide reference), or null.
TF_Preview* F_Preview();

}  // namespace orvex::reporting
