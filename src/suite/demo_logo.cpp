/*
 * Paints a fixed 160 by 64 picture in memory, column by column, then encodes it through a buffer,
 * so the same colour and variant give the same pixels.
 */
#include "suite/demo_logo.h"

#include <QBuffer>
#include <QImage>

#include <cmath>
#include <cstdlib>

namespace orvex::suite::demo {

QByteArray companyLogo(unsigned color, int variant) {
    constexpr int kWidth = 160;
    constexpr int kHeight = 64;
    const QRgb ink = qRgb((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    // Moves each channel three quarters of the way to white: 31 becomes 255 - 224 / 4 = 199.
    const QRgb light = qRgb(255 - (255 - qRed(ink)) / 4, 255 - (255 - qGreen(ink)) / 4,
                            255 - (255 - qBlue(ink)) / 4);
    const QRgb snow = qRgb(250, 250, 250);

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    // Three peaks; the variant moves the highest one so every company's mark differs.
    const int peaks[3][2] = {
        {28 + 6 * variant, 10}, {70, 22 + 3 * variant}, {112 - 4 * variant, 16}};
    for (int x = 0; x < kWidth; ++x) {
        int top = kHeight;
        for (const auto& peak : peaks) {
            // Slopes fall one pixel per column, and taking the smallest y joins the peaks into one
            // ridge.
            top = std::min(top, peak[1] + std::abs(x - peak[0]));
        }
        for (int y = std::max(top, 0); y < kHeight - 12; ++y) {
            // Only where the ridge is above row 30 do its first five pixels turn white.
            const bool cap = y < top + 5 && top < 30;
            image.setPixel(x, y, cap ? snow : ((x + y) % 7 == 0 ? light : ink));
        }
        for (int y = kHeight - 10; y < kHeight - 2; ++y) image.setPixel(x, y, ink);
    }
    // The sun.
    for (int y = 2; y < 20; ++y) {
        for (int x = kWidth - 24; x < kWidth - 4; ++x) {
            const double dx = x - (kWidth - 14), dy = y - 11;
            if (std::sqrt(dx * dx + dy * dy) < 8.5) image.setPixel(x, y, light);
        }
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}  // namespace orvex::suite::demo
