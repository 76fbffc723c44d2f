#pragma once

#include "statements/balance_comparison_report.h"
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_report.h"
#include "statements/company_codes.h"
#include "statements/field_date.h"
#include "statements/statement_columns.h"
#include "statements/statement_settings.h"

#include "bands/document.h"
#include "reporting/report_run.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvex::statements {

// The balance sheet window without its widgets: the parameters as the fields hold them when a
// run starts, the statement's query and report (owned for the window's life), and the run the
// report form base drives.
class BalanceSheetController : public reporting::ReportRun {
public:
    explicit BalanceSheetController(ReportHeaderSources sources = ReportHeaderSources::session());
    BalanceSheetController(const BalanceSheetController&) = delete;
    BalanceSheetController& operator=(const BalanceSheetController&) = delete;

    FieldDate dataBase;
    CompanyCodes empresas;
    // "Comparar com": none runs the statement alone; a second base date (dataComparacao) or
    // company by company.
    std::optional<BalanceComparisonKind> comparacao;
    FieldDate dataComparacao;

    // The window was shown: the base date becomes `today` and the second base date the end of
    // the year before; the company list query opens and stays open.
    void FormShow(const QDate& today);

    // Refuses, before any query, a run without a base date, without the second base date it
    // compares with, or without companies (ParametersRefused, CompanyListRefused).
    void checkParameters() const;

    // The companies and the comparison the user ran last, from the per-user settings (none when
    // none); the dates are not kept, they start from today.
    void restoreParameters(const QString& user);
    // Keeps the companies and the comparison as the user's last; a failure to write is only a
    // warning.
    void rememberParameters(const QString& user) const;
    StatementSettings settings;

    // The parameter checks, the data run and the report's header; there is no no-data stop, as the
    // statement's fixed lines always print. A cancel through the observer ends in SilentAbort;
    // errors rise.
    void B_VisualizaClick(reporting::RunObserver* observer = nullptr);
    // The report of the last run, paginated: the comparison's when it had one.
    bands::Document generate(reporting::RunObserver* observer = nullptr) override;
    // Writes the last run as a workbook to the path it is given: what the preview offers as
    // "Excel" under "Salvar como...". The run's parameters are taken now.
    std::function<void(const QString& path)> workbookWriter() override;
    // A figure of the preview opens its rows, read at the last run's base date.
    reporting::FigureOpener figureOpener() override;

    // The run as the report form base drives it: always something to print.
    bool execute(reporting::RunObserver* observer) override;
    QString noDataMessage() const override { return {}; }
    bands::Report& reportLayout() override;

    BalanceSheetData data;
    BalanceSheetReport report;
    BalanceComparisonReport comparisonReport;
    // The columns of the last run with a comparison; nullopt after a run without.
    std::optional<BalanceComparison> comparison;
};

}  // namespace orvex::statements
