/*
 * Makes Ctrl+End fetch the model's remaining batches before the base class picks the target cell,
 * since QTableView counts only rows already handed over.
 */
#include "lookup/search_grid.h"

namespace orvex::lookup {

SearchGrid::SearchGrid(QWidget* parent) : QTableView(parent) {}

QModelIndex SearchGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if (cursorAction == MoveEnd && modifiers.testFlag(Qt::ControlModifier) && model()) {
        while (model()->canFetchMore(rootIndex())) model()->fetchMore(rootIndex());
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

}  // namespace orvex::lookup
