#include "statements/income_statement_drill.h"

#include "statements/income_statement_data.h"
#include "statements/income_statement_detail.h"
#include "statements/income_statement_report.h"

#include "db/error.h"
#include "reporting/figure_detail_window.h"

#include <QCoreApplication>

namespace orvex::statements {

namespace {

struct DrillTr {
    Q_DECLARE_TR_FUNCTIONS(IncomeStatementDrill)
};

const QString kFigure = QStringLiteral("FIGURA");  // a sum line's line: its key

QString computationText(FigureComputation computation, const QStringList& inputs) {
    const QString columns = inputs.join(QStringLiteral(", "));
    switch (computation) {
        case FigureComputation::Sum:
            return {};
        case FigureComputation::Share:
            return DrillTr::tr("Cada documento entra com a sua parte (%1); o valor é a soma.")
                .arg(columns);
        case FigureComputation::Stock:
            return DrillTr::tr(
                       "Cada material entra com o seu saldo vezes o custo médio (%1); o "
                       "valor é a soma.")
                .arg(columns);
        case FigureComputation::Lines:
            return DrillTr::tr(
                "Soma das linhas abaixo, cada uma com o seu sinal; cada linha abre "
                "as suas.");
        case FigureComputation::Balance:
            return DrillTr::tr("Saldo de cada conta a partir do saldo anterior e dos movimentos.");
    }
    return {};
}

// The caption the statement prints for a column: a face line's, or a table measure's.
QString columnCaption(const QString& column) {
    for (const IncomeFaceBlock& block : incomeFaceBlocks()) {
        std::vector<IncomeFaceLine> lines = block.lines;
        lines.push_back(block.result);
        lines.insert(lines.end(), block.below.begin(), block.below.end());
        for (const IncomeFaceLine& line : lines) {
            if (!line.field.isEmpty() && line.field.compare(column, Qt::CaseInsensitive) == 0)
                return line.caption.trimmed();
        }
    }
    return column;
}

QString text(const db::ResultSet& rows, int row, const char* field) {
    const int c = rows.fieldIndex(QLatin1String(field));
    return c < 0 || row < 0 || row >= rows.rowCount() ? QString()
                                                      : rows.row(row).at(size_t(c)).toString();
}

// What a figure is, from its key: a face line's caption, a table cell's group and column, an
// expense line's account and column.
QString figureTitle(const IncomeStatementData& data, const QString& key) {
    const QStringList parts = key.split(QLatin1Char('/'));
    const QString column = parts.last();
    if (parts.size() < 3 || column == QLatin1String("VALOR_TOTAL")) return columnCaption(column);
    const int row = parts[1].toInt();
    if (parts[0] == QLatin1String("Qr_Relatorio"))
        return text(data.Qr_Relatorio.rows(), row, "NOME_GRUPO").trimmed() + QStringLiteral(" — ") +
               column;
    return text(data.Qr_DespesaContabil.rows(), row, "CONTA_CONTABIL").trimmed() +
           QStringLiteral(" — ") + column;
}

}  // namespace

QString incomeTableLink(int row, const QString& column) {
    return QStringLiteral("Qr_Relatorio/%1/%2").arg(row).arg(column);
}

QString incomeExpenseLink(int row, const QString& column) {
    return QStringLiteral("Qr_DespesaContabil/%1/%2").arg(row).arg(column);
}

reporting::FigureDetail incomeFigureDetail(IncomeStatementDetail& detail,
                                           const IncomeStatementData& data, const QString& link) {
    const IncomeStatementExplanation e = detail.explain(link);
    reporting::FigureDetail d;
    d.title = figureTitle(data, e.key);
    d.figure = e.figure;
    d.total = e.explained ? e.total : e.figure;
    if (!e.explained) {
        d.computation = DrillTr::tr(
            "Este valor é uma proporção entre outros valores do "
            "demonstrativo, não uma soma de linhas.");
        return d;
    }
    QStringList how;
    for (const IncomeStatementRowSource& source : e.sources) {
        const QString text = computationText(source.computation, source.inputs);
        if (!text.isEmpty() && !how.contains(text)) how << text;
        d.parts.push_back({source.name, source.rows, source.column});
    }
    d.computation = how.join(QLatin1Char(' '));
    return d;
}

reporting::FigureDrill incomeFigureDrill(std::shared_ptr<IncomeStatementDetail> detail,
                                         const IncomeStatementData& data) {
    return [detail, &data](const reporting::FigureDetail& shown, int part,
                           int row) -> std::optional<reporting::FigureDetail> {
        const db::ResultSet& rows = shown.parts.at(size_t(part)).rows;
        const int figure = rows.fieldIndex(kFigure);
        if (figure < 0) return std::nullopt;
        const QString key = detail->figureKey(rows.row(row).at(size_t(figure)).toString());
        // An expense total of a run without expenses names no figure: nothing to open.
        if (key.isEmpty()) return std::nullopt;
        return incomeFigureDetail(*detail, data, key);
    };
}

reporting::FigureOpener incomeFigureOpener(const IncomeStatementData& data) {
    auto detail = std::make_shared<IncomeStatementDetail>(data);
    return [detail, &data](const QString& link, QWidget* parent) {
        reporting::FigureDetailWindow window(incomeFigureDetail(*detail, data, link),
                                             incomeFigureDrill(detail, data), parent);
        window.exec();
    };
}

}  // namespace orvex::statements
