/*
 * Shows one page of a generated document in a scroll area and handles paging, zooming, searching
 * and link selection on it. setDocument() resets all per-document state, and showPage() is the
 * step that page changes go through to update the status and emit pageChanged. The inner widget
 * paints from the viewer's current state and turns mouse positions back into page millimetres, so
 * both directions rely on the same pixelsPerMm(). Key and wheel moves are first worked out as a
 * ViewPlace by free functions without widget access, then applied by setPlace(). Matches and links
 * are kept as a page number from 1 plus an index, while the document is asked for pages from 0.
 */
#include "bands/viewer.h"

#include "bands/generator.h"
#include "bands/page_painter.h"
#include "bands/renderers.h"
#include "bands/report.h"
#include "bands/tr.h"

#include "db/text_folding.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace orvex::bands {

namespace {

constexpr int kSpace = 30;  // pixels around the page

}  // namespace

// The canvas inside the scroll area. Being nested, it can reach the viewer's private members, such
// as selectedLinkOp(), and it keeps no page state of its own.
class Viewer::PageView : public QWidget {
public:
    explicit PageView(Viewer* viewer) : QWidget(viewer), viewer_(viewer) {
        setAutoFillBackground(false);
        // Without tracking, move events arrive only while a button is held, and the cursor would
        // not change over a link.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const Document* doc = viewer_->document();
        // With no page to show, just the surround is painted and pagePainted is not emitted.
        if (!doc || viewer_->absolutePageNo() < 1) return;
        const double scale = viewer_->pixelsPerMm();
        const QRectF page(kSpace, kSpace, doc->pageWidth * scale, doc->pageHeight * scale);
        painter.fillRect(page, palette().color(QPalette::Base));
        // From here on the origin is the page's corner, so positions in mm need only be multiplied
        // by the scale.
        painter.translate(page.topLeft());
        paintPage(*doc, viewer_->absolutePageNo() - 1, painter, scale);
        const QRectF match = viewer_->highlight();
        if (!match.isEmpty()) {
            const QRectF r(match.x() * scale, match.y() * scale, match.width() * scale,
                           match.height() * scale);
            painter.fillRect(r.adjusted(-2, -1, 2, 1), QColor(255, 200, 0, 110));
        }
        // A non-empty rectangle means that the selection is on the shown page, so the operation
        // fetched below is not null.
        if (!viewer_->selectedLinkRect().isEmpty()) {
            // The frame goes round the text itself, not the whole width it is aligned in.
            const TextOp* op = viewer_->selectedLinkOp();
            // The font must be set before boundingRect(), which measures with the painter's
            // current font.
            painter.setFont(pageFont(doc->fonts.at(size_t(op->font)), scale, logicalDpiY()));
            const QRectF box(op->rect.x() * scale, op->rect.y() * scale, op->rect.width() * scale,
                             op->rect.height() * scale);
            const QRectF text = painter.boundingRect(box, op->flags, op->text);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(text.adjusted(-3, -1, 3, 1));
        }
        emit viewer_->pagePainted(viewer_->absolutePageNo());
    }

    void mousePressEvent(QMouseEvent* event) override {
        // A press beside every link clears the selection.
        if (event->button() == Qt::LeftButton) viewer_->selectLinkAt(pagePoint(event));
        QWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && viewer_->selectLinkAt(pagePoint(event))) {
            event->accept();
            emit viewer_->linkActivated(viewer_->selectedLink());
            return;
        }
        QWidget::mouseDoubleClickEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const bool overLink = viewer_->linkAt(pagePoint(event)) >= 0;
        // The cursor is touched only when the pointer enters or leaves a link, not on every move.
        if (overLink != (cursor().shape() == Qt::PointingHandCursor)) {
            if (overLink) {
                setCursor(Qt::PointingHandCursor);
            } else {
                unsetCursor();
            }
        }
        QWidget::mouseMoveEvent(event);
    }

private:
    // The mouse position in mm on the page.
    QPointF pagePoint(const QMouseEvent* event) const {
        // Reverses the painting transform: at 4 pixels per mm, x = 130 gives (130 - 30) / 4 = 25
        // mm. Points in the surround come out negative or beyond the page.
        const double scale = viewer_->pixelsPerMm();
        return (event->position() - QPointF(kSpace, kSpace)) / scale;
    }

    Viewer* viewer_;
};

