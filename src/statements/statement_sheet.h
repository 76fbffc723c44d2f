#pragma once

#include "statements/company_codes.h"
#include "statements/run_steps.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

struct lxw_format;
struct lxw_worksheet;

namespace orvex::db {
class Query;
class Value;
}  // namespace orvex::db

namespace orvex::reporting {
class XlsxWorkbook;
}

namespace orvex::statements {

// What every sheet of a statement workbook shows above its table.
struct WorkbookHeader {
    QString title;        // the statement's title
    QString companies;    // the companies as the report header shows them
    QString periodLabel;  // "Período:" or "Data Base:"
    QString period;       // "01/03/2025 a 31/03/2025" or "31/12/2025"
    QString user;
    double issuedAt = 0;  // days since 1899-12-30
};

// The header of a run as the report's: the companies of the run (their display forms from
// Q_Empresa, opened when it is not), the period text, the session's user and now. The title and
// the period label are the workbook writer's.
WorkbookHeader workbookHeader(db::Query& Q_Empresa, const CompanyCodes& companies,
                              const QString& period);
// The same with the company list as typed.
WorkbookHeader workbookHeader(db::Query& Q_Empresa, const QStringList& companyLines,
                              const QString& period);

// The cell formats the statement sheets share, created once per workbook.
struct StatementFormats {
    explicit StatementFormats(reporting::XlsxWorkbook& workbook);

    lxw_format* title;
    lxw_format* label;    // header captions, italic, right-aligned
    lxw_format* info;     // header values, italic
    lxw_format* issued;   // the time of issue
    lxw_format* caption;  // a sheet's own caption above its table
    lxw_format* heading;  // column headings
    lxw_format* headingRight;
    lxw_format* headingLines;  // a right-aligned heading of several lines
    lxw_format* text;
    lxw_format* textWrap;  // a text wider than a column may grow, wrapped within it
    lxw_format* bold;
    lxw_format* boldWrap;
    lxw_format* note;  // italic grey remark
    lxw_format* code;  // integer codes
    lxw_format* money;
    lxw_format* moneyBold;
    lxw_format* moneyParens;  // negatives in parentheses
    lxw_format* moneyParensBold;
    lxw_format* quantity;
    lxw_format* quantityBold;
    lxw_format* weight;
    lxw_format* weightBold;
    lxw_format* percent;
    lxw_format* percentBold;
};

// One sheet of a statement workbook: the header block, then a table whose heading rows stay
// frozen. Column widths follow the widest content written below the header, measured in the
// sheets' font; a text too wide for any column wraps within it. finish() writes the header
// across the table's width (wrapped, so that it never widens the printed page), applies the
// widths, row heights and outline levels, and the print set-up: Letter, one page wide, headings
// repeated on every page, "Página n de m" in the footer.
class StatementSheet {
public:
    static constexpr int kFirstHeadingRow = 6;

    StatementSheet(reporting::XlsxWorkbook& workbook, const QString& name,
                   const StatementFormats& formats, const WorkbookHeader& header,
                   const QString& caption);

    lxw_worksheet* get() const { return sheet_; }
    QString name() const { return name_; }
    const StatementFormats& formats() const { return formats_; }

    // A text with line breaks takes the height of its lines and the width of the widest.
    void text(int row, int col, const QString& text, lxw_format* format);
    // A number; a null value leaves the cell blank (with its format).
    void number(int row, int col, const db::Value& value, lxw_format* format);
    void number(int row, int col, double value, lxw_format* format);
    // A formula with the result it computes, for viewers that do not recalculate.
    void formula(int row, int col, const QByteArray& formula, double result, lxw_format* format);
    // A formula whose result is blank (an empty text), as IF(...,"",...) gives it.
    void blankFormula(int row, int col, const QByteArray& formula, lxw_format* format);
    void mergeHeading(int row, int firstCol, int lastCol, const QString& text);
    void setLevel(int row, int level);

    // Header, widths, row options, frozen headings (rows up to lastHeadingRow) and print set-up.
    void finish(int lastHeadingRow, bool landscape);

    // "'Despesas'!G12", for formulas on other sheets.
    QByteArray reference(int row, int col) const;

private:
    struct RowOptions {
        double height = 0;  // points; 0 for the default
        int level = 0;
    };

    // Widths are kept in pixels at 96 dpi until finish().
    void widen(int col, double pixels);
    void tallest(int row, double points);
    double span(int firstCol) const;
    void headerLine(int row, int firstCol, const QString& value, lxw_format* format, double points);
    void writeHeader(double printablePixels);

    lxw_worksheet* sheet_;
    QString name_;
    const StatementFormats& formats_;
    WorkbookHeader header_;
    QString caption_;
    std::vector<double> widths_;
    std::map<int, RowOptions> rows_;
};

// Writes a statement's workbook at `path` through a temporary file, so a failure leaves no
// partial file: the header takes the statement's title and period label, and `write` adds the
// sheets to the open workbook.
void writeStatementWorkbook(
    StatementName statement, WorkbookHeader header, const QString& path,
    const std::function<void(reporting::XlsxWorkbook& workbook, const StatementFormats& formats,
                             const WorkbookHeader& header)>& write);

}  // namespace orvex::statements
