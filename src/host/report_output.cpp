#include "host/report_output.h"

#include "host/batch_options.h"

#include "bands/renderers.h"
#include "db/error.h"
#include "frame/date_time.h"
#include "frame/output_file.h"
#include "frame/query_routines.h"
#include "statements/balance_comparison_report.h"
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_report.h"
#include "statements/income_comparison_report.h"
#include "statements/income_statement_data.h"
#include "statements/income_statement_report.h"
#include "statements/report_header.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <limits>

namespace orvex::host {

namespace {

// A host sets the session's current company at log-in; the batch session has none, so the first
// company of the run stands for it: a run of several companies carries its logo. The logo is the
// only thing that depends on it: a company that cannot be made current just prints none.
void chooseCurrentCompany(const statements::CompanyCodes& companies) {
    try {
        if (frame::EmpresaAtual().toInt64() > 0 || companies.empty()) return;
        frame::SetEmpresa(companies.front());
    } catch (const Error&) {
    }
}

// The pages of an earlier, longer run: after a run the folder holds exactly its pages. Only
// names of the pages' pattern are touched; a link of that name is removed itself, never followed.
void removeStalePages(const QDir& dir, int pageCount) {
    static const QRegularExpression pageName(QStringLiteral("^page-(\\d{3,})\\.png$"));
    for (const QString& name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        const QRegularExpressionMatch m = pageName.match(name);
        bool ok = false;
        const qlonglong page = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
        if (!ok || page <= pageCount || page > std::numeric_limits<int>::max()) continue;
        if (name != bands::pngPageName(int(page - 1))) continue;
        QFile stale(dir.filePath(name));
        if (!stale.remove())
            throw Error(QStringLiteral("Não foi possível gravar %1: %2")
                            .arg(stale.fileName(), stale.errorString()));
    }
}

}  // namespace

std::set<QString> ReportOutput::optionNames() {
    return {QStringLiteral("pdf"), QStringLiteral("png")};
}

ReportOutput ReportOutput::fromOptions(const BatchOptions& options) {
    return {options.value(QStringLiteral("pdf")), options.value(QStringLiteral("png"))};
}

QStringList ReportOutput::write(const bands::Document& document) const {
    QStringList files;
    if (!pdf.isEmpty()) {
        frame::writeOutput(
            pdf, [&](QIODevice& out) { bands::renderPdf(document, out, document.title); });
        files << pdf;
    }
    if (!pngDir.isEmpty()) {
        frame::prepareOutputFolder(pngDir);
        const QDir dir(pngDir);
        for (int i = 0; i < document.pageCount(); ++i) {
            const QString file = dir.filePath(bands::pngPageName(i));
            frame::writeOutput(file, [&](QIODevice& out) {
                // A file that failed under the encoder is told with the system's reason.
                if (!bands::renderPage(document, i, 96).save(&out, "PNG"))
                    throw Error(QStringLiteral("Não foi possível gravar %1: a imagem PNG não "
                                               "pôde ser codificada")
                                    .arg(file));
            });
            files << file;
        }
        removeStalePages(dir, document.pageCount());
    }
    return files;
}

// The report layouts still take the company list as lines: one code on each.
bands::Document incomeStatementDocument(statements::IncomeStatementData& data,
                                        const statements::CompanyCodes& companies,
                                        double dataInicial, double dataFinal,
                                        bool quebrarObjetoCusto) {
    chooseCurrentCompany(companies);
    const QStringList lines = statements::companyCodeLines(companies);
    statements::IncomeStatementReport report(data, statements::ReportHeaderSources::forRun(lines));
    report.setRun(data.Q_Empresa, lines, frame::dateToText(dataInicial),
                  frame::dateToText(dataFinal), quebrarObjetoCusto);
    return report.generate();
}

bands::Document incomeComparisonDocument(statements::IncomeStatementData& data,
                                         const statements::IncomeComparison& comparison,
                                         const statements::CompanyCodes& companies,
                                         double dataInicial, double dataFinal,
                                         bool quebrarObjetoCusto) {
    chooseCurrentCompany(companies);
    const QStringList lines = statements::companyCodeLines(companies);
    statements::IncomeComparisonReport report(data, statements::ReportHeaderSources::forRun(lines));
    report.setRun(comparison, data.Q_Empresa, lines, frame::dateToText(dataInicial),
                  frame::dateToText(dataFinal), quebrarObjetoCusto);
    return report.generate();
}

bands::Document balanceSheetDocument(statements::BalanceSheetData& data,
                                     const statements::CompanyCodes& companies, double dataBase) {
    chooseCurrentCompany(companies);
    const QStringList lines = statements::companyCodeLines(companies);
    statements::BalanceSheetReport report(data, statements::ReportHeaderSources::forRun(lines));
    report.setRun(data.Q_Empresa, lines, frame::dateToText(dataBase));
    return report.generate();
}

bands::Document balanceComparisonDocument(statements::BalanceSheetData& data,
                                          const statements::BalanceComparison& comparison,
                                          const statements::CompanyCodes& companies,
                                          double dataBase) {
    chooseCurrentCompany(companies);
    const QStringList lines = statements::companyCodeLines(companies);
    statements::BalanceComparisonReport report(statements::ReportHeaderSources::forRun(lines));
    report.setRun(comparison, data.Q_Empresa, lines, frame::dateToText(dataBase));
    return report.generate();
}

}  // namespace orvex::host
