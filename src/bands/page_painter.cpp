/*
 * Replays a page's list of drawing operations on a QPainter. Positions and sizes are in
 * millimetres and are multiplied by scale, while line weights are in points and pass through
 * kMmPerPoint first. Operations run in list order, so later ones cover earlier ones. The current
 * font and text colour are remembered between operations to avoid setting them again for each
 * text.
 */
#include "bands/page_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orvex::bands {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

QRectF scaled(const QRectF& r, double s) {
    return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
}

}  // namespace

QFont pageFont(const FontStyle& style, double scale, int dpi) {
    // Qt turns points into pixels as size * dpi / 72, so dividing by dpi here cancels that and
    // leaves points * 25.4 / 72 * scale. At 96 dpi a scale of 96 / 25.4 gives a factor of 1, and
    // twice that scale gives 2. The max avoids a division by zero.
    const double fontFactor = scale * 25.4 / std::max(dpi, 1);
    return toQFont(style, style.pointSize * fontFactor);
}

void paintPage(const Document& document, int page, QPainter& painter, double scale) {
    if (page < 0 || page >= document.pageCount()) return;
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    std::vector<QFont> fonts;
    fonts.reserve(document.fonts.size());
    for (const FontStyle& f : document.fonts) fonts.push_back(pageFont(f, scale, dpi));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    int currentFont = -1;
    QColor currentPen;
    auto usePen = [&](const QColor& color) {
        // An invalid currentPen means the painter's pen is not known to suit text, so the next
        // text sets it again. Branches that call setPen themselves must reset currentPen, or text
        // could take their colour.
        if (!currentPen.isValid() || color != currentPen) {
            painter.setPen(QPen(color, 0));
            currentPen = color;
        }
    };

    for (const DrawOp& op : document.pages[static_cast<size_t>(page)].ops) {
        if (const auto* t = std::get_if<TextOp>(&op)) {
            // An index outside the font table leaves the current font in place.
            if (t->font != currentFont && t->font >= 0 &&
                t->font < static_cast<int>(fonts.size())) {
                painter.setFont(fonts[static_cast<size_t>(t->font)]);
                currentFont = t->font;
            }
            usePen(t->color);
            painter.drawText(scaled(t->rect, scale), t->flags | Qt::TextDontClip, t->text);
        } else if (const auto* l = std::get_if<LineOp>(&op)) {
            QPen pen(l->color, std::max(l->weight * kMmPerPoint * scale, 0.0), Qt::SolidLine,
                     Qt::FlatCap);
            painter.setPen(pen);
            currentPen = QColor();
            painter.drawLine(QLineF(l->line.p1() * scale, l->line.p2() * scale));
        } else if (const auto* r = std::get_if<RectOp>(&op)) {
            const QRectF rect = scaled(r->rect, scale);
            if (r->fill.isValid()) painter.fillRect(rect, r->fill);
            if (r->outline.isValid()) {
                painter.setPen(QPen(r->outline, 0.5 * kMmPerPoint * scale));
                currentPen = QColor();
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
            }
        } else if (const auto* i = std::get_if<ImageOp>(&op)) {
            QRectF target = scaled(i->rect, scale);
            if (i->keepAspectRatio && !i->image.isNull()) {
                // A 200 x 100 image in a 50 x 50 target becomes 50 x 25, centred with 12.5 free
                // above and below.
                const QSizeF fitted =
                    QSizeF(i->image.size()).scaled(target.size(), Qt::KeepAspectRatio);
                target =
                    QRectF(target.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
            }
            painter.drawImage(target, i->image);
        } else if (const auto* c = std::get_if<CheckBoxOp>(&op)) {
            const QRectF area = scaled(c->rect, scale);
            const double side = std::min(area.width(), area.height());
            // The box is a square on the shorter side, at the left edge and centred in height: a
            // 10 x 4 area gives a 4 x 4 box at its left.
            const QRectF box(area.left(), area.top() + (area.height() - side) / 2, side, side);
            painter.setPen(QPen(c->color, 0.75 * kMmPerPoint * scale));
            currentPen = QColor();
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            if (c->checked) {
                painter.setPen(
                    QPen(c->color, side * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                QPainterPath mark;
                mark.moveTo(box.left() + side * 0.2, box.top() + side * 0.55);
                mark.lineTo(box.left() + side * 0.42, box.top() + side * 0.78);
                mark.lineTo(box.left() + side * 0.8, box.top() + side * 0.25);
                painter.drawPath(mark);
            }
        }
    }
    painter.restore();
}

}  // namespace orvex::bands
