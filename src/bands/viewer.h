#pragma once

#include "document.h"

#include <QRectF>
#include <QScrollArea>

#include <memory>

namespace orvex::bands {

class Report;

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

    // Finds the next text operation containing `text` (ignoring case) after the current match,
    // or from the top of the shown page, wrapping past the last page; shows its page, scrolls it
    // into view and highlights it. False when no page contains it.
    bool findNext(const QString& text);
    // The highlighted match on the shown page, in mm; empty when none.
    QRectF highlight() const;
    void clearHighlight();

    // Zoom steps of Ctrl + mouse wheel, in percent.
    static const std::vector<int>& zoomSteps();

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);
    void zoomChanged();
    // A page finished painting on screen.
    void pagePainted(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class PageView;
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
};

// Pixels per millimetre that a zoom setting gives: page width fills the viewport's width less the
// space around the page and a vertical scroll bar; whole page fits the page, with its space, both
// ways; a percentage is of the paper's real size at `dpi`. Never below 10 pixels across.
double zoomScale(Viewer::ZoomSetting setting, int percent, QSize viewport, QSizeF pageMm,
                 double dpi, int scrollBarExtent);

}  // namespace orvex::bands
