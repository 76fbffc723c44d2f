/*
 * Turns a query's records into one-sheet xlsx files by two different rules: writeQueryWorkbook
 * goes by field and value types, while writeTextTypedWorkbook looks at whether the value's display
 * text reads as a number or a date. Both check or gather what they need first, then pass
 * frame::writeOutputVia a lambda that fills a workbook at the temporary path and ends with
 * close(). The cell helpers pass the library's result to checkXlsx, so the first cell that cannot
 * be written ends the export with an exception before close() is reached.
 */
#include "reporting/spreadsheet_export.h"

#include "reporting/xlsx_workbook.h"

#include "db/error.h"
#include "db/result_set.h"
#include "frame/date_time.h"
#include "frame/general_number.h"
#include "frame/output_file.h"

#include <QDateTime>
#include <QLocale>

#include <xlsxwriter.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace orvex::reporting {

namespace {

using db::Value;

// Starting width of each column, which a text has to exceed to change it: a header of 8 characters
// keeps 8.43, one of 9 gives 9 + 3 = 12.
constexpr double kExcelDefaultWidth = 8.43;

// Date cells with and without a time of day.
struct DateFormats {
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;

    // The workbook owns both formats, so they may be used only while it is open.
    explicit DateFormats(XlsxWorkbook& workbook) {
        date = workbook.addFormat();
        format_set_num_format(date, "dd/mm/yyyy");
        dateTime = workbook.addFormat();
        format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
    }
    // A whole number of days is midnight: 45000.0 gets the plain date, 45000.5 (noon) also shows
    // its time.
    lxw_format* of(double days) const { return std::floor(days) == days ? date : dateTime; }
};

// Takes the type of the first non-null value from the top. Without records, or with nulls only,
// the answer is Null.
Value::Type columnType(const db::ResultSet& rows, int column) {
    for (int r = 0; r < rows.rowCount(); ++r) {
        const Value& v = rows.row(r)[static_cast<size_t>(column)];
        if (!v.isNull()) return v.type();
    }
    return Value::Type::Null;
}

// Both limits are included: 2147483647 fits, 2147483648 does not.
bool fitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// What a field reports for null: zero in number and date fields, nothing elsewhere.
bool nullIsZero(Value::Type type, const db::ResultSet& rows, int column) {
    switch (type) {
        case Value::Type::Double:
        case Value::Type::DateTime:
            return true;
        case Value::Type::Integer:
            // A single value beyond 32 bits, in whatever row, makes the column's nulls empty cells
            // instead of zeros, so the scan cannot stop at the first value that fits.
            for (int r = 0; r < rows.rowCount(); ++r) {
                const Value& v = rows.row(r)[static_cast<size_t>(column)];
                if (!v.isNull() && !fitsInt32(v.toInt())) return false;
            }
            return true;
        // Also reached for Null, the type of a column without values, whose cells therefore stay
        // empty.
        default:
            return false;
    }
}

// The field's display text.
QString displayText(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            return {};
        case Value::Type::Integer:
            return QString::number(v.toInt());
        case Value::Type::Double:
            return frame::formatGeneral(v.toDouble());
        case Value::Type::DateTime:
            return frame::dateTimeToText(v.toDateTime());
        case Value::Type::Text:
            return v.toString();
        // The bytes themselves are not exported, just this fixed marker.
        case Value::Type::Blob:
            return QStringLiteral("(BLOB)");
    }
    return {};
}

void writeText(lxw_worksheet* sheet, int row, int col, const QString& text) {
    if (text.isEmpty()) return;  // an empty string cell is no cell at all
    // The UTF-8 temporary lives until the call returns, so the pointer stays valid. A text over
    // the 32,767 characters a cell can hold comes back as an error and raises.
    checkXlsx(
        worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                               text.toUtf8().constData(), nullptr),
        "Erro ao gravar a célula");
}

void writeNumber(lxw_worksheet* sheet, int row, int col, double value,
                 lxw_format* format = nullptr) {
    checkXlsx(worksheet_write_number(sheet, static_cast<lxw_row_t>(row),
                                     static_cast<lxw_col_t>(col), value, format),
              "Erro ao gravar a célula");
}

// The whole trimmed text must match one of the formats, tried in turn. With dd/MM/yyyy as short
// format, "05/03/2024 14:30" fails the first two and matches the third; a date alone gives
// midnight.
std::optional<double> parseShortDate(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QString& format :
         {frame::shortDateFormat(), frame::shortDateFormat() + QStringLiteral(" HH:mm:ss"),
          frame::shortDateFormat() + QStringLiteral(" HH:mm")}) {
        const QDateTime dt = QDateTime::fromString(trimmed, format);
        if (dt.isValid()) return frame::toDays(dt);
    }
    return std::nullopt;
}

}  // namespace

QString reportSheetName() {
    return QStringLiteral("Relatório");
}

