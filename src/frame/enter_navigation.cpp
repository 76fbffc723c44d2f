#include "frame/enter_navigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

namespace orvex::frame {

namespace {

constexpr const char* kUntouched = "orvexEnterUntouched";

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Marked untouched itself or inside a marked widget (a grid's viewport, say).
bool markedUntouched(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property(kUntouched).toBool()) {
            return true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return false;
}

bool isMemo(QWidget* widget) {
    return qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget);
}

// The grid that owns the focused widget: the view itself or its viewport.
QTableView* gridOf(QWidget* widget) {
    if (auto* grid = qobject_cast<QTableView*>(widget)) {
        return grid;
    }
    if (widget && widget->parentWidget()) {
        auto* grid = qobject_cast<QTableView*>(widget->parentWidget());
        if (grid && grid->viewport() == widget) {
            return grid;
        }
    }
    return nullptr;
}

void nextColumn(QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    if (!model || model->columnCount() == 0) {
        return;
    }
    const QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int columns = model->columnCount();
    int column = current.isValid() ? current.column() : -1;
    // Hidden columns are skipped; a grid with none visible keeps its column.
    for (int step = 0; step < columns; ++step) {
        column = (column + 1) % columns;
        if (!grid->isColumnHidden(column)) {
            grid->setCurrentIndex(model->index(row, column));
            return;
        }
    }
}

}  // namespace

EnterNavigation::EnterNavigation(QWidget* window) : QObject(window), window_(window) {}

EnterNavigation* EnterNavigation::install(QWidget* window) {
    auto* filter = new EnterNavigation(window);
    // Keys reach the focused control first; a filter on the application sees them before it, as
    // the window's key preview did.
    qApp->installEventFilter(filter);
    return filter;
}

void EnterNavigation::leaveUntouched(QWidget* widget) {
    widget->setProperty(kUntouched, true);
}

bool EnterNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!isEnter(key) || !widget || widget != QApplication::focusWidget() ||
        widget->window() != window_) {
        return false;
    }
    if (markedUntouched(widget)) {
        return false;
    }
    if (QTableView* grid = gridOf(widget)) {
        nextColumn(grid);
        return false;
    }
    if (isMemo(widget)) {
        return false;
    }
    // Exactly what Tab does, whatever widget has the focus.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(widget, &tab);
    return true;
}

}  // namespace orvex::frame