Viewer::Viewer(QWidget* parent) : QScrollArea(parent), view_(new PageView(this)) {
    // The scroll area takes ownership of the widget, so view_ is not deleted here. Its size is set
    // by fitPage(), hence no automatic resizing.
    setWidget(view_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    fitPage();
}

Viewer::~Viewer() = default;

// Only the pointer is kept, so the report must outlive its use by generate() and print(). Null
// detaches it, and the document on show stays as it is.
void Viewer::setReport(Report* report) {
    report_ = report;
}

// Runs synchronously and swaps the document in only on success; if generation throws, the previous
// document stays on show with an empty status.
void Viewer::generate() {
    if (!report_) return;
    setStatus(BandsTr::tr("Gerando relatório..."));
    std::shared_ptr<const Document> generated;
    try {
        generated = std::make_shared<const Document>(bands::generate(*report_));
    } catch (...) {
        setStatus(QString());  // the caller reports the failure
        throw;
    }
    setDocument(std::move(generated));
}

void Viewer::setDocument(std::shared_ptr<const Document> document) {
    document_ = std::move(document);
    // Sized after document_ is replaced, because pageCount() reads it. This also drops the
    // operation pointers gathered from the previous document.
    links_.assign(size_t(pageCount()), std::nullopt);
    // Zero differs from any real page, so showPage(1) emits pageChanged even if page 1 was shown
    // before. An empty document leaves it at 0.
    page_ = 0;
    clearHighlight();
    linkPage_ = 0;
    linkIndex_ = -1;
    fitPage();
    showPage(1);
    if (pageCount() == 0) setStatus(QString());
}

void Viewer::firstPage() {
    gotoPage(1);
}
void Viewer::priorPage() {
    gotoPage(page_ - 1);
}
void Viewer::nextPage() {
    gotoPage(page_ + 1);
}
void Viewer::lastPage() {
    gotoPage(pageCount());
}

void Viewer::gotoPage(int page) {
    // The inner max keeps the clamp's bounds in order when there are no pages; showPage() then
    // returns without doing anything.
    showPage(std::clamp(page, 1, std::max(pageCount(), 1)));
}

// Expects a page already within range. It repaints and refreshes the status even for the same
// page, but emits pageChanged only for a different one.
void Viewer::showPage(int page) {
    if (pageCount() == 0) return;
    const bool changed = page != page_;
    page_ = page;
    view_->update();
    setStatus(pageStatus());
    if (changed) emit pageChanged(page_);
}

// Returns the unchanged place, not nullopt, for a paging key that cannot move further, so the key
// still counts as handled.
std::optional<ViewPlace> pagingKeyPlace(const ViewPlace& at, const ScrollExtent& extent, int key,
                                        Qt::KeyboardModifiers modifiers) {
    // The keypad flag is masked out so that Ctrl+Home on the numeric keypad works too;
    // Ctrl+Shift+Home only goes to the top of the page.
    const bool ctrlAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const int bottom = std::max(extent.maximum.y(), 0);
    ViewPlace to = at;
    auto scrollBy = [&](int dx, int dy) {
        to.scroll.rx() = std::clamp(at.scroll.x() + dx, 0, std::max(extent.maximum.x(), 0));
        to.scroll.ry() = std::clamp(at.scroll.y() + dy, 0, bottom);
    };
    switch (key) {
        case Qt::Key_Down:
            scrollBy(0, extent.step.y());
            break;
        case Qt::Key_Up:
            scrollBy(0, -extent.step.y());
            break;
        case Qt::Key_Right:
            scrollBy(extent.step.x(), 0);
            break;
        case Qt::Key_Left:
            scrollBy(-extent.step.x(), 0);
            break;
        case Qt::Key_PageDown:
            // The page turns only from the very foot. With a step of 20 and a maximum of 1000,
            // Page Down at 950 stops at 1000, and the next press opens the following page at 0.
            if (at.scroll.y() < bottom) {
                scrollBy(0, 10 * extent.step.y());
            } else if (at.page < extent.pageCount) {
                to.page = at.page + 1;
                to.scroll.setY(0);
            }
            break;
        case Qt::Key_PageUp:
            if (at.scroll.y() > 0) {
                scrollBy(0, -10 * extent.step.y());
            } else if (at.page > 1) {
                to.page = at.page - 1;
                to.scroll.setY(bottom);
            }
            break;
        case Qt::Key_Home:
            if (ctrlAlone) {
                // Gives page 0 for an empty document. The scroll position is left alone, as with
                // Ctrl+End.
                to.page = std::min(1, extent.pageCount);
            } else {
                to.scroll.setY(0);
            }
            break;
        case Qt::Key_End:
            if (ctrlAlone) {
                to.page = extent.pageCount;
            } else {
                to.scroll.setY(bottom);
            }
            break;
        default:
            return std::nullopt;
    }
    return to;
}

// A page that fits the viewport has a maximum of 0, so it is at its top and foot at once and each
// turn changes the page: a delta of -120 on page 2 of 5 leads to page 3.
std::optional<ViewPlace> wheelPagePlace(const ViewPlace& at, const ScrollExtent& extent,
                                        int delta) {
    const int bottom = std::max(extent.maximum.y(), 0);
    if (delta < 0 && at.scroll.y() >= bottom && at.page < extent.pageCount) {
        return ViewPlace{at.page + 1, QPoint(at.scroll.x(), 0)};
    }
    if (delta > 0 && at.scroll.y() <= 0 && at.page > 1) {
        return ViewPlace{at.page - 1, QPoint(at.scroll.x(), bottom)};
    }
    return std::nullopt;
}

ViewPlace Viewer::place() const {
    return {page_, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())};
}

