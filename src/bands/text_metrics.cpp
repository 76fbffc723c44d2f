/*
 * Turns report text into millimetre sizes and line breaks by laying it out against a one-pixel
 * image whose resolution is set to 1200 dpi. Heights, widths and wrapping all take their font from
 * entry(), which binds it to that image on first use, so the three agree with one another. Pixel
 * results are scaled back to mm on the way out.
 */
#include "bands/text_metrics.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace orvex::bands {

namespace {

constexpr int kDpi = 1200;
constexpr double kMmPerPixel = 25.4 / kDpi;

}  // namespace

TextMetrics::TextMetrics() : device_(1, 1, QImage::Format_ARGB32) {
    const int dotsPerMeter = qRound(kDpi / 0.0254);
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
}

// The reference points into the hash, where a later insertion can move entries, so use it before
// asking for another font.
TextMetrics::Entry& TextMetrics::entry(const FontStyle& font) {
    auto it = fonts_.find(font);
    if (it == fonts_.end()) {
        Entry e;
        e.font = QFont(toQFont(font), &device_);
        e.lineHeight = QFontMetricsF(e.font, &device_).lineSpacing() * kMmPerPixel;
        it = fonts_.insert(font, e);
    }
    return it.value();
}

double TextMetrics::lineHeight(const FontStyle& font) {
    return entry(font).lineHeight;
}

double TextMetrics::width(const FontStyle& font, const QString& text) {
    return QFontMetricsF(entry(font).font, &device_).horizontalAdvance(text) * kMmPerPixel;
}

QStringList TextMetrics::wrap(const FontStyle& font, const QString& text, double widthMm) {
    // A bold, underlined font gives the style digit 5. Widths that agree to three decimals share
    // one result.
    const QString key =
        font.family + u'|' + QString::number(font.pointSize) + u'|' +
        QChar(u'0' + (font.bold ? 1 : 0) + (font.italic ? 2 : 0) + (font.underline ? 4 : 0)) +
        u'|' + QString::number(widthMm, 'f', 3) + u'|' + text;
    auto cached = wrapped_.constFind(key);
    if (cached != wrapped_.constEnd()) return cached.value();

    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (body.endsWith(u'\n')) body.chop(1);  // a final line break opens no further line
    QStringList lines;
    // An empty text gives no lines at all, while a lone line break still gives one empty line,
    // because splitting the emptied body returns one empty part.
    if (!text.isEmpty()) {
        const QFont& qfont = entry(font).font;
        const double widthPx = widthMm / kMmPerPixel;
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (const QString& paragraph : body.split(u'\n')) {
            if (paragraph.isEmpty()) {
                lines << QString();
                continue;
            }
            QTextLayout layout(paragraph, qfont, &device_);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width has to be set first: it decides how much text the line takes, which
                // the next statement reads.
                line.setLineWidth(widthPx);
                QString piece = paragraph.mid(line.textStart(), line.textLength());
                while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
                lines << piece;
            }
            layout.endLayout();
        }
    }
    wrapped_.insert(key, lines);
    return lines;
}

}  // namespace orvex::bands
