#pragma once

// Readers of the generated document by element name, for the tests of the statement layouts.

#include "bands/document.h"
#include "bands/renderers.h"
#include "bands/report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>
#include <vector>

namespace orvex::statements::reporttest {

// Text operations of one element on a page, top to bottom.
inline std::vector<const bands::TextOp*> texts(const bands::Document& doc, int page,
                                               const QString& element) {
    auto found = doc.texts(page, element);
    std::stable_sort(found.begin(), found.end(),
                     [](const auto* a, const auto* b) { return a->rect.top() < b->rect.top(); });
    return found;
}

inline QStringList textsOf(const bands::Document& doc, int page, const QString& element) {
    QStringList list;
    for (const bands::TextOp* t : texts(doc, page, element)) list << t->text;
    return list;
}

inline QStringList textsOf(const bands::Document& doc, const QString& element) {
    QStringList list;
    for (int p = 0; p < doc.pageCount(); ++p) list << textsOf(doc, p, element);
    return list;
}

// The one text an element printed on a page; fails the test when it printed none or several.
inline const bands::TextOp& only(const bands::Document& doc, int page, const QString& element) {
    static const bands::TextOp none;
    const auto found = texts(doc, page, element);
    EXPECT_EQ(found.size(), 1u) << element.toStdString() << " on page " << page;
    return found.empty() ? none : *found.front();
}

template <typename Op>
std::vector<const Op*> opsOf(const bands::Document& doc, int page, const QString& element) {
    std::vector<const Op*> found;
    for (const bands::DrawOp& op : doc.pages[static_cast<size_t>(page)].ops) {
        const auto* o = std::get_if<Op>(&op);
        if (o && o->element == element) found.push_back(o);
    }
    return found;
}

inline const bands::FontStyle& fontOf(const bands::Document& doc, const bands::TextOp& t) {
    return doc.fonts.at(static_cast<size_t>(t.font));
}

// Names given to more than one element of the report or its sub-reports: band logic reaches
// elements by name, so each must be unique.
inline QStringList duplicateNames(bands::Report& report) {
    QStringList seen;
    QStringList duplicates;
    std::function<void(bands::Report&)> walk = [&](bands::Report& r) {
        for (bands::Band* b : r.bands()) {
            for (bands::Element& e : b->elements) {
                if (seen.contains(e.name, Qt::CaseInsensitive)) duplicates << e.name;
                seen << e.name;
                if (e.subReport) walk(*e.subReport);
            }
        }
    };
    walk(report);
    return duplicates;
}

// The text of the document printed to a PDF file, as pdftotext reads it back, every run of blanks
// and line breaks made one space (a name wrapped onto two lines reads whole); empty when
// poppler-utils are not installed.
inline QString pdfText(const bands::Document& doc) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir dir;
    if (pdftotext.isEmpty() || !dir.isValid()) return {};
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    bands::renderPdf(doc, file, doc.title);
    QProcess p;
    p.start(pdftotext, {file, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The header's company list of a group of n companies with long names, and the names.
inline QStringList companyNames(int n) {
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QStringLiteral("( %1) EMPRESA %1 DO GRUPO TEXTIL AURORA LTDA")
                     .arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

}  // namespace orvex::statements::reporttest
