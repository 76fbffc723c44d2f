#include "statements/balance_sheet_controller.h"

#include "statements/balance_sheet_workbook.h"
#include "statements/cancellable_run.h"
#include "statements/report_header.h"
#include "statements/run_steps.h"

#include <QScopeGuard>

namespace orvex::statements {

BalanceSheetController::BalanceSheetController(ReportHeaderSources sources)
    : report(data, std::move(sources)) {}

void BalanceSheetController::FormShow(const QDate& today) {
    dataBase = today;
    data.Q_Empresa.open();
}

void BalanceSheetController::B_VisualizaClick(reporting::RunObserver* observer) {
    data.stepStarted = [observer](const QString& query) {
        reporting::startStep(observer, stepText(query, kBalanceSheet));
    };
    auto forget = qScopeGuard([this] { data.stepStarted = nullptr; });
    runCancellable(observer,
                   [&] { data.ExecutaConsultasBalanco(companyLines, fieldDays(dataBase)); });

    report.setRun(data.Q_Empresa, companyLines, fieldText(dataBase));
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
    return [this, lines = companyLines, date = fieldText(dataBase)](const QString& path) {
        writeBalanceSheetWorkbook(data, workbookHeader(data.Q_Empresa, lines, date), path);
    };
}

}  // namespace orvex::statements
