#pragma once

#include "statements/company_codes.h"
#include "statements/field_date.h"
#include "statements/income_comparison_report.h"
#include "statements/income_statement_data.h"
#include "statements/income_statement_report.h"
#include "statements/statement_settings.h"

#include "bands/document.h"
#include "reporting/report_run.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvex::statements {

// The income statement window without its widgets: the parameters as the fields hold them when a
// run starts, the statement's queries and report (owned for the window's life), and the run the
// report form base drives.
class IncomeStatementController : public reporting::ReportRun {
public:
    explicit IncomeStatementController(
        ReportHeaderSources sources = ReportHeaderSources::session());
    IncomeStatementController(const IncomeStatementController&) = delete;
    IncomeStatementController& operator=(const IncomeStatementController&) = delete;

    FieldDate dataInicial;
    FieldDate dataFinal;
    CompanyCodes empresas;
    bool quebrarObjetoCusto = false;
    // "Comparar com": none runs the statement alone.
    std::optional<IncomeComparisonKind> comparacao;

    // The window was shown: the company list query opens and stays open.
    void FormShow();

    // Refuses, before any query, a period without both dates or with its start after its end,
    // and a run without companies (ParametersRefused, CompanyListRefused).
    void checkParameters() const;

    // The parameters the user ran last, from the per-user settings (the defaults when none).
    void restoreParameters(const QString& user);
    // Keeps the parameters as the user's last; a failure to write is only a warning.
    void rememberParameters(const QString& user) const;
    StatementSettings settings;

    enum class Outcome { Ready, NoData };
    // The parameter checks, the data run, then the header and the cost-object switches of the
    // report. NoData when the family and group movement is empty (the window tells the user and
    // stops). A cancel through the observer ends in SilentAbort; errors rise.
    Outcome B_VisualizaClick(reporting::RunObserver* observer = nullptr);
    // The report of the last Ready run, paginated: the comparison's when it had one.
    bands::Document generate(reporting::RunObserver* observer = nullptr) override;
    // Writes the last run as a workbook to the path it is given: what the preview offers as
    // "Excel" under "Salvar como...". The run's parameters are taken now.
    std::function<void(const QString& path)> workbookWriter() override;
    // A figure of the preview opens its rows, read on the last run's parameters; a comparison's
    // columns open nothing.
    reporting::FigureOpener figureOpener() override;

    // The run as the report form base drives it: Ready is something to print.
    bool execute(reporting::RunObserver* observer) override;
    QString noDataMessage() const override;
    bands::Report& reportLayout() override;

    IncomeStatementData data;
    IncomeStatementReport report;
    IncomeComparisonReport comparisonReport;
    // The columns of the last Ready run with a comparison; nullopt after a run without.
    std::optional<IncomeComparison> comparison;
};

}  // namespace orvex::statements
