#pragma once

#include "bands/font_style.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace orvex::bands {

// Drawing operations of a generated page. Coordinates are millimetres from the paper's top-left
// corner; `element` names the layout element that produced the operation (empty for band fills).
struct TextOp {
    QRectF rect;
    QString text;
    int font = 0;   // index into Document::fonts
    int flags = 0;  // Qt::Alignment | Qt::TextFlag
    QColor color;
    QString element;
    // What the text stands for when the reader opens it (a figure's key); empty for none.
    QString link;
};

struct LineOp {
    QLineF line;
    double weight = 0.75;  // points
    QColor color;
    QString element;
};

struct RectOp {
    QRectF rect;
    QColor fill;     // invalid = no fill
    QColor outline;  // invalid = no outline
    QString element;
};

struct ImageOp {
    QRectF rect;
    QImage image;
    bool keepAspectRatio = false;
    QString element;
};

struct CheckBoxOp {
    QRectF rect;
    bool checked = false;
    QColor color;
    QString element;
};

using DrawOp = std::variant<TextOp, LineOp, RectOp, ImageOp, CheckBoxOp>;

struct Page {
    std::vector<DrawOp> ops;
};

// A generated report: pages of drawing operations, painted by the renderers and the viewer.
struct Document {
    QString title;
    double pageWidth = 210;  // mm
    double pageHeight = 297;
    std::vector<FontStyle> fonts;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // Index of a font in `fonts`, adding it when new.
    int fontIndex(const FontStyle& font);

    // Text operations of a page (0-based), optionally only those of one element.
    std::vector<const TextOp*> texts(int page, const QString& elementName = {}) const;
    // The texts of a page in drawing order.
    QStringList textList(int page) const;
    // The texts of a page in reading order: top to bottom, then left to right.
    std::vector<const TextOp*> readingOrder(int page) const;
    // The texts of a page that carry a link, in reading order.
    std::vector<const TextOp*> links(int page) const;

private:
    QHash<FontStyle, int> fontLookup_;
};

}  // namespace orvex::bands
