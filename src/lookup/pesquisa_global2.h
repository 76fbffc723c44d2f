#pragma once

#include "lookup/word_search_window.h"

namespace orvex::lookup {

// The twin of TF_PesquisaGlobal5 without an ordering field: its own operator order, no ROWID
// handling, an always enabled search button in the panel, and no confirmation of a single row.
class TF_PesquisaGlobal2 : public WordSearchWindow {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QToolButton* B_Pesquisa = nullptr;

    // As TF_PesquisaGlobal5::Open; DefaultOperator indexes this window's operator list.
    db::Value Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                   pgStyle Style);

protected:
    void retranslateUi() override;
};

}  // namespace orvex::lookup
