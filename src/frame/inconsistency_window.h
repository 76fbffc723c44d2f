#pragma once

#include "db/query.h"
#include "frame/inconsistency_report.h"
#include "frame/single_form.h"

#include <QString>

class QLabel;
class QTableView;
class QToolButton;

namespace orvex::bands {
class Report;
}

namespace orvex::frame {

class ResultSetModel;

// The accounting inconsistencies the suite recorded, in a grid with a row count under it, and
// printable as a list. The error dialog makes it for one inconsistency signal and releases it.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Opens Q_Inconsistencia: a window without its rows is of no use.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query Q_Inconsistencia;
    ResultSetModel* DS_Inconsistencia = nullptr;
    QWidget* ToolButton1 = nullptr;
    QToolButton* B_Imprime = nullptr;
    QTableView* cxGrid1 = nullptr;
    // The row count under the "Empresa" column.
    QLabel* cxGrid1Footer = nullptr;

    // Header captions of the printed list.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list, over the same rows as the grid.
    InconsistencyReport& report() { return report_; }

    // Closes and reopens Q_Inconsistencia; the grid and its count follow.
    void reopenInconsistencias();

    // Prints the list through the print dialog.
    void B_ImprimeClick();
    void RelatorioBeforePrint(bands::Report& report);

protected:
    // Base step, then the company and period captions of the list.
    void FormCreate() override;
    void FormShow() override;
    void retranslateUi() override;

private:
    void showRows();
    void placeFooter();

    InconsistencyReport report_;
};

}  // namespace orvex::frame
