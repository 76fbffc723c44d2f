/*
 * Builds result sets for the band tests and reads generated text back in a predictable order, so
 * that expectations can be written as plain lists.
 */
#pragma once

#include "bands/document.h"
#include "db/result_set.h"

#include "support/qt_printers.h"

#include <algorithm>
#include <vector>

namespace orvex::bands::test {

inline db::ResultSet rows(const QStringList& fields, std::vector<std::vector<db::Value>> data) {
    return db::ResultSet(fields, std::move(data));
}

// Text operations of one element on a page, top to bottom.
inline std::vector<const TextOp*> sortedTexts(const Document& doc, int page,
                                              const QString& element) {
    auto found = doc.texts(page, element);
    // A stable sort keeps texts with the same top in the order doc.texts() returned them.
    std::stable_sort(found.begin(), found.end(), [](const TextOp* a, const TextOp* b) {
        return a->rect.top() < b->rect.top();
    });
    return found;
}

inline QStringList textsOf(const Document& doc, int page, const QString& element) {
    QStringList list;
    for (const TextOp* t : sortedTexts(doc, page, element)) list << t->text;
    return list;
}

inline QStringList textsOf(const Document& doc, const QString& element) {
    QStringList list;
    // Sorting stays within a page, so a text low on one page still comes before one high on the
    // next.
    for (int p = 0; p < doc.pageCount(); ++p) list << textsOf(doc, p, element);
    return list;
}

}  // namespace orvex::bands::test
