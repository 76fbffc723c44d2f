#pragma once

#include "lookup/word_search_window.h"

namespace orvex::lookup {

// The search window of the module's statements: one row of a caller's SELECT, picked from a
// list that the user can narrow by one column and reorder by a column title.
class TF_PesquisaGlobal5 : public WordSearchWindow {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QToolButton* B_Localiza = nullptr;

    // The value of column ResultField (1-based, a ROWID column counts) of the confirmed row, or
    // null when the user cancels. DefaultField (1-based, ROWID counts) and DefaultOperator
    // (1-based in the operator list) preselect the search; OrderField, when not empty, orders the
    // list. A statement the database rejects raises before the window shows.
    db::Value Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                   pgStyle Style, const QString& OrderField = {});

protected:
    void retranslateUi() override;
};

}  // namespace orvex::lookup
