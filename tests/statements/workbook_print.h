#pragma once

// How a sheet of a workbook prints, read back from its XML: the page set-up, the columns'
// widths, the cells and merged ranges in use, row heights, wrapped cells and the footer. The
// print scale is what "fit to one page wide" gives: the printable width over the width of the
// columns in use, at most 100 %.
#include "xlsx_reader.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace orvex::statements::testing {

struct SheetPrint {
    bool landscape = false;
    double paperInches = 0;  // Letter: 8.5 wide in portrait, 11 in landscape
    double leftInches = 0.7;
    double rightInches = 0.7;
    bool fitToWidth = false;
    QString footer;
    QMap<int, double> columnPixels;  // 0-based column -> pixels at 96 dpi, the set ones only
    QStringList merges;              // "B2:E2"
    QMap<int, double> rowPoints;     // 1-based row -> height, the set ones only
    QSet<QString> wrapped;           // cells whose style wraps text
    int lastColumn = 0;              // 0-based, over every cell written and merged

    // A column without a width of its own has the default 8.43, 64 pixels.
    double pixels(int column) const { return columnPixels.value(column, 64); }
    double usedPixels() const {
        double total = 0;
        for (int c = 0; c <= lastColumn; ++c) total += pixels(c);
        return total;
    }
    double printablePixels() const { return (paperInches - leftInches - rightInches) * 96; }
    double scale() const { return std::min(1.0, printablePixels() / usedPixels()); }
    // Pixels of the columns a merged range starting at the cell spans (the cell's own without).
    double spanPixels(const QString& cell) const {
        for (const QString& merge : merges) {
            if (!merge.startsWith(cell + u':')) continue;
            const QString last = merge.section(u':', 1);
            double total = 0;
            for (int c = column(cell); c <= column(last); ++c) total += pixels(c);
            return total;
        }
        return pixels(column(cell));
    }

    static int column(const QString& ref) {
        int c = 0;
        for (const QChar ch : ref) {
            if (!ch.isLetter()) break;
            c = c * 26 + (ch.unicode() - u'A' + 1);
        }
        return c - 1;
    }
};

inline SheetPrint readPrint(const orvex::testing::XlsxReader& book, const QString& name) {
    SheetPrint print;
    // Styles whose alignment wraps, by their index in cellXfs.
    QSet<int> wrapStyles;
    {
        QXmlStreamReader xml(book.part(QStringLiteral("xl/styles.xml")));
        bool inCellXfs = false;
        int index = -1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs")) inCellXfs = true;
            if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) inCellXfs = false;
            if (!inCellXfs || !xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("xf")) ++index;
            if (xml.name() == QLatin1String("alignment") &&
                xml.attributes().value("wrapText") == QLatin1String("1"))
                wrapStyles.insert(index);
        }
    }
    const orvex::testing::XlsxReader::Sheet sheet = book.sheet(name);
    QXmlStreamReader xml(sheet.xml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("col")) {
            for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
                print.columnPixels.insert(c - 1, std::round(a.value("width").toDouble() * 7));
        } else if (xml.name() == QLatin1String("row") && a.hasAttribute("ht")) {
            print.rowPoints.insert(a.value("r").toInt(), a.value("ht").toDouble());
        } else if (xml.name() == QLatin1String("c")) {
            const QString ref = a.value("r").toString();
            print.lastColumn = std::max(print.lastColumn, SheetPrint::column(ref));
            if (wrapStyles.contains(a.value("s").toInt())) print.wrapped.insert(ref);
        } else if (xml.name() == QLatin1String("mergeCell")) {
            const QString range = a.value("ref").toString();
            print.merges << range;
            print.lastColumn =
                std::max(print.lastColumn, SheetPrint::column(range.section(u':', 1)));
        } else if (xml.name() == QLatin1String("pageMargins")) {
            print.leftInches = a.value("left").toDouble();
            print.rightInches = a.value("right").toDouble();
        } else if (xml.name() == QLatin1String("pageSetup")) {
            print.landscape = a.value("orientation") == QLatin1String("landscape");
            // Paper 1 is Letter.
            print.paperInches =
                a.value("paperSize").toInt() == 1 ? (print.landscape ? 11 : 8.5) : 0;
        } else if (xml.name() == QLatin1String("pageSetUpPr")) {
            print.fitToWidth = a.value("fitToPage") == QLatin1String("1");
        } else if (xml.name() == QLatin1String("oddFooter")) {
            print.footer = xml.readElementText();
        }
    }
    return print;
}

}  // namespace orvex::statements::testing
