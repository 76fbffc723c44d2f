/*
 * Builds the elements of a band. Each typed adder gets an element with its kind, name and position
 * from make, fills in further fields, and passes it to add, which moves it to the end of the
 * band's elements. The reference returned is to the stored element, so a caller can go on changing
 * it. Fields an adder leaves alone keep Element's defaults.
 */
#include "bands/band.h"

namespace orvex::bands {

namespace {

// Keeps the size, not the right and bottom edges: QRectF(10, 2, 50, 5) gives left 10, top 2, width
// 50 and height 5.
Element make(ElementKind kind, const QString& name, const QRectF& mm) {
    Element e;
    e.kind = kind;
    e.name = name;
    e.left = mm.left();
    e.top = mm.top();
    e.width = mm.width();
    e.height = mm.height();
    return e;
}

}  // namespace

// Names are not checked for duplicates when added; the first match in the order of adding wins,
// and case is ignored. Null when there is none.
Element* Band::element(const QString& elementName) {
    for (Element& e : elements) {
        if (e.name.compare(elementName, Qt::CaseInsensitive) == 0) return &e;
    }
    return nullptr;
}

// Appending to a deque leaves references to earlier elements valid. A copy of the band has
// elements of its own, so references taken before still point into the original.
Element& Band::add(Element e) {
    return elements.emplace_back(std::move(e));
}

Element& Band::addLabel(const QString& name, const QRectF& mm, const QString& caption,
                        const FontStyle& font, Qt::Alignment alignment) {
    Element e = make(ElementKind::Label, name, mm);
    e.caption = caption;
    e.font = font;
    e.alignment = alignment;
    return add(std::move(e));
}

// The field is kept as a name only; nothing here checks that the data has it.
Element& Band::addDataText(const QString& name, const QRectF& mm, const QString& field,
                           const FontStyle& font, Qt::Alignment alignment,
                           const QString& displayFormat) {
    Element e = make(ElementKind::DataText, name, mm);
    e.dataField = field;
    e.font = font;
    e.alignment = alignment;
    e.displayFormat = displayFormat;
    return add(std::move(e));
}

Element& Band::addSum(const QString& name, const QRectF& mm, const QString& field,
                      const QString& resetGroup, const FontStyle& font, Qt::Alignment alignment,
                      const QString& displayFormat) {
    Element e = make(ElementKind::Sum, name, mm);
    e.dataField = field;
    e.resetGroup = resetGroup;
    e.font = font;
    e.alignment = alignment;
    e.displayFormat = displayFormat;
    return add(std::move(e));
}

Element& Band::addSystemVariable(const QString& name, const QRectF& mm, SystemVariableKind variable,
                                 const FontStyle& font, Qt::Alignment alignment,
                                 const QString& displayFormat) {
    Element e = make(ElementKind::SystemVariable, name, mm);
    e.variable = variable;
    e.font = font;
    e.alignment = alignment;
    e.displayFormat = displayFormat;
    return add(std::move(e));
}

Element& Band::addLine(const QString& name, const QRectF& mm, LinePosition position,
                       double weightPt, const QColor& color) {
    Element e = make(ElementKind::Line, name, mm);
    e.linePosition = position;
    e.lineWeight = weightPt;
    e.color = color;
    return add(std::move(e));
}

Element& Band::addShape(const QString& name, const QRectF& mm, const QColor& fill, bool outline) {
    Element e = make(ElementKind::Shape, name, mm);
    e.fillColor = fill;
    e.outline = outline;
    return add(std::move(e));
}

// QImage shares its pixels until one side changes them, so storing the picture is cheap and later
// edits to the caller's image do not show here.
Element& Band::addImage(const QString& name, const QRectF& mm, const QImage& picture) {
    Element e = make(ElementKind::Image, name, mm);
    e.picture = picture;
    return add(std::move(e));
}

Element& Band::addCheckBox(const QString& name, const QRectF& mm, bool checked) {
    Element e = make(ElementKind::CheckBox, name, mm);
    e.checked = checked;
    return add(std::move(e));
}

Element& Band::addMemo(const QString& name, const QRectF& mm, const QString& field,
                       const FontStyle& font, Qt::Alignment alignment) {
    Element e = make(ElementKind::Memo, name, mm);
    e.dataField = field;
    e.font = font;
    e.alignment = alignment;
    return add(std::move(e));
}

// The pointer is stored without a null check. A caller that keeps its own copy refers to the same
// report, not to a duplicate.
Element& Band::addSubReport(const QString& name, const QRectF& mm, std::shared_ptr<Report> child) {
    Element e = make(ElementKind::SubReport, name, mm);
    e.subReport = std::move(child);
    return add(std::move(e));
}

}  // namespace orvex::bands
