#include "statements/income_statement_controller.h"

#include "statements/cancellable_run.h"
#include "statements/income_statement_workbook.h"
#include "statements/report_header.h"
#include "statements/run_steps.h"
#include "statements/statement_parameters.h"

#include <QScopeGuard>

namespace orvex::statements {

IncomeStatementController::IncomeStatementController(ReportHeaderSources sources)
    : report(data, std::move(sources)) {}

void IncomeStatementController::FormShow() {
    data.Q_Empresa.open();
}

namespace {
const QString kSettingsKey = QStringLiteral("dre");
}

void IncomeStatementController::checkParameters() const {
    checkPeriod(dataInicial, dataFinal);
    requireCompanies(empresas);
}

void IncomeStatementController::restoreParameters(const QString& user) {
    const RememberedParameters kept = settings.load(user, kSettingsKey);
    dataInicial = kept.dataInicial;
    dataFinal = kept.dataFinal;
    empresas = kept.companies;
    quebrarObjetoCusto = kept.quebrarObjetoCusto;
}

void IncomeStatementController::rememberParameters(const QString& user) const {
    settings.save(user, kSettingsKey, {dataInicial, dataFinal, empresas, quebrarObjetoCusto});
}

IncomeStatementController::Outcome IncomeStatementController::B_VisualizaClick(
    reporting::RunObserver* observer) {
    checkParameters();
    bool hasData = false;
    data.stepStarted = [observer](const QString& query) {
        reporting::startStep(observer, stepText(query));
    };
    auto forget = qScopeGuard([this] { data.stepStarted = nullptr; });
    runCancellable(observer, [&] {
        hasData = data.ExecutaConsultasDRE(empresas, fieldDays(dataInicial), fieldDays(dataFinal),
                                           quebrarObjetoCusto);
    });
    if (!hasData) return Outcome::NoData;

    report.setRun(data.Q_Empresa, companyCodeLines(empresas), fieldText(dataInicial),
                  fieldText(dataFinal), quebrarObjetoCusto);
    return Outcome::Ready;
}

bands::Document IncomeStatementController::generate(reporting::RunObserver* observer) {
    reporting::startStep(observer, stepText(kGenerationStep));
    return report.generate();
}

bool IncomeStatementController::execute(reporting::RunObserver* observer) {
    return B_VisualizaClick(observer) == Outcome::Ready;
}

QString IncomeStatementController::noDataMessage() const {
    return IncomeStatementData::noDataMessage();
}

bands::Report& IncomeStatementController::reportLayout() {
    return report.ppReport;
}

std::function<void(const QString& path)> IncomeStatementController::workbookWriter() {
    const QString period = fieldText(dataInicial) + QStringLiteral(" a ") + fieldText(dataFinal);
    return [this, codes = empresas, costObjects = quebrarObjetoCusto, period](const QString& path) {
        writeIncomeStatementWorkbook(data, costObjects,
                                     workbookHeader(data.Q_Empresa, codes, period), path);
    };
}

}  // namespace orvex::statements
