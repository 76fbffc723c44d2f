#pragma once

#include "reporting/consult_form.h"

#include <QPointer>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QToolButton;

namespace orvex::bands {
class Report;
}
namespace orvex::db {
class Query;
}

namespace orvex::reporting {

class TF_Print_Form5;

// "Exportar": the data of a report's query to a workbook, or the report itself to a PDF file.
// The caller sets Q_Registro, ppRelatorio and NumeroTotalColunas before showing it; the window
// stays open after an export, so that another can follow.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    db::Query* Q_Registro = nullptr;
    bands::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;  // handed over by the caller, unused here

    QLabel* Label1 = nullptr;
    QComboBox* cxComboFormaExportar = nullptr;  // "Excel" (0), "PDF" (1)
    QLabel* Label11 = nullptr;
    QLineEdit* caminho = nullptr;
    QToolButton* b_arquivo = nullptr;
    QFileDialog* SaveDialog1 = nullptr;

    // The hidden report window whose export operations do the work; lives as long as this one.
    TF_Print_Form5* F_Print_Form5() const { return printForm_; }

    // The file a PDF export writes for the path typed: ".pdf" appended unless it already ends so.
    static QString pdfPath(const QString& typed);

    void b_arquivoClick();
    void B_LocalizaClick() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void retranslateUi() override;

private:
    TF_Print_Form5* printForm_ = nullptr;
};

// The export window while it is open.
extern QPointer<TF_RelatorioExportar> F_RelatorioExportar;

}  // namespace orvex::reporting
