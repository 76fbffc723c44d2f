#pragma once

#include "db/value.h"
#include "lookup/search_controls.h"
#include "lookup/search_window.h"

#include <QSize>
#include <QStringList>

class QGridLayout;
class QWidget;

namespace orvex::lookup {

// The twin windows TF_PesquisaGlobal5 and TF_PesquisaGlobal2: Open rewraps the caller's
// statement, the search rewrites its condition line, a column title its ordering line. What the
// two do differently is fixed by their traits.
class WordSearchWindow : public SearchWindow, public SearchPanelControls, public SearchMenus {
    Q_OBJECT
public:
    struct Traits {
        QStringList operators;   // the operator list, in its order
        bool hidesRowId;         // ROWID neither in the field list nor in the grid
        bool confirmsSingleRow;  // a search with exactly one row confirms it
        bool menu2OnPanel;       // Enter searches anywhere in the panel, not only in the text box
        bool boldOperators;
        bool focusGridInListStyle;  // shown without the panel, the focus starts in the grid
        QSize clientSize;
    };

    QAction* Localizar1 = nullptr;

    bool searchMode() const { return searchMode_; }

protected:
    WordSearchWindow(Traits traits, QWidget* parent);
    // Every control exists: wire the menus and their keys.
    void finishSetup(QToolButton* searchButton);

    // Open's steps; orderField is empty for none.
    db::Value openList(const QString& sql, int resultField, int defaultField, int defaultOperator,
                       pgStyle style, const QString& orderField);
    // The search: the condition line rewritten and the query run again under the busy cursor,
    // then (where the traits say so) a single row confirms the window. The search that narrows
    // the list while the user types never confirms: a window closing under the typing hands
    // back a row the user never chose.
    void search(bool typing = false);
    // Orders by the column, descending when it is the column now ascending.
    void DBGrid1TitleClick(int column);
    void titleClicked(int column) override { DBGrid1TitleClick(column); }
    void QueryAfterOpen() override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

    QGridLayout* panelLayout_ = nullptr;

private:
    Traits traits_;
    QToolButton* searchButton_ = nullptr;
    bool searchMode_ = false;
};

}  // namespace orvex::lookup
