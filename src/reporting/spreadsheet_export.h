#pragma once

#include <QString>

namespace orvex::db {
class ResultSet;
}

namespace orvex::reporting {

// The name of the one sheet a query export writes.
QString reportSheetName();

// The workbook of exportar_excel2, free of widgets: one sheet "Relatório", the field names in
// row 1, one row per record below. The cell type follows the field's type, taken from its first
// non-null value: a double gives a number, an integer that fits 32 bits an integer number, a
// date-time a number with a date format; other values give their display text. A null gives 0 in
// a number or date column and an empty cell otherwise. Rows are written as they go (constant
// memory); the file goes through the module's output writer, so a failure leaves no partial file
// and an existing one intact. The records are read by index: the cursor stays where it was.
void writeQueryWorkbook(const db::ResultSet& rows, const QString& path);

// The workbook of exportar_excel: the first `columnCount` fields (0: all of them) of every record,
// each cell typed from the field's text: a number in the workstation's format gives a number, a
// date in the short date format gives a date, anything else stays text. The header comes with the
// first record, so no records give an empty sheet. Column widths grow to the header's length + 3
// and the longest value's + 10, in character units. orvex::Error when columnCount exceeds the
// fields.
void writeTextTypedWorkbook(const db::ResultSet& rows, int columnCount, const QString& path);

}  // namespace orvex::reporting
