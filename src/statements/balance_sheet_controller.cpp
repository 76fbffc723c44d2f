/*
 * Runs the balance sheet for the parameters held in the fields and hands the result on as a
 * document, a workbook or an opener for its figures. B_VisualizaClick checks the fields, runs the
 * queries and sets up one of the two reports. Whether `comparison` holds columns then decides
 * which report and which workbook the later calls use, so generate, reportLayout and
 * workbookWriter belong after a run.
 */
#include "statements/balance_sheet_controller.h"

#include "statements/balance_sheet_drill.h"
#include "statements/balance_sheet_workbook.h"
#include "statements/cancellable_run.h"
#include "statements/comparison_workbook.h"
#include "statements/report_header.h"
#include "statements/run_steps.h"
#include "statements/statement_parameters.h"

#include <QScopeGuard>

namespace orvex::statements {

// The reports take `data`, which is declared before them and so built first. `report` is declared
// before comparisonReport and is therefore given the sources before they are moved from.
BalanceSheetController::BalanceSheetController(ReportHeaderSources sources)
    : report(data, sources), comparisonReport(std::move(sources)) {}

void BalanceSheetController::FormShow(const QDate& today) {
    dataBase = today;
    dataComparacao = QDate(today.year() - 1, 12, 31);
    data.Q_Empresa.open();
}

namespace {
const QString kSettingsKey = QStringLiteral("balanco");
}

void BalanceSheetController::checkParameters() const {
    checkBaseDate(dataBase);
    // An empty comparacao compares unequal to BaseDate, so a run alone or company by company
    // passes without a second date.
    if (comparacao == BalanceComparisonKind::BaseDate) checkComparisonDate(dataComparacao);
    requireCompanies(empresas);
}

void BalanceSheetController::restoreParameters(const QString& user) {
    const RememberedParameters kept = settings.load(user, kSettingsKey);
    empresas = kept.companies;
    comparacao = balanceComparisonFromKey(kept.comparacao);
}

void BalanceSheetController::rememberParameters(const QString& user) const {
    RememberedParameters kept;
    kept.companies = empresas;
    if (comparacao) kept.comparacao = balanceComparisonKey(*comparacao);
    settings.save(user, kSettingsKey, kept);
}

void BalanceSheetController::B_VisualizaClick(reporting::RunObserver* observer) {
    checkParameters();
    data.stepStarted = [observer](const QString& query) {
        reporting::startStep(observer, stepText(query, kBalanceSheet));
    };
    // stepStarted holds the caller's observer pointer, so it is cleared on the way out, also when
    // an exception ends the run.
    auto forget = qScopeGuard([this] { data.stepStarted = nullptr; });
    // Dropped before the queries, so a run that fails or is cancelled does not leave the earlier
    // comparison selected.
    comparison.reset();
    std::optional<BalanceComparison> columns;
    runCancellable(observer, [&] {
        if (comparacao)
            // checkParameters saw the dates the comparison takes.
            columns = runBalanceComparison(data, *comparacao, *dataBase,
                                           dataComparacao.value_or(QDate()), empresas);
        else
            data.ExecutaConsultasBalanco(empresas, fieldDays(dataBase));
    });

    const QStringList lines = companyCodeLines(empresas);
    if (columns) {
        // Has to come before the move below, which takes the contents out of `columns`.
        comparisonReport.setRun(*columns, data.Q_Empresa, lines, fieldText(dataBase));
        comparison = std::move(columns);
    } else {
        report.setRun(data.Q_Empresa, lines, fieldText(dataBase));
    }
}

bands::Document BalanceSheetController::generate(reporting::RunObserver* observer) {
    reporting::startStep(observer, stepText(kGenerationStep));
    return comparison ? comparisonReport.generate() : report.generate();
}

bool BalanceSheetController::execute(reporting::RunObserver* observer) {
    B_VisualizaClick(observer);
    return true;
}

bands::Report& BalanceSheetController::reportLayout() {
    return comparison ? comparisonReport.ppReport : report.ppReport;
}

std::function<void(const QString& path)> BalanceSheetController::workbookWriter() {
    // The codes, date text and columns are copies, while the statement rows and the company query
    // are still read through `this`: the controller must outlive the writer.
    return [this, codes = empresas, date = fieldText(dataBase),
            columns = comparison](const QString& path) {
        WorkbookHeader header = workbookHeader(data.Q_Empresa, codes, date);
        if (columns)
            writeBalanceComparisonWorkbook(*columns, std::move(header), path);
        else
            writeBalanceSheetWorkbook(data, std::move(header), path);
    };
}

reporting::FigureOpener BalanceSheetController::figureOpener() {
    return balanceFigureOpener(data.Qr_Relatorio.rows(), fieldDays(dataBase));
}

}  // namespace orvex::statements
