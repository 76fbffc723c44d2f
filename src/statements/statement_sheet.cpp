#include "statements/statement_sheet.h"

#include "reporting/xlsx_workbook.h"

#include "statements/report_header.h"

#include "db/query.h"
#include "db/value.h"
#include "frame/date_time.h"
#include "frame/query_routines.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace orvex::statements {

namespace {

using reporting::checkXlsx;

constexpr int kMinWidth = 6;
constexpr int kMaxWidth = 60;
constexpr lxw_color_t kGrey = 0x808080;

lxw_format* make(reporting::XlsxWorkbook& workbook, const char* numberFormat = nullptr,
                 bool bold = false) {
    lxw_format* f = workbook.addFormat();
    format_set_font_name(f, "Arial");
    format_set_font_size(f, 9);
    if (numberFormat) format_set_num_format(f, numberFormat);
    if (bold) format_set_bold(f);
    return f;
}

// Characters a number takes under a format with grouping and `decimals` places.
int numberWidth(double value, int decimals) {
    const double whole = std::floor(std::fabs(value));
    const int digits = whole < 1 ? 1 : static_cast<int>(std::log10(whole)) + 1;
    return digits + (digits - 1) / 3 + (decimals > 0 ? decimals + 1 : 0) + 2;
}

int decimalsOf(const StatementFormats& f, lxw_format* format) {
    if (format == f.weight || format == f.weightBold || format == f.percent ||
        format == f.percentBold)
        return 3;
    if (format == f.code || format == f.quantity || format == f.quantityBold) return 0;
    return 2;
}

}  // namespace

WorkbookHeader workbookHeader(db::Query& Q_Empresa, const QStringList& companyLines,
                              const QString& period) {
    Q_Empresa.open();
    WorkbookHeader header;
    header.companies = companiesDisplayText(companyLines, Q_Empresa.rows());
    header.period = period;
    header.user = frame::UsuarioBanco();
    header.issuedAt = frame::nowDays();
    return header;
}

StatementFormats::StatementFormats(reporting::XlsxWorkbook& workbook) {
    title = make(workbook, nullptr, true);
    format_set_font_size(title, 14);
    label = make(workbook);
    format_set_italic(label);
    format_set_align(label, LXW_ALIGN_RIGHT);
    info = make(workbook);
    format_set_italic(info);
    format_set_align(info, LXW_ALIGN_LEFT);
    issued = make(workbook, "dd/mm/yyyy hh:mm");
    format_set_italic(issued);
    format_set_align(issued, LXW_ALIGN_LEFT);
    caption = make(workbook, nullptr, true);
    heading = make(workbook, nullptr, true);
    format_set_bottom(heading, LXW_BORDER_THIN);
    format_set_bg_color(heading, 0xC9C9C9);
    format_set_align(heading, LXW_ALIGN_CENTER);
    headingRight = make(workbook, nullptr, true);
    format_set_bottom(headingRight, LXW_BORDER_THIN);
    format_set_bg_color(headingRight, 0xC9C9C9);
    format_set_align(headingRight, LXW_ALIGN_RIGHT);
    text = make(workbook);
    bold = make(workbook, nullptr, true);
    note = make(workbook);
    format_set_italic(note);
    format_set_font_color(note, kGrey);
    code = make(workbook, "0");
    money = make(workbook, "#,##0.00");
    moneyBold = make(workbook, "#,##0.00", true);
    moneyParens = make(workbook, "#,##0.00;(#,##0.00)");
    moneyParensBold = make(workbook, "#,##0.00;(#,##0.00)", true);
    quantity = make(workbook, "#,##0");
    quantityBold = make(workbook, "#,##0", true);
    weight = make(workbook, "#,##0.000");
    weightBold = make(workbook, "#,##0.000", true);
    percent = make(workbook, "0.000%");
    percentBold = make(workbook, "0.000%", true);
}

