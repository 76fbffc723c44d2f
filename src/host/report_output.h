#pragma once

#include "bands/document.h"
#include "statements/company_codes.h"

#include <QString>
#include <QStringList>

#include <set>

namespace orvex::statements {
class BalanceSheetData;
class IncomeStatementData;
struct IncomeComparison;
struct BalanceComparison;
}  // namespace orvex::statements

namespace orvex::host {

class BatchOptions;

// The rendered outputs of a statement command: --pdf FILE and --png DIR (one 96 dpi PNG per page,
// page-001.png, page-002.png, ...).
struct ReportOutput {
    QString pdf;
    QString pngDir;

    // The value options a command declares to accept them.
    static std::set<QString> optionNames();
    static ReportOutput fromOptions(const BatchOptions& options);

    bool wanted() const { return !pdf.isEmpty() || !pngDir.isEmpty(); }
    // Writes what was asked for; returns the files written. orvex::Error when one cannot be.
    QStringList write(const bands::Document& document) const;
};

// The income statement report of a finished data run, generated. The header shows the companies
// of the run (their display forms from Q_Empresa, which is opened when it is not), the period
// and the session's user and logo.
bands::Document incomeStatementDocument(statements::IncomeStatementData& data,
                                        const statements::CompanyCodes& companies,
                                        double dataInicial, double dataFinal,
                                        bool quebrarObjetoCusto);

// The income statement side by side, after the comparison run that left `data` with the current
// column's listings; the same header data.
bands::Document incomeComparisonDocument(statements::IncomeStatementData& data,
                                         const statements::IncomeComparison& comparison,
                                         const statements::CompanyCodes& companies,
                                         double dataInicial, double dataFinal,
                                         bool quebrarObjetoCusto);

// The balance sheet report of a finished data run, generated, with the same header data.
bands::Document balanceSheetDocument(statements::BalanceSheetData& data,
                                     const statements::CompanyCodes& companies, double dataBase);

// The balance sheet side by side, with the same header data.
bands::Document balanceComparisonDocument(statements::BalanceSheetData& data,
                                          const statements::BalanceComparison& comparison,
                                          const statements::CompanyCodes& companies,
                                          double dataBase);

}  // namespace orvex::host
