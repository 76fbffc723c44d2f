#include "bands/document.h"

namespace orvex::bands {

int Document::fontIndex(const FontStyle& font) {
    auto it = fontLookup_.constFind(font);
    if (it != fontLookup_.constEnd()) return it.value();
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

}  // namespace orvex::bands
