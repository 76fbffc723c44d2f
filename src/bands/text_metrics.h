#pragma once

#include "bands/font_style.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStringList>

namespace orvex::bands {

// Measures report text at a fixed resolution, so that wrapping does not depend on the screen.
// Needs a QGuiApplication. Results are cached: a memo text is broken into lines once.
class TextMetrics {
public:
    TextMetrics();

    // Height of one text line in mm.
    double lineHeight(const FontStyle& font);
    // Width of a single line of text in mm.
    double width(const FontStyle& font, const QString& text);
    // Breaks text into the lines it takes at `widthMm`: at words, or inside a word longer than
    // the width; line breaks of the text are kept, empty lines included.
    QStringList wrap(const FontStyle& font, const QString& text, double widthMm);

private:
    struct Entry {
        QFont font;
        double lineHeight = 0;
    };
    Entry& entry(const FontStyle& font);

    QImage device_;  // gives the fixed resolution to font metrics and text layouts
    QHash<FontStyle, Entry> fonts_;
    QHash<QString, QStringList> wrapped_;  // key: font, width and text
};

}  // namespace orvex::bands
