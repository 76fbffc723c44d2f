#pragma once

#include "bands/document.h"

#include <QPoint>
#include <QRectF>
#include <QScrollArea>

#include <memory>
#include <optional>

namespace orvex::bands {

class Report;

// Where the viewer stands: the page shown (from 1) and the scroll position on it.
struct ViewPlace {
    int page = 0;
    QPoint scroll;
    bool operator==(const ViewPlace&) const = default;
};

// What the viewer moves through: its pages (all of one size) and, for each direction, the
// scroll bar's maximum (the foot or right edge of a page) and its line step.
struct ScrollExtent {
    int pageCount = 0;
    QPoint maximum;
    QPoint step;
};

// Where a paging key takes the viewer; nullopt for a key that is none. Arrows scroll by a line;
// Page Down and Page Up by ten lines, or from the foot of a page to the top of the next and from
// the top to the foot of the previous (at the end of the document they do nothing); Home and End
// go to the top and foot of the page, and with Ctrl alone to the first and last page.
// Positions stay within 0 and the maximum.
std::optional<ViewPlace> pagingKeyPlace(const ViewPlace& at, const ScrollExtent& extent, int key,
                                        Qt::KeyboardModifiers modifiers);
// Where a wheel turn (delta as the wheel reports it: below 0 rolls down) takes the viewer when
// it goes on past the foot of a page to the next or back past the top to the previous; nullopt
// when it only scrolls the page.
std::optional<ViewPlace> wheelPagePlace(const ViewPlace& at, const ScrollExtent& extent, int delta);

// Shows a generated document one page at a time, with a dark surround and 30 pixels of space
// around the page. Pages are numbered from 1 here, as the user sees them. The scroll bars are the
// scroll area's own: a window that scrolls by keys uses verticalScrollBar() and
// horizontalScrollBar(), whose maximum is the content's extent minus the visible part.
class Viewer : public QScrollArea {
    Q_OBJECT

public:
    enum class ZoomSetting { WholePage, PageWidth, Percentage };

    explicit Viewer(QWidget* parent = nullptr);
    ~Viewer() override;

    // Attaches a report without generating it; generate() fills the viewer from it.
    void setReport(Report* report);
    Report* report() const { return report_; }
    void generate();

    void setDocument(std::shared_ptr<const Document> document);
    const Document* document() const { return document_.get(); }

    int pageCount() const { return document_ ? document_->pageCount() : 0; }
    int absolutePageNo() const { return page_; }  // 0 without pages
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Goes to an absolute page, clamped to the document's first and last.
    void gotoPage(int page);

    ViewPlace place() const;
    ScrollExtent extent() const;
    // Shows the place's page, scrolled to its position.
    void setPlace(const ViewPlace& place);
    // Acts on a paging key (pagingKeyPlace) wherever it was pressed; false when it is none.
    bool pagingKey(int key, Qt::KeyboardModifiers modifiers);

    ZoomSetting zoomSetting() const { return zoomSetting_; }
    void setZoomSetting(ZoomSetting setting);
    int zoomPercentage() const { return zoomPercentage_; }
    // Sets the percentage and switches the zoom setting to it.
    void setZoomPercentage(int percent);
    double pixelsPerMm() const;
    // The scale shown, as a percentage of the paper's real size, whatever the setting.
    int effectivePercentage() const;

    QString status() const { return status_; }

    // Prints the shown document, through the print dialog unless the attached report turns it
    // off. False when nothing was printed.
    bool print();

    // Finds the next text operation containing `text`, ignoring case and accents ("salarios"
    // finds "SALÁRIOS"), after the current match or from the top of the shown page, wrapping
    // past the last page; shows its page, scrolls it into view and highlights it. False when no
    // page contains it.
    bool findNext(const QString& text);
    // The highlighted match on the shown page, in mm; empty when none.
    QRectF highlight() const;
    void clearHighlight();

    // Texts that link to something (a figure that opens its rows): a click selects one, a
    // double-click or Enter on the selected one emits linkActivated, and Tab / Shift+Tab walk
    // them in reading order across pages.
    // The link under a point of the shown page (mm), as an index among its links; -1 for none.
    int linkAt(const QPointF& mm) const;
    // Selects the link under the point; false (and nothing selected) when there is none.
    bool selectLinkAt(const QPointF& mm);
    // The next (or previous) link after the selection, or from the shown page's top; shows its
    // page. False, with nothing selected, past the last (or first).
    bool selectNextLink(bool forward);
    void clearLinkSelection();
    QString selectedLink() const;
    // The selected link's text on the shown page, in mm; empty when none is there.
    QRectF selectedLinkRect() const;

    // Zoom steps of Ctrl + mouse wheel, in percent.
    static const std::vector<int>& zoomSteps();

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);
    void zoomChanged();
    // A page finished painting on screen.
    void pagePainted(int page);
    // The reader opened a linked text: double-click, or Enter on the selected one.
    void linkActivated(const QString& link);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // The status line follows the module's language.
    void changeEvent(QEvent* event) override;

private:
    class PageView;
    QString pageStatus() const;
    const TextOp* selectedLinkOp() const;
    // The links of a page (1-based) in reading order, gathered once per document.
    const std::vector<const TextOp*>& pageLinks(int page) const;
    void setStatus(const QString& status);
    void showPage(int page);
    void fitPage();

    PageView* view_;
    Report* report_ = nullptr;
    std::shared_ptr<const Document> document_;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int zoomPercentage_ = 100;
    QString status_;
    // The last match: page (1-based) and index among the page's texts in reading order.
    int matchPage_ = 0;
    int matchIndex_ = -1;
    QRectF matchRect_;
    // The selected link: page (1-based) and index among the page's links; 0 / -1 for none.
    int linkPage_ = 0;
    int linkIndex_ = -1;
    // Each page's links once asked for; the document never changes while it is shown.
    mutable std::vector<std::optional<std::vector<const TextOp*>>> links_;
};

// Pixels per millimetre that a zoom setting gives: page width fills the viewport's width less the
// space around the page and a vertical scroll bar; whole page fits the page, with its space, both
// ways; a percentage is of the paper's real size at `dpi`. Never below 10 pixels across.
double zoomScale(Viewer::ZoomSetting setting, int percent, QSize viewport, QSizeF pageMm,
                 double dpi, int scrollBarExtent);

}  // namespace orvex::bands
