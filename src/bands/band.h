#pragma once

#include "bands/element.h"

#include <QRectF>

#include <deque>
#include <functional>

namespace orvex::db {
class ResultSet;
}

namespace orvex::bands {

enum class BandKind { PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

// A horizontal strip of elements printed as one piece. Elements live in a deque so that the
// references band logic keeps to them stay valid.
struct Band {
    Band() = default;
    explicit Band(BandKind bandKind) : kind(bandKind) {}

    BandKind kind = BandKind::Detail;
    QString name;
    double height = 0;  // mm
    bool visible = true;
    // Grows to hold stretched memos; a band that cannot grow cuts them at its height.
    bool canGrow = false;
    // Fill of every second row on a page (the first row of each page has none); invalid = none.
    QColor alternateFill;
    std::deque<Element> elements;

    // Runs before each printing of the band, with the report's pipeline on the current row
    // (null when the report has no rows). It may change the band and its elements.
    std::function<void(Band&, const db::ResultSet*)> beforePrint;

    Element* element(const QString& elementName);

    Element& add(Element e);
    Element& addLabel(const QString& name, const QRectF& mm, const QString& caption,
                      const FontStyle& font = {}, Qt::Alignment alignment = Qt::AlignLeft);
    Element& addDataText(const QString& name, const QRectF& mm, const QString& field,
                         const FontStyle& font = {}, Qt::Alignment alignment = Qt::AlignLeft,
                         const QString& displayFormat = {});
    Element& addSum(const QString& name, const QRectF& mm, const QString& field,
                    const QString& resetGroup, const FontStyle& font = {},
                    Qt::Alignment alignment = Qt::AlignRight, const QString& displayFormat = {});
    Element& addSystemVariable(const QString& name, const QRectF& mm, SystemVariableKind variable,
                               const FontStyle& font = {}, Qt::Alignment alignment = Qt::AlignLeft,
                               const QString& displayFormat = {});
    Element& addLine(const QString& name, const QRectF& mm,
                     LinePosition position = LinePosition::Top, double weightPt = 0.75,
                     const QColor& color = Qt::black);
    Element& addShape(const QString& name, const QRectF& mm, const QColor& fill,
                      bool outline = false);
    Element& addImage(const QString& name, const QRectF& mm, const QImage& picture = {});
    Element& addCheckBox(const QString& name, const QRectF& mm, bool checked = false);
    Element& addMemo(const QString& name, const QRectF& mm, const QString& field,
                     const FontStyle& font = {}, Qt::Alignment alignment = Qt::AlignLeft);
    Element& addSubReport(const QString& name, const QRectF& mm, std::shared_ptr<Report> child);
};

}  // namespace orvex::bands
