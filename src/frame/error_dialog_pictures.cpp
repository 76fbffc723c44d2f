/*
 * Paints the error dialog's two pictures with QPainter at run time, so no image files are needed.
 * Each function fills its own pixmap, draws the shapes from back to front and returns it; the two
 * share just the colour constants. A QPixmap needs the GUI application object, so neither may be
 * called before that exists.
 */
#include "frame/error_dialog_pictures.h"

#include "frame/global_form.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orvex::frame {

namespace {

const QColor kBand(0x1F, 0x4E, 0x9A);
const QColor kBandLight(0x3A, 0x6F, 0xC4);
const QColor kDarkBlue(0x0B, 0x24, 0x6B);
constexpr int kBandWidth = 140;

}  // namespace

QPixmap errorDialogBackground() {
    QPixmap pixmap(479, 209);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient band(0, 0, kBandWidth, 0);
    band.setColorAt(0, kBand);
    band.setColorAt(1, kBandLight);
    p.fillRect(QRect(0, 0, kBandWidth, pixmap.height()), band);

    // The suite's name runs up the band, its tag line beside it.
    p.save();
    // The origin moves to (84, 193) and the axes turn: text now runs upwards, and a larger y lies
    // further right. The tag line's y of 20 therefore puts its baseline at x = 104, still inside
    // the 140-wide band.
    p.translate(kBandWidth / 2.0 + 14, pixmap.height() - 16);
    p.rotate(-90);
    QFont name(windowFontFamily());
    name.setPixelSize(46);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QPointF(0, 0), QStringLiteral("ORVEX"));
    QFont tag(windowFontFamily());
    tag.setPixelSize(11);
    p.setFont(tag);
    p.setPen(QColor(0xD8, 0xE4, 0xF6));
    p.drawText(QPointF(2, 20), QStringLiteral("Sistemas Corporativos"));
    p.restore();

    // With antialiasing on, the one-pixel frame would blur over two pixel rows.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kBand, 1));
    p.setBrush(Qt::NoBrush);
    // The window is a row shorter than the picture: the frame follows the window's edges.
    p.drawRect(QRect(0, 0, 479, 208).adjusted(0, 0, -1, -1));
    return pixmap;
}

QPixmap errorDialogSign() {
    QPixmap pixmap(48, 49);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkBlue);
    p.drawEllipse(QRectF(1, 1.5, 46, 46));
    p.setBrush(Qt::white);
    // A tapering bar and a dot.
    QPainterPath bar;
    // Both edges slope evenly about x = 24, the disc's centre, narrowing from 7 to 3.6.
    bar.moveTo(20.5, 10);
    bar.lineTo(27.5, 10);
    bar.lineTo(25.8, 31);
    bar.lineTo(22.2, 31);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QRectF(20.5, 34, 7, 7));
    return pixmap;
}

}  // namespace orvex::frame
