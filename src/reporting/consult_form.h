#pragma once

#include "frame/single_form.h"

class QToolButton;

namespace orvex::db {
class Query;
}

namespace orvex::reporting {

// The base of the consult windows: after the exit button and a divider, "&Localizar",
// "&Detalhes", "&Imprime" and a hidden "&Gráfico". Only "&Localizar" has a handler here; derived
// windows extend it and wire the others.
class TF_Consult_Form5 : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);
    ~TF_Consult_Form5() override;

    QWidget* ToolButton1 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr;

    // Grid-title sort: reorders the query by the field of the clicked grid column (a column of
    // the query's own result, never typed text) and opens it again, under the wait cursor.
    void CliqueTitulo(db::Query& query, int column);

protected:
    // Shows or hides a toolbar button; a hidden one takes no room.
    void setToolButtonVisible(QToolButton* button, bool visible);
    // Takes the focus from the focused field, so that it commits its input.
    virtual void B_LocalizaClick();
    void retranslateUi() override;
};

}  // namespace orvex::reporting
