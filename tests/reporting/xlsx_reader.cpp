/*
 * Reads a workbook by having unzip write single parts to standard output and streaming their XML.
 * The constructor loads what the sheets share, in order: the part list, the sheet names with their
 * parts, the shared strings and the cell formats. sheet() then parses one worksheet on each call,
 * resolving its string and style indexes against those lists, so it depends on a constructor that
 * ran to its end.
 */
#include "xlsx_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace orvex::testing {

namespace {

// Gives back standard output whatever the exit code; error is written only on failure, so the
// caller must pass it in empty.
QByteArray run(const QStringList& args, QString* error) {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        *error = QStringLiteral("the unzip command is not installed");
        return {};
    }
    QProcess p;
    // The arguments go as a list with no shell between, so a path with spaces needs no quoting.
    p.start(unzip, args);
    p.waitForFinished(60000);
    if (p.exitCode() != 0) *error = QString::fromLocal8Bit(p.readAllStandardError());
    return p.readAllStandardOutput();
}

// Builtin number formats that matter here.
QString builtinFormat(int id) {
    switch (id) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("0");
        case 14:
            return QStringLiteral("mm-dd-yy");
        default:
            // Other ids stay recognisable in a failed comparison, for example 4 gives "builtin:4".
            return QStringLiteral("builtin:%1").arg(id);
    }
}

}  // namespace

// Takes the largest trailing number of the references, "B12" giving 12. The map's last key would
// not do, since keys sort as text and "A9" comes after "A10". Without cells the result is 0.
int XlsxReader::Sheet::lastRow() const {
    int last = 0;
    static const QRegularExpression digits(QStringLiteral("\\d+$"));
    for (const QString& ref : cells.keys())
        last = std::max(last, digits.match(ref).captured().toInt());
    return last;
}

QByteArray XlsxReader::part(const QString& name) const {
    // The message stays local, so a failed read here does not change valid() or error().
    QString error;
    return run({QStringLiteral("-p"), path_, name}, &error);
}

XlsxReader::XlsxReader(const QString& path) : path_(path) {
    // Lists one part name per line, which the split below relies on.
    const QByteArray listing = run({QStringLiteral("-Z1"), path}, &error_);
    if (!error_.isEmpty()) return;
    parts_ = QString::fromUtf8(listing).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!parts_.contains(QStringLiteral("xl/workbook.xml"))) {
        error_ = QStringLiteral("no xl/workbook.xml in %1").arg(path);
        return;
    }
    QMap<QString, QString> targets;  // rId -> target
    {
        // Read before the workbook, whose sheet elements carry only a relationship id; the target
        // it leads to, such as worksheets/sheet1.xml, is relative to xl/.
        QXmlStreamReader xml(part(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship"))
                targets.insert(xml.attributes().value("Id").toString(),
                               xml.attributes().value("Target").toString());
        }
    }
    {
        QXmlStreamReader xml(part(QStringLiteral("xl/workbook.xml")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                const QString name = xml.attributes().value("name").toString();
                // Kept as a list too, because the map sorts by name and would lose the workbook's
                // sheet order.
                sheetNames_ << name;
                sheetParts_.insert(name,
                                   QStringLiteral("xl/") +
                                       targets.value(xml.attributes().value("r:id").toString()));
            }
        }
    }
    // The part is optional: a workbook without shared strings may leave it out.
    if (parts_.contains(QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader xml(part(QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        bool inSi = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("t") && inSi) {
                // One entry can hold several text runs, so they are joined: "Ab" and "cd" become
                // "Abcd". The entry is stored only at its end tag, even if empty, which keeps
                // positions equal to the indexes cells use.
                current += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                shared_ << current;
                inSi = false;
            }
        }
    }
    {
        QMap<int, QString> custom;
        QXmlStreamReader xml(part(QStringLiteral("xl/styles.xml")));
        // Other sections of the styles, such as cellStyleXfs, hold xf elements too; counting those
        // would shift the indexes that cells refer to.
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("numFmt"))
                custom.insert(xml.attributes().value("numFmtId").toInt(),
                              xml.attributes().value("formatCode").toString());
            else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            else if (inCellXfs && xml.isStartElement() && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value("numFmtId").toInt();
                // The custom formats are already complete here, since the format puts numFmts
                // ahead of cellXfs.
                xfFormats_ << (custom.contains(id) ? custom.value(id) : builtinFormat(id));
            }
        }
    }
}

XlsxReader::Sheet XlsxReader::sheet(const QString& name) const {
    Sheet sheet;
    // An unknown name gives an empty sheet, with no cells and lastRow() 0, rather than an error.
    if (!sheetParts_.contains(name)) return sheet;
    sheet.xml = QString::fromUtf8(part(sheetParts_.value(name)));
    QXmlStreamReader xml(sheet.xml);
    QString ref;
    Cell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto n = xml.name();
            if (n == QLatin1String("row")) {
                // A missing attribute converts to 0, so rows without a level are left out of the
                // map.
                const int level = xml.attributes().value("outlineLevel").toInt();
                if (level > 0) sheet.levels.insert(xml.attributes().value("r").toInt(), level);
            } else if (n == QLatin1String("pane")) {
                sheet.frozenAt = xml.attributes().value("topLeftCell").toString();
            } else if (n == QLatin1String("c")) {
                ref = xml.attributes().value("r").toString();
                // Starts afresh, so a formula or text from the previous cell cannot carry over.
                cell = Cell{};
                cell.type = xml.attributes().value("t").toString();
                const int style = xml.attributes().value("s").toInt();
                // A cell without a style attribute gets index 0, the first format; an index past
                // the list gives an empty format.
                cell.format = style < xfFormats_.size() ? xfFormats_.at(style) : QString();
            } else if (n == QLatin1String("f")) {
                cell.formula = xml.readElementText();
            } else if (n == QLatin1String("v")) {
                cell.text = xml.readElementText();
                // For a shared string the value is an index into shared_, so "3" becomes the
                // fourth entry. The type is known by now because it was read from the enclosing
                // cell's start tag.
                if (cell.type == QLatin1String("s")) cell.text = shared_.value(cell.text.toInt());
            } else if (n == QLatin1String("t") && cell.type == QLatin1String("inlineStr")) {
                // Appends because inline text may also be split into runs.
                cell.text += xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
            // Stored at the end tag, once formula and value are in; an empty cell that only
            // carries a style is stored as well, so has() is true for it.
            sheet.cells.insert(ref, cell);
        }
    }
    return sheet;
}

}  // namespace orvex::testing
