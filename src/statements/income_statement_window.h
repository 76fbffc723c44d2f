#pragma once

#include "statements/company_names.h"
#include "statements/income_statement_controller.h"

#include "reporting/print_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace orvex::statements {

class DateEdit;

// The income statement window: period, company list and cost-object option; preview or print.
class TF_RDemonstrativoResultadoExercicio : public reporting::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_RDemonstrativoResultadoExercicio(QWidget* parent = nullptr);
    ~TF_RDemonstrativoResultadoExercicio() override;

    QLabel* const Label7;
    DateEdit* const Edt_DataInicial;
    DateEdit* const Edt_DataFinal;
    QLabel* const Label1;
    QPlainTextEdit* const MemoEmpresa;
    QToolButton* const b_filial;
    QPlainTextEdit* const MemoNomesEmpresas;
    QCheckBox* const ChkBxQuebrarObjetoCusto;
    QLabel* const LabelComparar;
    // "Comparar com": none, then the comparisons; each item's data is its key (empty: none).
    QComboBox* const CmbComparar;

    IncomeStatementController& controller() { return controller_; }

protected:
    void FormShow() override;
    void B_VisualizaClick(QAbstractButton* sender) override;
    void retranslateUi() override;

private:
    void b_filialClick();
    void showCompanyNames();

    IncomeStatementController controller_;
    CompanyNames names_;
    QString user_;
    bool restored_ = false;
};

}  // namespace orvex::statements
