#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    lxw_format* text;
    lxw_format* bold;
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
// frozen. Column widths follow the widest content written below the header; finish() applies
// them and the print set-up (one page wide, headings repeated on every page).
class StatementSheet {
public:
    static constexpr int kFirstHeadingRow = 6;

    StatementSheet(reporting::XlsxWorkbook& workbook, const QString& name,
                   const StatementFormats& formats, const WorkbookHeader& header,
                   const QString& caption);

    lxw_worksheet* get() const { return sheet_; }
    QString name() const { return name_; }
    const StatementFormats& formats() const { return formats_; }

    void text(int row, int col, const QString& text, lxw_format* format);
    // A number; a null value leaves the cell blank (with its format).
    void number(int row, int col, const db::Value& value, lxw_format* format);
    void number(int row, int col, double value, lxw_format* format);
    // A formula with the result it computes, for viewers that do not recalculate.
    void formula(int row, int col, const QByteArray& formula, double result, lxw_format* format);
    void mergeHeading(int row, int firstCol, int lastCol, const QString& text);
    void setLevel(int row, int level);

    // Widths, frozen headings (rows up to lastHeadingRow) and print set-up.
    void finish(int lastHeadingRow, bool landscape);

    // "'Despesas'!G12", for formulas on other sheets.
    QByteArray reference(int row, int col) const;

private:
    void widen(int col, int length);

    lxw_worksheet* sheet_;
    QString name_;
    const StatementFormats& formats_;
    std::vector<int> widths_;
};

}  // namespace orvex::statements
