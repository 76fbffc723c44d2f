#pragma once

#include "frame/global_form.h"

class QAction;
class QMenu;
class QToolButton;

namespace orvex::frame {

// The base of the module's ordinary windows: the exit button first on the toolbar, Esc closing
// the window from whatever control has the focus (the popup menu's shortcut), and Enter as a
// field-to-field key (EnterNavigation: a field moves on as with Tab, a grid to its next column,
// a memo or a grid marked untouched keeps the key). Resizable, black text.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    // Closes the window; a modal run ends with QDialog::Rejected.
    void B_SairClick();
    // Esc: a click on B_Sair.
    void Sair1Click();

protected:
    // Lets the application handle the pending events; descendants continue after it.
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void retranslateUi() override;
};

}  // namespace orvex::frame
