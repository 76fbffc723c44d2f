#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QString>

namespace orvex::bands {

// A font as the layouts name it; the family is resolved to an installed one when painting.
struct FontStyle {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// The layouts' usual style: the default family at a size, bold and italic as given.
inline FontStyle font(double pointSize, bool bold = false, bool italic = false) {
    FontStyle f;
    f.pointSize = pointSize;
    f.bold = bold;
    f.italic = italic;
    return f;
}

inline size_t qHash(const FontStyle& f, size_t seed = 0) {
    return qHashMulti(seed, f.family, f.pointSize, f.bold, f.italic, f.underline);
}

// The installed family that stands in for one the layouts name ("Arial" -> "Liberation Sans").
QString resolvedFamily(const QString& family);

// The QFont of a style at its nominal size, with hinting off so that widths scale with the
// resolution and text measured at one resolution lays out the same at another.
QFont toQFont(const FontStyle& style, double pointSize);
inline QFont toQFont(const FontStyle& style) {
    return toQFont(style, style.pointSize);
}

}  // namespace orvex::bands
