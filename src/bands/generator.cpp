/*
 * Lays out a report as pages of drawing operations. generate() runs a Generator, which first
 * collects sums and pipelines, then walks the rows: runReport drives runGroup and detailRow, and
 * each band goes through printBand, layOut and either placeStatic or placeFlow, which calls
 * runReport again for a sub-report. The vertical position y_, the open frames and the sums are
 * shared by these steps, so a page break can happen deep inside a sub-report and still reprint the
 * open headers. keepTogether prints first and undoes the result if it crossed a page.
 */
#include "bands/generator.h"

#include "bands/display_format.h"
#include "bands/text_metrics.h"

#include "db/error.h"
#include "db/result_set.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

namespace orvex::bands {

namespace {

using db::ResultSet;
using db::Value;

// Tolerance in millimetres, so that rounding noise in added heights does not push out a band that
// fits exactly.
constexpr double kEps = 1e-6;

// Uses the same day count as formatDateTime: whole days since 1899-12-30 plus the elapsed part of
// the day.
double nowDays() {
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) +
           now.time().msecsSinceStartOfDay() / 86400000.0;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One run of a report over its rows: the main report, or a sub-report inside a band.
struct Frame {
    Report* report = nullptr;
    ResultSet* rows = nullptr;
    double x = 0;                 // left edge of the report's elements on the paper, mm
    double width = 0;             // width its bands span
    std::vector<bool> groupOpen;  // header printed, footer not yet
};

// An element as it will print in one band: its top and height after stretching and shifting.
struct Placed {
    Element* e = nullptr;
    double top = 0;
    double height = 0;
    QStringList lines;  // memo lines
    double lineHeight = 0;
    bool flow = false;  // a sub-report, or shifted below one: printed in the page flow
};

struct Layout {
    std::vector<Placed> items;
    double height = 0;
    bool hasFlow = false;
    bool splittable = false;  // memo lines may continue on the next page
};

// What a keep-together retry has to undo besides the pages.
struct State {
    std::unordered_map<const Element*, double> sums;
    std::unordered_map<const Element*, Value> lastValues;
    std::unordered_map<const Band*, int> rowsOnPage;
};

// `pages` and `ops` are counts to cut back to, not copies. `cursors` follows the order of
// pipelines_ and `groupOpen` that of frames_, so neither list may change order between snapshot
// and restore.
struct Snapshot {
    size_t pages = 0;
    size_t ops = 0;
    double y = 0;
    double bodyTop = 0;
    double bodyBottom = 0;
    State state;
    std::vector<int> cursors;
    std::vector<std::vector<bool>> groupOpen;
};

class Generator {
public:
    explicit Generator(Report& main) : main_(main) {}
    Document run();

private:
    void collect(Report& r);
    void addPipeline(ResultSet* rows);

    void startPage();
    void endPage();
    void newPage();
    // With the body ending at 280, a band of 6 at y 275 would reach 281 and needs a new page. At
    // the top of the body the answer is no, whatever the height, because a band taller than a page
    // would otherwise open pages without end.
    bool needsNewPage(double height) const {
        return !reprinting_ && y_ + height > bodyBottom_ + kEps && y_ > bodyTop_ + kEps;
    }
    int pageNumber() const { return static_cast<int>(doc_.pages.size()); }

    void runReport(Report& r, double x, double width);
    void runGroup(Frame& f, size_t level);
    void detailRow(Frame& f);
    double leadHeight(const Frame& f, size_t level) const;
    bool continues(Frame& f, size_t level);
    void keepTogether(const std::function<void()>& body);
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

    void printBand(Frame& f, Band& b);
    double printPageBand(Band& b, double y);
    Layout layOut(Frame& f, Band& b);
    void placeStatic(Frame& f, Band& b, const Layout& l);
    void placeFlow(Frame& f, Band& b, const Layout& l);
    bool shaded(Band& b);
    void fill(Frame& f, Band& b, double y, double height);
    void draw(Frame& f, const Placed& p, double y);
    void drawLine(Frame& f, const Placed& p, int line, double y);

