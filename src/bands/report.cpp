/*
 * Adds groups to a report and finds its elements, bands and groups by name. The lookups try the
 * report's own contents first and only then walk bands() again to go into sub-reports, depth
 * first. A name in the outer report therefore hides the same name further in, and nullptr means no
 * match at any depth.
 */
#include "bands/report.h"

namespace orvex::bands {

Group& Report::addGroup(const QString& groupName, const QString& breakField) {
    Group& g = groups.emplace_back();
    g.name = groupName;
    g.breakField = breakField;
    return g;
}

std::vector<Band*> Report::bands() {
    std::vector<Band*> all{&pageHeader};
    for (Group& g : groups) all.push_back(&g.header);
    all.push_back(&detail);
    // Footers run in reverse so that groups nest: with groups A and B the order is header A,
    // header B, detail, footer B, footer A.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) all.push_back(&it->footer);
    all.push_back(&summary);
    all.push_back(&pageFooter);
    return all;
}

Element* Report::element(const QString& elementName) {
    for (Band* b : bands()) {
        if (Element* e = b->element(elementName)) return e;
    }
    for (Band* b : bands()) {
        for (Element& e : b->elements) {
            if (e.subReport) {
                if (Element* found = e.subReport->element(elementName)) return found;
            }
        }
    }
    return nullptr;
}

Band* Report::band(const QString& bandName) {
    for (Band* b : bands()) {
        // Unnamed bands are skipped, so an empty name finds none.
        if (!b->name.isEmpty() && b->name.compare(bandName, Qt::CaseInsensitive) == 0) return b;
    }
    for (Band* b : bands()) {
        for (Element& e : b->elements) {
            if (e.subReport) {
                if (Band* found = e.subReport->band(bandName)) return found;
            }
        }
    }
    return nullptr;
}

Group* Report::group(const QString& groupName) {
    for (Group& g : groups) {
        if (g.name.compare(groupName, Qt::CaseInsensitive) == 0) return &g;
    }
    for (Band* b : bands()) {
        for (Element& e : b->elements) {
            if (e.subReport) {
                if (Group* found = e.subReport->group(groupName)) return found;
            }
        }
    }
    return nullptr;
}

}  // namespace orvex::bands
