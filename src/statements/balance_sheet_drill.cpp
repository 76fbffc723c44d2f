/*
 * Turns a link on a figure of the balance sheet into a detail window and lets rows of that window
 * open further details. The link functions write the links and balanceFigureDetail reads them
 * back: a line goes to lineDetail, while a group, a side or the result goes to sumDetail. From
 * there balanceFigureDrill descends from a sum to its lines, and from a line's rows to account
 * movements or title settlements. The steps of one opener share a BalanceSheetDetail, and the
 * statement is held by reference, so it must outlive the opener and its drills.
 */
#include "statements/balance_sheet_drill.h"

#include "statements/balance_sheet_detail.h"
#include "statements/detail_rows.h"

#include "db/error.h"
#include "db/result_set.h"
#include "reporting/figure_detail_window.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvex::statements {

namespace {

// Gives the free functions below a tr() in the context BalanceSheetDrill. Translations are looked
// up by that context, so renaming it would detach them.
struct DrillTr {
    Q_DECLARE_TR_FUNCTIONS(BalanceSheetDrill)
};

// Serves both as the prefix of a line link and as the name of a sum's part. balanceLineLink spells
// the same text out, so the two must stay equal.
const QString kLines = QStringLiteral("Qr_Relatorio");
const QString kLine = QStringLiteral("LINHA");  // a sum's line: its row in the statement
// A title's key in a row source's rows: kept for opening its settlements, not shown.
const QString kReceivable = QStringLiteral("SEQUENCIAL_TITULO_RECEBER");
const QString kPayable = QStringLiteral("SEQUENCIAL_TITULO_PAGAR");

// An empty text stands for a plain sum, which has no rule to explain. Without a default case,
// compilers can warn when a new computation has no text here; the return after the switch covers
// values outside the enum.
QString computationText(FigureComputation computation) {
    switch (computation) {
        case FigureComputation::Sum:
        case FigureComputation::Lines:
            return {};
        case FigureComputation::Balance:
            return DrillTr::tr(
                "Saldo de cada conta: saldo anterior (SALDO_ANTERIOR) menos os "
                "débitos (VALOR_DEBITO) mais os créditos (VALOR_CREDITO) do dia; o "
                "valor é a soma dos saldos (VALOR).");
        case FigureComputation::Share:
            return DrillTr::tr(
                "Cada título entra com o seu valor em aberto (VALOR_ABERTO) vezes "
                "a parte do rateio (PARTE), arredondado a 2 casas (VALOR); o valor "
                "é a soma.");
        case FigureComputation::Stock:
            return DrillTr::tr(
                "Cada material entra com a quantidade (QUANTIDADE) vezes o custo "
                "médio (CUSTO_MEDIO), arredondado a 6 casas (VALOR); o valor é a "
                "soma, arredondada a 2 casas.");
    }
    return {};
}

QString text(const db::ResultSet& statement, int row, const char* field) {
    return rowField(statement, row, QLatin1String(field)).toString().trimmed();
}

double number(const db::ResultSet& statement, int row, const char* field) {
    return rowField(statement, row, QLatin1String(field)).toDouble();
}

// What a line is, as the statement prints it: group, subgroup and details.
QString lineTitle(const db::ResultSet& statement, int row) {
    QStringList parts;
    for (const char* field : {"DESCRICAO_GRUPO", "DESCRICAO_SUBGRUPO", "DETALHES_1"}) {
        const QString t = text(statement, row, field);
        // Empty parts are left out, so a line without a subgroup text does not get two dashes in a
        // row.
        if (!t.isEmpty()) parts << t;
    }
    return parts.join(QStringLiteral(" — "));
}

reporting::FigureDetail lineDetail(BalanceSheetDetail& detail, const db::ResultSet& statement,
                                   int row) {
    const BalanceSheetExplanation e = detail.explain(statement, row);
    reporting::FigureDetail d = explanationDetail(
        e, lineTitle(statement, row),
        [](const RowSource& source) { return computationText(source.computation); },
        {kReceivable, kPayable}, DrillTr::tr("As linhas deste valor ainda não podem ser abertas."));
    // Tells the reader why the figure can differ from the SALDO of the line that was opened: with
    // lines of 40 and 60 under one key, explain has summed 100.
    if (e.explained && e.lines > 1) {
        const QString joined =
            DrillTr::tr("O valor junta %1 linhas do relatório com o mesmo texto.").arg(e.lines);
        d.computation =
            d.computation.isEmpty() ? joined : d.computation + QLatin1Char(' ') + joined;
    }
    return d;
}

// The lines a sum adds: those whose `field` holds `code` (every line for an empty field), with
// the column the sum adds.
reporting::FigureDetail sumDetail(const db::ResultSet& statement, const char* field, int code,
                                  const QString& amount, const QString& title) {
    // The order matters: LINHA comes first because it is filled from the row number and not from
    // the statement, and the amount comes last because the total is taken from line.back().
    const QStringList columns{kLine,
                              QStringLiteral("DESCRICAO_GRUPO"),
                              QStringLiteral("CODIGO_SUBGRUPO"),
                              QStringLiteral("DESCRICAO_SUBGRUPO"),
                              QStringLiteral("DETALHES_1"),
                              amount};
    std::vector<size_t> indexes;  // in the statement, of the columns after LINHA
    for (qsizetype c = 1; c < columns.size(); ++c)
        indexes.push_back(size_t(statement.fieldIndex(columns.at(c))));
    std::vector<std::vector<db::Value>> rows;
    double total = 0;
    for (int r = 0; r < statement.rowCount(); ++r) {
        if (field && number(statement, r, field) != code) continue;
        // The index in the whole statement, not in this list: if rows 4 and 7 match, LINHA holds 4
        // and 7. balanceFigureDrill reads it back to open the line.
        std::vector<db::Value> line{db::Value(r)};
        for (const size_t c : indexes) line.push_back(statement.row(r).at(c));
        total += line.back().toDouble();
        rows.push_back(std::move(line));
    }
    if (rows.empty()) throw Error(DrillTr::tr("O relatório não tem esta linha."));
    reporting::FigureDetail d;
    d.title = title;
    d.figure = std::round(total * 100) / 100;
    // Both values come from the same rows, so they agree by construction. The comparison with the
    // row sources happens one level down, in lineDetail.
    d.total = d.figure;
    d.computation = DrillTr::tr("Soma das linhas abaixo; cada linha abre as suas.");
    d.parts.push_back({kLines, db::ResultSet(columns, std::move(rows)), amount, {kLine}});
    return d;
}

// What the rows of a movement or settlement list come to: their VALOR, rounded to the cent.
double valorTotal(const db::ResultSet& rows) {
    return std::round(columnTotal(rows, QStringLiteral("VALOR")) * 100) / 100;
}

// A bank line's row: the account's balance at the base date, from its opening balance and
// movements.
reporting::FigureDetail accountDetail(const BalanceSheetDetail& detail, const db::ResultSet& rows,
                                      int row) {
    reporting::FigureDetail d;
    // The two-argument arg fills both places at once, so a % sign in the account's text is not
    // taken for a place marker. The outer trim removes the space left when DETALHES_1 is empty.
    d.title =
        DrillTr::tr("Movimentos da conta %1 %2")
            .arg(rowField(rows, row, QStringLiteral("DESCRICAO_SUBGRUPO")).toString().trimmed(),
                 rowField(rows, row, QStringLiteral("DETALHES_1")).toString().trimmed())
            .trimmed();
    // Figure and total come from different queries: the figure is the balance the bank row
    // carries, the total is added up from the movements, so the two can be set side by side.
    d.figure = rowField(rows, row, QStringLiteral("VALOR")).toDouble();
    const db::ResultSet movements =
        detail.rowsOf(QStringLiteral("Ls_MovimentosConta"), QStringLiteral("CONTA"),
                      rowField(rows, row, QStringLiteral("NUMERO")));
    d.total = valorTotal(movements);
    d.computation = DrillTr::tr(
        "O saldo da conta é o saldo inicial mais os créditos e menos os débitos até a "
        "data base (VALOR). O relatório lê o saldo anterior ao dia do total corrido que a "
        "suíte mantém destes movimentos (orvex_fin.saldo_anterior) e soma a ele os "
        "débitos e créditos do dia.");
    d.parts.push_back(
        {QStringLiteral("Ls_MovimentosConta"), movements, QStringLiteral("VALOR"), {}});
    return d;
}

// A title's row (its open value, or a share of it): the title's value less its settlements up
// to the base date.
reporting::FigureDetail titleDetail(const BalanceSheetDetail& detail, const db::ResultSet& rows,
                                    int row, bool receivable) {
    const QString name = receivable ? QStringLiteral("Ls_BaixasTituloReceber")
                                    : QStringLiteral("Ls_BaixasTituloPagar");
    const db::ResultSet settlements = detail.rowsOf(
        name, QStringLiteral("TITULO"), rowField(rows, row, receivable ? kReceivable : kPayable));
    reporting::FigureDetail d;
    d.title = DrillTr::tr("Baixas do título %1 de %2")
                  .arg(rowField(rows, row, QStringLiteral("NUMERO")).toString().trimmed(),
                       rowField(rows, row, QStringLiteral("CONTRAPARTE")).toString().trimmed());
    // A share of a title (a payable's allocation) opens the title's whole open value.
    const bool share = rows.fieldIndex(QStringLiteral("VALOR_ABERTO")) >= 0;
    // The settlements belong to the whole title, so the figure must too: with VALOR_ABERTO 1000
    // and PARTE 0.25 the row's VALOR is 250, but the detail takes 1000.
    d.figure = rowField(rows, row, share ? QStringLiteral("VALOR_ABERTO") : QStringLiteral("VALOR"))
                   .toDouble();
    // The suite's open value never falls below zero.
    d.total = std::max(0.0, valorTotal(settlements));
    d.computation =
        DrillTr::tr(
            "O valor em aberto é o da rotina da suíte (%1): o valor do título menos as "
            "baixas até a data base (VALOR), nunca abaixo de zero.")
            .arg(receivable ? QStringLiteral("orvex_fin.pkg_titulo_receber.valor_aberto")
                            : QStringLiteral("orvex_fin.pkg_titulo_pagar.valor_aberto"));
    if (share)
        d.computation += QLatin1Char(' ') + DrillTr::tr(
                                                "A linha entra no balanço com a parte do rateio "
                                                "(PARTE) deste valor.");
    d.parts.push_back({name, settlements, QStringLiteral("VALOR"), {}});
    return d;
}

// "prefix/N" -> N; nullopt for another prefix or no number.
std::optional<int> linkNumber(const QString& link, const QString& prefix) {
    // The slash is part of the test, so a longer word that starts with the prefix is refused.
    // "grupo/105" gives 105, while "grupo/", "grupo/x" and a number too large for an int give
    // nullopt. A negative number passes, so the caller has to check the range or look the code up.
    if (!link.startsWith(prefix + QLatin1Char('/'))) return std::nullopt;
    bool ok = false;
    const int n = link.mid(prefix.size() + 1).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Finds a line to take the title text from, and refuses a code the statement does not have before
// a sum is built.
int firstRowWith(const db::ResultSet& statement, const char* field, int code) {
    for (int r = 0; r < statement.rowCount(); ++r) {
        if (number(statement, r, field) == code) return r;
    }
    throw Error(DrillTr::tr("O relatório não tem esta linha."));
}

}  // namespace

QString balanceLineLink(int row) {
    return QStringLiteral("Qr_Relatorio/%1").arg(row);
}
QString balanceGroupLink(int grupo) {
    // The words "grupo" and "lado" are spelled again in balanceFigureDetail and must change in
    // both places; the result link is compared through its function.
    return QStringLiteral("grupo/%1").arg(grupo);
}
QString balanceSideLink(int grandeGrupo) {
    return QStringLiteral("lado/%1").arg(grandeGrupo);
}
QString balanceResultLink() {
    return QStringLiteral("resultado");
}

reporting::FigureDetail balanceFigureDetail(BalanceSheetDetail& detail,
                                            const db::ResultSet& statement, const QString& link) {
    // linkNumber gives nullopt for malformed links too, so "Qr_Relatorio/x" fails each test in
    // turn and reaches the throw at the end.
    if (const auto row = linkNumber(link, kLines)) {
        if (*row < 0 || *row >= statement.rowCount())
            throw Error(DrillTr::tr("O relatório não tem esta linha."));
        return lineDetail(detail, statement, *row);
    }
    if (const auto grupo = linkNumber(link, QStringLiteral("grupo"))) {
        const int r = firstRowWith(statement, "CODIGO_GRUPO", *grupo);
        return sumDetail(statement, "CODIGO_GRUPO", *grupo, QStringLiteral("SALDO"),
                         DrillTr::tr("Subtotal de %1").arg(text(statement, r, "DESCRICAO_GRUPO")));
    }
    if (const auto lado = linkNumber(link, QStringLiteral("lado"))) {
        const int r = firstRowWith(statement, "CODIGO_GRANDE_GRUPO", *lado);
        return sumDetail(
            statement, "CODIGO_GRANDE_GRUPO", *lado, QStringLiteral("SALDO"),
            DrillTr::tr("Total de %1").arg(text(statement, r, "DESCRICAO_GRANDE_GRUPO")));
    }
    // The null field takes in every line, and the amount is SALDO_COMPUTADO instead of the SALDO
    // that the subtotals add.
    if (link == balanceResultLink()) {
        return sumDetail(statement, nullptr, 0, QStringLiteral("SALDO_COMPUTADO"),
                         DrillTr::tr("Resultado do balanço"));
    }
    throw Error(DrillTr::tr("O relatório não tem esta linha."));
}

reporting::FigureDrill balanceFigureDrill(std::shared_ptr<BalanceSheetDetail> detail,
                                          const db::ResultSet& statement) {
    // The shared pointer is captured by value and keeps the detail alive as long as a drill
    // exists; the statement is captured by reference and gets no such protection.
    return [detail, &statement](const reporting::FigureDetail& shown, int part,
                                int row) -> std::optional<reporting::FigureDetail> {
        const reporting::FigureDetail::Part& p = shown.parts.at(size_t(part));
        const int line = p.rows.fieldIndex(kLine);
        if (p.name == kLines && line >= 0)
            return lineDetail(*detail, statement, p.rows.row(row).at(size_t(line)).toInt());
        if (p.name == QLatin1String("Ls_Bancos")) return accountDetail(*detail, p.rows, row);
        // A row opens as a title when one of the two keys is not null, the receivable one being
        // tried first. A row with neither ends the descent with nullopt.
        for (const bool receivable : {true, false}) {
            if (!rowField(p.rows, row, receivable ? kReceivable : kPayable).isNull())
                return titleDetail(*detail, p.rows, row, receivable);
        }
        return std::nullopt;
    };
}

reporting::FigureOpener balanceFigureOpener(const db::ResultSet& statement, double dataBase) {
    // Made once per opener, so figures opened one after another share the row sources already
    // read. Those belong to one run and base date, so another run needs a new opener.
    auto detail = std::make_shared<BalanceSheetDetail>(dataBase);
    return [detail, &statement](const QString& link, QWidget* parent) {
        // The detail is built before showFigureDetail is entered, so a refused link throws without
        // opening a window.
        reporting::showFigureDetail(balanceFigureDetail(*detail, statement, link),
                                    balanceFigureDrill(detail, statement), parent);
    };
}

}  // namespace orvex::statements