void writeQueryWorkbook(const db::ResultSet& rows, const QString& path) {
    const int fields = rows.fieldCount();
    struct Column {
        Value::Type type;
        bool nullIsZero;
    };
    // Settled before any row is written, because a null in the first record already needs the
    // column's type, which may come from a later record.
    std::vector<Column> columns;
    for (int c = 0; c < fields; ++c) {
        const Value::Type type = columnType(rows, c);
        columns.push_back({type, nullIsZero(type, rows, c)});
    }
    frame::writeOutputVia(path, [&](const QString& temporaryPath) {
        XlsxWorkbook workbook(temporaryPath, true);
        lxw_worksheet* sheet = workbook.addWorksheet(reportSheetName());
        const DateFormats formats(workbook);
        // The header has to go first: with constant memory a row that has been left cannot be
        // written again.
        for (int c = 0; c < fields; ++c) writeText(sheet, 0, c, rows.fieldNames().at(c));
        for (int r = 0; r < rows.rowCount(); ++r) {
            const std::vector<Value>& record = rows.row(r);
            const int row = r + 1;
            for (int c = 0; c < fields; ++c) {
                const Value& v = record[static_cast<size_t>(c)];
                const Column& column = columns[static_cast<size_t>(c)];
                if (v.isNull()) {
                    // Tested before nullIsZero, which is true for dates as well and would write
                    // the 0 without a date format.
                    if (column.type == Value::Type::DateTime)
                        writeNumber(sheet, row, c, 0, formats.date);
                    else if (column.nullIsZero)
                        writeNumber(sheet, row, c, 0);
                    continue;
                }
                // The value's own type decides here; the column's type matters just for nulls.
                switch (v.type()) {
                    case Value::Type::Double:
                        writeNumber(sheet, row, c, v.toDouble());
                        break;
                    case Value::Type::Integer:
                        // 3000000000 does not fit and is written as the text "3000000000".
                        if (fitsInt32(v.toInt()))
                            writeNumber(sheet, row, c, static_cast<double>(v.toInt()));
                        else
                            writeText(sheet, row, c, displayText(v));
                        break;
                    case Value::Type::DateTime: {
                        const double days = v.toDateTime();
                        writeNumber(sheet, row, c, days, formats.of(days));
                        break;
                    }
                    default:
                        writeText(sheet, row, c, displayText(v));
                }
            }
        }
        // Must be the lambda's last step: without it there would be no file at temporaryPath.
        workbook.close();
    });
}

void writeTextTypedWorkbook(const db::ResultSet& rows, int columnCount, const QString& path) {
    const int n = columnCount == 0 ? rows.fieldCount() : columnCount;
    // Checked before the output is started. A negative count is refused too.
    if (n < 0 || n > rows.fieldCount())
        throw Error(QStringLiteral("A consulta tem %1 campos; não é possível exportar %2 colunas")
                        .arg(rows.fieldCount())
                        .arg(n));
    frame::writeOutputVia(path, [&](const QString& temporaryPath) {
        XlsxWorkbook workbook(temporaryPath);
        lxw_worksheet* sheet = workbook.addWorksheet(QStringLiteral("Plan1"));
        const DateFormats formats(workbook);
        std::vector<double> widths(static_cast<size_t>(n), kExcelDefaultWidth);
        // j is the sheet row as well as the one-based record number, since row 0 holds the header;
        // the record itself is at j - 1.
        for (int j = 1; j <= rows.rowCount(); ++j) {
            const std::vector<Value>& record = rows.row(j - 1);
            for (int i = 0; i < n; ++i) {
                double& width = widths[static_cast<size_t>(i)];
                if (j == 1) {
                    const QString name = rows.fieldNames().at(i);
                    if (width < name.size()) width = name.size() + 3;
                    writeText(sheet, 0, i, name);
                }
                const Value& v = record[static_cast<size_t>(i)];
                const QString text = displayText(v);
                // The padding counts in later comparisons: a value of 30 characters gives 40,
                // after which one of 38 changes nothing and one of 41 gives 51.
                if (!v.isNull() && width < text.size()) width = text.size() + 10;
                // The text decides the type; the value written is the field's own where it has one.
                const bool numeric =
                    v.type() == Value::Type::Double || v.type() == Value::Type::Integer;
                // Number is tried before date, and the field's type does not matter for the
                // choice: a text field holding "12" becomes a number cell. Double and Integer
                // fields then write their own value, so the cell does not depend on how many
                // digits the text shows.
                if (const std::optional<double> number = frame::parseWorkstationNumber(text)) {
                    writeNumber(sheet, j, i, numeric ? v.toDouble() : *number);
                } else if (const std::optional<double> days = parseShortDate(text)) {
                    // A real date-time keeps its own value; the parsed days serve for texts that
                    // look like dates.
                    const double value = v.type() == Value::Type::DateTime ? v.toDateTime() : *days;
                    writeNumber(sheet, j, i, value, formats.of(value));
                } else {
                    writeText(sheet, j, i, text);
                }
            }
        }
        // Widths are final only after the last record, so they are set here, one column per call.
        for (int i = 0; i < n; ++i)
            checkXlsx(
                worksheet_set_column(sheet, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                                     widths[static_cast<size_t>(i)], nullptr),
                "Erro ao definir a largura da coluna");
        workbook.close();
    });
}

}  // namespace orvex::reporting
