/*
 * Holds a libxlsxwriter workbook from creation to close() and turns the library's null results and
 * error codes into exceptions. The worksheets and formats it hands out belong to the workbook and
 * are gone once close() has run, so close() comes last.
 */
#include "reporting/xlsx_workbook.h"

#include "db/error.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>

namespace orvex::reporting {

void XlsxWorkbook::Free::operator()(lxw_workbook* workbook) const {
    lxw_workbook_free(workbook);
}

XlsxWorkbook::XlsxWorkbook(const QString& path, bool constantMemory) : path_(path) {
    // Value-initialised, so the options not set here are zero.
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    workbook_.reset(workbook_new_opt(QFile::encodeName(path).constData(), &options));
    if (!workbook_) throw Error(QStringLiteral("Não foi possível criar a planilha %1").arg(path));
}

XlsxWorkbook::~XlsxWorkbook() = default;

lxw_worksheet* XlsxWorkbook::addWorksheet(const QString& name) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_.get(), name.toUtf8().constData());
    if (!sheet) throw Error(QStringLiteral("Não foi possível criar a folha \"%1\"").arg(name));
    return sheet;
}

lxw_format* XlsxWorkbook::addFormat() {
    lxw_format* format = workbook_add_format(workbook_.get());
    if (!format) throw Error(QStringLiteral("Memória insuficiente para a planilha"));
    return format;
}

// To be called once: release() gives up the pointer, so the destructor does not free the workbook
// again and nothing can be added afterwards.
void XlsxWorkbook::close() {
    // Cleared so that an older, unrelated system error is not added to the message below.
    errno = 0;
    // workbook_close frees the workbook whatever it returns.
    const lxw_error error = workbook_close(workbook_.release());
    if (error == LXW_NO_ERROR) return;
    QString reason = QString::fromUtf8(lxw_strerror(error));
    if (errno != 0)
        reason += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    throw Error(QStringLiteral("Não foi possível gravar %1: %2").arg(path_, reason));
}

void checkXlsx(int error, const char* what) {
    if (error == LXW_NO_ERROR) return;
    throw Error(QStringLiteral("%1: %2").arg(
        QString::fromUtf8(what), QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)))));
}

// Row 11, column 1 gives "B12".
QByteArray cellName(int row, int col) {
    char buffer[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(buffer, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col));
    return QByteArray(buffer);
}

// (0, 0, 8, 2) gives "A1:C9".
QByteArray rangeName(int firstRow, int firstCol, int lastRow, int lastCol) {
    return cellName(firstRow, firstCol) + ':' + cellName(lastRow, lastCol);
}

}  // namespace orvex::reporting
