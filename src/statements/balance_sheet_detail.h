#pragma once

#include "statements/detail_rows.h"

#include "db/result_set.h"
#include "db/value.h"

#include <QString>

#include <vector>

namespace orvex::statements {

// A figure of the balance sheet as the statement names it: the line's group, subgroup, subgroup
// text and details. Lines that share all four (a subgroup summed per account under one text)
// read as one figure: nothing in the statement tells them apart.
struct BalanceSheetFigureKey {
    db::Value grupo;
    db::Value subgrupo;
    db::Value descricaoSubgrupo;
    db::Value detalhes;

    static BalanceSheetFigureKey ofLine(const db::ResultSet& statement, int row);
};

// The figure is the lines' SALDO and the total the rows' VALOR, rounded as the figure is; a block
// that has no row source yet is not explained. Each source is a .sql file under balanco/ that the
// statement's block adds up.
struct BalanceSheetExplanation : FigureExplanation {
    BalanceSheetFigureKey key;
    int lines = 0;  // statement lines with this key

    // The figure and its rows agree to the cent.
    bool ties() const;
};

// The drill-down of the financial balance sheet: the rows behind a figure, read from the same
// row sources (balanco/Ls_*.sql) that Qr_Relatorio adds up. Runs after the data run, on the
// parameter-list keys it left and at its base date; each row source is opened once and kept.
class BalanceSheetDetail {
public:
    explicit BalanceSheetDetail(double dataBase);

    // The rows behind line `row` of the statement (and of every line with the same key).
    BalanceSheetExplanation explain(const db::ResultSet& statement, int row);
    // One explanation per distinct figure of the statement, in the statement's order.
    std::vector<BalanceSheetExplanation> explainAll(const db::ResultSet& statement);

    // The rows that a row of a row source adds up, where it is itself a sum (an account's
    // movements, a title's settlements): the query `name` under balanco/ at the base date, with
    // `key` bound as `parameter`. Not kept: each row opens its own.
    db::ResultSet rowsOf(const QString& name, const QString& parameter, const db::Value& key) const;

private:
    RowSourceQueries sources_;
};

}  // namespace orvex::statements
