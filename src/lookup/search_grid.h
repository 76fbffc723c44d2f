#pragma once

#include <QTableView>

namespace orvex::lookup {

// The search windows' grid. Rows reach it a batch at a time, so Ctrl+End first has every
// remaining row handed over: it goes to the last row of the result, not of the rows seen so far.
class SearchGrid : public QTableView {
    Q_OBJECT
public:
    explicit SearchGrid(QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace orvex::lookup
