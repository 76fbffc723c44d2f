/*
 * Shows one list item per report page and fills in the page pictures gradually. followViewer
 * compares the viewer's document with the stored one, has reload build blank items when they
 * differ, and selects the viewer's current page. Showing the strip, scrolling it or changing page
 * starts a zero-interval timer, whose ticks run renderVisible until no item in view lacks its
 * picture. rendered_ holds one flag per row and must stay in step with the items.
 */
#include "reporting/page_thumbnails.h"

#include "bands/document.h"
#include "bands/page_painter.h"
#include "bands/viewer.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace orvex::reporting {

namespace {

constexpr int kThumbWidth = 110;
constexpr int kPerTick = 4;

}  // namespace

PageThumbnails::PageThumbnails(bands::Viewer* viewer, QWidget* parent)
    : QListWidget(parent), viewer_(viewer) {
    setObjectName(QStringLiteral("Miniaturas"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSpacing(6);
    setFixedWidth(kThumbWidth + 50);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &PageThumbnails::renderVisible);
    connect(viewer_, &bands::Viewer::pageChanged, this, &PageThumbnails::followViewer);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible()) timer_.start();
    });
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // The comparison avoids a request for the page already shown; rows count from 0, pages
        // from 1.
        if (row >= 0 && row + 1 != viewer_->absolutePageNo()) viewer_->gotoPage(row + 1);
    });
}

int PageThumbnails::renderedCount() const {
    return int(std::count(rendered_.begin(), rendered_.end(), true));
}

void PageThumbnails::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    followViewer();
    timer_.start();
}

void PageThumbnails::reload() {
    document_ = viewer_->document();
    clear();
    rendered_.assign(document_ ? size_t(document_->pageCount()) : 0, false);
    if (!document_) return;
    // Keeps the page's proportions: a page 210 wide and 297 high gives 110 * 297 / 210, rounded to
    // 156.
    const int height = qRound(kThumbWidth * document_->pageHeight / document_->pageWidth);
    setIconSize(QSize(kThumbWidth, height));
    QPixmap blank(kThumbWidth, height);
    blank.fill(Qt::white);
    const QIcon placeholder(blank);
    for (int page = 1; page <= document_->pageCount(); ++page)
        addItem(new QListWidgetItem(placeholder, QString::number(page)));
}

void PageThumbnails::followViewer() {
    // Rebuilding and selecting here must not send the viewer to another page.
    const QSignalBlocker blocker(this);
    if (viewer_->document() != document_) reload();
    setCurrentRow(viewer_->absolutePageNo() - 1);
    if (QListWidgetItem* current = currentItem()) scrollToItem(current);
    if (isVisible()) timer_.start();
}

void PageThumbnails::renderVisible() {
    if (!document_ || !isVisible()) {
        timer_.stop();
        return;
    }
    const QRect area = viewport()->rect();
    int painted = 0;
    // The limit of 4 pages per tick returns control to the event loop between batches, so input is
    // still handled.
    for (int row = 0; row < count() && painted < kPerTick; ++row) {
        if (rendered_[size_t(row)] || !visualItemRect(item(row)).intersects(area)) continue;
        QImage image(iconSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        bands::paintPage(*document_, row, painter, kThumbWidth / document_->pageWidth);
        painter.setPen(Qt::gray);
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        // Painting must end before the image is converted for the icon.
        painter.end();
        item(row)->setIcon(QIcon(QPixmap::fromImage(image)));
        rendered_[size_t(row)] = true;
        ++painted;
    }
    // A pass that paints nothing means the items in view are done; scrolling starts the timer
    // again.
    if (painted == 0) timer_.stop();
}

}  // namespace orvex::reporting
