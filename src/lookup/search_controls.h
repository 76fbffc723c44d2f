#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QDialog;
class QLineEdit;
class QMenu;
class QRadioButton;
class QWidget;

namespace orvex::lookup {

// The operator lists of the search panels, in the order each window offers them.
QStringList operatorsIniciadoFirst();  // TF_PesquisaGlobal5, TF_PesquisaGlobal5Report
QStringList operatorsContendoFirst();  // TF_PesquisaGlobal2

// The search panel that TF_PesquisaGlobal5, TF_PesquisaGlobal2 and TF_PesquisaGlobal5Report
// share, under the names the windows give its controls. Each window lays the controls out.
class SearchPanelControls {
public:
    QWidget* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // the search field
    QComboBox* ComboBox2 = nullptr;  // the operator; each item carries its untranslated text
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;

    // The untranslated text of the selected operator; empty when none is selected.
    QString selectedOperator() const;

protected:
    // Panel1 on the window, then in it the field list, the operator list and the search text, in
    // that (tab) order.
    void addSearchFields(QWidget* window, const QStringList& operators);
    // The case radio buttons in Panel1, one group, "Maiúsculas" checked.
    void addCaseRadios();
    void retranslateSearchPanel();
};

// The pop-up menus of the search windows: PopupMenu1 with the search (F3), a separator, OK
// (Enter) and Cancela (Esc), and PopupMenu2 with the search of the typed text (Enter). Each
// window attaches them where its keys should act.
class SearchMenus {
public:
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;

protected:
    // Both menus on the window, OK and Cancela confirming and cancelling it. Returns the item of
    // PopupMenu2.
    QAction* addSearchMenus(QDialog* window);
    void retranslateSearchMenus();
};

}  // namespace orvex::lookup