ScrollExtent Viewer::extent() const {
    return {pageCount(), QPoint(horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()),
            QPoint(horizontalScrollBar()->singleStep(), verticalScrollBar()->singleStep())};
}

// Changing the page does not scroll by itself, so both bars are set afterwards; they limit the
// values to their own range.
void Viewer::setPlace(const ViewPlace& place) {
    if (place.page != page_) gotoPage(place.page);
    horizontalScrollBar()->setValue(place.scroll.x());
    verticalScrollBar()->setValue(place.scroll.y());
}

bool Viewer::pagingKey(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<ViewPlace> to = pagingKeyPlace(place(), extent(), key, modifiers);
    if (!to) return false;
    setPlace(*to);
    return true;
}

void Viewer::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The selected link counts even when another page is on show. Without a selection, Enter falls
    // through to the base class.
    if (enter && !selectedLink().isEmpty()) {
        event->accept();
        emit linkActivated(selectedLink());
        return;
    }
    if (pagingKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void Viewer::setZoomSetting(ZoomSetting setting) {
    zoomSetting_ = setting;
    fitPage();
    emit zoomChanged();
}

void Viewer::setZoomPercentage(int percent) {
    // At least 1 percent keeps the scale above zero, since mouse positions are divided by it.
    zoomPercentage_ = std::max(percent, 1);
    zoomSetting_ = ZoomSetting::Percentage;
    fitPage();
    emit zoomChanged();
}

int Viewer::effectivePercentage() const {
    // At 4 pixels per mm and 96 dpi this is 101.6 / 96, shown as 106 percent.
    return qRound(pixelsPerMm() * 25.4 / std::max(logicalDpiX(), 1) * 100);
}

const std::vector<int>& Viewer::zoomSteps() {
    static const std::vector<int> steps{10, 25, 50, 75, 100, 125, 150, 200, 300, 400};
    return steps;
}

void Viewer::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() == Qt::NoModifier) {
        // Past a page's end the wheel goes on to the next or previous page.
        if (const auto to = wheelPagePlace(place(), extent(), event->angleDelta().y())) {
            event->accept();
            setPlace(*to);
            return;
        }
    }
    if (event->modifiers() != Qt::ControlModifier) {
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    // From whatever is shown (page width, say) to the next step in the wheel's direction.
    const int current = effectivePercentage();
    const std::vector<int>& steps = zoomSteps();
    int next = current;
    // The two searches skip a step equal to the current value. From 106 the wheel goes up to 125
    // or down to 100; from exactly 100 it goes to 125 or 75.
    if (delta > 0) {
        const auto it = std::upper_bound(steps.begin(), steps.end(), current);
        next = it == steps.end() ? steps.back() : *it;
    } else {
        const auto it = std::lower_bound(steps.begin(), steps.end(), current);
        next = it == steps.begin() ? steps.front() : *std::prev(it);
    }
    setZoomPercentage(next);
}

