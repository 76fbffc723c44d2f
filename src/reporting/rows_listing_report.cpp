/*
 * Builds a printable listing for whatever fields a result set has, measuring the columns from the
 * text of the rows. One loop over the fields places each column title in the page header and its
 * data cell in the detail band from the same left edge and width, which keeps them aligned. The
 * same loop remembers where the amount column lies, so that the summary can put the total beneath
 * it. The report holds a pointer to the rows, not a copy.
 */
#include "reporting/rows_listing_report.h"

#include "db/result_set.h"
#include "frame/result_set_model.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvex::reporting {

namespace {

struct ListingTr {
    Q_DECLARE_TR_FUNCTIONS(RowsListing)
};

using bands::Band;
using bands::font;

constexpr double kRowHeight = 3.6;
constexpr double kCharWidth = 1.45;  // mm per character at 7 points, a little generous
constexpr int kSampledRows = 500;    // enough to size a column

// Every number with its cents, and as many further places as it has (an average cost).
const QString kNumber = QStringLiteral("#,0.00######;-#,0.00######");

// The first non-null value decides for the whole column, so a field is expected to hold one type
// throughout. A field with only nulls, or a result without rows, counts as text.
bool numeric(const db::ResultSet& rows, int field) {
    for (int r = 0; r < rows.rowCount(); ++r) {
        const db::Value& v = rows.row(r).at(size_t(field));
        if (v.isNull()) continue;
        return v.type() == db::Value::Type::Double || v.type() == db::Value::Type::Integer;
    }
    return false;
}

// Character widths of the fields: the title's and the longest sampled value's.
std::vector<double> fieldChars(const db::ResultSet& rows) {
    std::vector<double> chars;
    for (int f = 0; f < rows.fieldCount(); ++f) {
        qsizetype longest = rows.fieldNames().at(f).size();
        for (int r = 0; r < std::min(rows.rowCount(), kSampledRows); ++r) {
            // Values get two characters of margin, the title none. Rows past the sample are not
            // measured, so a longer text there does not widen its column.
            longest = std::max(longest, frame::displayText(rows.row(r).at(size_t(f))).size() + 2);
        }
        // The bounds keep a column readable and stop one long text from taking the page: a
        // two-letter title without rows counts as 4, a 200-character remark as 60.
        chars.push_back(double(std::clamp<qsizetype>(longest, 4, 60)));
    }
    return chars;
}

}  // namespace

bands::Report rowsListingReport(const QString& title, const QStringList& captions,
                                db::ResultSet& rows, const QString& amountField) {
    bands::Report report;
    report.name = QStringLiteral("Listagem");
    report.documentTitle = title;
    report.page.paperName = QStringLiteral("A4");
    report.page.width = 297;
    report.page.height = 210;
    report.pipeline = &rows;
    const double width = report.page.printableWidth();

    Band& header = report.pageHeader;
    header.name = QStringLiteral("Cabecalho");
    header.addLabel(QStringLiteral("Titulo"), QRectF(0, 0, width, 6), title, font(12, true));
    double y = 7;
    for (int i = 0; i < captions.size(); ++i, y += 4) {
        header.addLabel(QStringLiteral("Legenda%1").arg(i), QRectF(0, y, width, 4), captions.at(i),
                        font(8));
    }
    header.addLine(QStringLiteral("LinhaTitulos"), QRectF(0, y + 0.5, width, 0));

    // Columns after their text, narrowed together when they would not fit the page.
    const std::vector<double> chars = fieldChars(rows);
    double wanted = 0;
    for (double c : chars) wanted += c * kCharWidth;
    // Columns are only ever narrowed, never stretched. If they want 400 mm and the page offers
    // 280, the factor is 0.7 and each column keeps 70 percent of its width; if they want 200, it
    // is 1 and the rest of the page stays blank.
    const double shrink = wanted > width ? width / wanted : 1.0;
    Band& detail = report.detail;
    detail.name = QStringLiteral("Detalhe");
    detail.height = kRowHeight;
    double left = 0;
    // Negative means that no amount column was found; 0 cannot serve, as it is the left edge of
    // the first column.
    double amountLeft = -1;
    double amountWidth = 0;
    for (int f = 0; f < rows.fieldCount(); ++f) {
        const QString field = rows.fieldNames().at(f);
        // Cells are drawn 1 mm narrower than this, which leaves a gap between a right-aligned
        // number and the text of the next column.
        const double w = chars[size_t(f)] * kCharWidth * shrink;
        const bool number = numeric(rows, f);
        const Qt::Alignment align = number ? Qt::AlignRight : Qt::AlignLeft;
        header.addLabel(QStringLiteral("Titulo_%1").arg(f), QRectF(left, y + 1, w - 1, 3.5), field,
                        font(7, true), align);
        detail.addDataText(QStringLiteral("Campo_%1").arg(f), QRectF(left, 0.2, w - 1, 3.2), field,
                           font(7), align, number ? kNumber : QString());
        if (field.compare(amountField, Qt::CaseInsensitive) == 0) {
            amountLeft = left;
            amountWidth = w - 1;
        }
        left += w;
    }
    // Follows the number of captions: with two, y ends at 15, the column titles run from 16 to
    // 19.5, the line lies at 19.7 and the band is 20 high.
    header.height = y + 5;
    header.addLine(QStringLiteral("LinhaColunas"), QRectF(0, y + 4.7, width, 0));

    if (amountLeft >= 0) {
        Band& summary = report.summary;
        summary.name = QStringLiteral("Total");
        summary.height = 6;
        summary.addLine(QStringLiteral("LinhaTotal"), QRectF(0, 0.5, width, 0));
        summary.addLabel(QStringLiteral("RotuloTotal"), QRectF(0, 1.5, 60, 3.5),
                         ListingTr::tr("Total das linhas"), font(7, true));
        // Starts 20 mm left of the column, since a total can be wider than its values. With the
        // column at 50 and 19 wide, the box runs from 30 to 69 and ends where the column does. The
        // maximum keeps it from starting left of the printable area.
        summary.addSum(QStringLiteral("SomaTotal"),
                       QRectF(std::max(amountLeft - 20, 0.0), 1.5, amountWidth + 20, 3.5),
                       amountField, {}, font(7, true), Qt::AlignRight,
                       QStringLiteral("#,0.00;-#,0.00"));
    }

    Band& footer = report.pageFooter;
    footer.name = QStringLiteral("Rodape");
    footer.height = 6;
    footer.addLine(QStringLiteral("LinhaRodape"), QRectF(0, 1, width, 0));
    footer.addSystemVariable(QStringLiteral("Emissao"), QRectF(0, 1.8, 60, 3.5),
                             bands::SystemVariableKind::PrintDateTime, font(7));
    footer.addSystemVariable(QStringLiteral("Pagina"), QRectF(width - 30, 1.8, 30, 3.5),
                             bands::SystemVariableKind::PageNumber, font(7), Qt::AlignRight);
    return report;
}

}  // namespace orvex::reporting
