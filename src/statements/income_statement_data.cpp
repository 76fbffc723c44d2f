/*
 * Runs the statement's queries in one of two ways: for a single list of companies and period, or
 * for several columns in one pass. Both fill the company keys, open the table-reading queries
 * while a ColumnKeys object is alive, and then have openProfit work out gross and net profit from
 * rows already in memory. The single run treats itself as one column to get its adjustments from
 * the columns query. Either way the four statement queries end up holding rows that the report and
 * the drill-down read later, so the order in which they are filled and closed matters.
 */
#include "statements/income_statement_data.h"

#include "statements/detail_rows.h"

#include <algorithm>

namespace orvex::statements {

namespace {

const QString kFolder = QStringLiteral("dre");

// A field of the first row; null when the set has no rows or no such field.
db::Value firstRowValue(const db::ResultSet& rows, const QString& column) {
    return rows.isEmpty() ? db::Value() : rowField(rows, 0, column);
}

// The same as a number, a null read as 0.
double firstRowNumber(const db::ResultSet& rows, const QString& column) {
    const db::Value value = firstRowValue(rows, column);
    return value.isNull() ? 0 : value.toDouble();
}

// Qr_Relatorio's period totals, repeated on every row: the first one carries them.
const char* const kPeriodTotals[] = {"RECEITAS_VENDAS", "ESTOQUE_INICIAL", "COMPRAS",
                                     "ESTOQUE_FINAL"};
// What Qr_LucroBrutoAtualizadoColunas adds up for a column.
const char* const kAdjustments[] = {
    "DEVOLUCAO_VENDAS",     "DEVOLUCAO_COMPRAS", "DESCONTOS_CONCEDIDOS", "JUROS_COBRADOS",
    "ABATIMENTO_CONCEDIDO", "ABATIMENTO_ACORDO", "BAIXA_CANCELAMENTO",   "BAIXA_CANCELAMENTO_PAGAR",
    "DESCONTOS_OBTIDOS",    "JUROS_PAGOS",       "RECEITAS_DIVERSAS",    "AJUSTES_CC"};

// Leaves the query closed with its new dates. The caller then opens it or, at the end of the
// columns run, puts rows into it directly.
void setPeriod(db::Query& query, double dataInicial, double dataFinal) {
    query.close();
    query.setParam(QStringLiteral("DATA_INICIAL"), db::Value::dateTime(dataInicial));
    query.setParam(QStringLiteral("DATA_FINAL"), db::Value::dateTime(dataFinal));
}

}  // namespace

QString IncomeStatementData::noDataMessage() {
    return QStringLiteral(
        "Atenção! Não há dados para a Impressão do Relatório para os parâmetros informados!.");
}

IncomeStatementData::IncomeStatementData() {
    Q_Empresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_Empresa")));
    Q_ParamEmpresa.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_ParamEmpresa")));
    Qr_Relatorio.setSql(statementSql(kFolder, QStringLiteral("Qr_Relatorio")));
    Qr_DespesaContabil.setSql(statementSql(kFolder, QStringLiteral("Qr_DespesaContabil")));
    Qr_LucroBrutoAtualizado.setSql(
        statementSql(kFolder, QStringLiteral("Qr_LucroBrutoAtualizado")));
    Qr_LucroLiquido.setSql(statementSql(kFolder, QStringLiteral("Qr_LucroLiquido")));
    Qr_RelatorioColunas.setSql(statementSql(kFolder, QStringLiteral("Qr_RelatorioColunas")));
    Qr_DespesaContabilColunas.setSql(
        statementSql(kFolder, QStringLiteral("Qr_DespesaContabilColunas")));
    Qr_LucroBrutoAtualizadoColunas.setSql(
        statementSql(kFolder, QStringLiteral("Qr_LucroBrutoAtualizadoColunas")));
}

bool IncomeStatementData::ExecutaConsultasDRE(const QStringList& companyLines, double dataInicial,
                                              double dataFinal, bool listarObjetoCusto) {
    return ExecutaConsultasDRE(companyCodes(companyLines), dataInicial, dataFinal,
                               listarObjetoCusto);
}

// The two queries form a chain: the net profit takes its LUCRO_BRUTO from the row the first query
// has just produced, so the first must be open before the second gets its parameters.
void IncomeStatementData::openProfit(const db::ResultSet& relatorio, const db::ResultSet& despesas,
                                     const db::ResultSet& ajustes) {
    Qr_LucroBrutoAtualizado.close();
    // A column without movement has no first row, and its totals go in as 0.
    for (const char* total : kPeriodTotals) {
        const QString name = QString::fromLatin1(total);
        Qr_LucroBrutoAtualizado.setParam(name, firstRowNumber(relatorio, name));
    }
    for (const char* adjustment : kAdjustments) {
        const QString name = QString::fromLatin1(adjustment);
        // Unlike the totals above, an adjustment is passed on as it is: a null, or a set without
        // rows, reaches the query as null and not as 0.
        Qr_LucroBrutoAtualizado.setParam(name, firstRowValue(ajustes, name));
    }
    Qr_LucroBrutoAtualizado.open();

    Qr_LucroLiquido.close();
    Qr_LucroLiquido.setParam(
        QStringLiteral("LUCRO_BRUTO"),
        firstRowNumber(Qr_LucroBrutoAtualizado.rows(), QStringLiteral("LUCRO_BRUTO_ATUALIZADO")));
    Qr_LucroLiquido.setParam(QStringLiteral("TOTAL_DESPESAS"),
                             firstRowNumber(despesas, QStringLiteral("VALOR_TOTAL")));
    Qr_LucroLiquido.setParam(QStringLiteral("VALOR_VENDA"),
                             firstRowNumber(relatorio, QStringLiteral("RECEITAS_VENDAS")));
    Qr_LucroLiquido.open();
}

bool IncomeStatementData::ExecutaConsultasDRE(const CompanyCodes& companies, double dataInicial,
                                              double dataFinal, bool listarObjetoCusto,
                                              bool stopWithoutMovement) {
    const auto step = [this](const char* query) {
        if (stepStarted) stepStarted(QString::fromLatin1(query));
    };
    // The company keys are filled before ColumnKeys is built from the same lists and query; the
    // columns run keeps the same order.
    fillColumnCompanyKeys({companies}, Q_ParamEmpresa, stepStarted);
    // The statement alone is the one column of the statement in columns.
    db::ResultSet ajustes;
    {
        // Alive while the three table-reading queries run, and gone before the profit is worked
        // out, which needs no table. The early return below ends it too.
        const ColumnKeys columnKeys({companies}, Q_ParamEmpresa, {{dataInicial, dataFinal}});

        step("Qr_Relatorio");
        setPeriod(Qr_Relatorio, dataInicial, dataFinal);
        Qr_Relatorio.open();
        if (Qr_Relatorio.isEmpty() && stopWithoutMovement) return false;

        step("Qr_DespesaContabil");
        setPeriod(Qr_DespesaContabil, dataInicial, dataFinal);
        Qr_DespesaContabil.setParam(QStringLiteral("listar_objeto_custo"),
                                    listarObjetoCusto ? 1 : 0);
        Qr_DespesaContabil.open();

        step("Qr_LucroBrutoAtualizado");
        setPeriod(Qr_LucroBrutoAtualizadoColunas, dataInicial, dataFinal);
        Qr_LucroBrutoAtualizadoColunas.open();
        // With one column asked for, the first element is the whole result. It is kept in
        // `ajustes`, declared outside the block, because the query is closed right after and
        // openProfit runs later.
        ajustes = rowsByColumn(Qr_LucroBrutoAtualizadoColunas.rows(), 1,
                               QStringLiteral("Qr_LucroBrutoAtualizadoColunas"))
                      .front();
        Qr_LucroBrutoAtualizadoColunas.close();
    }
    step("Qr_LucroLiquido");
    openProfit(Qr_Relatorio.rows(), Qr_DespesaContabil.rows(), ajustes);
    // Tested again because a run with `stopWithoutMovement` false gets this far without movement.
    return !Qr_Relatorio.isEmpty();
}

std::vector<IncomeStatementData::ColumnRows> IncomeStatementData::ExecutaConsultasDREColunas(
    const std::vector<CompanyCodes>& columns, const std::vector<ColumnPeriod>& periods,
    const std::vector<std::vector<size_t>>& parts, size_t current, bool listarObjetoCusto) {
    // Columns and periods are paired by position. The test on `current` also refuses an empty
    // list, since 0 >= 0, and so periods.front() and the modulo further down have something to
    // work on.
    if (periods.size() != columns.size() || current >= columns.size())
        throw Error(QStringLiteral("ExecutaConsultasDREColunas: %1 colunas, %2 períodos, atual %3")
                        .arg(columns.size())
                        .arg(periods.size())
                        .arg(current));
    fillColumnCompanyKeys(columns, Q_ParamEmpresa, stepStarted);
    // The sources read the whole span of the columns; each column takes its own days from it.
    double dataInicial = periods.front().dataInicial;
    double dataFinal = periods.front().dataFinal;
    // Periods of days 100 to 130 and 160 to 190 give a span of 100 to 190, the days between them
    // included.
    for (const ColumnPeriod& p : periods) {
        dataInicial = std::min(dataInicial, p.dataInicial);
        dataFinal = std::max(dataFinal, p.dataFinal);
    }

    std::vector<db::ResultSet> relatorio;
    std::vector<db::ResultSet> despesas;
    std::vector<db::ResultSet> ajustes;
    {
        const ColumnKeys columnKeys(columns, Q_ParamEmpresa, periods, parts);
        // Opens one query, splits its rows by column and closes it before the next one starts. The
        // step is announced under the single statement's query name, so an observer sees the same
        // steps in both kinds of run.
        const auto run = [&](db::Query& query, const char* step) {
            if (stepStarted) stepStarted(QString::fromLatin1(step));
            setPeriod(query, dataInicial, dataFinal);
            query.open();
            std::vector<db::ResultSet> rows =
                rowsByColumn(query.rows(), columns.size(), QString::fromLatin1(step));
            query.close();
            return rows;
        };
        relatorio = run(Qr_RelatorioColunas, "Qr_Relatorio");
        // Has to be set before `run`, which sets only the dates and opens the query at once.
        Qr_DespesaContabilColunas.setParam(QStringLiteral("listar_objeto_custo"),
                                           listarObjetoCusto ? 1 : 0);
        despesas = run(Qr_DespesaContabilColunas, "Qr_DespesaContabil");
        ajustes = run(Qr_LucroBrutoAtualizadoColunas, "Qr_LucroBrutoAtualizado");
    }

    std::vector<ColumnRows> out(columns.size());
    if (stepStarted) stepStarted(QStringLiteral("Qr_LucroLiquido"));
    // The current column last, so that the queries are left with it.
    for (size_t step = 1; step <= columns.size(); ++step) {
        // With three columns and `current` 1 the order is 2, 0, 1: step 1 gives (1 + 1) % 3 = 2,
        // step 2 gives 0, and step 3 comes back to 1.
        const size_t c = (current + step) % columns.size();
        openProfit(relatorio[c], despesas[c], ajustes[c]);
        // Read before the rows are moved out on the next line; openProfit needed them in place as
        // well.
        out[c].movement = !relatorio[c].isEmpty();
        out[c].relatorio = std::move(relatorio[c]);
        out[c].despesas = std::move(despesas[c]);
        // Copied, because the next column reopens both profit queries and replaces their rows.
        out[c].lucroBruto = Qr_LucroBrutoAtualizado.rows();
        out[c].lucroLiquido = Qr_LucroLiquido.rows();
    }
    // Left as the statement alone for the current column leaves them, its period and option
    // included: the drill-down reads its rows with them.
    setPeriod(Qr_Relatorio, periods[current].dataInicial, periods[current].dataFinal);
    // The rows are put in without running the query, and after setPeriod, which closes it. They
    // are a copy, so the returned column keeps its own.
    Qr_Relatorio.rows() = out[current].relatorio;
    setPeriod(Qr_DespesaContabil, periods[current].dataInicial, periods[current].dataFinal);
    Qr_DespesaContabil.setParam(QStringLiteral("listar_objeto_custo"), listarObjetoCusto ? 1 : 0);
    Qr_DespesaContabil.rows() = out[current].despesas;
    return out;
}

}  // namespace orvex::statements
