#include "statements/balance_sheet_controller.h"

#include "statements/balance_sheet_drill.h"
#include "statements/balance_sheet_workbook.h"
#include "statements/cancellable_run.h"
#include "statements/report_header.h"
#include "statements/run_steps.h"
#include "statements/statement_parameters.h"

#include <QScopeGuard>

namespace orvex::statements {

BalanceSheetController::BalanceSheetController(ReportHeaderSources sources)
    : report(data, std::move(sources)) {}

void BalanceSheetController::FormShow(const QDate& today) {
    dataBase = today;
    data.Q_Empresa.open();
}

namespace {
const QString kSettingsKey = QStringLiteral("balanco");
}

void BalanceSheetController::checkParameters() const {
    checkBaseDate(dataBase);
    requireCompanies(empresas);
}

void BalanceSheetController::restoreParameters(const QString& user) {
    empresas = settings.load(user, kSettingsKey).companies;
}

void BalanceSheetController::rememberParameters(const QString& user) const {
    RememberedParameters kept;
    kept.companies = empresas;
    settings.save(user, kSettingsKey, kept);
}

void BalanceSheetController::B_VisualizaClick(reporting::RunObserver* observer) {
    checkParameters();
    data.stepStarted = [observer](const QString& query) {
        reporting::startStep(observer, stepText(query, kBalanceSheet));
    };
    auto forget = qScopeGuard([this] { data.stepStarted = nullptr; });
    runCancellable(observer, [&] { data.ExecutaConsultasBalanco(empresas, fieldDays(dataBase)); });

    report.setRun(data.Q_Empresa, companyCodeLines(empresas), fieldText(dataBase));
}

bands::Document BalanceSheetController::generate(reporting::RunObserver* observer) {
    reporting::startStep(observer, stepText(kGenerationStep));
    return report.generate();
}

bool BalanceSheetController::execute(reporting::RunObserver* observer) {
    B_VisualizaClick(observer);
    return true;
}

bands::Report& BalanceSheetController::reportLayout() {
    return report.ppReport;
}

std::function<void(const QString& path)> BalanceSheetController::workbookWriter() {
    return [this, codes = empresas, date = fieldText(dataBase)](const QString& path) {
        writeBalanceSheetWorkbook(data, workbookHeader(data.Q_Empresa, codes, date), path);
    };
}

reporting::FigureOpener BalanceSheetController::figureOpener() {
    return balanceFigureOpener(data.Qr_Relatorio.rows(), fieldDays(dataBase));
}

}  // namespace orvex::statements