// The page must be between 1 and pageCount(), as at() throws otherwise. The reference holds until
// setDocument() reassigns the cache.
const std::vector<const TextOp*>& Viewer::pageLinks(int page) const {
    std::optional<std::vector<const TextOp*>>& links = links_.at(size_t(page - 1));
    if (!links) links = document_->links(page - 1);
    return *links;
}

int Viewer::linkAt(const QPointF& mm) const {
    if (!document_ || page_ < 1) return -1;
    const std::vector<const TextOp*>& links = pageLinks(page_);
    for (size_t i = 0; i < links.size(); ++i) {
        // The target is widened by 0.5 mm at the sides and 0.3 mm above and below. Where two
        // targets overlap, the earlier link wins.
        if (links[i]->rect.adjusted(-0.5, -0.3, 0.5, 0.3).contains(mm)) return int(i);
    }
    return -1;
}

bool Viewer::selectLinkAt(const QPointF& mm) {
    const int index = linkAt(mm);
    if (index < 0) {
        clearLinkSelection();
        return false;
    }
    linkPage_ = page_;
    linkIndex_ = index;
    view_->update();
    return true;
}

// Finds the selected link on whatever page it lies; selectedLinkRect() narrows this to the shown
// page. Null covers no selection as well as an index out of range.
const TextOp* Viewer::selectedLinkOp() const {
    if (!document_ || linkPage_ < 1 || linkPage_ > pageCount()) return nullptr;
    const std::vector<const TextOp*>& links = pageLinks(linkPage_);
    return linkIndex_ >= 0 && linkIndex_ < int(links.size()) ? links[size_t(linkIndex_)] : nullptr;
}

QString Viewer::selectedLink() const {
    const TextOp* op = selectedLinkOp();
    return op ? op->link : QString();
}

QRectF Viewer::selectedLinkRect() const {
    const TextOp* op = linkPage_ == page_ ? selectedLinkOp() : nullptr;
    return op ? op->rect : QRectF();
}

void Viewer::clearLinkSelection() {
    linkPage_ = 0;
    linkIndex_ = -1;
    view_->update();
}

bool Viewer::selectNextLink(bool forward) {
    if (pageCount() == 0) return false;
    // From the selection, or from the shown page's top (or foot, going back).
    int page = linkPage_ >= 1 ? linkPage_ : page_;
    // -2 stands for the last link of a page, whose index is unknown until its links are fetched.
    // Going back from index 0 gives -1, which fails the range check and moves on to the previous
    // page with -2.
    int index = linkPage_ >= 1 ? linkIndex_ + (forward ? 1 : -1) : (forward ? 0 : -2);
    for (; page >= 1 && page <= pageCount(); page += forward ? 1 : -1) {
        const int count = int(pageLinks(page).size());
        // On a page without links this gives -1, so the search carries on to the page before.
        if (index == -2) index = count - 1;
        if (index >= 0 && index < count) {
            linkPage_ = page;
            linkIndex_ = index;
            gotoPage(page);
            const double scale = pixelsPerMm();
            const QRectF rect = selectedLinkOp()->rect;
            // The margins are half the link's size plus some air, so the whole text comes into
            // view and not just its centre.
            ensureVisible(kSpace + qRound(rect.center().x() * scale),
                          kSpace + qRound(rect.center().y() * scale),
                          qRound(rect.width() * scale / 2) + 20,
                          qRound(rect.height() * scale / 2) + 40);
            view_->update();
            return true;
        }
        index = forward ? 0 : -2;
    }
    // There is no wrapping. Clearing the selection makes the next walk start from the page then on
    // show.
    clearLinkSelection();
    return false;
}

bool Viewer::focusNextPrevChild(bool next) {
    // Tab walks the figures that open something, as links on a page; past the last one it
    // leaves the viewer as usual.
    if (selectNextLink(next)) return true;
    return QScrollArea::focusNextPrevChild(next);
}

QRectF Viewer::highlight() const {
    return matchPage_ == page_ ? matchRect_ : QRectF();
}

void Viewer::clearHighlight() {
    matchPage_ = 0;
    matchIndex_ = -1;
    matchRect_ = QRectF();
    view_->update();
}

