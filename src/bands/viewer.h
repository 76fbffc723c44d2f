#pragma once

#include "document.h"

#include <QScrollArea>

#include <memory>

namespace orvex::bands {

class Report;

// Shows a generated document one page at a time, with a dark surround and 30 pixels of space
// around the page. Pages are numbered from 1 here, as the user sees them.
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
    // Goes to a page, clamped to the document's first and last.
    void gotoPage(int page);

    ZoomSetting zoomSetting() const { return zoomSetting_; }
    void setZoomSetting(ZoomSetting setting);
    int zoomPercentage() const { return zoomPercentage_; }
    // Sets the percentage and switches the zoom setting to it.
    void setZoomPercentage(int percent);
    double pixelsPerMm() const;

    QString status() const { return status_; }

    // Prints the shown document, through the print dialog unless the attached report turns it
    // off. False when nothing was printed.
    bool print();

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;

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
};

}  // namespace orvex::bands
