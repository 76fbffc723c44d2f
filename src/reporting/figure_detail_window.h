#pragma once

#include "reporting/figure_detail.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class QPushButton;

namespace orvex::reporting {

class DetailFilterModel;

// The rows behind a figure: what the figure is and its value, how it is computed when that is
// not a sum, one sortable grid per row source (a tab each when there are several) with a search
// line over every column, the rows' total beside the figure at the foot, and "Salvar como..."
// for the shown rows as PDF or Excel. Enter or a double-click on a row that is itself a sum opens
// its own rows in another such window.
class FigureDetailWindow : public QDialog {
    Q_OBJECT
public:
    FigureDetailWindow(FigureDetail detail, FigureDrill drill, QWidget* parent = nullptr);
    ~FigureDetailWindow() override;

    const FigureDetail& detail() const { return detail_; }

    QLabel* const L_Titulo;
    QLabel* const L_Calculo;
    QLineEdit* const E_Localizar;
    QTabWidget* const Tabs;
    QLabel* const L_Total;
    QToolButton* B_SalvarComo = nullptr;
    QPushButton* const B_Fechar;

    // The grid of a part (the shown one by default).
    QTableView* grid(int part = -1) const;
    int shownPart() const;
    // The row of the part's rows under a grid row as sorted and filtered.
    int sourceRow(int part, int gridRow) const;
    // Opens the rows of a part's row when it is itself a sum; false when it is not.
    bool drillInto(int part, int row);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void setFilter(const QString& text);
    void savePdf(const QString& path);
    void saveWorkbook(const QString& path);

    FigureDetail detail_;
    FigureDrill drill_;
    std::vector<DetailFilterModel*> filters_;
    std::vector<QTableView*> grids_;
};

// Shows a figure's detail window modally over `parent`: what a figure opener and a drill do.
void showFigureDetail(FigureDetail detail, FigureDrill drill, QWidget* parent);

}  // namespace orvex::reporting