bool Viewer::findNext(const QString& text) {
    if (text.isEmpty() || pageCount() == 0) return false;
    // Resume after the last match when it is on the shown page, else from the page's top.
    const QString key = db::searchKey(text);
    // The stored index counts in reading order, the same order the loop below goes through, so
    // adding 1 resumes just behind the match.
    int page = page_;
    int from = matchPage_ == page_ ? matchIndex_ + 1 : 0;
    // One more visit than there are pages: the starting page comes round again from its top, which
    // finds matches before the starting point. With 3 pages and a start on page 2 the order is 2,
    // 3, 1, 2.
    for (int visited = 0; visited <= pageCount(); ++visited) {
        const std::vector<const TextOp*> texts = document_->readingOrder(page - 1);
        for (int i = from; i < int(texts.size()); ++i) {
            if (!db::searchKey(texts[size_t(i)]->text).contains(key)) continue;
            matchPage_ = page;
            matchIndex_ = i;
            matchRect_ = texts[size_t(i)]->rect;
            gotoPage(page);
            const double scale = pixelsPerMm();
            ensureVisible(kSpace + qRound(matchRect_.center().x() * scale),
                          kSpace + qRound(matchRect_.center().y() * scale),
                          qRound(matchRect_.width() * scale / 2) + 20,
                          qRound(matchRect_.height() * scale / 2) + 40);
            view_->update();
            return true;
        }
        page = page % pageCount() + 1;
        from = 0;
    }
    clearHighlight();
    return false;
}

// For a 210 x 297 page in a 900 x 700 viewport with a 16-pixel bar, page width gives (900 - 16 -
// 60) / 210 = 3.92 and whole page the smaller of 840 / 210 and 640 / 297, about 2.15. At 96 dpi,
// 100 percent gives 3.78.
double zoomScale(Viewer::ZoomSetting setting, int percent, QSize viewport, QSizeF pageMm,
                 double dpi, int scrollBarExtent) {
    switch (setting) {
        case Viewer::ZoomSetting::PageWidth:
            return std::max(viewport.width() - scrollBarExtent - 2 * kSpace, 10) / pageMm.width();
        case Viewer::ZoomSetting::WholePage:
            return std::min(std::max(viewport.width() - 2 * kSpace, 10) / pageMm.width(),
                            std::max(viewport.height() - 2 * kSpace, 10) / pageMm.height());
        case Viewer::ZoomSetting::Percentage:
            break;
    }
    return dpi / 25.4 * percent / 100.0;
}

double Viewer::pixelsPerMm() const {
    const QSizeF page =
        document_ ? QSizeF(document_->pageWidth, document_->pageHeight) : QSizeF(210, 297);
    // The maximum viewport size is taken as if no scroll bars were shown, so a bar appearing or
    // going away does not alter the scale and set off another resize.
    return zoomScale(zoomSetting_, zoomPercentage_, maximumViewportSize(), page, logicalDpiX(),
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

void Viewer::fitPage() {
    const double pageWidth = document_ ? document_->pageWidth : 210;
    const double pageHeight = document_ ? document_->pageHeight : 297;
    const double scale = pixelsPerMm();
    // Must follow every change of zoom, paper size or, for the fitted settings, viewport, because
    // the scroll bar ranges come from this size.
    view_->resize(qRound(pageWidth * scale) + 2 * kSpace, qRound(pageHeight * scale) + 2 * kSpace);
    view_->update();
}

void Viewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // A percentage does not depend on the viewport, so the page keeps its size then.
    if (zoomSetting_ != ZoomSetting::Percentage) fitPage();
}

QString Viewer::pageStatus() const {
    return BandsTr::tr("Página %1 de %2").arg(page_).arg(pageCount());
}

void Viewer::changeEvent(QEvent* event) {
    // The stored status is finished text, so it has to be built again in the new language.
    if (event->type() == QEvent::LanguageChange && page_ > 0) setStatus(pageStatus());
    QScrollArea::changeEvent(event);
}

void Viewer::setStatus(const QString& status) {
    // Listeners hear of real changes only, so callers may set the same status repeatedly.
    if (status == status_) return;
    status_ = status;
    emit statusChanged(status_);
}

bool Viewer::print() {
    if (!document_) return false;
    // Without an attached report the print dialog is shown.
    return bands::print(*document_, this, report_ ? report_->showPrintDialog : true);
}

}  // namespace orvex::bands