    const Value& fieldValue(Frame& f, const Element& e);
    int fieldIndex(const ResultSet& rows, const QString& field);
    QString textOf(Frame& f, Element& e);
    QString valueText(const Value& v, const Element& e);
    static ResultSet* currentRows(const Frame& f);

    Report& main_;
    Document doc_;
    TextMetrics metrics_;
    double printDateTime_ = 0;

    // Points at Frame objects on the stack of the active runReport calls.
    std::vector<Frame*> frames_;  // the main report first, then the sub-reports being printed
    double y_ = 0;
    double bodyTop_ = 0;     // where the body of the current page starts
    double bodyBottom_ = 0;  // where the page footer starts
    bool reprinting_ = false;
    State state_;

    std::set<const Report*> collected_;
    std::unordered_map<const Report*, std::vector<Element*>> sumsOf_;
    std::unordered_map<const Report*, std::vector<Element*>> suppressedOf_;
    // Shared by every collected report, so a group resets the sums that name it in whichever
    // report they sit.
    std::unordered_map<QString, std::vector<Element*>> sumsByResetGroup_;  // key: lower case
    std::vector<ResultSet*> pipelines_;
    std::unordered_map<const ResultSet*, std::unordered_map<QString, int>> fieldIndexes_;
};

Document Generator::run() {
    doc_.title = main_.documentTitle.isEmpty() ? main_.name : main_.documentTitle;
    doc_.pageWidth = main_.page.width;
    doc_.pageHeight = main_.page.height;
    // Has to come before printing: runReport resets the sums found here, and snapshot saves the
    // cursors of the pipelines found here.
    collect(main_);
    runReport(main_, main_.page.marginLeft, main_.page.printableWidth());
    return std::move(doc_);
}

// Keeps plain pointers to elements, so the elements must stay in place for the whole run, and
// sub-reports should be attached before it starts. A report is marked before its children are
// visited, which ends the recursion if it contains itself.
void Generator::collect(Report& r) {
    if (!collected_.insert(&r).second) return;
    addPipeline(r.pipeline);
    for (Band* b : r.bands()) {
        for (Element& e : b->elements) {
            if (e.kind == ElementKind::Sum) {
                sumsOf_[&r].push_back(&e);
                if (!e.resetGroup.isEmpty())
                    sumsByResetGroup_[e.resetGroup.toLower()].push_back(&e);
            }
            if (e.suppressRepeated) suppressedOf_[&r].push_back(&e);
            addPipeline(e.pipeline);
            if (e.subReport) collect(*e.subReport);
        }
    }
}

void Generator::addPipeline(ResultSet* rows) {
    if (rows && std::find(pipelines_.begin(), pipelines_.end(), rows) == pipelines_.end())
        pipelines_.push_back(rows);
}

// ---- pages

void Generator::startPage() {
    // The page must exist before the header prints, because drawing goes to the last page and
    // pageNumber() is the page count.
    doc_.pages.emplace_back();
    // Alternate shading starts afresh on each page.
    state_.rowsOnPage.clear();
    const PageSetup& ps = main_.page;
    // On a page 297 high with a bottom margin of 10 and a visible footer of 12, the body ends at
    // 275.
    bodyBottom_ =
        ps.height - ps.marginBottom - (main_.pageFooter.visible ? main_.pageFooter.height : 0);
    y_ = ps.marginTop + printPageBand(main_.pageHeader, ps.marginTop);
    // Headers reprinted here are part of the page top: a band that does not fit below them
    // must not open yet another page.
    reprinting_ = true;
    bodyTop_ = y_;
    // Outer reports come first, and within each the outer groups, so the headers appear again in
    // the order they first printed.
    for (Frame* f : frames_) {
        for (size_t i = 0; i < f->groupOpen.size(); ++i) {
            Group& g = f->report->groups[i];
            if (f->groupOpen[i] && g.reprintHeader) printBand(*f, g.header);
        }
    }
    reprinting_ = false;
    // Moved below the reprinted headers, so that a page holding nothing else still counts as empty
    // for needsNewPage, keepTogether and groups that start a page.
    bodyTop_ = y_;
}

void Generator::endPage() {
    const PageSetup& ps = main_.page;
    // Placed up from the bottom margin, wherever the body stopped.
    printPageBand(main_.pageFooter, ps.height - ps.marginBottom - main_.pageFooter.height);
}

void Generator::newPage() {
    endPage();
    startPage();
}

// ---- reports, groups, rows

ResultSet* Generator::currentRows(const Frame& f) {
    if (!f.rows || f.rows->recNo() < 0 || f.rows->recNo() >= f.rows->rowCount()) return nullptr;
    return f.rows;
}

// A row at or past the end is restored by stepping off the last row, and a negative one becomes
// row 0. An empty set is left alone when the saved row was not negative.
void setCursor(ResultSet& rows, int row) {
    if (row < rows.rowCount()) {
        rows.moveTo(std::max(row, 0));
    } else if (rows.rowCount() > 0) {
        rows.last();
        rows.next();
    }
}

void Generator::runReport(Report& r, double x, double width) {
    const bool isMain = frames_.empty();
    Frame f;
    f.report = &r;
    // Taken before beforePrint runs, as is the group count below, so the hook may change the rows'
    // content but must not swap the pipeline or add groups.
    f.rows = r.pipeline;
    f.x = x;
    f.width = width;
    f.groupOpen.assign(r.groups.size(), false);
    // A sub-report reads its pipeline and then leaves it where its parent had it.
    const int savedCursor = f.rows ? f.rows->recNo() : 0;
    frames_.push_back(&f);

    // A sub-report starts over each time it prints: its sums return to zero, and its first row
    // shows values that would otherwise be suppressed as repeats.
    for (Element* e : sumsOf_[&r]) state_.sums[e] = 0;
    for (Element* e : suppressedOf_[&r]) state_.lastValues.erase(e);
    if (f.rows) f.rows->first();
    if (r.beforePrint) r.beforePrint(r);
    if (isMain) {
        // Read once, so that every page shows the same moment.
        printDateTime_ = r.printDateTime.value_or(nowDays());
        // Follows the push onto frames_, since page bands print through the first frame, and
        // follows first(), so the page header can read the first row.
        startPage();
    }

    // A report without a pipeline counts as having one row, and the loop below runs once for it.
    const bool hasRows = !f.rows || !f.rows->isEmpty();
    if (hasRows) {
        // runGroup leaves the cursor on the last row of its group, so the next() in the condition
        // moves to the first row of the following one.
        do {
            if (r.groups.empty()) {
                detailRow(f);
            } else {
                runGroup(f, 0);
            }
        } while (f.rows && f.rows->next());
        // The loop ran off the end; going back lets the summary read the last row.
        if (f.rows) f.rows->last();
    }
    // An empty sub-report prints nothing; an empty main report still closes with its summary.
    if (hasRows || isMain) printBand(f, r.summary);
    if (isMain) endPage();

    frames_.pop_back();
    if (!isMain && f.rows) setCursor(*f.rows, savedCursor);
}

void Generator::runGroup(Frame& f, size_t level) {
    Group& g = f.report->groups[level];
    // Under keepTogether this body can run up to three times, so whatever it changes in the
    // generator has to be covered by Snapshot.
    auto body = [&] {
        // Sums are cleared when a group starts, not when it ends, so the footer can still print
        // the total.
        auto resets = sumsByResetGroup_.find(g.name.toLower());
        if (resets != sumsByResetGroup_.end()) {
            for (Element* e : resets->second) state_.sums[e] = 0;
        }
        // Skipped at the top of the body, where it would leave an empty page behind.
        if (g.newPage && y_ > bodyTop_ + kEps) newPage();
        // A header never stays alone at the foot of a page: it goes with the first row.
        if (g.header.visible && needsNewPage(leadHeight(f, level))) newPage();
        printBand(f, g.header);
        // Set after the header has printed; otherwise a page break caused by the header itself
        // would print it twice.
        f.groupOpen[level] = true;
        for (;;) {
            if (level + 1 < f.report->groups.size()) {
                runGroup(f, level + 1);
            } else {
                detailRow(f);
            }
            // Looks ahead without moving, so the footer still reads the group's last row. With
            // break values A, A, B the footer of A prints while the cursor is on the second A.
            if (!continues(f, level)) break;
            f.rows->next();
        }
        // Cleared before the footer, so a footer that moves to a new page does not bring its
        // header along.
        f.groupOpen[level] = false;
        printBand(f, g.footer);
    };
    if (g.keepTogether) {
        keepTogether(body);
    } else {
        body();
    }
}

// Designed height of the headers from `level` inwards plus the detail band: what has to fit
// below a group header for it to be worth printing on this page.
double Generator::leadHeight(const Frame& f, size_t level) const {
    double height = 0;
    for (size_t l = level; l < f.report->groups.size(); ++l) {
        const Band& header = f.report->groups[l].header;
        if (header.visible) height += header.height;
    }
    if (f.report->detail.visible) height += f.report->detail.height;
    return height;
}

bool Generator::continues(Frame& f, size_t level) {
    if (!f.rows) return false;
    const int row = f.rows->recNo();
    if (row + 1 >= f.rows->rowCount()) return false;
    // Outer break fields are compared too, because a change in an outer group also ends the inner
    // ones. A group with no break field does not end the run of rows by itself.
    for (size_t l = 0; l <= level; ++l) {
        const Group& g = f.report->groups[l];
        if (g.breakField.isEmpty()) continue;
        const int index = fieldIndex(*f.rows, g.breakField);
        const auto i = static_cast<size_t>(index);
        if (!(f.rows->row(row)[i] == f.rows->row(row + 1)[i])) return false;
    }
    return true;
}

void Generator::detailRow(Frame& f) {
    // Added before the band prints, so a running sum in the detail band includes its own row. Null
    // values are skipped.
    for (Element* e : sumsOf_[f.report]) {
        const Value& v = fieldValue(f, *e);
        if (!v.isNull()) state_.sums[e] += v.toDouble();
    }
    printBand(f, f.report->detail);
}

// Prints the body and keeps the result if no page break happened; otherwise it goes back and tries
// again on a fresh page. Band hooks run again on each attempt, and what they change outside the
// snapshot is not undone.
void Generator::keepTogether(const std::function<void()>& body) {
    const bool atTop = y_ <= bodyTop_ + kEps;
    const Snapshot before = snapshot();
    body();
    // Having started at the top of a page, a second attempt would gain no room.
    if (atTop || doc_.pages.size() == before.pages) return;
    restore(before);
    newPage();
    const Snapshot fresh = snapshot();
    body();
    if (doc_.pages.size() == fresh.pages) return;
    // Longer than a page anyway: it starts where it stood rather than leave that space empty.
    restore(before);
    body();
}

Snapshot Generator::snapshot() const {
    Snapshot s;
    s.pages = doc_.pages.size();
    s.ops = doc_.pages.back().ops.size();
    s.y = y_;
    s.bodyTop = bodyTop_;
    s.bodyBottom = bodyBottom_;
    s.state = state_;
    for (ResultSet* rows : pipelines_) s.cursors.push_back(rows->recNo());
    for (Frame* f : frames_) s.groupOpen.push_back(f->groupOpen);
    return s;
}

void Generator::restore(const Snapshot& s) {
    // Later pages go first, so that back() is again the page that was current. Cutting its
    // operations then also removes the footer printed when the page was closed.
    doc_.pages.erase(doc_.pages.begin() + static_cast<std::ptrdiff_t>(s.pages), doc_.pages.end());
    auto& ops = doc_.pages.back().ops;
    ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(s.ops), ops.end());
    y_ = s.y;
    bodyTop_ = s.bodyTop;
    bodyBottom_ = s.bodyBottom;
    state_ = s.state;
    for (size_t i = 0; i < pipelines_.size(); ++i) setCursor(*pipelines_[i], s.cursors[i]);
    // Relies on the body having popped each frame it pushed, so frames_ matches the snapshot.
    for (size_t i = 0; i < frames_.size(); ++i) frames_[i]->groupOpen = s.groupOpen[i];
}

// ---- bands

void Generator::printBand(Frame& f, Band& b) {
    // The hook runs even for a hidden band and before any measuring, so it can show the band or
    // change its elements and height.
    if (b.beforePrint) b.beforePrint(b, currentRows(f));
    if (!b.visible || (b.elements.empty() && b.height <= 0)) return;
    const Layout l = layOut(f, b);
    if (l.hasFlow) {
        placeFlow(f, b, l);
    } else {
        placeStatic(f, b, l);
    }
}

// Prints through the main report's frame even when the page break came from a sub-report. It
// leaves y_ alone and cannot break the page; flow items are left out.
double Generator::printPageBand(Band& b, double y) {
    Frame& f = *frames_.front();
    if (b.beforePrint) b.beforePrint(b, currentRows(f));
    if (!b.visible) return 0;
    const Layout l = layOut(f, b);
    for (const Placed& p : l.items) {
        if (!p.flow) draw(f, p, y + p.top);
    }
    return l.height;
}

Layout Generator::layOut(Frame& f, Band& b) {
    Layout l;
    std::vector<Element*> order;
    for (Element& e : b.elements) {
        if (e.visible) order.push_back(&e);
    }
    // An element can only be shifted by one already placed, so they are handled from top to
    // bottom. A reference that comes later in this order is not found, and the element keeps its
    // designed top.
    std::stable_sort(order.begin(), order.end(),
                     [](const Element* a, const Element* c) { return a->top < c->top; });
    l.items.reserve(order.size());
    for (Element* e : order) {
        Placed p;
        p.e = e;
        p.top = e->top;
        p.height = e->height;
        if (e->kind == ElementKind::Memo) {
            p.lineHeight = metrics_.lineHeight(e->font);
            p.lines = metrics_.wrap(e->font, textOf(f, *e), e->width);
            if (!b.canGrow) {
                // A band that cannot grow keeps the lines that fit its height, but at least one.
                // With height 10, memo top 1 and lines of 4, two lines end at 9 and a third would
                // end at 13, so two stay.
                qsizetype keep = 1;
                while (keep < p.lines.size() &&
                       e->top + (keep + 1) * p.lineHeight <= b.height + kEps)
                    ++keep;
                if (p.lines.size() > keep) p.lines.erase(p.lines.begin() + keep, p.lines.end());
            }
            p.height = std::max(e->height, p.lines.size() * p.lineHeight);
            l.splittable = l.splittable || (b.canGrow && p.lines.size() > 1);
        }
        p.flow = e->kind == ElementKind::SubReport && e->subReport;
        if (!e->shiftRelativeTo.isEmpty()) {
            for (const Placed& ref : l.items) {
                if (!sameName(ref.e->name, e->shiftRelativeTo)) continue;
                // Where a sub-report ends is unknown until it has printed, so whatever follows it
                // joins the flow too.
                if (ref.flow) {
                    p.flow = true;
                } else {
                    // Keeps the designed gap below the reference. A memo at 2 designed 5 high and
                    // grown to 12 moves an element from 8 to 2 + 12 + (8 - 7) = 15. ref.top may
                    // itself be shifted, so chains add up.
                    p.top = ref.top + ref.height + (e->top - (ref.e->top + ref.e->height));
                }
                break;
            }
        }
        l.hasFlow = l.hasFlow || p.flow;
        l.items.push_back(std::move(p));
    }
    l.height = b.height;
    if (b.canGrow) {
        for (const Placed& p : l.items) {
            if (!p.flow) l.height = std::max(l.height, p.top + p.height);
        }
    }
    return l;
}

// Each call counts a row, so it must be called once per printed band. The first row on a page is
// plain and the second shaded.
bool Generator::shaded(Band& b) {
    if (!b.alternateFill.isValid()) return false;
    int& row = state_.rowsOnPage[&b];
    return row++ % 2 == 1;
}

void Generator::fill(Frame& f, Band& b, double y, double height) {
    doc_.pages.back().ops.emplace_back(
        RectOp{QRectF(f.x, y, f.width, height), b.alternateFill, QColor(), b.name});
}

void Generator::placeStatic(Frame& f, Band& b, const Layout& l) {
    const double h = l.height;
    if (needsNewPage(h)) newPage();
    // Asked after the possible page break, because startPage clears the row counts.
    const bool shade = shaded(b);
    // The usual case: the band is drawn whole. One without memo lines to split is drawn whole even
    // if it runs past the body.
    if (reprinting_ || !l.splittable || y_ + h <= bodyBottom_ + kEps) {
        if (shade) fill(f, b, y_, h);
        for (const Placed& p : l.items) draw(f, p, y_ + p.top);
        y_ += h;
        return;
    }

    // Taller than the rest of an empty page: memo lines continue on the following pages.
    double minLine = h;
    for (const Placed& p : l.items) {
        if (!p.lines.isEmpty()) minLine = std::min(minLine, p.lineHeight);
    }
    std::vector<bool> printed(l.items.size(), false);
    std::vector<int> nextLine(l.items.size(), 0);
    double offset = 0;  // band offset at the top of the current page
    for (;;) {
        // A page always takes at least one line, so the loop cannot stall.
        const double limit = std::max(offset + (bodyBottom_ - y_), offset + minLine);
        if (shade) fill(f, b, y_, std::min(limit, h) - offset);
        double next = h;
        bool pending = false;
        for (size_t i = 0; i < l.items.size(); ++i) {
            const Placed& p = l.items[i];
            if (p.lines.isEmpty()) {
                if (printed[i]) continue;
                // Items other than memo lines are not split: each is drawn once, on the page where
                // its top falls.
                if (p.top < limit - kEps) {
                    draw(f, p, y_ + p.top - offset);
                    printed[i] = true;
                } else {
                    next = std::min(next, p.top);
                    pending = true;
                }
                continue;
            }
            // k refers to the stored counter, so the memo resumes at the first line not yet
            // printed.
            for (int& k = nextLine[i]; k < p.lines.size(); ++k) {
                const double top = p.top + k * p.lineHeight;
                if (top + p.lineHeight > limit + kEps) {
                    next = std::min(next, top);
                    pending = true;
                    break;
                }
                drawLine(f, p, k, y_ + top - offset);
            }
        }
        if (!pending) {
            // Only the part on this last page counts: 100 high with an offset of 60 moves y_ by
            // 40.
            y_ += h - offset;
            return;
        }
        newPage();
        offset = next;
    }
}

// Prints a band holding a sub-report. The fixed items are drawn first, together on one page; the
// flow items then follow one another downwards and may cross pages.
void Generator::placeFlow(Frame& f, Band& b, const Layout& l) {
    double staticBottom = 0;
    double designBottom = 0;
    for (const Placed& p : l.items) {
        if (!p.flow) staticBottom = std::max(staticBottom, p.top + p.height);
        if (p.flow) designBottom = std::max(designBottom, p.e->top + p.e->height);
    }
    if (needsNewPage(staticBottom)) newPage();
    // Remembered because y_ and the current page move on while sub-reports print, and designed
    // positions hold only on this page.
    const int bandPage = pageNumber();
    const double bandY = y_;
    if (shaded(b)) fill(f, b, bandY, l.height);
    for (const Placed& p : l.items) {
        if (!p.flow) draw(f, p, bandY + p.top);
    }

    struct End {
        int page;
        double y;
    };
    std::unordered_map<const Element*, End> ends;
    for (const Placed& p : l.items) {
        if (!p.flow) continue;
        const Element& e = *p.e;
        // On the band's own page an item starts at its designed top, or lower if earlier flow has
        // passed it. On a later page it continues at y_.
        double start = pageNumber() == bandPage ? std::max(y_, bandY + e.top) : y_;
        if (!e.shiftRelativeTo.isEmpty()) {
            for (const auto& [ref, end] : ends) {
                if (!sameName(ref->name, e.shiftRelativeTo)) continue;
                // The designed gap is kept while both are on the same page: a reference designed
                // to end at 15 and an item at 17 give 2, so an end at 120 starts the item at 122.
                // After a page break the gap is dropped.
                const double gap = e.top - (ref->top + ref->height);
                start = end.page == pageNumber() ? std::max(y_, end.y + gap) : y_;
                break;
            }
        }
        y_ = start;
        if (e.kind == ElementKind::SubReport) {
            // The child prints from y_, which was set just above. A width of 0 gives it the rest
            // of the parent's width: 190 with a left of 20 leaves 170.
            runReport(*e.subReport, f.x + e.left, e.width > 0 ? e.width : f.width - e.left);
        } else {
            if (needsNewPage(p.height)) newPage();
            draw(f, p, y_);
            y_ += p.height;
        }
        ends[p.e] = End{pageNumber(), y_};
    }
    // Blank space designed below the lowest flow item is kept: a height of 30 with flow designed
    // to end at 25 adds 5.
    const double trailing = std::max(0.0, l.height - designBottom);
    y_ += trailing;
    // While still on its first page, the band takes up at least its own height, even if the
    // sub-report printed little or nothing.
    if (pageNumber() == bandPage) y_ = std::max(y_, bandY + std::max(l.height, staticBottom));
}

// ---- elements

void Generator::draw(Frame& f, const Placed& p, double y) {
    Element& e = *p.e;
    const QRectF rect(f.x + e.left, y, e.width, p.height);
    Page& page = doc_.pages.back();
    switch (e.kind) {
        case ElementKind::Label:
        case ElementKind::DataText:
        case ElementKind::Sum:
        case ElementKind::SystemVariable: {
            // Read at drawing time, after any page break, so a page number is that of the page it
            // lands on. Empty text adds no operation.
            QString text = textOf(f, e);
            if (text.isEmpty()) return;
            int flags = static_cast<int>(e.alignment);
            if (!(e.alignment & Qt::AlignVertical_Mask)) flags |= Qt::AlignTop;
            if (e.wordWrap) flags |= Qt::TextWordWrap;
            page.ops.emplace_back(TextOp{rect, std::move(text), doc_.fontIndex(e.font), flags,
                                         e.color, e.name, e.link});
            return;
        }
        case ElementKind::Memo:
            for (int i = 0; i < p.lines.size(); ++i) drawLine(f, p, i, y + i * p.lineHeight);
            return;
        case ElementKind::Line: {
            QLineF line;
            switch (e.linePosition) {
                case LinePosition::Top:
                    line = QLineF(rect.topLeft(), rect.topRight());
                    break;
                case LinePosition::Bottom:
                    line = QLineF(rect.bottomLeft(), rect.bottomRight());
                    break;
                case LinePosition::Left:
                    line = QLineF(rect.topLeft(), rect.bottomLeft());
                    break;
                case LinePosition::Right:
                    line = QLineF(rect.topRight(), rect.bottomRight());
                    break;
            }
            page.ops.emplace_back(LineOp{line, e.lineWeight, e.color, e.name});
            return;
        }
        case ElementKind::Shape:
            page.ops.emplace_back(
                RectOp{rect, e.fillColor, e.outline ? e.color : QColor(), e.name});
            return;
        case ElementKind::Image:
            if (!e.picture.isNull())
                page.ops.emplace_back(ImageOp{rect, e.picture, e.keepAspectRatio, e.name});
            return;
        case ElementKind::CheckBox: {
            bool checked = e.checked;
            if (!e.dataField.isEmpty()) {
                const Value& v = fieldValue(f, e);
                // Unchecked for null, blank, 0, N, F and FALSE, ignoring case and outer spaces;
                // any other value is checked.
                const QString text = v.toString().trimmed().toUpper();
                checked = !v.isNull() && !text.isEmpty() && text != u"0" && text != u"N" &&
                          text != u"F" && text != u"FALSE";
            }
            page.ops.emplace_back(CheckBoxOp{rect, checked, e.color, e.name});
            return;
        }
        case ElementKind::SubReport:
            // The child was printed by placeFlow; nothing is drawn for the element itself.
            return;
    }
}

void Generator::drawLine(Frame& f, const Placed& p, int line, double y) {
    const Element& e = *p.e;
    const QString& text = p.lines.at(line);
    // A blank line adds no operation but still takes its height, since callers place lines by
    // index.
    if (text.isEmpty()) return;
    const int flags = static_cast<int>(e.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    doc_.pages.back().ops.emplace_back(TextOp{QRectF(f.x + e.left, y, e.width, p.lineHeight), text,
                                              doc_.fontIndex(e.font), flags, e.color, e.name,
                                              e.link});
}

// Remembers the position for each result set and spelling, so the columns must keep their order
// during the run. An unknown field throws, and callers can use the result as an index unchecked.
int Generator::fieldIndex(const ResultSet& rows, const QString& field) {
    auto& known = fieldIndexes_[&rows];
    auto it = known.find(field);
    if (it != known.end()) return it->second;
    const int index = rows.fieldIndex(field);
    if (index < 0) throw Error(QStringLiteral("Campo '%1' não encontrado").arg(field));
    known.emplace(field, index);
    return index;
}

const Value& Generator::fieldValue(Frame& f, const Element& e) {
    static const Value kNull;
    // An element's own pipeline is read at whatever row it stands on; it is not moved here.
    ResultSet* rows = e.pipeline ? e.pipeline : f.rows;
    if (!rows || e.dataField.isEmpty()) return kNull;
    const int row = rows->recNo();
    if (row < 0 || row >= rows->rowCount()) return kNull;
    return rows->row(row)[static_cast<size_t>(fieldIndex(*rows, e.dataField))];
}

QString Generator::textOf(Frame& f, Element& e) {
    switch (e.kind) {
        case ElementKind::Label:
            return e.caption;
        case ElementKind::Memo:
            return e.dataField.isEmpty() ? e.caption : valueText(fieldValue(f, e), e);
        case ElementKind::DataText: {
            const Value& v = fieldValue(f, e);
            if (e.suppressRepeated) {
                // Reading has a side effect: a second call for the same row would find the value
                // repeated and return nothing. Values A, A, B, A print as A, blank, B, A. A new
                // page does not clear the memory, so a repeat stays blank there.
                auto [it, fresh] = state_.lastValues.try_emplace(&e, v);
                if (!fresh) {
                    if (it->second == v) return {};
                    it->second = v;
                }
            }
            return valueText(v, e);
        }
        case ElementKind::Sum: {
            const double sum = state_.sums[&e];
            const QString text = formatNumber(sum, e.displayFormat);
            // Compares printed text, so 0.004 under 0.00 is blank as well.
            if (e.blankWhenZero && text == formatNumber(0, e.displayFormat)) return {};
            return text;
        }
        case ElementKind::SystemVariable:
            switch (e.variable) {
                case SystemVariableKind::PageNumber:
                    return e.displayFormat.isEmpty() ? QString::number(pageNumber())
                                                     : formatNumber(pageNumber(), e.displayFormat);
                case SystemVariableKind::PrintDateTime:
                    return formatDateTime(printDateTime_, e.displayFormat.isEmpty()
                                                              ? QStringLiteral("dd/mm/yyyy hh:nn")
                                                              : e.displayFormat);
                case SystemVariableKind::PrintDate:
                    // The time is cut off, so hours in a custom format show as midnight.
                    return formatDateTime(
                        std::floor(printDateTime_),
                        e.displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : e.displayFormat);
            }
            return {};
        default:
            return {};
    }
}

QString Generator::valueText(const Value& v, const Element& e) {
    switch (v.type()) {
        case Value::Type::Null:
        case Value::Type::Blob:
            return {};
        case Value::Type::Text:
            return v.toString();
        case Value::Type::DateTime:
            return formatDateTime(v.toDateTime(), e.displayFormat);
        case Value::Type::Integer:
            // Integers are tested by value, while doubles below are compared as printed text, so a
            // double that rounds to zero is also left blank.
            if (e.blankWhenZero && v.toInt() == 0) return {};
            if (e.displayFormat.isEmpty()) return QString::number(v.toInt());
            return formatNumber(v.toDouble(), e.displayFormat);
        case Value::Type::Double: {
            const QString text = formatNumber(v.toDouble(), e.displayFormat);
            if (e.blankWhenZero && text == formatNumber(0, e.displayFormat)) return {};
            return text;
        }
    }
    return {};
}

}  // namespace

// The report is changed by the run: edits made by hooks remain, and the main pipeline's cursor is
// not put back where it was.
Document generate(Report& report) {
    Generator generator(report);
    return generator.run();
}

}  // namespace orvex::bands
