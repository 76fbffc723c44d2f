#pragma once

#include <QListWidget>
#include <QTimer>

#include <vector>

namespace orvex::bands {
struct Document;
class Viewer;
}  // namespace orvex::bands

namespace orvex::reporting {

// A strip of page thumbnails beside the viewer: a click shows that page, and the shown page is
// the current item. Thumbnails are painted only while the strip is visible, the ones in view
// first, a few per timer tick, so a long report costs nothing until it is looked at.
class PageThumbnails : public QListWidget {
    Q_OBJECT

public:
    PageThumbnails(bands::Viewer* viewer, QWidget* parent = nullptr);

    // Pages whose thumbnail has been painted.
    int renderedCount() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    void followViewer();
    void renderVisible();

    bands::Viewer* viewer_;
    const bands::Document* document_ = nullptr;
    std::vector<bool> rendered_;
    QTimer timer_;
};

}  // namespace orvex::reporting
