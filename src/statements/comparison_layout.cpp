/*
 * Places the columns of a side-by-side statement on report pages and builds the matching data
 * rows. addColumnPages and addColumnValues add texts bound to numbered fields, columnFields names
 * those fields and appendColumnValues supplies their values, while forEachColumnPage decides which
 * columns share a page. They must all work with the same perPage, or fields and values no longer
 * match.
 */
#include "statements/comparison_layout.h"

#include "bands/band.h"

namespace orvex::statements {

using bands::Band;
using bands::Element;
using bands::font;
using bands::Group;

QString columnField(const char* stem, int i) {
    return QString::fromLatin1(stem) + QString::number(i);
}

db::Value figureValue(const Figure& figure) {
    return figure ? db::Value(*figure) : db::Value();
}

Group& addColumnPages(bands::Report& report, const ColumnPageLayout& layout) {
    const bands::FontStyle bold = font(7, true);
    Group& page = report.addGroup(QStringLiteral("ppGroupPagina"), QStringLiteral("PAGINA"));
    page.newPage = true;
    page.reprintHeader = true;
    Band& headings = page.header;
    headings.name = QStringLiteral("ppGroupHeaderColunas");
    headings.height = layout.headingHeight;
    // The texts start 1 mm down and end 1.5 mm above the band's foot, clear of the line at 0.8 mm:
    // a height of 12 gives texts of 9.5.
    const double textHeight = layout.headingHeight - 2.5;
    Element& kind =
        headings.addDataText(QStringLiteral("ppDBTextComparacao"),
                             QRectF(layout.captionLeft, 1.0, layout.captionWidth, textHeight),
                             QStringLiteral("COMPARACAO"), bold, Qt::AlignLeft | Qt::AlignBottom);
    kind.wordWrap = true;
    headings.addLine(QStringLiteral("ppLineColunas"),
                     QRectF(0, layout.headingHeight - 0.8, kLandscapeWidth, 0));
    const double width = layout.columnWidth();
    for (int i = 0; i < layout.perPage; ++i) {
        Element& heading = headings.addDataText(
            columnField("ppDBTextTitulo", i),
            QRectF(layout.columnsLeft + i * width + 0.5, 1.0, width - 1.0, textHeight),
            columnField("TITULO", i), bold, Qt::AlignRight | Qt::AlignBottom);
        heading.wordWrap = true;
    }
    return page;
}

void addColumnValues(Band& detail, const ColumnPageLayout& layout, const QString& format,
                     double top, double height) {
    const double width = layout.columnWidth();
    // The same left edge and width as the headings, which keeps each figure under its own.
    for (int i = 0; i < layout.perPage; ++i)
        detail.addDataText(columnField("ppDBTextValor", i),
                           QRectF(layout.columnsLeft + i * width + 0.5, top, width - 1.0, height),
                           columnField("VALOR", i), font(7), Qt::AlignRight, format);
}

QStringList columnFields(int perPage) {
    QStringList names;
    for (int i = 0; i < perPage; ++i) names << columnField("TITULO", i);
    for (int i = 0; i < perPage; ++i) names << columnField("VALOR", i);
    return names;
}

void forEachColumnPage(size_t count, int perPage,
                       const std::function<void(int page, size_t first, size_t last)>& page) {
    const auto step = static_cast<size_t>(perPage);
    // Seven columns at three a page give [0, 3), [3, 6) and [6, 7); a count of 0 gives no page.
    // perPage must be above 0.
    for (size_t first = 0; first < count; first += step)
        page(static_cast<int>(first / step), first, std::min(count, first + step));
}

void appendColumnValues(std::vector<db::Value>& row, const QStringList& headings, size_t first,
                        size_t last, int perPage, const std::function<Figure(size_t)>& value) {
    // Writes perPage headings and then perPage figures, the order of columnFields, even on a short
    // last page: for [6, 7) at three a page, heading 6, two blanks, figure 6, two blanks. value()
    // is not called for the blanks.
    const size_t end = first + static_cast<size_t>(perPage);
    for (size_t c = first; c < end; ++c)
        row.push_back(c < last ? db::Value(headings[qsizetype(c)]) : db::Value());
    for (size_t c = first; c < end; ++c)
        row.push_back(c < last ? figureValue(value(c)) : db::Value());
}

}  // namespace orvex::statements
