/*
 * Collects the base date, the companies and an optional comparison for the balance sheet, passes
 * them to the controller and starts the run. FormShow fills the fields from the current date and,
 * the first time, from the user's remembered parameters. Edits to the company list refresh the
 * names beside it, and the choice of comparison enables or disables the second date.
 * B_VisualizaClick reads and checks the fields in turn, stores them in the controller and
 * remembers them before the report runs.
 */
#include "statements/balance_sheet_window.h"

#include "statements/date_edit.h"
#include "statements/run_progress_dialog.h"
#include "statements/statement_parameters.h"
#include "statements/statement_window_parts.h"
#include "statements/tr.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/query_routines.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <memory>

namespace orvex::statements {

// Members are built in the order the class declares them, so MemoEmpresa has to stay declared
// before MemoNomesEmpresas, whose construction takes it as an argument.
TF_RBalancoPatrimonialFinanceiro::TF_RBalancoPatrimonialFinanceiro(QWidget* parent)
    : TF_Print_Form5(parent),
      Label7(new QLabel(clientArea())),
      Edt_DataBase(new DateEdit(clientArea())),
      Label1(new QLabel(clientArea())),
      MemoEmpresa(makeCompanyMemo(clientArea())),
      b_filial(makeCompanySearchButton(clientArea())),
      MemoNomesEmpresas(makeCompanyNamesPanel(clientArea(), MemoEmpresa)),
      LabelComparar(new QLabel(clientArea())),
      CmbComparar(new QComboBox(clientArea())),
      Edt_DataComparacao(new DateEdit(clientArea())) {
    setObjectName(QStringLiteral("F_RBalancoPatrimonialFinanceiro"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Edt_DataBase->setObjectName(QStringLiteral("Edt_DataBase"));
    Label1->setObjectName(QStringLiteral("Label1"));
    LabelComparar->setObjectName(QStringLiteral("LabelComparar"));
    CmbComparar->setObjectName(QStringLiteral("CmbComparar"));
    Edt_DataComparacao->setObjectName(QStringLiteral("Edt_DataComparacao"));
    for (QLabel* label : {Label7, Label1, LabelComparar})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7->setBuddy(Edt_DataBase);
    Label1->setBuddy(MemoEmpresa);
    LabelComparar->setBuddy(CmbComparar);
    addComparisonItems(CmbComparar, {balanceComparisonKey(BalanceComparisonKind::BaseDate),
                                     balanceComparisonKey(BalanceComparisonKind::Companies)});

    auto* grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label7, 0, 0);
    grid->addWidget(Edt_DataBase, 0, 1, Qt::AlignLeft);
    grid->addWidget(Label1, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(MemoEmpresa, 1, 1);
    grid->addWidget(b_filial, 1, 2, Qt::AlignTop);
    grid->addWidget(MemoNomesEmpresas, 1, 3);
    grid->addWidget(LabelComparar, 2, 0);
    auto* comparison = new QHBoxLayout;
    comparison->setSpacing(8);
    comparison->addWidget(CmbComparar);
    comparison->addWidget(Edt_DataComparacao);
    comparison->addStretch(1);
    grid->addLayout(comparison, 2, 1, 1, 3);
    grid->setColumnMinimumWidth(1, 160);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);

    // The toolbar's buttons take no focus (they act by click and Alt key), so Tab goes from the
    // base date to the company list and its search button.
    setTabOrder(Edt_DataBase, MemoEmpresa);
    setTabOrder(MemoEmpresa, b_filial);
    setTabOrder(b_filial, CmbComparar);
    setTabOrder(CmbComparar, Edt_DataComparacao);

    connect(CmbComparar, &QComboBox::currentIndexChanged, this, [this] { CmbCompararChange(); });
    // The signal fires only on a change, so this call gives the second date its initial enabled
    // state.
    CmbCompararChange();
    // An exception must not leave a slot into Qt's event loop, so the company search runs inside
    // the guard.
    connect(b_filial, &QToolButton::clicked, this, frame::guarded([this] { b_filialClick(); }));
    wireCompanySearchKey(this, b_filial);
    connect(MemoEmpresa, &QPlainTextEdit::textChanged, this, [this] { showCompanyNames(); });

    // Wider than the original for the company names beside the codes.
    resize(760, 270);
    retranslateUi();
}

TF_RBalancoPatrimonialFinanceiro::~TF_RBalancoPatrimonialFinanceiro() = default;

void TF_RBalancoPatrimonialFinanceiro::retranslateUi() {
    TF_Print_Form5::retranslateUi();
    setWindowTitle(StatementsTr::tr("Balanço Patrimonial (Financeiro)"));
    Label7->setText(StatementsTr::tr("Data Base"));
    Label1->setText(StatementsTr::tr("Empresa"));
    LabelComparar->setText(StatementsTr::tr("Comparar com"));
    // The key is dereferenced without a test, so this function must be called just with keys that
    // name a comparison, not with the empty key of "none".
    retranslateComparisonItems(CmbComparar, [](const QString& key) {
        return balanceComparisonKindText(*balanceComparisonFromKey(key));
    });
    b_filial->setToolTip(companySearchToolTip());
    showCompanyNames();
}

// The controller's own FormShow comes before its comparison date and company rows are read, so
// that the window shows what it prepared for today.
void TF_RBalancoPatrimonialFinanceiro::FormShow() {
    TF_Print_Form5::FormShow();
    const QDate today = QDate::currentDate();
    Edt_DataBase->setDate(today);
    controller_.FormShow(today);
    Edt_DataComparacao->setDate(controller_.dataComparacao);
    names_ = CompanyNames::load(controller_.data.Q_Empresa.rows());
    // restored_ is raised before the parameters are read, so an error there is not met again at
    // the next show. Both dates lie outside this block and are renewed at every show.
    if (!restored_) {
        // Once per window: a window shown again keeps its companies and its comparison.
        restored_ = true;
        user_ = frame::UsuarioBanco();
        controller_.restoreParameters(user_);
        MemoEmpresa->setPlainText(companiesText(controller_.empresas));
        selectComparison(CmbComparar, controller_.comparacao
                                          ? balanceComparisonKey(*controller_.comparacao)
                                          : QString());
    }
    // On a later show the memo's text does not change and no signal fires, so the reloaded names
    // are applied here.
    showCompanyNames();
    Edt_DataBase->setFocus();
}

// The qualified name is needed because this member hides the namespace's function of the same
// name.
void TF_RBalancoPatrimonialFinanceiro::showCompanyNames() {
    statements::showCompanyNames(MemoNomesEmpresas, MemoEmpresa,
                                 names_.describe(companyLines(MemoEmpresa)));
}

// No comparison gives an empty optional, which equals no kind, so the date is disabled for it as
// for the comparison by companies.
void TF_RBalancoPatrimonialFinanceiro::CmbCompararChange() {
    Edt_DataComparacao->setEnabled(balanceComparisonFromKey(selectedComparison(CmbComparar)) ==
                                   BalanceComparisonKind::BaseDate);
}

void TF_RBalancoPatrimonialFinanceiro::b_filialClick() {
    searchCompany(MemoEmpresa, controller_.data.Q_Empresa);
}

void TF_RBalancoPatrimonialFinanceiro::B_VisualizaClick(QAbstractButton* sender) {
    TF_Print_Form5::B_VisualizaClick(sender);
    // The toolbar's buttons take no focus, so a click can come while the date is still being
    // typed; commit settles the typed text before date() is read.
    if (!Edt_DataBase->commit()) throw SilentAbort();
    controller_.dataBase = Edt_DataBase->date();
    try {
        checkBaseDate(controller_.dataBase);
    } catch (const ParametersRefused& refused) {
        refuseField(Edt_DataBase, refused.message());
    }
    controller_.comparacao = balanceComparisonFromKey(selectedComparison(CmbComparar));
    // For other choices the second date is neither read nor checked, so text left in the disabled
    // field cannot stop the run.
    if (controller_.comparacao == BalanceComparisonKind::BaseDate) {
        if (!Edt_DataComparacao->commit()) throw SilentAbort();
        controller_.dataComparacao = Edt_DataComparacao->date();
        try {
            checkComparisonDate(controller_.dataComparacao);
        } catch (const ParametersRefused& refused) {
            refuseField(Edt_DataComparacao, refused.message());
        }
    }
    controller_.empresas = readCompanies(MemoEmpresa);
    // Stored only after the fields were read, so a date that cannot be committed leaves the
    // remembered parameters untouched.
    controller_.rememberParameters(user_);
    runReport(sender, controller_, std::make_unique<RunProgressDialog>(windowTitle(), this));
}

}  // namespace orvex::statements
