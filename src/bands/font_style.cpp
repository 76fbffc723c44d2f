/*
 * Maps the font families named by layouts to substitutes and builds the QFont for a style, with
 * size passed separately so that callers can scale it.
 */
#include "bands/font_style.h"

namespace orvex::bands {

QString resolvedFamily(const QString& family) {
    // Liberation fonts are metric-compatible with the families the layouts were drawn with.
    static const struct {
        const char* named;
        const char* installed;
    } kMap[] = {
        {"Arial", "Liberation Sans"},         {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& m : kMap) {
        // The match ignores case but needs the whole name; a family with no entry is returned
        // unchanged.
        if (family.compare(QLatin1String(m.named), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.installed);
    }
    return family;
}

QFont toQFont(const FontStyle& style, double pointSize) {
    QFont font(resolvedFamily(style.family));
    // The given size is used, not style.pointSize; the one-argument overload passes the latter.
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

}  // namespace orvex::bands
