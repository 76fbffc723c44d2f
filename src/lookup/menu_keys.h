#pragma once

#include <QKeySequence>
#include <QObject>

#include <vector>

class QMenu;
class QWidget;

namespace orvex::lookup {

// The keys of a window's pop-up menus. A menu attached to a control (or to the window) lends its
// items' keys to that control and everything inside it, shown or not: going outwards from the
// control that has the key, the first attached menu with an item for the key takes it, and a
// disabled item swallows it. Keys no menu claims reach the control as usual. Right clicks on a
// carrier pop its menu up.
class MenuKeys : public QObject {
    Q_OBJECT
public:
    // Installs itself on the window and on every control inside it at the time of the call.
    explicit MenuKeys(QWidget* window);

    void attach(QWidget* carrier, QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Attachment {
        QWidget* carrier;
        QMenu* menu;
    };
    // True when some attached menu claimed the key (triggered or swallowed).
    bool dispatch(QWidget* from, const QKeySequence& key);

    QWidget* window_;
    std::vector<Attachment> attachments_;
};

}  // namespace orvex::lookup
