#pragma once

#include "statements/report_header.h"

#include "bands/document.h"
#include "bands/report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvex::db {
class Query;
class ResultSet;
}  // namespace orvex::db

namespace orvex::statements {

class IncomeStatementData;

// Which of the statement's queries a figure of the face is read from (the report's own pipeline,
// the expense demonstration's total, the net result).
enum class FaceSource { LucroBrutoAtualizado, DespesaContabil, LucroLiquido };

struct IncomeFaceLine {
    QString stem;  // element names: ppLbl<stem>, ppDBText<stem>, ppSinal<stem>
    QString caption;
    QString field;
    QString sign;  // empty: no sign
    bool bold = false;
    FaceSource source = FaceSource::LucroBrutoAtualizado;
};

// A block of the face: its lines top to bottom, the result on the common bottom line and what
// stands under that line. Positions in mm from the left margin.
struct IncomeFaceBlock {
    double left;
    double width;
    bool signs;
    std::vector<IncomeFaceLine> lines;
    IncomeFaceLine result;
    std::vector<IncomeFaceLine> below;

    // Every line top to bottom: the lines, the result, what stands under it.
    std::vector<const IncomeFaceLine*> allLines() const;
};

// The face of the statement, its four blocks left to right: what the single statement prints side
// by side and the comparison prints as rows.
const std::vector<IncomeFaceBlock>& incomeFaceBlocks();

// The income statement report `ppReport`: Letter landscape, the statement face over the one row
// of Qr_LucroBrutoAtualizado and, below it, the stock movement by family and group and the expense
// listing as sub-reports. Owned by whoever runs the statement (window or batch tool); it keeps
// pointers to the four result sets, which must outlive it.
class IncomeStatementReport {
public:
    IncomeStatementReport(db::ResultSet& relatorio, db::ResultSet& despesaContabil,
                          db::ResultSet& lucroBrutoAtualizado, db::ResultSet& lucroLiquido,
                          ReportHeaderSources sources = ReportHeaderSources::session());
    explicit IncomeStatementReport(IncomeStatementData& data,
                                   ReportHeaderSources sources = ReportHeaderSources::session());
    IncomeStatementReport(const IncomeStatementReport&) = delete;
    IncomeStatementReport& operator=(const IncomeStatementReport&) = delete;

    // Header texts the run sets before output: the companies it covers (companiesDisplayText)
    // and the period as the date fields show it.
    QString empresa;
    QString dataInicial;
    QString dataFinal;

    // What every run sets from the cost-object option before output.
    void applyLayoutSwitches(bool quebrarObjetoCusto);
    // A run's header texts and switches: the companies (from Q_Empresa, opened when it is not),
    // the period as its fields show it, and the cost-object option.
    void setRun(db::Query& Q_Empresa, const QStringList& companyLines, const QString& inicio,
                const QString& fim, bool quebrarObjetoCusto);

    bands::Document generate();

    // Header values, logo once per report object.
    void ppReportBeforePrint(bands::Report& report);
    // Shows a cost object's subtotals only when it has more than one line.
    void ppGroupFooterBand3BeforePrint(bands::Band& band, const db::ResultSet* rows);

    bands::Report ppReport;

private:
    void buildPageBands();
    void buildFace(db::ResultSet& despesaContabil, db::ResultSet& lucroLiquido);
    std::shared_ptr<bands::Report> buildStockMovement(db::ResultSet& relatorio);
    std::shared_ptr<bands::Report> buildExpenses(db::ResultSet& despesaContabil);

    ReportHeaderSources sources_;
    db::ResultSet* despesaContabil_ = nullptr;
    db::ResultSet* lucroLiquido_ = nullptr;
    bool logoLoaded_ = false;
};

}  // namespace orvex::statements
