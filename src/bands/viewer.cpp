#include "viewer.h"

#include "generator.h"
#include "page_painter.h"
#include "renderers.h"
#include "report.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace orvex::bands {

namespace {

constexpr int kSpace = 30;  // pixels around the page

}  // namespace

class Viewer::PageView : public QWidget {
public:
    explicit PageView(Viewer* viewer) : QWidget(viewer), viewer_(viewer) {
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const Document* doc = viewer_->document();
        if (!doc || viewer_->absolutePageNo() < 1) return;
        const double scale = viewer_->pixelsPerMm();
        const QRectF page(kSpace, kSpace, doc->pageWidth * scale, doc->pageHeight * scale);
        painter.fillRect(page, palette().color(QPalette::Base));
        painter.translate(page.topLeft());
        paintPage(*doc, viewer_->absolutePageNo() - 1, painter, scale);
    }

private:
    Viewer* viewer_;
};

Viewer::Viewer(QWidget* parent) : QScrollArea(parent), view_(new PageView(this)) {
    setWidget(view_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    fitPage();
}

Viewer::~Viewer() = default;

void Viewer::setReport(Report* report) {
    report_ = report;
}

void Viewer::generate() {
    if (!report_) return;
    setStatus(tr("Gerando relatório..."));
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
    page_ = 0;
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
    showPage(std::clamp(page, 1, std::max(pageCount(), 1)));
}

void Viewer::showPage(int page) {
    if (pageCount() == 0) return;
    const bool changed = page != page_;
    page_ = page;
    view_->update();
    setStatus(tr("Página %1 de %2").arg(page_).arg(pageCount()));
    if (changed) emit pageChanged(page_);
}

void Viewer::setZoomSetting(ZoomSetting setting) {
    zoomSetting_ = setting;
    fitPage();
}

void Viewer::setZoomPercentage(int percent) {
    zoomPercentage_ = std::max(percent, 1);
    zoomSetting_ = ZoomSetting::Percentage;
    fitPage();
}

double Viewer::pixelsPerMm() const {
    const double pageWidth = document_ ? document_->pageWidth : 210;
    const double pageHeight = document_ ? document_->pageHeight : 297;
    const QSize area = maximumViewportSize();
    switch (zoomSetting_) {
        case ZoomSetting::PageWidth: {
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
            return std::max(area.width() - bar - 2 * kSpace, 10) / pageWidth;
        }
        case ZoomSetting::WholePage:
            return std::min(std::max(area.width() - 2 * kSpace, 10) / pageWidth,
                            std::max(area.height() - 2 * kSpace, 10) / pageHeight);
        case ZoomSetting::Percentage:
            break;
    }
    return logicalDpiX() / 25.4 * zoomPercentage_ / 100.0;
}

void Viewer::fitPage() {
    const double pageWidth = document_ ? document_->pageWidth : 210;
    const double pageHeight = document_ ? document_->pageHeight : 297;
    const double scale = pixelsPerMm();
    view_->resize(qRound(pageWidth * scale) + 2 * kSpace, qRound(pageHeight * scale) + 2 * kSpace);
    view_->update();
}

void Viewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (zoomSetting_ != ZoomSetting::Percentage) fitPage();
}

void Viewer::setStatus(const QString& status) {
    if (status == status_) return;
    status_ = status;
    emit statusChanged(status_);
}

bool Viewer::print() {
    if (!document_) return false;
    return bands::print(*document_, this, report_ ? report_->showPrintDialog : true);
}

}  // namespace orvex::bands
