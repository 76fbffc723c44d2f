/*
 * Runs the income statement from the parameters held in the fields, either alone or as a
 * comparison in columns, and gives the result to the matching report. Both reports and both
 * workbook writers work from the queries in `data`, so B_VisualizaClick has to return Ready before
 * a document, workbook or figure is asked for. From then on the presence of `comparison` alone
 * decides which of the two reports, writers or openers serves the run.
 */
#include "statements/income_statement_controller.h"

#include "statements/income_statement_drill.h"

#include "statements/cancellable_run.h"
#include "statements/comparison_workbook.h"
#include "statements/income_statement_workbook.h"
#include "statements/report_header.h"
#include "statements/run_steps.h"
#include "statements/statement_parameters.h"

#include <QScopeGuard>

namespace orvex::statements {

// `report` is declared before `comparisonReport`, so it is built while `sources` still holds its
// content; the move belongs to the last user. `data` is declared ahead of both because both are
// built on it.
IncomeStatementController::IncomeStatementController(ReportHeaderSources sources)
    : report(data, sources), comparisonReport(data, std::move(sources)) {}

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
    comparacao = incomeComparisonFromKey(kept.comparacao);
}

void IncomeStatementController::rememberParameters(const QString& user) const {
    settings.save(user, kSettingsKey,
                  {dataInicial, dataFinal, empresas, quebrarObjetoCusto,
                   comparacao ? incomeComparisonKey(*comparacao) : QString()});
}

IncomeStatementController::Outcome IncomeStatementController::B_VisualizaClick(
    reporting::RunObserver* observer) {
    checkParameters();
    bool hasData = false;
    data.stepStarted = [observer](const QString& query) {
        reporting::startStep(observer, stepText(query));
    };
    // The callback holds the caller's observer pointer, which is only known to be good during this
    // call. The guard drops it on every way out, a cancel or an error included.
    auto forget = qScopeGuard([this] { data.stepStarted = nullptr; });
    // Cleared before the run, so that a run which fails or finds nothing does not leave the
    // columns of an earlier one to be taken for its own.
    comparison.reset();
    std::optional<IncomeComparison> columns;
    runCancellable(observer, [&] {
        if (comparacao) {
            // checkParameters saw both dates.
            columns = runIncomeComparison(data, *comparacao, {*dataInicial, *dataFinal}, empresas,
                                          quebrarObjetoCusto);
            hasData = columns.has_value();
        } else {
            hasData = data.ExecutaConsultasDRE(empresas, fieldDays(dataInicial),
                                               fieldDays(dataFinal), quebrarObjetoCusto);
        }
    });
    if (!hasData) return Outcome::NoData;

    const QStringList lines = companyCodeLines(empresas);
    if (columns) {
        // The report reads the columns here, so moving them into `comparison` has to come after.
        comparisonReport.setRun(*columns, data.Q_Empresa, lines, fieldText(dataInicial),
                                fieldText(dataFinal), quebrarObjetoCusto);
        comparison = std::move(columns);
    } else {
        report.setRun(data.Q_Empresa, lines, fieldText(dataInicial), fieldText(dataFinal),
                      quebrarObjetoCusto);
    }
    return Outcome::Ready;
}

bands::Document IncomeStatementController::generate(reporting::RunObserver* observer) {
    reporting::startStep(observer, stepText(kGenerationStep));
    return comparison ? comparisonReport.generate() : report.generate();
}

bool IncomeStatementController::execute(reporting::RunObserver* observer) {
    return B_VisualizaClick(observer) == Outcome::Ready;
}

QString IncomeStatementController::noDataMessage() const {
    return IncomeStatementData::noDataMessage();
}

bands::Report& IncomeStatementController::reportLayout() {
    return comparison ? comparisonReport.ppReport : report.ppReport;
}

std::function<void(const QString& path)> IncomeStatementController::workbookWriter() {
    const QString period = fieldText(dataInicial) + QStringLiteral(" a ") + fieldText(dataFinal);
    // Parameters and columns are copied now, but the rows are read from `data` when the writer is
    // called. The controller must therefore outlive the writer, and a later run changes the rows
    // it finds.
    return [this, codes = empresas, costObjects = quebrarObjetoCusto, period,
            columns = comparison](const QString& path) {
        WorkbookHeader header = workbookHeader(data.Q_Empresa, codes, period);
        if (columns)
            writeIncomeComparisonWorkbook(data, *columns, costObjects, std::move(header), path);
        else
            writeIncomeStatementWorkbook(data, costObjects, std::move(header), path);
    };
}

reporting::FigureOpener IncomeStatementController::figureOpener() {
    if (comparison) return {};
    return incomeFigureOpener(data);
}

}  // namespace orvex::statements
