/*
 * Replaces accented letters through paired lists, where a letter's position in one gives its
 * replacement in the other.
 */
#include "db/text_folding.h"

namespace orvex::db {

namespace {

void fold(QString& text, const QString& accented, const QString& plain) {
    for (QChar& c : text) {
        if (c.unicode() < 0xC0) continue;  // below the first accented letter
        // Ç is at 22 and so becomes the C at 22.
        const qsizetype i = accented.indexOf(c);
        if (i >= 0) c = plain.at(i);
    }
}

}  // namespace

QString withoutAccents(const QString& text) {
    QString out = text;
    fold(out, kAccentedUpper, kPlainUpper);
    fold(out, kAccentedLower, kPlainLower);
    return out;
}

QString searchKey(const QString& text) {
    // Composed first, since the lists hold single-character letters.
    return withoutAccents(text.normalized(QString::NormalizationForm_C).toUpper());
}

}  // namespace orvex::db
