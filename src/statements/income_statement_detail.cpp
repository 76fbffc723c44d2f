/*
 * Explains a figure of the statement by the rows or the other figures that add up to it. A figure
 * is named by a key, "query/COLUMN" for the two one-row profit queries and "query/row/COLUMN" for
 * the family table and the expense listing; figureKey brings whatever was asked into that form.
 * explain then looks the key up in the tables below: sumLines for lines made of other lines, and
 * the source tables for figures made of source rows. The printed figure and the total found are
 * kept side by side, and ties compares them. The dates and the cost-object option are taken from
 * the queries at construction, so the data run has to be finished by then.
 */
#include "statements/income_statement_detail.h"

#include "statements/income_statement_data.h"

#include "db/error.h"

#include <cmath>

namespace orvex::statements {

namespace {

// These spellings are the first part of every canonical key. The keys written out in sumLines
// repeat them and have to change along with them.
const QString kRelatorio = QStringLiteral("Qr_Relatorio");
const QString kDespesas = QStringLiteral("Qr_DespesaContabil");
const QString kLucroBruto = QStringLiteral("Qr_LucroBrutoAtualizado");
const QString kLucroLiquido = QStringLiteral("Qr_LucroLiquido");

// A row source and the column of it that a figure adds up. `inputs` are what a row's amount is
// computed from, for the reader who recomputes it.
struct Source {
    const char* name;
    const char* column;
    // Handed on with the rows to tell the reader how an amount came about. It does not change the
    // total: explain adds up `column` in the same way for each kind.
    FigureComputation computation = FigureComputation::Sum;
    std::vector<const char*> inputs = {};
};

// This source and the three after it serve both the face lines and the table cells, so a total and
// the cells beneath it are added up from the same column.
const Source kVendas{"Ls_VendasPorGrupo",
                     "VENDA_VALOR",
                     FigureComputation::Share,
                     {"TITULOS", "TOTAL_ITEM", "VALOR_NOTA"}};
const Source kCompras{
    "Ls_Compras", "COMPRA_VALOR", FigureComputation::Share, {"VALOR_ITEM", "RATEIO"}};
const Source kEstoqueInicial{"Ls_Estoques",
                             "VALOR_ESTOQUE_INICIAL",
                             FigureComputation::Stock,
                             {"PESO_ESTOQUE_INICIAL", "CUSTO_MEDIO_INICIAL"}};
const Source kEstoqueFinal{"Ls_Estoques",
                           "VALOR_ESTOQUE_FINAL",
                           FigureComputation::Stock,
                           {"PESO_ESTOQUE_FINAL", "CUSTO_MEDIO_FINAL"}};

// The face lines that add up row sources, over all their rows. RECEITAS_VENDAS, COMPRAS and the
// stocks reach the face through Qr_Relatorio's period totals, which add up the same sources.
const std::map<QString, std::vector<Source>>& faceSources() {
    // Keyed by the upper-case column name. A line with two sources gets one total over both: 30 of
    // JUROS_COBRADOS from Ls_LiquidacoesReceber and 12 from Ls_CreditosIdentificados make 42,
    // listed as two sets of rows.
    static const std::map<QString, std::vector<Source>> sources{
        {QStringLiteral("RECEITAS_VENDAS"), {kVendas}},
        {QStringLiteral("DEVOLUCAO_VENDAS"), {{"Ls_DevolucaoVendas", "VALOR"}}},
        {QStringLiteral("ESTOQUE_INICIAL"), {kEstoqueInicial}},
        {QStringLiteral("COMPRAS"), {kCompras}},
        {QStringLiteral("DEVOLUCAO_COMPRAS"), {{"Ls_DevolucaoCompras", "VALOR"}}},
        {QStringLiteral("ESTOQUE_FINAL"), {kEstoqueFinal}},
        {QStringLiteral("DESCONTOS_CONCEDIDOS"),
         {{"Ls_LiquidacoesReceber", "DESCONTOS_CONCEDIDOS"}}},
        {QStringLiteral("JUROS_COBRADOS"),
         {{"Ls_LiquidacoesReceber", "JUROS_COBRADOS"},
          {"Ls_CreditosIdentificados",
           "JUROS_COBRADOS",
           FigureComputation::Sum,
           {"ACRESCIMO", "DESCONTO"}}}},
        {QStringLiteral("ABATIMENTO_CONCEDIDO"), {{"Ls_Abatimentos", "ABATIMENTO_CONCEDIDO"}}},
        {QStringLiteral("ABATIMENTO_ACORDO"), {{"Ls_Abatimentos", "ABATIMENTO_ACORDO"}}},
        {QStringLiteral("BAIXA_CANCELAMENTO"), {{"Ls_BaixasReceber", "VALOR"}}},
        {QStringLiteral("BAIXA_CANCELAMENTO_PAGAR"),
         {{"Ls_BaixasPagar", "VALOR", FigureComputation::Share, {"VALOR_BRUTO", "PARTE"}}}},
        {QStringLiteral("DESCONTOS_OBTIDOS"),
         {{"Ls_LiquidacoesPagar",
           "DESCONTOS_OBTIDOS",
           FigureComputation::Share,
           {"DESCONTO", "PARTE"}},
          {"Ls_AbatimentosPagar",
           "DESCONTOS_OBTIDOS",
           FigureComputation::Share,
           {"ABATIMENTO", "PARTE"}}}},
        {QStringLiteral("JUROS_PAGOS"), {{"Ls_LiquidacoesPagar", "JUROS_PAGOS"}}},
        {QStringLiteral("RECEITAS_DIVERSAS"), {{"Ls_ReceitasDiversas", "VALOR"}}},
        {QStringLiteral("AJUSTES_CC"),
         {{"Ls_AjustesCC", "VALOR", FigureComputation::Sum, {"VALOR_MOVIMENTO", "VALOR_CREDITO"}}}},
    };
    return sources;
}

// The cells of the family-and-group table: the rows of the cell's family, group and group name.
const std::map<QString, Source>& tableSources() {
    // This list also decides which columns of Qr_Relatorio count as cells: figureKey accepts them
    // and figureKeys lists them. A column added to the query stays unknown to both until it is
    // entered here or among the period totals.
    static const std::map<QString, Source> sources{
        {QStringLiteral("QUANTIDADE_ESTOQUE_INICIAL"),
         {"Ls_Estoques", "QUANTIDADE_ESTOQUE_INICIAL"}},
        {QStringLiteral("PESO_ESTOQUE_INICIAL"), {"Ls_Estoques", "PESO_ESTOQUE_INICIAL"}},
        {QStringLiteral("VALOR_ESTOQUE_INICIAL"), kEstoqueInicial},
        {QStringLiteral("COMPRA_QUANTIDADE"),
         {"Ls_Compras", "COMPRA_QUANTIDADE", FigureComputation::Share, {"QUANTIDADE", "RATEIO"}}},
        {QStringLiteral("COMPRA_PESO"),
         {"Ls_Compras", "COMPRA_PESO", FigureComputation::Share, {"RATEIO"}}},
        {QStringLiteral("COMPRA_VALOR"), kCompras},
        {QStringLiteral("VENDA_QUANTIDADE"),
         {"Ls_VendasPorGrupo", "VENDA_QUANTIDADE", FigureComputation::Share, {"PARTE"}}},
        {QStringLiteral("VENDA_PESO"),
         {"Ls_VendasPorGrupo", "VENDA_PESO", FigureComputation::Share, {"PARTE"}}},
        {QStringLiteral("VENDA_VALOR"), kVendas},
        {QStringLiteral("QUANTIDADE_ESTOQUE_FINAL"), {"Ls_Estoques", "QUANTIDADE_ESTOQUE_FINAL"}},
        {QStringLiteral("PESO_ESTOQUE_FINAL"), {"Ls_Estoques", "PESO_ESTOQUE_FINAL"}},
        {QStringLiteral("VALOR_ESTOQUE_FINAL"), kEstoqueFinal},
    };
    return sources;
}

// Qr_Relatorio's period totals, repeated on every row: the face's sources over all rows.
const char* const kTableTotals[] = {"RECEITAS_VENDAS", "COMPRAS", "ESTOQUE_INICIAL",
                                    "ESTOQUE_FINAL"};

// The expense lines: the entries of the line's account and cost object.
const std::map<QString, Source>& expenseSources() {
    // SALDO does double duty: limited to a line's account and cost object it explains that line's
    // balance, and over all rows it explains VALOR_TOTAL.
    static const std::map<QString, Source> sources{
        {QStringLiteral("CREDITO"), {"Ls_Despesas", "VALOR_CREDITO"}},
        {QStringLiteral("DEBITO"),
         {"Ls_Despesas", "VALOR_DEBITO", FigureComputation::Share, {"VALOR_PAGO", "PARTE"}}},
        {QStringLiteral("SALDO"),
         {"Ls_Despesas", "VALOR", FigureComputation::Share, {"VALOR_PAGO", "PARTE"}}},
    };
    return sources;
}

// Statement column -> row source column of the key that ties a row to a line.
using KeyColumns = std::vector<std::pair<const char*, const char*>>;
// A row belongs to a line only when all the pairs match, so two groups with the same code but
// different names stay apart. Each column named must exist in the statement's rows and in the
// source's, because explain uses the positions it finds directly.
const KeyColumns kGroupKey = {
    {"CODIGO_FAMILIA", "CODIGO_FAMILIA"},
    {"CODIGO_GRUPO", "CODIGO_GRUPO"},
    {"NOME_GRUPO", "NOME_GRUPO"},
};
// The listing shows a line without cost object as 'SEM OBJETO DE CUSTO': its code is the key.
const KeyColumns kExpenseKey = {
    {"CODIGO_EMPENHO", "CODIGO_CONTA"},
    {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO"},
};

// A line that adds other figures, each with its sign.
struct Term {
    // Either 1 or -1, since it is multiplied into the term's value.
    int sign;
    const char* key;
};

const std::map<QString, std::vector<Term>>& sumLines() {
    // A term may itself be a line of this table, and its printed value is then taken as it stands,
    // not worked out again. With an opening stock of 100, purchases of 50, purchase returns of 5
    // and a closing stock of 40, CMV is 100 + 50 - 5 - 40 = 105. The LUCRO_BRUTO of
    // Qr_LucroLiquido is the adjusted gross profit, because that is what openProfit passes to that
    // query; it is not the LUCRO_BRUTO of Qr_LucroBrutoAtualizado.
    static const std::map<QString, std::vector<Term>> lines{
        {QStringLiteral("Qr_LucroBrutoAtualizado/RECEITA_LIQUIDA"),
         {{1, "Qr_LucroBrutoAtualizado/RECEITAS_VENDAS"},
          {-1, "Qr_LucroBrutoAtualizado/DEVOLUCAO_VENDAS"}}},
        {QStringLiteral("Qr_LucroBrutoAtualizado/CMV"),
         {{1, "Qr_LucroBrutoAtualizado/ESTOQUE_INICIAL"},
          {1, "Qr_LucroBrutoAtualizado/COMPRAS"},
          {-1, "Qr_LucroBrutoAtualizado/DEVOLUCAO_COMPRAS"},
          {-1, "Qr_LucroBrutoAtualizado/ESTOQUE_FINAL"}}},
        {QStringLiteral("Qr_LucroBrutoAtualizado/LUCRO_BRUTO"),
         {{1, "Qr_LucroBrutoAtualizado/RECEITA_LIQUIDA"}, {-1, "Qr_LucroBrutoAtualizado/CMV"}}},
        {QStringLiteral("Qr_LucroBrutoAtualizado/LUCRO_BRUTO_ATUALIZADO"),
         {{1, "Qr_LucroBrutoAtualizado/LUCRO_BRUTO"},
          {-1, "Qr_LucroBrutoAtualizado/DESCONTOS_CONCEDIDOS"},
          {1, "Qr_LucroBrutoAtualizado/JUROS_COBRADOS"},
          {-1, "Qr_LucroBrutoAtualizado/ABATIMENTO_CONCEDIDO"},
          {-1, "Qr_LucroBrutoAtualizado/ABATIMENTO_ACORDO"},
          {-1, "Qr_LucroBrutoAtualizado/BAIXA_CANCELAMENTO"},
          {1, "Qr_LucroBrutoAtualizado/BAIXA_CANCELAMENTO_PAGAR"},
          {1, "Qr_LucroBrutoAtualizado/DESCONTOS_OBTIDOS"},
          {-1, "Qr_LucroBrutoAtualizado/JUROS_PAGOS"},
          {1, "Qr_LucroBrutoAtualizado/RECEITAS_DIVERSAS"},
          {1, "Qr_LucroBrutoAtualizado/AJUSTES_CC"}}},
        {QStringLiteral("Qr_LucroLiquido/LUCRO_BRUTO"),
         {{1, "Qr_LucroBrutoAtualizado/LUCRO_BRUTO_ATUALIZADO"}}},
        // The expenses enter as the listing's balance: credits less debits.
        {QStringLiteral("Qr_LucroLiquido/LUCRO_LIQUIDO"),
         {{1, "Qr_LucroLiquido/LUCRO_BRUTO"}, {1, "Qr_DespesaContabil/0/VALOR_TOTAL"}}},
    };
    return lines;
}

// Any name other than the first three falls through to Qr_LucroLiquido, so the name must come from
// a canonical key.
const db::ResultSet& queryRows(const IncomeStatementData& data, const QString& query) {
    return query == kRelatorio    ? data.Qr_Relatorio.rows()
           : query == kDespesas   ? data.Qr_DespesaContabil.rows()
           : query == kLucroBruto ? data.Qr_LucroBrutoAtualizado.rows()
                                  : data.Qr_LucroLiquido.rows();
}

// The value of a figure named by its canonical key, null read as 0.
double figureValue(const IncomeStatementData& data, const QString& key) {
    // Expects a key that figureKey has returned, as neither the row nor the column is checked
    // again here. "Qr_Relatorio/3/COMPRA_PESO" reads row 3; a key of two parts reads row 0.
    const QStringList parts = key.split(QLatin1Char('/'));
    const db::ResultSet& rows = queryRows(data, parts.first());
    const int row = parts.size() == 3 ? parts[1].toInt() : 0;
    const db::Value& value = rows.row(row)[static_cast<size_t>(rows.fieldIndex(parts.last()))];
    return value.isNull() ? 0 : value.toDouble();
}

QStringList names(const std::vector<const char*>& columns) {
    QStringList out;
    for (const char* c : columns) out << QLatin1String(c);
    return out;
}

}  // namespace

// Within half a cent: a figure summed in another order (per material, then per group) may fall
// on the other side of a half cent than its rows' total, and is still the same figure.
bool IncomeStatementExplanation::ties() const {
    // A figure of 1250.00 ties with a total of 1250.004 but not with one of 1250.006. A figure
    // that could not be explained never ties, even when both numbers are 0.
    return explained && std::fabs(total - figure) < 0.005;
}

// The run's dates and cost-object option, as the statement's queries read them.
IncomeStatementDetail::IncomeStatementDetail(const IncomeStatementData& data)
    : data_(data),
      sources_(
          QStringLiteral("dre"),
          {{QStringLiteral("DATA_INICIAL"),
            data.Qr_Relatorio.param(QStringLiteral("DATA_INICIAL"))},
           {QStringLiteral("DATA_FINAL"), data.Qr_Relatorio.param(QStringLiteral("DATA_FINAL"))},
           {QStringLiteral("LISTAR_OBJETO_CUSTO"),
            data.Qr_DespesaContabil.param(QStringLiteral("LISTAR_OBJETO_CUSTO"))}}) {}

db::ResultSet IncomeStatementDetail::rowsOf(const QString& name,
                                            const std::map<QString, db::Value>& params) const {
    return sources_.open(name, params);
}

db::ResultSet IncomeStatementDetail::rowsWith(const QString& name, const QString& column,
                                              const db::Value& key) {
    // Goes through the whole source and keeps the rows whose key matches. The field names are
    // passed on even when nothing matches, so an empty answer still has its columns.
    const db::ResultSet& all = sources_.source(name);
    const int c = all.fieldIndex(column);
    // A misspelt column is reported as an error; otherwise it would look like a key without rows.
    if (c < 0) throw Error(QStringLiteral("%1 não tem a coluna %2").arg(name, column));
    std::vector<std::vector<db::Value>> rows;
    for (int r = 0; r < all.rowCount(); ++r)
        if (sameKeyValue(all.row(r)[static_cast<size_t>(c)], key)) rows.push_back(all.row(r));
    return db::ResultSet(all.fieldNames(), std::move(rows));
}

QString IncomeStatementDetail::figureKey(const QString& key) const {
    QStringList parts = key.trimmed().split(QLatin1Char('/'));
    // A bare column name is looked for in the gross profit first, then in the net profit, so
    // LUCRO_BRUTO means the one in Qr_LucroBrutoAtualizado. VALOR_TOTAL comes last and is given
    // row 0. Thus " cmv " becomes Qr_LucroBrutoAtualizado/CMV, while CREDITO alone gives no key
    // because it does not say which row.
    if (parts.size() == 1) {
        const QString column = parts[0].toUpper();
        if (data_.Qr_LucroBrutoAtualizado.rows().fieldIndex(column) >= 0)
            parts = {kLucroBruto, column};
        else if (data_.Qr_LucroLiquido.rows().fieldIndex(column) >= 0)
            parts = {kLucroLiquido, column};
        else if (column == QLatin1String("VALOR_TOTAL"))
            parts = {kDespesas, QStringLiteral("0"), column};
        else
            return {};
    }
    QString query;
    // Case is ignored in what was asked, but the key is built with the constant's spelling,
    // because the later lookups compare exactly.
    for (const QString& q : {kRelatorio, kDespesas, kLucroBruto, kLucroLiquido})
        if (parts[0].compare(q, Qt::CaseInsensitive) == 0) query = q;
    if (query.isEmpty()) return {};
    const bool oneRow = query == kLucroBruto || query == kLucroLiquido;
    // "Qr_LucroLiquido/0/LUCRO_LIQUIDO" is accepted and loses its row, which gives each figure a
    // single key. Any other row number keeps three parts and is refused just below.
    if (oneRow && parts.size() == 3 && parts[1] == QLatin1String("0")) parts.removeAt(1);
    const QString column = parts.last().toUpper();
    if (oneRow) {
        if (parts.size() != 2) return {};
        const db::ResultSet& rows = query == kLucroBruto ? data_.Qr_LucroBrutoAtualizado.rows()
                                                         : data_.Qr_LucroLiquido.rows();
        // The bare-name search above looks only at the column, so a query that has its columns but
        // no row is turned away here.
        if (rows.isEmpty() || rows.fieldIndex(column) < 0) return {};
        return query + QLatin1Char('/') + column;
    }
    if (parts.size() != 3) return {};
    bool ok = false;
    const int row = parts[1].toInt(&ok);
    const db::ResultSet& rows =
        query == kRelatorio ? data_.Qr_Relatorio.rows() : data_.Qr_DespesaContabil.rows();
    // This also turns down row 0 of an empty expense listing. explain relies on that: it takes the
    // missing VALOR_TOTAL as no expenses.
    if (!ok || row < 0 || row >= rows.rowCount()) return {};
    bool figure = false;
    if (query == kRelatorio) {
        figure = tableSources().count(column) > 0;
        // The period totals are accepted on any row, since each row repeats them.
        for (const char* total : kTableTotals) figure = figure || column == QLatin1String(total);
    } else {
        // PERCENTUAL is a valid figure with a value to show, although explain finds no rows for
        // it.
        figure = expenseSources().count(column) > 0 || column == QLatin1String("VALOR_TOTAL") ||
                 column == QLatin1String("PERCENTUAL");
    }
    if (!figure) return {};
    return QStringLiteral("%1/%2/%3").arg(query).arg(row).arg(column);
}

// Lists the gross profit lines, the net profit lines, the table cells row by row and then the
// expenses. Each key is already in canonical form.
QStringList IncomeStatementDetail::figureKeys() const {
    QStringList keys;
    for (const QString& column : data_.Qr_LucroBrutoAtualizado.rows().fieldNames())
        keys << kLucroBruto + QLatin1Char('/') + column.toUpper();
    for (const QString& column : data_.Qr_LucroLiquido.rows().fieldNames())
        keys << kLucroLiquido + QLatin1Char('/') + column.toUpper();
    // The period totals are left out although figureKey accepts them: they would come up once per
    // row, and the gross profit lines above already carry them.
    const db::ResultSet& table = data_.Qr_Relatorio.rows();
    for (int r = 0; r < table.rowCount(); ++r)
        for (const QString& column : table.fieldNames())
            if (tableSources().count(column.toUpper()))
                keys << QStringLiteral("%1/%2/%3").arg(kRelatorio).arg(r).arg(column.toUpper());
    const db::ResultSet& expenses = data_.Qr_DespesaContabil.rows();
    // Listed once, under row 0, although figureKey takes it on any expense row. An empty listing
    // has no such figure.
    if (!expenses.isEmpty()) keys << kDespesas + QStringLiteral("/0/VALOR_TOTAL");
    for (int r = 0; r < expenses.rowCount(); ++r)
        for (const char* column : {"CREDITO", "DEBITO", "SALDO", "PERCENTUAL"})
            keys << QStringLiteral("%1/%2/%3").arg(kDespesas).arg(r).arg(QLatin1String(column));
    return keys;
}

// Settles the key, reads the printed figure and then tries two ways in turn: a line made of other
// lines is answered from sumLines, and anything else from the rows of its sources. A figure that
// neither covers comes back with its value but not marked as explained.
IncomeStatementExplanation IncomeStatementDetail::explain(const QString& asked) {
    IncomeStatementExplanation e;
    e.key = figureKey(asked);
    if (e.key.isEmpty())
        throw Error(QStringLiteral("'%1' não é um valor do demonstrativo").arg(asked));
    const QStringList parts = e.key.split(QLatin1Char('/'));
    const QString query = parts.first();
    const QString column = parts.last();
    const int row = parts.size() == 3 ? parts[1].toInt() : 0;
    const db::ResultSet& statement = queryRows(data_, query);
    e.figure = figureValue(data_, e.key);

    // A line that adds other lines lists them, each explained value with its sign.
    if (const auto line = sumLines().find(e.key); line != sumLines().end()) {
        e.explained = true;
        std::vector<std::vector<db::Value>> rows;
        for (const Term& term : line->second) {
            // An expense listing without rows gives the net profit no expenses.
            const QString termKey = figureKey(QLatin1String(term.key));
            // The sign is already in the value, so the total is a plain sum and the VALOR column
            // adds up to it. For LUCRO_LIQUIDO, a gross profit of 175 and an expense balance of
            // -60 give 115; without expense rows the second term is 0 and the total stays 175.
            const double value = termKey.isEmpty() ? 0 : figureValue(data_, termKey) * term.sign;
            rows.push_back({db::Value(QLatin1String(term.key)),
                            db::Value(term.sign > 0 ? QStringLiteral("+") : QStringLiteral("-")),
                            db::Value(value)});
            e.total += value;
        }
        // The terms are returned in the form of a source, named after the query and with VALOR as
        // its amount, so the caller gets lines and source rows in the same structure.
        e.sources.push_back({query,
                             QStringLiteral("VALOR"),
                             FigureComputation::Lines,
                             {},
                             db::ResultSet({QStringLiteral("FIGURA"), QStringLiteral("SINAL"),
                                            QStringLiteral("VALOR")},
                                           std::move(rows))});
        return e;
    }

    std::vector<Source> sources;
    // While this stays null every row of the source counts; a key narrows the rows to those of one
    // line.
    const KeyColumns* key = nullptr;
    // The net profit has no branch here: its lines are either in sumLines or left unexplained, as
    // is a gross profit column without an entry in faceSources.
    if (query == kLucroBruto) {
        if (const auto it = faceSources().find(column); it != faceSources().end())
            sources = it->second;
    } else if (query == kRelatorio) {
        if (const auto it = tableSources().find(column); it != tableSources().end()) {
            sources = {it->second};
            key = &kGroupKey;
        } else {
            // figureKey lets through only cells and the names in kTableTotals, so each of those
            // names needs an entry in faceSources; at() throws if one is missing. No key is set,
            // because the total covers all families and groups.
            sources = faceSources().at(column);
        }
    } else if (query == kDespesas) {
        if (const auto it = expenseSources().find(column); it != expenseSources().end()) {
            sources = {it->second};
            key = &kExpenseKey;
        } else if (column == QLatin1String("VALOR_TOTAL")) {
            // The total is the sum of the balances over all accounts and cost objects, hence the
            // SALDO source without a key.
            sources = {expenseSources().at(QStringLiteral("SALDO"))};
        }
    }
    // A percentage is a ratio of two figures, not a total of rows.
    if (sources.empty()) return e;

    e.explained = true;
    // The total runs on across the sources, while each source keeps its own list of rows.
    for (const Source& source : sources) {
        const QString name = QLatin1String(source.name);
        const db::ResultSet& all = sources_.source(name);
        const int valor = all.fieldIndex(QLatin1String(source.column));
        if (valor < 0)
            throw Error(
                QStringLiteral("%1 não tem a coluna %2").arg(name, QLatin1String(source.column)));
        // The positions are looked up once, ahead of the rows. Without a key the list stays empty
        // and each row with an amount counts.
        std::vector<std::pair<int, int>> keyColumns;  // statement column, source column
        if (key)
            for (const auto& [inStatement, inSource] : *key)
                keyColumns.push_back({statement.fieldIndex(QLatin1String(inStatement)),
                                      all.fieldIndex(QLatin1String(inSource))});
        std::vector<std::vector<db::Value>> rows;
        // For a VENDA_VALOR cell, say the source has rows of 40, 0 and 25 for the cell's group and
        // one of 70 for another group. The 0 is passed over and the 70 fails the key, which leaves
        // two rows and a total of 65.
        for (int r = 0; r < all.rowCount(); ++r) {
            const auto& values = all.row(r);
            // A row that adds nothing (a payment with interest but no discount) is not listed.
            const db::Value& amount = values[static_cast<size_t>(valor)];
            if (amount.isNull() || amount.toDouble() == 0) continue;
            bool matches = true;
            for (const auto& [s, c] : keyColumns)
                matches = matches && sameKeyValue(statement.row(row)[static_cast<size_t>(s)],
                                                  values[static_cast<size_t>(c)]);
            if (!matches) continue;
            // A row is added and listed together, so the rows shown add up to the total. The whole
            // row is kept, not just its amount, because the reader may need the columns named in
            // `inputs`.
            e.total += amount.toDouble();
            rows.push_back(values);
        }
        // A source with no matching row is still returned, with its field names and an empty list.
        e.sources.push_back({name, QLatin1String(source.column), source.computation,
                             names(source.inputs),
                             db::ResultSet(all.fieldNames(), std::move(rows))});
    }
    return e;
}

std::vector<IncomeStatementExplanation> IncomeStatementDetail::explainAll() {
    std::vector<IncomeStatementExplanation> all;
    // Figures that cannot be explained are included as well, so the result matches figureKeys in
    // number and order. An error in one figure ends the whole pass.
    for (const QString& key : figureKeys()) all.push_back(explain(key));
    return all;
}

}  // namespace orvex::statements
