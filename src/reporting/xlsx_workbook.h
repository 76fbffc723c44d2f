#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace orvex::reporting {

// A libxlsxwriter workbook being written to one file. libxlsxwriter writes nothing until
// close(); a workbook dropped without close() is freed and leaves no file. Every failure is an
// orvex::Error that carries the library's reason and, for file errors, the system's.
class XlsxWorkbook {
public:
    // constantMemory: rows are flushed as they are finished, so memory does not grow with them;
    // cells must then be written row by row, top to bottom.
    explicit XlsxWorkbook(const QString& path, bool constantMemory = false);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    lxw_workbook* get() const { return workbook_.get(); }
    lxw_worksheet* addWorksheet(const QString& name);
    lxw_format* addFormat();

    // Writes the file.
    void close();

private:
    struct Free {
        void operator()(lxw_workbook* workbook) const;
    };
    std::unique_ptr<lxw_workbook, Free> workbook_;
    QString path_;
};

// Throws orvex::Error naming what failed when a libxlsxwriter call did not succeed.
void checkXlsx(int error, const char* what);

// "B12", "A1:C9" for zero-based rows and columns.
QByteArray cellName(int row, int col);
QByteArray rangeName(int firstRow, int firstCol, int lastRow, int lastCol);

}  // namespace orvex::reporting
