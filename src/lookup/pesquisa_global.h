#pragma once

#include "db/value.h"
#include "lookup/search_controls.h"
#include "lookup/search_window.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace orvex::lookup {

// The legacy search window. The caller sets the statement of Query (searching compares a column
// with the text parameter :WordSearch by LIKE), ResultField and WordSearch, then calls Open; the
// search binds the parameter instead of rewriting the statement, and a column title toggles the
// ordering between ascending and descending.
class TF_PesquisaGlobal : public SearchWindow, public SearchMenus {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    int ResultField = 1;      // 1-based column returned by Open
    bool WordSearch = false;  // show the search panel

    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // Conteúdo
    QRadioButton* RadioButton2 = nullptr;  // Iniciado por
    QRadioButton* RadioButton3 = nullptr;  // Finalizado por
    QLineEdit* Word_Search = nullptr;
    QToolButton* B_Pesquisa = nullptr;
    QAction* Pesquisar2 = nullptr;

    // The value of column ResultField of the confirmed row, or null. A confirmation also keeps
    // every column of that row for GetResults; a cancel leaves what an earlier one kept.
    db::Value Open();
    // Column index (1-based) of the last confirmed row; null outside the row or before any.
    db::Value GetResults(int index) const;

    // The bound value of :WordSearch for the typed text and the checked search mode.
    QString searchValue() const;

protected:
    void FormShow();
    void B_PesquisaClick();
    // OrdenarPorColuna: the same column toggles between ascending and descending.
    void DBGrid1TitleClick(int column);
    void titleClicked(int column) override { DBGrid1TitleClick(column); }
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

private:
    // The title indicator follows the ordering the statement carries.
    void showStatementOrder();

    std::vector<db::Value> Results;
};

}  // namespace orvex::lookup
