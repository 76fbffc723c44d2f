/*
 * Builds a repeatable table of accounts and the banded report that prints it. The two are tied by
 * column name: the report's data texts, sums and group refer to the names given to the result set.
 * The report is handed a pointer to the rows, so they must outlive its use.
 */
#include "listing.h"

namespace orvex::bench {

using namespace orvex::bands;

db::ResultSet listingRows(int count) {
    std::vector<std::vector<db::Value>> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Row 30 gets group 30 / 25 + 1 = 2, code 31, credit 30 * 12.5 - 300 = 75 and debit 4 *
        // 1234.567 = 4938.268. Groups come out in ascending order, and credits run from -300 to
        // 900, so negative amounts are printed too.
        rows.push_back({db::Value(i / 25 + 1), db::Value(i + 1),
                        db::Value(QStringLiteral("Conta contábil número %1").arg(i + 1)),
                        db::Value((i % 97) * 12.5 - 300.0), db::Value((i % 13) * 1234.567)});
    }
    return db::ResultSet({"GRUPO", "CODIGO", "DESCRICAO", "CREDITO", "DEBITO"}, std::move(rows));
}

Report listingReport(db::ResultSet* rows) {
    Report r;
    r.documentTitle = QStringLiteral("Listagem");
    // 210 mm less two margins of 6.35 leaves 197.3 mm, hence the 197 mm title and rule.
    r.page = PageSetup{QStringLiteral("A4"), 210, 297, 6.35, 6.35, 6.35, 6.35};
    r.pipeline = rows;
    // A fixed moment, noon of day 45000, keeps the printed footer the same in every run.
    r.printDateTime = 45000.5;
    const FontStyle bold{QStringLiteral("Arial"), 10, true};
    const FontStyle small{QStringLiteral("Arial"), 7};
    r.pageHeader.height = 15;
    r.pageHeader.addLabel("title", {0, 0, 197, 6}, "Listagem de contas", bold, Qt::AlignRight);
    r.pageHeader.addLine("rule", {0, 8, 197, 1});
    r.pageHeader.addLabel("hCodigo", {0, 10, 15, 4}, "Código", small, Qt::AlignRight);
    r.pageHeader.addLabel("hDescricao", {18, 10, 80, 4}, "Descrição", small);
    r.pageHeader.addLabel("hCredito", {100, 10, 30, 4}, "Créditos", small, Qt::AlignRight);
    r.pageHeader.addLabel("hDebito", {135, 10, 30, 4}, "Débitos", small, Qt::AlignRight);
    r.pageFooter.height = 5;
    r.pageFooter.addSystemVariable("printed", {0, 1, 40, 4}, SystemVariableKind::PrintDateTime,
                                   small);
    r.pageFooter.addSystemVariable("page", {170, 1, 27, 4}, SystemVariableKind::PageNumber, small,
                                   Qt::AlignRight);
    Group& g = r.addGroup("grupo", "GRUPO");
    g.footer.height = 4;
    g.footer.addSum("sCredito", {100, 0, 30, 3.5}, "CREDITO", "grupo", small, Qt::AlignRight,
                    "##,#0.00");
    g.footer.addSum("sDebito", {135, 0, 30, 3.5}, "DEBITO", "grupo", small, Qt::AlignRight,
                    "##,#0.00");
    r.detail.height = 3.5;
    // Left edges and widths repeat those of the page header's labels, so each column stands under
    // its title; move both together.
    r.detail.addDataText("codigo", {0, 0, 15, 3.5}, "CODIGO", small, Qt::AlignRight);
    r.detail.addDataText("descricao", {18, 0, 80, 3.5}, "DESCRICAO", small);
    r.detail.addDataText("credito", {100, 0, 30, 3.5}, "CREDITO", small, Qt::AlignRight,
                         "##,#0.00");
    r.detail.addDataText("debito", {135, 0, 30, 3.5}, "DEBITO", small, Qt::AlignRight, "##,#0.00");
    r.summary.height = 5;
    // Names no group, unlike the two sums in the group footer.
    r.summary.addSum("tCredito", {100, 0, 30, 4}, "CREDITO", {}, small, Qt::AlignRight, "##,#0.00");
    return r;
}

}  // namespace orvex::bench
