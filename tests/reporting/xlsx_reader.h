#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace orvex::testing {

// A workbook read back for tests: the parts listed and read with the unzip command, the sheet
// XML parsed for its cells, formulas, number formats and row outline levels.
class XlsxReader {
public:
    struct Cell {
        QString type;     // the XML's t attribute: "" number, "s" shared, "inlineStr", "str", ...
        QString text;     // strings resolved; numbers as written in <v>
        QString formula;  // without the leading '='
        QString format;   // the number format's code, "" for General
        double number() const { return text.toDouble(); }
        bool isNumber() const { return type.isEmpty() || type == QLatin1String("n"); }
    };
    struct Sheet {
        QString xml;
        QMap<QString, Cell> cells;  // by reference, "B12"
        QMap<int, int> levels;      // 1-based row -> outline level, rows with a level only
        QString frozenAt;           // top-left cell of the frozen pane's scroll area
        bool has(const QString& ref) const { return cells.contains(ref); }
        Cell at(const QString& ref) const { return cells.value(ref); }
        int lastRow() const;
    };

    // Fails with a message when unzip is missing or the file is not a workbook.
    explicit XlsxReader(const QString& path);

    bool valid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QStringList parts() const { return parts_; }
    QStringList sheetNames() const { return sheetNames_; }
    Sheet sheet(const QString& name) const;
    QByteArray part(const QString& name) const;

private:
    QString path_;
    QString error_;
    QStringList parts_;
    QStringList sheetNames_;
    QMap<QString, QString> sheetParts_;  // name -> xl/worksheets/sheetN.xml
    QStringList shared_;
    QList<QString> xfFormats_;  // cellXfs index -> format code
};

}  // namespace orvex::testing
