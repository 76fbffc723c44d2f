#pragma once

#include "statements/statement_columns.h"

#include "bands/report.h"
#include "db/value.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

namespace orvex::statements {

// What the statements side by side share: Letter landscape, the face's captions at the left and
// a page of columns at the right; columns beyond a page continue on following pages with the
// captions repeated.
constexpr double kLandscapeWidth = 279.4 - 2 * 6.35;  // printable width of Letter landscape

// Where the columns of a page sit, in mm.
struct ColumnPageLayout {
    int perPage = 0;
    double captionLeft = 0;
    double captionWidth = 0;  // the comparison's name prints above the captions
    double columnsLeft = 0;
    double headingHeight = 0;

    double columnWidth() const { return (kLandscapeWidth - columnsLeft) / perPage; }
};

// "VALOR" and 3: "VALOR3".
QString columnField(const char* stem, int i);
db::Value figureValue(const Figure& figure);

// The group on PAGINA that starts each page of columns on a new page and prints, and repeats
// when the page runs over, the comparison's name (COMPARACAO) and each column's heading
// (TITULO0...). Returns the group, whose header band is the headings.
bands::Group& addColumnPages(bands::Report& report, const ColumnPageLayout& layout);

// The detail's figures: VALOR0... right-aligned under the headings in `format`.
void addColumnValues(bands::Band& detail, const ColumnPageLayout& layout, const QString& format,
                     double top, double height);

// The fields addColumnPages and addColumnValues read, after the layout's own: TITULO0...,
// VALOR0...
QStringList columnFields(int perPage);

// Calls `page(number, first, last)` for each page of `count` columns, the columns [first, last).
void forEachColumnPage(size_t count, int perPage,
                       const std::function<void(int page, size_t first, size_t last)>& page);

// The TITULO and VALOR values of one row of a page: the columns [first, last) and blanks to fill
// the page; `value(c)` is column c's figure on that row.
void appendColumnValues(std::vector<db::Value>& row, const QStringList& headings, size_t first,
                        size_t last, int perPage, const std::function<Figure(size_t)>& value);

}  // namespace orvex::statements
