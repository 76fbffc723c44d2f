#pragma once

#include "statements/balance_sheet_controller.h"
#include "statements/company_names.h"

#include "reporting/print_form.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace orvex::statements {

class DateEdit;

// The financial balance sheet window: base date (today at every show) and company list.
class TF_RBalancoPatrimonialFinanceiro : public reporting::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_RBalancoPatrimonialFinanceiro(QWidget* parent = nullptr);
    ~TF_RBalancoPatrimonialFinanceiro() override;

    QLabel* const Label7;
    DateEdit* const Edt_DataBase;
    QLabel* const Label1;
    QPlainTextEdit* const MemoEmpresa;
    QToolButton* const b_filial;
    QPlainTextEdit* const MemoNomesEmpresas;
    QLabel* const LabelComparar;
    // "Comparar com": none, a second base date, company by company; each item's data is its key
    // (empty: none).
    QComboBox* const CmbComparar;
    // The second base date, taken only when the comparison is with it.
    DateEdit* const Edt_DataComparacao;

    BalanceSheetController& controller() { return controller_; }

protected:
    void FormShow() override;
    void B_VisualizaClick(QAbstractButton* sender) override;
    void retranslateUi() override;

private:
    void b_filialClick();
    void showCompanyNames();
    void CmbCompararChange();

    BalanceSheetController controller_;
    CompanyNames names_;
    QString user_;
    bool restored_ = false;
};

}  // namespace orvex::statements
