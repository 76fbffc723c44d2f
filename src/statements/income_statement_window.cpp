/*
 * Builds the parameter form for the income statement, fills it from the controller the first time
 * it is shown, and writes the fields back to the controller before a run. The constructor lays out
 * the widgets and wires their signals, FormShow loads the company names and restores the
 * remembered parameters, and B_VisualizaClick checks the input and starts the report. Between
 * those steps the widgets hold the current choices, and the controller's fields change only on
 * restore and on a run. The panel beside the company codes is refreshed from the memo text
 * whenever that text, the loaded names or the language changes.
 */
#include "statements/income_statement_window.h"

#include "statements/date_edit.h"
#include "statements/run_progress_dialog.h"
#include "statements/statement_parameters.h"
#include "statements/statement_window_parts.h"
#include "statements/tr.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/query_routines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <memory>

namespace orvex::statements {

// Members are initialised in the order the class declares them, so MemoEmpresa has to stay
// declared before MemoNomesEmpresas, which is built from it.
TF_RDemonstrativoResultadoExercicio::TF_RDemonstrativoResultadoExercicio(QWidget* parent)
    : TF_Print_Form5(parent),
      Label7(new QLabel(clientArea())),
      Edt_DataInicial(new DateEdit(clientArea())),
      Edt_DataFinal(new DateEdit(clientArea())),
      Label1(new QLabel(clientArea())),
      MemoEmpresa(makeCompanyMemo(clientArea())),
      b_filial(makeCompanySearchButton(clientArea())),
      MemoNomesEmpresas(makeCompanyNamesPanel(clientArea(), MemoEmpresa)),
      ChkBxQuebrarObjetoCusto(new QCheckBox(clientArea())),
      LabelComparar(new QLabel(clientArea())),
      CmbComparar(new QComboBox(clientArea())) {
    setObjectName(QStringLiteral("F_RDemonstrativoResultadoExercicio"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Edt_DataInicial->setObjectName(QStringLiteral("Edt_DataInicial"));
    Edt_DataFinal->setObjectName(QStringLiteral("Edt_DataFinal"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ChkBxQuebrarObjetoCusto->setObjectName(QStringLiteral("ChkBxQuebrarObjetoCusto"));
    LabelComparar->setObjectName(QStringLiteral("LabelComparar"));
    CmbComparar->setObjectName(QStringLiteral("CmbComparar"));
    for (QLabel* label : {Label7, Label1, LabelComparar})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7->setBuddy(Edt_DataInicial);
    Label1->setBuddy(MemoEmpresa);
    LabelComparar->setBuddy(CmbComparar);
    QStringList comparisons;
    for (const IncomeComparisonKind kind :
         {IncomeComparisonKind::PreviousPeriod, IncomeComparisonKind::LastYear,
          IncomeComparisonKind::Months, IncomeComparisonKind::Companies})
        comparisons << incomeComparisonKey(kind);
    addComparisonItems(CmbComparar, comparisons);

    auto* grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label7, 0, 0);
    grid->addWidget(Edt_DataInicial, 0, 1);
    grid->addWidget(Edt_DataFinal, 0, 2);
    grid->addWidget(Label1, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(MemoEmpresa, 1, 1, 1, 2);
    grid->addWidget(b_filial, 1, 3, Qt::AlignTop);
    grid->addWidget(MemoNomesEmpresas, 1, 4);
    grid->addWidget(ChkBxQuebrarObjetoCusto, 2, 1, 1, 4);
    grid->addWidget(LabelComparar, 3, 0);
    grid->addWidget(CmbComparar, 3, 1, 1, 2);
    // Column 4 and row 1 take the spare space, so enlarging the window widens the names panel and
    // heightens the company row while the other fields keep their size.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(1, 1);

    setTabOrder(Edt_DataInicial, Edt_DataFinal);
    setTabOrder(Edt_DataFinal, MemoEmpresa);
    setTabOrder(MemoEmpresa, b_filial);
    setTabOrder(b_filial, ChkBxQuebrarObjetoCusto);
    setTabOrder(ChkBxQuebrarObjetoCusto, CmbComparar);

    connect(b_filial, &QToolButton::clicked, this, frame::guarded([this] { b_filialClick(); }));
    wireCompanySearchKey(this, b_filial);
    connect(MemoEmpresa, &QPlainTextEdit::textChanged, this, [this] { showCompanyNames(); });

    // Wider than the original for the company names beside the codes.
    resize(760, 270);
    // Comes last because it sets texts on widgets and combo items that must already exist. Inside
    // a constructor the call resolves to this class's own version, even if a derived class
    // overrides it.
    retranslateUi();
}

TF_RDemonstrativoResultadoExercicio::~TF_RDemonstrativoResultadoExercicio() = default;

void TF_RDemonstrativoResultadoExercicio::retranslateUi() {
    TF_Print_Form5::retranslateUi();
    setWindowTitle(StatementsTr::tr("Demonstrativo do Resultado do Exercício"));
    Label7->setText(StatementsTr::tr("Período"));
    Label1->setText(StatementsTr::tr("Empresa"));
    ChkBxQuebrarObjetoCusto->setText(StatementsTr::tr("Quebrar por Objeto de Custo"));
    LabelComparar->setText(StatementsTr::tr("Comparar com"));
    // The optional is dereferenced without a check, so this callback may only receive keys that
    // incomeComparisonFromKey recognises, like those the constructor adds.
    retranslateComparisonItems(CmbComparar, [](const QString& key) {
        return comparisonKindText(*incomeComparisonFromKey(key));
    });
    b_filial->setToolTip(companySearchToolTip());
    showCompanyNames();
}

// The controller's FormShow runs before Q_Empresa is read for the names. The names are reloaded on
// every show, the parameters are restored only on the first.
void TF_RDemonstrativoResultadoExercicio::FormShow() {
    TF_Print_Form5::FormShow();
    controller_.FormShow();
    names_ = CompanyNames::load(controller_.data.Q_Empresa.rows());
    if (!restored_) {
        // Once per window: a window shown again keeps what its fields hold.
        restored_ = true;
        user_ = frame::UsuarioBanco();
        controller_.restoreParameters(user_);
        Edt_DataInicial->setDate(controller_.dataInicial);
        Edt_DataFinal->setDate(controller_.dataFinal);
        MemoEmpresa->setPlainText(companiesText(controller_.empresas));
        ChkBxQuebrarObjetoCusto->setChecked(controller_.quebrarObjetoCusto);
        selectComparison(CmbComparar, controller_.comparacao
                                          ? incomeComparisonKey(*controller_.comparacao)
                                          : QString());
    }
    // A repeated show reloads names_ without touching the memo, so textChanged does not fire and
    // the panel has to be refreshed here.
    showCompanyNames();
}

void TF_RDemonstrativoResultadoExercicio::showCompanyNames() {
    // The qualification is needed because this member hides the free function of the same name.
    statements::showCompanyNames(MemoNomesEmpresas, MemoEmpresa,
                                 names_.describe(companyLines(MemoEmpresa)));
}

void TF_RDemonstrativoResultadoExercicio::b_filialClick() {
    searchCompany(MemoEmpresa, controller_.data.Q_Empresa);
}

// Each check leaves by exception before the controller's company list and options are overwritten.
// An unreadable date stops the run through SilentAbort, and the first date that fails to commit
// keeps the second from being tried.
void TF_RDemonstrativoResultadoExercicio::B_VisualizaClick(QAbstractButton* sender) {
    TF_Print_Form5::B_VisualizaClick(sender);
    // A date that cannot be read is told to the user, never run as another date.
    if (!Edt_DataInicial->commit() || !Edt_DataFinal->commit()) throw SilentAbort();
    controller_.dataInicial = Edt_DataInicial->date();
    controller_.dataFinal = Edt_DataFinal->date();
    try {
        checkPeriod(controller_.dataInicial, controller_.dataFinal);
    } catch (const ParametersRefused& refused) {
        // Only a refusal of DataFinal points at the end date; one for any other field lands on the
        // start date.
        refuseField(refused.field() == ParameterField::DataFinal ? Edt_DataFinal : Edt_DataInicial,
                    refused.message());
    }
    controller_.empresas = readCompanies(MemoEmpresa);
    controller_.quebrarObjetoCusto = ChkBxQuebrarObjetoCusto->isChecked();
    controller_.comparacao = incomeComparisonFromKey(selectedComparison(CmbComparar));
    // Runs after all the fields above are copied, so what is remembered is what this run uses. It
    // relies on user_, which the first FormShow sets.
    controller_.rememberParameters(user_);
    runReport(sender, controller_, std::make_unique<RunProgressDialog>(windowTitle(), this));
}

}  // namespace orvex::statements
