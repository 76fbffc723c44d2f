/*
 * Generates the inconsistency report from result sets built in memory and checks the resulting
 * document without printing it. The tests find the printed texts by page and element name, then
 * compare content, alignment and position in millimetres. Expected positions are worked out from
 * the page margins and band heights, so a change to the layout has to be carried into the
 * constants and sums here.
 */
#include "frame/inconsistency_report.h"

#include "bands/text_metrics.h"
#include "db/result_set.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvex::frame {
namespace {

using db::Value;

// A4 portrait, top margin 6.35 and header 38.1: the body starts at 44.45. The footer starts at
// 296.863 - 19.05 - 5.027 = 272.786, so the body holds 228.336 mm: 61 one-line rows of 3.704.
constexpr double kBodyTop = 6.35 + 38.1;
constexpr double kLeft = 6.35;

// Builds rows numbered from 1, so CHAVE doubles as the row's position in the list. Dates are day
// serials and go up by one per row: row 1 has 45000, which prints as 15/03/2023, and row 2 has
// 45001. A count of 0 gives an empty set that still has its columns.
db::ResultSet inconsistencies(int count, const QString& description = QStringLiteral("Erro")) {
    std::vector<std::vector<Value>> rows;
    for (int i = 1; i <= count; ++i) {
        rows.push_back({Value(5), Value::dateTime(45000 + i - 1), Value(i), Value("NF"),
                        Value(QStringLiteral("DOC%1").arg(i)), Value(description),
                        Value(description.left(250))});
    }
    return db::ResultSet(
        {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO", "DESCRICAO"},
        std::move(rows));
}

// Returns an element's texts on one page from top to bottom, so that front() and back() mean the
// first and last printed line. The pointers refer into the document, which must outlive them. The
// sort is stable: texts at the same height keep the order in which the document lists them.
std::vector<const bands::TextOp*> sorted(const bands::Document& doc, int page,
                                         const QString& element) {
    auto found = doc.texts(page, element);
    std::stable_sort(found.begin(), found.end(),
                     [](const auto* a, const auto* b) { return a->rect.top() < b->rect.top(); });
    return found;
}

TEST(InconsistencyReport, PrintsHeaderCaptionsColumnsDetailAndFooterOnA4) {
    db::ResultSet rows = inconsistencies(1, QStringLiteral("Conta contábil não cadastrada"));
    InconsistencyReport report(rows);
    report.sEmpresaContabil = QStringLiteral("<Todas>");
    report.sPeriodoContabil = QStringLiteral("15/03/2023 a 15/03/2023");
    report.Relatorio.printDateTime = 45000.75;  // 15/03/2023 18:00
    const bands::Document doc = report.generate();

    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_DOUBLE_EQ(doc.pageWidth, 210.079);
    EXPECT_DOUBLE_EQ(doc.pageHeight, 296.863);
    const QStringList texts = doc.textList(0);
    for (const char* expected :
         {"Relação Inconsistências Contabilização", "Empresa:", "<Todas>",
          "Período:", "15/03/2023 a 15/03/2023", "Empresa", "Data", "Chave", "Espécie", "Documento",
          "Descrição", "Orvex - Sistemas Corporativos - RB", "Emissão:", "Pag.:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;

    const auto title = doc.texts(0, "ppLabelTitulo");
    ASSERT_EQ(title.size(), 1u);
    // 6.35 + 99.748 puts the left edge at 106.098; the height below is likewise the top margin
    // plus the offset inside the header.
    EXPECT_NEAR(title[0]->rect.left(), kLeft + 99.748, 1e-9);
    EXPECT_NEAR(title[0]->rect.top(), 6.35 + 11.377, 1e-9);
    EXPECT_TRUE(title[0]->flags & Qt::AlignRight);

    // One detail line at the top of the body, each field at its column.
    struct Cell {
        const char* element;
        const char* text;
        double left;
        bool right;
    };
    // The offsets leave out the page margin, which is added in the comparison. The two numeric
    // fields, company and key, are the ones aligned right.
    for (const Cell& c :
         {Cell{"ppDBTextEmpresa", "5", 0.529, true},
          Cell{"ppDBTextData", "15/03/2023", 13.229, false},
          Cell{"ppDBTextChave", "1", 30.956, true}, Cell{"ppDBTextEspecie", "NF", 49.213, false},
          Cell{"ppDBTextDocumento", "DOC1", 86.519, false},
          Cell{"ppDBMemoDescricao", "Conta contábil não cadastrada", 107.95, false}}) {
        const auto found = doc.texts(0, c.element);
        // Stops the test before found[0] is read, since an element that printed nothing gives an
        // empty list.
        ASSERT_EQ(found.size(), 1u) << c.element;
        EXPECT_EQ(found[0]->text, QString::fromUtf8(c.text)) << c.element;
        EXPECT_NEAR(found[0]->rect.left(), kLeft + c.left, 1e-9) << c.element;
        EXPECT_NEAR(found[0]->rect.top(), kBodyTop, 1e-9) << c.element;
        // The flag test yields a bit mask, so it is turned into a bool before being compared with
        // the expected one.
        EXPECT_EQ(bool(found[0]->flags & Qt::AlignRight), c.right) << c.element;
    }

    // Footer: print date (no time) and the page number, right-aligned at 194.998.
    EXPECT_EQ(doc.texts(0, "ppSystemVariableData")[0]->text, "15/03/2023");
    const auto page = doc.texts(0, "ppSystemVariablePagina");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0]->text, "1");
    EXPECT_TRUE(page[0]->flags & Qt::AlignRight);
    // The footer starts at 272.786 and the page number sits 0.8 below that, at 273.586.
    EXPECT_NEAR(page[0]->rect.top(), 296.863 - 19.05 - 5.027 + 0.8, 1e-9);
}

TEST(InconsistencyReport, DescriptionWrapsKeepingEmptyLinesAndPushesTheNextLineDown) {
    // Two line breaks in a row make three lines, the middle one empty. Two rows are needed to see
    // where the second one lands after the first has grown.
    db::ResultSet rows = inconsistencies(2, QStringLiteral("Primeira linha\n\nTerceira linha"));
    InconsistencyReport report(rows);
    const bands::Document doc = report.generate();

    bands::FontStyle f;
    f.pointSize = 8;
    // Takes the height from the same metrics class for an 8 point font, because it depends on the
    // fonts installed and can't be a fixed number here.
    const double line = bands::TextMetrics().lineHeight(f);
    ASSERT_GT(3 * line, 3.704);  // three lines make the band grow

    const auto memo = sorted(doc, 0, "ppDBMemoDescricao");
    ASSERT_EQ(memo.size(), 4u);  // two lines printed per row; the empty one prints nothing
    EXPECT_EQ(memo[0]->text, "Primeira linha");
    EXPECT_EQ(memo[1]->text, "Terceira linha");
    // The empty line prints no text but keeps its height, so the third line is two line heights
    // down and not one.
    EXPECT_NEAR(memo[1]->rect.top(), kBodyTop + 2 * line, 1e-6);
    const auto keys = sorted(doc, 0, "ppDBTextChave");
    ASSERT_EQ(keys.size(), 2u);
    // The second row starts below all three lines of the first. With a fixed band height it would
    // start at 3.704 and overlap the description.
    EXPECT_NEAR(keys[1]->rect.top(), kBodyTop + 3 * line, 1e-6);
}

TEST(InconsistencyReport, LongListRunsOntoThreePagesWithHeaderAndPageNumberOnEach) {
    // 61 rows fill a page: 130 rows give 61 + 61 + 8.
    db::ResultSet rows = inconsistencies(130);
    InconsistencyReport report(rows);
    report.sEmpresaContabil = QStringLiteral("EMPRESA UM");
    const bands::Document doc = report.generate();

    ASSERT_EQ(doc.pageCount(), 3);
    const int perPage[] = {61, 61, 8};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(doc.texts(p, "ppLabelTitulo").size(), 1u) << p;
        EXPECT_EQ(doc.texts(p, "pplbEmpresa")[0]->text, "EMPRESA UM") << p;
        EXPECT_EQ(doc.texts(p, "ppSystemVariablePagina")[0]->text, QString::number(p + 1));
        const auto keys = sorted(doc, p, "ppDBTextChave");
        ASSERT_EQ(static_cast<int>(keys.size()), perPage[p]) << p;
        EXPECT_NEAR(keys.front()->rect.top(), kBodyTop, 1e-9) << p;
        // The last row must end above the footer. On a full page row 61 starts at 44.45 + 60 *
        // 3.704 = 266.69 and ends at 270.394, under the limit of 272.786; a 62nd would end at
        // 274.098.
        EXPECT_LE(keys.back()->rect.top() + 3.704, 296.863 - 19.05 - 5.027 + 1e-9) << p;
    }
    // Keys equal row positions, so 62 at the top of the second page and 130 at the end of the
    // third show that no row was lost or repeated at a page break.
    EXPECT_EQ(sorted(doc, 1, "ppDBTextChave").front()->text, "62");
    EXPECT_EQ(sorted(doc, 2, "ppDBTextChave").back()->text, "130");
}

}  // namespace
}  // namespace orvex::frame
