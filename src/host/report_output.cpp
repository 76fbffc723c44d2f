#include "report_output.h"

#include "batch_options.h"

#include "bands/renderers.h"
#include "db/error.h"
#include "frame/date_time.h"
#include "frame/output_file.h"
#include "frame/query_routines.h"
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_report.h"
#include "statements/income_statement_data.h"
#include "statements/income_statement_report.h"
#include "statements/report_header.h"

#include <QDir>
#include <QFileDevice>
#include <QImage>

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
        if (!QDir().mkpath(pngDir))
            throw Error(QStringLiteral("Não foi possível criar a pasta %1").arg(pngDir));
        for (int i = 0; i < document.pageCount(); ++i) {
            const QString file = QDir(pngDir).filePath(bands::pngPageName(i));
            frame::writeOutput(file, [&](QIODevice& out) {
                if (bands::renderPage(document, i, 96).save(&out, "PNG")) return;
                // A device that failed has its own reason, which writeOutput reports.
                const auto* device = qobject_cast<QFileDevice*>(&out);
                if (!device || device->error() == QFileDevice::NoError)
                    throw Error(QStringLiteral("Não foi possível gravar %1: a imagem PNG não "
                                               "pôde ser codificada")
                                    .arg(file));
            });
            files << file;
        }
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

bands::Document balanceSheetDocument(statements::BalanceSheetData& data,
                                     const statements::CompanyCodes& companies, double dataBase) {
    chooseCurrentCompany(companies);
    const QStringList lines = statements::companyCodeLines(companies);
    statements::BalanceSheetReport report(data, statements::ReportHeaderSources::forRun(lines));
    report.setRun(data.Q_Empresa, lines, frame::dateToText(dataBase));
    return report.generate();
}

}  // namespace orvex::host
