#pragma once

#include "statements/detail_rows.h"

#include "db/result_set.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace orvex::statements {

class IncomeStatementData;

// The figure is the statement's value, null read as 0; a figure that is not a total (a
// percentage) is not explained. Each source is a .sql file under dre/ that the statement adds up,
// with the rows whose amount is not null or 0.
struct IncomeStatementExplanation : FigureExplanation {
    QString key;  // as the statement's JSON names the figure (see figureKeys)

    // The figure and its rows agree to the cent.
    bool ties() const;
};

// The drill-down of the income statement: the rows behind a figure, read from the same row
// sources (dre/Ls_*.sql) that the statement's queries add up. Runs after a complete data run, on
// the parameter-list keys it left and with its dates and cost-object option; each row source is
// opened once and kept.
//
// Keys: a face line by its column ("LUCRO_BRUTO", or "Qr_LucroBrutoAtualizado/LUCRO_BRUTO"), a
// cell of the family-and-group table or of the expense listing by query, row (from 0) and column
// ("Qr_Relatorio/2/COMPRA_VALOR", "Qr_DespesaContabil/0/SALDO"), and the net profit's lines as
// "Qr_LucroLiquido/LUCRO_LIQUIDO".
class IncomeStatementDetail {
public:
    explicit IncomeStatementDetail(const IncomeStatementData& data);

    // The canonical form of a key, or an empty text when it names no figure of the run.
    QString figureKey(const QString& key) const;
    // Every figure of the run, face first, then the table's cells and the expense lines.
    QStringList figureKeys() const;

    // The rows behind one figure; throws orvex::Error for a key that names none.
    IncomeStatementExplanation explain(const QString& key);
    std::vector<IncomeStatementExplanation> explainAll();

    // The rows that a row of a figure's detail adds up, where it is itself a sum (a material's
    // stock movements, a document's titles): the query `name` under dre/ with the run's parameters
    // and those given. Not kept: each row opens its own.
    db::ResultSet rowsOf(const QString& name, const std::map<QString, db::Value>& params) const;
    // The rows of the row source `name`, as the figures read them, whose `column` holds `key`:
    // every item of one document.
    db::ResultSet rowsWith(const QString& name, const QString& column, const db::Value& key);

private:
    const IncomeStatementData& data_;
    RowSourceQueries sources_;
};

}  // namespace orvex::statements
