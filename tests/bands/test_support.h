#pragma once

#include "bands/document.h"
#include "db/result_set.h"

#include <QApplication>

#include <algorithm>
#include <ostream>
#include <vector>

// Readable failure messages for Qt strings.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << s;
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& s : list) *os << s << ' ';
    *os << '}';
}

namespace orvex::bands::test {

// Widgets and font metrics need one application object for the whole test binary.
inline void ensureApp() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "orvex_bands_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

inline db::ResultSet rows(const QStringList& fields, std::vector<std::vector<db::Value>> data) {
    return db::ResultSet(fields, std::move(data));
}

// Text operations of one element on a page, top to bottom.
inline std::vector<const TextOp*> sortedTexts(const Document& doc, int page,
                                              const QString& element) {
    auto found = doc.texts(page, element);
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
    for (int p = 0; p < doc.pageCount(); ++p) list << textsOf(doc, p, element);
    return list;
}

}  // namespace orvex::bands::test
