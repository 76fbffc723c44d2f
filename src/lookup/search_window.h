#pragma once

#include "db/query.h"
#include "frame/result_set_model.h"
#include "frame/toolbar_strip.h"
#include "lookup/query_builder.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QTimer;
class QToolButton;

namespace orvex::lookup {

class MenuKeys;

// pgSingle: the list only; pgWordSearch: the list with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What the search windows share: the "Pesquisa " caption, the white toolbar strip, a read-only
// grid over the window's query, the pop-up menus whose keys act on the window (Enter and Esc
// among them) and the modal run. Each window lays out its own panel and wires its own handlers.
class SearchWindow : public QDialog {
    Q_OBJECT
public:
    // model: the grid's model over Query, a plain result-set model when none is given.
    explicit SearchWindow(QWidget* parent = nullptr,
                          std::unique_ptr<frame::ResultSetModel> model = nullptr);
    ~SearchWindow() override;

    // The window's query on "Data_Base"; the grid shows its rows.
    db::Query Query;

    QFrame* Panel_ToolBar = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QTableView* DBGrid1 = nullptr;
    // Below the grid: how many rows the last run listed.
    QLabel* rowCountLabel = nullptr;

    frame::ResultSetModel& model() { return *model_; }
    const frame::ResultSetModel& model() const { return *model_; }
    // The grid's current row, -1 when the result has none.
    int currentRow() const;
    void setCurrentRow(int row);

    // The checked case radio button of a window that has them.
    static CaseMode caseMode(const QRadioButton* upper, const QRadioButton* lower);

protected:
    // A flat toolbar button with a bold navy caption, appended to the toolbar strip.
    QToolButton* addToolButton(const QString& objectName);
    void addToolDivider();
    // Shows or hides a toolbar item; a hidden one takes no room.
    void setToolItemVisible(QWidget* item, bool visible);
    // The layout below the toolbar, where a window puts its panel and the grid.
    QBoxLayout* body() const { return body_; }

    // Close, then open with the current text. The grid follows both steps, so a statement the
    // database rejects leaves an empty grid behind while its error travels on.
    void reopen();
    void closeQuery();
    // Runs after every successful open (hidden columns and the like).
    virtual void QueryAfterOpen() {}
    // Sizes the columns to their titles and content after every open (a reload puts every width
    // back to the default, which cut the names short) and when the window shows. A column so
    // wide that the ones after it leave the grid gives way, down to a third of the grid, so one
    // long text does not push the others out of sight.
    virtual void fitColumns();

    // A click on a column title. The title's sort indicator shows sortColumn() and sortOrder()
    // afterwards, also when the click fails.
    virtual void titleClicked(int column) { Q_UNUSED(column); }
    // Column -1: no indicator.
    void setSortState(int column, Qt::SortOrder order);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    // What a title click asks for: descending on the column now ascending, else ascending.
    Qt::SortOrder orderForClick(int column) const;

    // The list narrows while the user types in text: search runs once typing pauses. The timer
    // is the child "typingPause"; an explicit search calls stopNarrowing() first.
    void narrowWhileTyping(QLineEdit* text, std::function<void()> search);
    void stopNarrowing();
    static constexpr int kTypingPauseMs = 300;

    // Installs the menu keys; call once every control exists.
    MenuKeys& menuKeys();

    // Captions in the active language; every window calls it from its constructor too.
    virtual void retranslateUi();
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    QBoxLayout* body_ = nullptr;

private:
    void applySortIndicator();
    void showRowCount();

    frame::ToolbarStrip strip_;
    std::unique_ptr<frame::ResultSetModel> model_;
    MenuKeys* menuKeys_ = nullptr;
    QTimer* typingPause_ = nullptr;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace orvex::lookup
