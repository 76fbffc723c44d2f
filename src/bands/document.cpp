/*
 * Gives a document its font table and its queries over page text. textList, readingOrder and links
 * all build on texts, which returns pointers into the page's operations; they stay valid while
 * that page's list is left unchanged.
 */
#include "bands/document.h"

#include <algorithm>

namespace orvex::bands {

int Document::fontIndex(const FontStyle& font) {
    auto it = fontLookup_.constFind(font);
    if (it != fontLookup_.constEnd()) return it.value();
    // The index is the position the font is about to take. `fonts` and fontLookup_ have to grow
    // together here, since a font pushed straight into `fonts` would not be found.
    const int index = static_cast<int>(fonts.size());
    fonts.push_back(font);
    fontLookup_.insert(font, index);
    return index;
}

std::vector<const TextOp*> Document::texts(int page, const QString& elementName) const {
    std::vector<const TextOp*> found;
    if (page < 0 || page >= pageCount()) return found;
    for (const DrawOp& op : pages[static_cast<size_t>(page)].ops) {
        const auto* text = std::get_if<TextOp>(&op);
        if (text && (elementName.isEmpty() || text->element == elementName)) found.push_back(text);
    }
    return found;
}

QStringList Document::textList(int page) const {
    QStringList list;
    for (const TextOp* t : texts(page)) list << t->text;
    return list;
}

std::vector<const TextOp*> Document::readingOrder(int page) const {
    std::vector<const TextOp*> ordered = texts(page);
    // Stable, so texts at the same position keep their drawing order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TextOp* a, const TextOp* b) {
        if (a->rect.top() != b->rect.top()) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    return ordered;
}

std::vector<const TextOp*> Document::links(int page) const {
    std::vector<const TextOp*> linked = readingOrder(page);
    std::erase_if(linked, [](const TextOp* t) { return t->link.isEmpty(); });
    return linked;
}

}  // namespace orvex::bands
