/*
 * Finds the rows behind a figure of the balance sheet and adds them up again, so that the two sums
 * can be compared. explain takes the key of one statement line, sums SALDO over the lines that
 * share it, then picks the row sources of its group from kSources and sums VALOR over their
 * matching rows. explainAll does this once per distinct key, and ties compares the two sums in
 * cents. The row sources are read through sources_, so later figures reuse what earlier ones
 * opened.
 */
#include "statements/balance_sheet_detail.h"

#include <cmath>

namespace orvex::statements {

namespace {

// One entry pairs a group code with one row source. A group fed by several sources has several
// entries, and explain adds them up: group 105 totals Ls_DevolucoesCompras and
// Ls_RecebimentosRegularizar.
struct BlockSource {
    int grupo;
    const char* name;
    FigureComputation computation;
};

// The blocks of Qr_Relatorio and the row source each adds up. A block without one would be
// reported as not explained rather than given a second copy of its rules.
constexpr BlockSource kSources[] = {
    {101, "Ls_Bancos", FigureComputation::Balance},
    {102, "Ls_Clientes", FigureComputation::Sum},
    {103, "Ls_Estoques", FigureComputation::Stock},
    {104, "Ls_AdiantamentosFornecedores", FigureComputation::Sum},
    {105, "Ls_DevolucoesCompras", FigureComputation::Sum},
    {105, "Ls_RecebimentosRegularizar", FigureComputation::Sum},
    {180, "Ls_EmprestimosReceber", FigureComputation::Sum},
    {199, "Ls_RenegociacoesReceber", FigureComputation::Sum},
    {199, "Ls_DiversosReceber", FigureComputation::Sum},
    {201, "Ls_Fornecedores", FigureComputation::Share},
    {202, "Ls_AdiantamentoClientes", FigureComputation::Sum},
    {202, "Ls_CreditosNaoIdentificados", FigureComputation::Sum},
    {203, "Ls_DevolucoesVendas", FigureComputation::Sum},
    {280, "Ls_EmprestimosPagar", FigureComputation::Share},
    {299, "Ls_DiversosPagar", FigureComputation::Share},
    {299, "Ls_RenegociacoesPagar", FigureComputation::Share},
    {900, "Ls_Resultado66", FigureComputation::Balance},
    {900, "Ls_Resultado76", FigureComputation::Sum},
};

bool sameKey(const BalanceSheetFigureKey& a, const BalanceSheetFigureKey& b) {
    return sameKeyValue(a.grupo, b.grupo) && sameKeyValue(a.subgrupo, b.subgrupo) &&
           sameKeyValue(a.descricaoSubgrupo, b.descricaoSubgrupo) &&
           sameKeyValue(a.detalhes, b.detalhes);
}

// A row belongs to the figure when every key column the row source carries matches; a source
// without the subgroup text (clients: the kind's text is read after summing) matches on the rest.
bool rowMatches(const db::ResultSet& rows, int r, const BalanceSheetFigureKey& key) {
    // The group is not among these columns, because explain has already selected the sources by
    // group.
    const std::pair<const char*, const db::Value*> columns[] = {
        {"CODIGO_SUBGRUPO", &key.subgrupo},
        {"DESCRICAO_SUBGRUPO", &key.descricaoSubgrupo},
        {"DETALHES_1", &key.detalhes},
    };
    for (const auto& [name, value] : columns) {
        const int c = rows.fieldIndex(QLatin1String(name));
        if (c >= 0 && !sameKeyValue(rows.row(r)[static_cast<size_t>(c)], *value)) return false;
    }
    return true;
}

// Gives whole cents, still as a double, so that sums differing only by binary noise compare equal:
// 0.1 + 0.2 and 0.3 both give 30.
double cents(double value) {
    return std::round(value * 100.0);
}

}  // namespace

BalanceSheetFigureKey BalanceSheetFigureKey::ofLine(const db::ResultSet& statement, int row) {
    const auto& line = statement.row(row);
    const auto at = [&](const char* name) {
        // A missing column's negative index turns into a huge size_t, which at() rejects by
        // throwing instead of reading outside the line.
        return line.at(static_cast<size_t>(statement.fieldIndex(QLatin1String(name))));
    };
    return {at("CODIGO_GRUPO"), at("CODIGO_SUBGRUPO"), at("DESCRICAO_SUBGRUPO"), at("DETALHES_1")};
}

// An unexplained figure does not tie, even when both sums are 0.
bool BalanceSheetExplanation::ties() const {
    return explained && cents(total) == cents(figure);
}

BalanceSheetDetail::BalanceSheetDetail(double dataBase)
    : sources_(QStringLiteral("balanco"),
               {{QStringLiteral("DATA_BASE"), db::Value::dateTime(dataBase)}}) {}

db::ResultSet BalanceSheetDetail::rowsOf(const QString& name, const QString& parameter,
                                         const db::Value& key) const {
    return sources_.open(name, {{parameter, key}});
}

BalanceSheetExplanation BalanceSheetDetail::explain(const db::ResultSet& statement, int row) {
    BalanceSheetExplanation e;
    e.key = BalanceSheetFigureKey::ofLine(statement, row);
    const int saldo = statement.fieldIndex(QStringLiteral("SALDO"));
    // Goes over the whole statement, because lines with the same key are one figure: two lines of
    // 40 and 60 give `lines` 2 and `figure` 100.
    for (int r = 0; r < statement.rowCount(); ++r) {
        if (!sameKey(BalanceSheetFigureKey::ofLine(statement, r), e.key)) continue;
        ++e.lines;
        e.figure += statement.row(r)[static_cast<size_t>(saldo)].toDouble();
    }
    for (const BlockSource& block : kSources) {
        // A group without an entry in kSources passes this test for no block, which leaves
        // `explained` false and `total` 0.
        if (block.grupo != e.key.grupo.toInt()) continue;
        e.explained = true;
        const QString name = QLatin1String(block.name);
        const db::ResultSet& all = sources_.source(name);
        std::vector<std::vector<db::Value>> rows;
        double total = 0;
        const int valor = all.fieldIndex(QStringLiteral("VALOR"));
        for (int r = 0; r < all.rowCount(); ++r) {
            if (!rowMatches(all, r, e.key)) continue;
            rows.push_back(all.row(r));
            total += all.row(r)[static_cast<size_t>(valor)].toDouble();
        }
        // The stock of a warehouse is its materials' sum rounded, as the statement rounds it.
        if (block.computation == FigureComputation::Stock && !rows.empty())
            total = std::round(total * 100.0) / 100.0;
        // Added per source, after the stock rounding: materials of 1.004 and 1.004 make 2.008 and
        // enter as 2.01.
        e.total += total;
        e.sources.push_back({name,
                             QStringLiteral("VALOR"),
                             block.computation,
                             {},
                             db::ResultSet(all.fieldNames(), std::move(rows))});
    }
    return e;
}

std::vector<BalanceSheetExplanation> BalanceSheetDetail::explainAll(
    const db::ResultSet& statement) {
    std::vector<BalanceSheetExplanation> all;
    for (int r = 0; r < statement.rowCount(); ++r) {
        const BalanceSheetFigureKey key = BalanceSheetFigureKey::ofLine(statement, r);
        bool seen = false;
        for (const auto& e : all) seen = seen || sameKey(e.key, key);
        // The first line of a key brings in the later ones too, so lines with keys A, B, A give
        // two explanations, in the order A, B.
        if (!seen) all.push_back(explain(statement, r));
    }
    return all;
}

}  // namespace orvex::statements