StatementSheet::StatementSheet(reporting::XlsxWorkbook& workbook, const QString& name,
                               const StatementFormats& formats, const WorkbookHeader& header,
                               const QString& caption)
    : sheet_(workbook.addWorksheet(name)), name_(name), formats_(formats) {
    // The header block spills to the right; it does not size the columns.
    auto put = [&](int row, int col, const QString& value, lxw_format* format) {
        checkXlsx(
            worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                   value.toUtf8().constData(), format),
            "Erro ao gravar o cabeçalho");
    };
    put(0, 0, header.title, formats.title);
    put(1, 0, QStringLiteral("Empresas:"), formats.label);
    put(1, 1, header.companies, formats.info);
    put(2, 0, header.periodLabel, formats.label);
    put(2, 1, header.period, formats.info);
    put(3, 0, QStringLiteral("Usuário:"), formats.label);
    put(3, 1, header.user, formats.info);
    put(4, 0, QStringLiteral("Emissão:"), formats.label);
    checkXlsx(worksheet_write_number(sheet_, 4, 1, header.issuedAt, formats.issued),
              "Erro ao gravar o cabeçalho");
    if (!caption.isEmpty()) put(5, 0, caption, formats.caption);
    widen(0, 10);
}

void StatementSheet::widen(int col, int length) {
    if (col >= static_cast<int>(widths_.size()))
        widths_.resize(static_cast<size_t>(col) + 1, kMinWidth);
    int& width = widths_[static_cast<size_t>(col)];
    width = std::max(width, std::min(length, kMaxWidth));
}

void StatementSheet::text(int row, int col, const QString& value, lxw_format* format) {
    widen(col, static_cast<int>(value.size()) + (format == formats_.bold ? 2 : 1));
    if (value.isEmpty()) {
        checkXlsx(worksheet_write_blank(sheet_, static_cast<lxw_row_t>(row),
                                        static_cast<lxw_col_t>(col), format),
                  "Erro ao gravar a célula");
        return;
    }
    checkXlsx(
        worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                               value.toUtf8().constData(), format),
        "Erro ao gravar a célula");
}

void StatementSheet::number(int row, int col, const db::Value& value, lxw_format* format) {
    if (value.isNull()) {
        checkXlsx(worksheet_write_blank(sheet_, static_cast<lxw_row_t>(row),
                                        static_cast<lxw_col_t>(col), format),
                  "Erro ao gravar a célula");
        return;
    }
    number(row, col, value.toDouble(), format);
}

void StatementSheet::number(int row, int col, double value, lxw_format* format) {
    widen(col, numberWidth(value, decimalsOf(formats_, format)));
    checkXlsx(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row),
                                     static_cast<lxw_col_t>(col), value, format),
              "Erro ao gravar a célula");
}

void StatementSheet::formula(int row, int col, const QByteArray& formula, double result,
                             lxw_format* format) {
    widen(col, numberWidth(result, decimalsOf(formats_, format)));
    checkXlsx(worksheet_write_formula_num(sheet_, static_cast<lxw_row_t>(row),
                                          static_cast<lxw_col_t>(col), formula.constData(), format,
                                          result),
              "Erro ao gravar a fórmula");
}

void StatementSheet::mergeHeading(int row, int firstCol, int lastCol, const QString& value) {
    checkXlsx(
        worksheet_merge_range(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(firstCol),
                              static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(lastCol),
                              value.toUtf8().constData(), formats_.heading),
        "Erro ao gravar o título das colunas");
}

void StatementSheet::setLevel(int row, int level) {
    lxw_row_col_options options{};
    options.level = static_cast<uint8_t>(level);
    checkXlsx(worksheet_set_row_opt(sheet_, static_cast<lxw_row_t>(row), LXW_DEF_ROW_HEIGHT,
                                    nullptr, &options),
              "Erro ao definir o nível da linha");
}

void StatementSheet::finish(int lastHeadingRow, bool landscape) {
    for (size_t c = 0; c < widths_.size(); ++c)
        checkXlsx(worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                       widths_[c] + 1, nullptr),
                  "Erro ao definir a largura da coluna");
    worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(lastHeadingRow + 1), 0);
    worksheet_set_paper(sheet_, 1);  // Letter, as the printed statements
    if (landscape)
        worksheet_set_landscape(sheet_);
    else
        worksheet_set_portrait(sheet_);
    worksheet_fit_to_pages(sheet_, 1, 0);
    checkXlsx(
        worksheet_repeat_rows(sheet_, kFirstHeadingRow, static_cast<lxw_row_t>(lastHeadingRow)),
        "Erro ao definir as linhas repetidas");
}

QByteArray StatementSheet::reference(int row, int col) const {
    return '\'' + name_.toUtf8().replace('\'', "''") + "'!" + reporting::cellName(row, col);
}

}  // namespace orvex::statements
