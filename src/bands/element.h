#pragma once

#include "bands/font_style.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

namespace orvex::db {
class ResultSet;
}

namespace orvex::bands {

class Report;

enum class ElementKind {
    Label,           // caption
    DataText,        // one field of the current row
    Sum,             // running sum of a field, reset by a group
    SystemVariable,  // page number, print date-time
    Line,
    Shape,     // rectangle, filled and/or outlined
    Image,     // picture stretched into its rectangle
    CheckBox,  // checked from `checked` or from a field
    Memo,      // text that wraps at words and stretches downwards
    SubReport  // a child report over its own pipeline, printed in the flow of the page
};

enum class SystemVariableKind { PageNumber, PrintDateTime, PrintDate };

// Which side of its rectangle a line is drawn on.
enum class LinePosition { Top, Bottom, Left, Right };

// One printed element. Positions and sizes are millimetres from the band's top and the page's
// left margin. Band logic reaches elements by name and may change any field before printing.
struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;

    FontStyle font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor color = Qt::black;  // text, line, outline and check mark colour

    QString caption;    // Label; Memo text when it has no field
    QString dataField;  // DataText, Sum, Memo, CheckBox
    // Pipeline the field is read from when it is not the report's own (the current row of it).
    db::ResultSet* pipeline = nullptr;
    QString displayFormat;  // numbers and date-times; empty prints the value as it is
    bool blankWhenZero = false;
    bool suppressRepeated = false;  // print only when different from the row above
    bool wordWrap = false;          // Label and DataText wrap inside their rectangle

    QString resetGroup;  // Sum: the group whose break resets it; empty = the whole report run
    SystemVariableKind variable = SystemVariableKind::PageNumber;

    LinePosition linePosition = LinePosition::Top;
    double lineWeight = 0.75;  // points

    QColor fillColor;     // Shape; invalid = no fill
    bool outline = true;  // Shape

    QImage picture;
    bool keepAspectRatio = false;  // Image: false stretches the picture to the rectangle

    bool checked = false;  // CheckBox without a field

    // Label, DataText, Sum and Memo: what the printed text links to (see TextOp::link); band
    // logic sets it per row before printing.
    QString link;

    // Memo and SubReport push the elements shifted relative to them down by what they grow.
    QString shiftRelativeTo;
    std::shared_ptr<Report> subReport;
};

}  // namespace orvex::bands
