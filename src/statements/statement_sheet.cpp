/*
 * Writes the sheets of a statement workbook through libxlsxwriter and estimates in pixels the room
 * their contents need. writeStatementWorkbook completes the header, opens the workbook, creates
 * the shared formats and hands all three to a callback that builds StatementSheet objects. The
 * cell writers put their cells into the sheet at once, while widths_ and rows_ collect column
 * widths, row heights and outline levels. finish() turns that state into the header block, column
 * widths, row options and print set-up, so it belongs after the last cell and before the workbook
 * closes. Formats are recognised by pointer, so cells must use those of the sheet's own
 * StatementFormats.
 */
#include "statements/statement_sheet.h"

#include "reporting/xlsx_workbook.h"

#include "statements/report_header.h"

#include "db/query.h"
#include "db/value.h"
#include "frame/date_time.h"
#include "frame/output_file.h"
#include "frame/query_routines.h"

#include <xlsxwriter.h>

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace orvex::statements {

namespace {

using reporting::checkXlsx;

// Column widths are in the unit of the workbook's Normal font (Calibri 11): a digit of 7 pixels,
// plus 5 pixels of padding per column, at 96 dpi.
constexpr double kDigitPixels = 7;
constexpr double kColumnPadding = 5;
// Limits in digits of the Normal font, which columnPixels() turns into 6 * 7 + 5 = 47 and 60 * 7 +
// 5 = 425 pixels.
constexpr int kMinWidth = 6;
constexpr int kMaxWidth = 60;
// Room a text leaves between itself and the next cell's content.
constexpr double kCellMargin = 8;
// The header's values get at least this many pixels beside their labels, so that a company
// list wraps onto a few wide lines instead of many narrow ones; never more than the page has.
constexpr double kHeaderValuePixels = 360;
constexpr double kFontPoints = 9;
constexpr double kTitlePoints = 14;
constexpr lxw_color_t kNoteText = 0x808080;  // grey

// Advance widths of Arial (and of Liberation Sans, metric-compatible), in thousandths of an em,
// for the printable ASCII characters from the blank on.
constexpr std::array<short, 95> kArialWidths{
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P.._
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `..o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p..~

// Gives thousandths of an em. Control characters count nothing, so a line break adds no width.
int advance(QChar c) {
    const char16_t u = c.unicode();
    if (u < 32) return 0;
    if (u <= 126) return kArialWidths[static_cast<size_t>(u - 32)];
    // An accented letter is as wide as its base letter; anything else is taken a full em.
    const QString base = c.decomposition();
    // For example "ç" decomposes to "c" plus a cedilla and takes 500, the width of "c". The
    // recursion goes one step deep, since the base letter is already within the table or a control
    // character.
    if (!base.isEmpty() && base.front().unicode() <= 126) return advance(base.front());
    return 1000;
}

// Pixels a text takes at 96 dpi in Arial of the size, each advance rounded as the screen rounds
// glyphs; bold is taken as wide as its widest letters make it.
double textPixels(const QString& text, double points, bool bold) {
    // 9 points make 12 pixels per em, so a digit (556) takes 6.67, rounded to 7 pixels, and a full
    // stop (278) takes 3. "1.234,50" thus measures 6 * 7 + 2 * 3 = 48 pixels.
    const double pixelsPerEm = points * 96.0 / 72.0;
    double pixels = 0;
    for (const QChar c : text) {
        // A character outside the basic plane is a surrogate pair: its high half is already
        // counted as a full em, so the low half must add nothing.
        if (c.isLowSurrogate()) continue;
        pixels += std::round(advance(c) * pixelsPerEm / 1000.0);
    }
    return bold ? pixels * 1.1 : pixels;
}

double columnPixels(double width) {
    return std::round(width * kDigitPixels) + kColumnPadding;
}

// The whole width, in the column unit, whose column holds the pixels.
double widthFor(double pixels) {
    // Rounding up keeps the column from being narrower than its content: 56 pixels give ceil(51 /
    // 7) = 8 units, which columnPixels() turns back into 61 pixels.
    return std::ceil((pixels - kColumnPadding) / kDigitPixels);
}

// The lines a text wraps onto in the width, breaking at blanks as a spreadsheet does (a word
// wider than a line takes lines of its own).
int wrappedLines(const QString& text, double points, bool bold, double widthPixels) {
    // The margin comes off the width first; the floor of 1 keeps the division by room below valid
    // for very narrow widths.
    const double room = std::max(widthPixels - kCellMargin, 1.0);
    const double blank = textPixels(QStringLiteral(" "), points, bold);
    int lines = 1;
    double used = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const double w = textPixels(word, points, bold);
        // With a room of 100 and blanks of 3 pixels, words of 60 and 50 need 113 and so break onto
        // two lines, while 60 and 30 need 93 and stay on one.
        if (used > 0 && used + blank + w <= room) {
            used += blank + w;
            continue;
        }
        if (used > 0) ++lines;
        // A word of 250 pixels in a room of 100 takes three lines: two are added here and the last
        // 50 pixels stay in used, so that a following word may still fit beside them. An empty
        // text never gets here and counts as one line.
        const int own = std::max(1, static_cast<int>(std::ceil(w / room)));
        lines += own - 1;
        used = w - (own - 1) * room;
    }
    return lines;
}

// Row height in points for lines of text of the size.
double rowHeight(int lines, double points) {
    // One line of 9 points is 12 points high and one of the 14-point title is 19, the fraction
    // being rounded up.
    return lines * std::ceil(points * 4.0 / 3.0);
}

// Without a number format the cell keeps Excel's General. The workbook owns the returned format,
// so callers must not free it.
lxw_format* make(reporting::XlsxWorkbook& workbook, const char* numberFormat = nullptr,
                 bool bold = false) {
    lxw_format* f = workbook.addFormat();
    format_set_font_name(f, "Arial");
    format_set_font_size(f, kFontPoints);
    if (numberFormat) format_set_num_format(f, numberFormat);
    if (bold) format_set_bold(f);
    return f;
}

// Changes the given format in place and returns the same pointer, which lets it wrap a call to
// make().
lxw_format* wrapping(lxw_format* f) {
    format_set_text_wrap(f);
    format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
    return f;
}

// These decimals must agree with the number formats set in the StatementFormats constructor, or
// the measured widths drift from what the cell shows. Formats not named here count as two
// decimals, like the money ones.
int decimalsOf(const StatementFormats& f, lxw_format* format) {
    if (format == f.weight || format == f.weightBold || format == f.percent ||
        format == f.percentBold)
        return 3;
    if (format == f.code || format == f.quantity || format == f.quantityBold) return 0;
    return 2;
}

// A number as its format shows it, near enough to measure: grouped, with its decimals, a
// negative in parentheses or after a minus, a percentage times 100 with its sign.
QString shownNumber(const StatementFormats& f, lxw_format* format, double value) {
    const bool percent = format == f.percent || format == f.percentBold;
    const bool parens = format == f.moneyParens || format == f.moneyParensBold;
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // The sign is taken off here and put back below in the format's own style: -1234.5 becomes
    // "(1.234,50)" with moneyParens and "-1.234,50" with money; 0.12345 as a percentage becomes
    // "12,345%".
    QString text =
        brazil.toString(std::fabs(percent ? value * 100 : value), 'f', decimalsOf(f, format));
    if (percent) text += u'%';
    if (value < 0) text = parens ? u'(' + text + u')' : u'-' + text;
    return text;
}

// Used for measuring only. A new bold format for table cells must be added here, or its texts are
// measured about a tenth too narrow. The title is missing because headerLine() tests for it
// itself.
bool isBold(const StatementFormats& f, lxw_format* format) {
    return format == f.bold || format == f.boldWrap || format == f.caption || format == f.heading ||
           format == f.headingRight || format == f.headingLines || format == f.moneyBold ||
           format == f.moneyParensBold || format == f.quantityBold || format == f.weightBold ||
           format == f.percentBold;
}

}  // namespace

WorkbookHeader workbookHeader(db::Query& Q_Empresa, const QStringList& companyLines,
                              const QString& period) {
    return workbookHeader(Q_Empresa, companyCodes(companyLines), period);
}

WorkbookHeader workbookHeader(db::Query& Q_Empresa, const CompanyCodes& companies,
                              const QString& period) {
    Q_Empresa.open();
    WorkbookHeader header;
    header.companies = companiesDisplayText(companyCodeLines(companies), Q_Empresa.rows());
    header.period = period;
    header.user = frame::UsuarioBanco();
    // This day count shares its base with spreadsheet dates, so writeHeader() can write it as a
    // plain number under a date format: 45658.5 shows as 01/01/2025 12:00.
    header.issuedAt = frame::nowDays();
    return header;
}

StatementFormats::StatementFormats(reporting::XlsxWorkbook& workbook) {
    title = wrapping(make(workbook, nullptr, true));
    // Replaces the 9 points that make() has set; writeHeader() measures the title with the same
    // constant.
    format_set_font_size(title, kTitlePoints);
    label = make(workbook);
    format_set_italic(label);
    format_set_align(label, LXW_ALIGN_RIGHT);
    // Horizontal and vertical alignment are separate properties in libxlsxwriter, so this second
    // call keeps the right alignment. Top alignment holds the label beside the first line of a
    // value that wraps.
    format_set_align(label, LXW_ALIGN_VERTICAL_TOP);
    info = wrapping(make(workbook));
    format_set_italic(info);
    format_set_align(info, LXW_ALIGN_LEFT);
    issued = make(workbook, "dd/mm/yyyy hh:mm");
    format_set_italic(issued);
    format_set_align(issued, LXW_ALIGN_LEFT);
    caption = wrapping(make(workbook, nullptr, true));
    heading = make(workbook, nullptr, true);
    format_set_bottom(heading, LXW_BORDER_THIN);
    format_set_bg_color(heading, 0xC9C9C9);
    format_set_align(heading, LXW_ALIGN_CENTER);
    headingRight = make(workbook, nullptr, true);
    format_set_bottom(headingRight, LXW_BORDER_THIN);
    format_set_bg_color(headingRight, 0xC9C9C9);
    format_set_align(headingRight, LXW_ALIGN_RIGHT);
    headingLines = make(workbook, nullptr, true);
    format_set_bottom(headingLines, LXW_BORDER_THIN);
    format_set_bg_color(headingLines, 0xC9C9C9);
    format_set_align(headingLines, LXW_ALIGN_RIGHT);
    format_set_align(headingLines, LXW_ALIGN_VERTICAL_BOTTOM);
    format_set_text_wrap(headingLines);
    text = make(workbook);
    textWrap = wrapping(make(workbook));
    bold = make(workbook, nullptr, true);
    boldWrap = wrapping(make(workbook, nullptr, true));
    note = make(workbook);
    format_set_italic(note);
    format_set_font_color(note, kNoteText);
    code = make(workbook, "0");
    money = make(workbook, "#,##0.00");
    moneyBold = make(workbook, "#,##0.00", true);
    // The second section applies to negatives and replaces the minus sign with parentheses;
    // shownNumber() mirrors this when measuring.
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
    : sheet_(workbook.addWorksheet(name)),
      name_(name),
      formats_(formats),
      header_(header),
      caption_(caption) {
    // The values and the title are written by finish(), across the table's width.
    int row = 1;
    // The labels take rows 1 to 4, the order writeHeader() relies on when it puts the values
    // beside them. The period label must already be set in the header by now, since it is written
    // here and not again. The sheet keeps its own copy of the header but only a reference to the
    // formats, which must outlive it.
    for (const QString& label : {QStringLiteral("Empresas:"), header.periodLabel,
                                 QStringLiteral("Usuário:"), QStringLiteral("Emissão:")}) {
        checkXlsx(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row++), 0,
                                         label.toUtf8().constData(), formats.label),
                  "Erro ao gravar o cabeçalho");
        widen(0, textPixels(label, kFontPoints, false));
    }
}

void StatementSheet::widen(int col, double pixels) {
    // The vector grows up to this column, so columns skipped on the way get the minimum width. Its
    // size is also the table's width, across which the header is later merged.
    if (col >= static_cast<int>(widths_.size()))
        widths_.resize(static_cast<size_t>(col) + 1, columnPixels(kMinWidth));
    double& width = widths_[static_cast<size_t>(col)];
    // A width only ever grows here, up to 425 pixels: a text of 48 pixels asks for 56, one of 500
    // is capped. Texts beyond the cap are wrapped by text().
    width = std::max(width, std::min(pixels + kCellMargin, columnPixels(kMaxWidth)));
}

void StatementSheet::text(int row, int col, const QString& value, lxw_format* format) {
    const bool bold = isBold(formats_, format);
    // The format is passed on unchanged here, so it should be one with text wrap, such as
    // headingLines or textWrap, for a spreadsheet to show the breaks. The lines themselves are not
    // wrapped further.
    if (value.contains(u'\n')) {
        const QStringList lines = value.split(u'\n');
        for (const QString& line : lines) widen(col, textPixels(line, kFontPoints, bold));
        tallest(row, rowHeight(static_cast<int>(lines.size()), kFontPoints));
        checkXlsx(
            worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                   value.toUtf8().constData(), format),
            "Erro ao gravar a célula");
        return;
    }
    const double pixels = textPixels(value, kFontPoints, bold);
    widen(col, pixels);
    // Wider than a column may grow: wrapped within it rather than run into the next figure.
    const double widest = columnPixels(kMaxWidth);
    // Texts of more than 417 pixels qualify. Only the two plain formats are exchanged for their
    // wrapping twins; others keep the look the caller chose. The height is worked out for the full
    // 425 pixels, which the widen() call above has just given the column.
    if (pixels + kCellMargin > widest && (format == formats_.text || format == formats_.bold)) {
        format = bold ? formats_.boldWrap : formats_.textWrap;
        tallest(row, rowHeight(wrappedLines(value, kFontPoints, bold, widest), kFontPoints));
    }
    // A blank cell still carries its format, such as a fill or a border.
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
    // A null returns before any measuring, so it neither widens its column nor adds it to widths_.
    if (value.isNull()) {
        checkXlsx(worksheet_write_blank(sheet_, static_cast<lxw_row_t>(row),
                                        static_cast<lxw_col_t>(col), format),
                  "Erro ao gravar a célula");
        return;
    }
    number(row, col, value.toDouble(), format);
}

void StatementSheet::number(int row, int col, double value, lxw_format* format) {
    widen(col,
          textPixels(shownNumber(formats_, format, value), kFontPoints, isBold(formats_, format)));
    checkXlsx(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row),
                                     static_cast<lxw_col_t>(col), value, format),
              "Erro ao gravar a célula");
}

void StatementSheet::formula(int row, int col, const QByteArray& formula, double result,
                             lxw_format* format) {
    // The width comes from the result, not from the formula's text, so the caller has to pass the
    // value the formula will really give.
    widen(col,
          textPixels(shownNumber(formats_, format, result), kFontPoints, isBold(formats_, format)));
    checkXlsx(worksheet_write_formula_num(sheet_, static_cast<lxw_row_t>(row),
                                          static_cast<lxw_col_t>(col), formula.constData(), format,
                                          result),
              "Erro ao gravar a fórmula");
}

void StatementSheet::blankFormula(int row, int col, const QByteArray& formula, lxw_format* format) {
    checkXlsx(
        worksheet_write_formula_str(sheet_, static_cast<lxw_row_t>(row),
                                    static_cast<lxw_col_t>(col), formula.constData(), format, ""),
        "Erro ao gravar a fórmula");
}

// The text is not measured, so the columns below must be wide enough by their own content. At
// least two columns are needed, because libxlsxwriter refuses to merge a single cell.
void StatementSheet::mergeHeading(int row, int firstCol, int lastCol, const QString& value) {
    checkXlsx(
        worksheet_merge_range(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(firstCol),
                              static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(lastCol),
                              value.toUtf8().constData(), formats_.heading),
        "Erro ao gravar o título das colunas");
}

// Level and height share one entry per row, because libxlsxwriter replaces a row's earlier options
// on each call; finish() therefore sets both at once. Excel outlines go up to level 7.
void StatementSheet::setLevel(int row, int level) {
    rows_[row].level = level;
}

void StatementSheet::tallest(int row, double points) {
    RowOptions& options = rows_[row];
    options.height = std::max(options.height, points);
}

// Adds up the widths as finish() will set them, after rounding up to whole units: a column kept at
// 56 pixels counts 61. The header then wraps against the real width.
double StatementSheet::span(int firstCol) const {
    double pixels = 0;
    for (size_t c = static_cast<size_t>(firstCol); c < widths_.size(); ++c)
        pixels += columnPixels(widthFor(widths_[c]));
    return pixels;
}

void StatementSheet::headerLine(int row, int firstCol, const QString& value, lxw_format* format,
                                double points) {
    const auto r = static_cast<lxw_row_t>(row);
    const auto first = static_cast<lxw_col_t>(firstCol);
    const auto last = static_cast<lxw_col_t>(widths_.size() - 1);
    // A merge needs two cells or more, so a value beside the labels of a two-column table is
    // written as a plain cell.
    if (first == last)
        checkXlsx(worksheet_write_string(sheet_, r, first, value.toUtf8().constData(), format),
                  "Erro ao gravar o cabeçalho");
    else
        checkXlsx(
            worksheet_merge_range(sheet_, r, first, r, last, value.toUtf8().constData(), format),
            "Erro ao gravar o cabeçalho");
    // Spreadsheets do not fit row heights to merged cells, so the height has to be worked out
    // here. Two lines of 9 points give 2 * 12 + 2 = 26 points, and a title on one line gives 19 +
    // 2 = 21.
    const int lines = wrappedLines(
        value, points, format == formats_.title || format == formats_.caption, span(firstCol));
    // A title's larger font needs its height even on one line.
    if (lines > 1 || points > kFontPoints) tallest(row, rowHeight(lines, points) + 2);
}

void StatementSheet::writeHeader(double printablePixels) {
    // The values need a column beside their labels; on a narrow table the last column makes
    // room for them, as far as the page allows.
    if (widths_.size() < 2) widths_.resize(2, columnPixels(kMinWidth));
    // With columns of 61 and 47 pixels on a portrait page of 720, wanted is min(360 - 47, 720 -
    // 108) = 313, and the last column grows to 360. A table that is already wide enough gives zero
    // or less and stays as it is. This must precede the headerLine() calls, which measure with the
    // final widths.
    const double wanted = std::min(kHeaderValuePixels - span(1), printablePixels - span(0));
    if (wanted > 0) widths_.back() += wanted;

    // Every text of the header wraps within the table: nothing runs past its last column to
    // widen the printed page.
    headerLine(0, 0, header_.title, formats_.title, kTitlePoints);
    headerLine(1, 1, header_.companies, formats_.info, kFontPoints);
    headerLine(2, 1, header_.period, formats_.info, kFontPoints);
    headerLine(3, 1, header_.user, formats_.info, kFontPoints);
    // The empty text only merges and formats the cells; the number written next replaces the
    // content of the first one, since a merge itself takes text only.
    headerLine(4, 1, QString(), formats_.issued, kFontPoints);
    checkXlsx(worksheet_write_number(sheet_, 4, 1, header_.issuedAt, formats_.issued),
              "Erro ao gravar o cabeçalho");
    if (!caption_.isEmpty()) headerLine(5, 0, caption_, formats_.caption, kFontPoints);
}

void StatementSheet::finish(int lastHeadingRow, bool landscape) {
    // Letter, as the printed statements, with side margins of half an inch.
    constexpr double kMarginInches = 0.5;
    const double paperInches = landscape ? 11.0 : 8.5;
    // Comes first because it may widen the last column and adds row heights, both of which the
    // loops below apply. Printable widths are 7.5 * 96 = 720 pixels upright and 960 in landscape.
    writeHeader((paperInches - 2 * kMarginInches) * 96.0);
    for (size_t c = 0; c < widths_.size(); ++c)
        checkXlsx(worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                       widthFor(widths_[c]), nullptr),
                  "Erro ao definir a largura da coluna");
    // Rows with only an outline level have height 0 and are raised to the default of 15 points; so
    // is a single line of 9 points, which needs 12.
    for (const auto& [row, options] : rows_) {
        lxw_row_col_options level{};
        level.level = static_cast<uint8_t>(options.level);
        checkXlsx(
            worksheet_set_row_opt(sheet_, static_cast<lxw_row_t>(row),
                                  std::max(options.height, LXW_DEF_ROW_HEIGHT), nullptr, &level),
            "Erro ao definir a linha");
    }
    // Everything from row 0 through the last heading row stays in view, the header block included,
    // whereas the printed repetition below starts at the headings.
    worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(lastHeadingRow + 1), 0);
    worksheet_set_paper(sheet_, 1);
    worksheet_set_margins(sheet_, kMarginInches, kMarginInches, 0.75, 0.75);
    if (landscape)
        worksheet_set_landscape(sheet_);
    else
        worksheet_set_portrait(sheet_);
    // One page wide; the 0 leaves the number of pages downwards open.
    worksheet_fit_to_pages(sheet_, 1, 0);
    checkXlsx(
        worksheet_repeat_rows(sheet_, kFirstHeadingRow, static_cast<lxw_row_t>(lastHeadingRow)),
        "Erro ao definir as linhas repetidas");
    checkXlsx(worksheet_set_footer(sheet_, "&CPágina &P de &N"), "Erro ao definir o rodapé");
}

QByteArray StatementSheet::reference(int row, int col) const {
    // Inside a quoted sheet name an apostrophe is written twice: a sheet named D'Oeste is referred
    // to as 'D''Oeste'!G12.
    return '\'' + name_.toUtf8().replace('\'', "''") + "'!" + reporting::cellName(row, col);
}

void writeStatementWorkbook(
    StatementName statement, WorkbookHeader header, const QString& path,
    const std::function<void(reporting::XlsxWorkbook& workbook, const StatementFormats& formats,
                             const WorkbookHeader& header)>& write) {
    const bool balance = statement == StatementName::BalanceSheet;
    // Set before the callback runs, because the StatementSheet constructor writes the period label
    // straight away. The header is a by-value copy, so the caller's stays untouched.
    header.title = balance ? QStringLiteral("Balanço Patrimonial (Financeiro)")
                           : QStringLiteral("Demonstrativo do Resultado do Exercício");
    header.periodLabel = balance ? QStringLiteral("Data Base:") : QStringLiteral("Período:");
    frame::writeOutputVia(path, [&](const QString& temporaryPath) {
        reporting::XlsxWorkbook workbook(temporaryPath);
        const StatementFormats formats(workbook);
        write(workbook, formats, header);
        // libxlsxwriter assembles the file on closing, so this has to happen within the callback,
        // while formats and workbook are still alive.
        workbook.close();
    });
}

}  // namespace orvex::statements
