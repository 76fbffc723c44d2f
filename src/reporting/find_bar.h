#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace orvex::bands {
class Viewer;
}

namespace orvex::reporting {

// The preview's search strip: Enter or "Próxima" finds the next occurrence of the text in the
// viewer's pages (wrapping), and the strip says when there is none. Esc or the close button hide
// it.
class FindBar : public QWidget {
    Q_OBJECT

public:
    FindBar(bands::Viewer* viewer, QWidget* parent = nullptr);

    // Shows the strip with the focus in its text, all selected.
    void open();
    void findNext();
    // Hides the strip and its highlight; the focus goes to the pages.
    void dismiss();

    QLineEdit* const E_Texto;
    QToolButton* const B_Proxima;
    QLabel* const L_Resultado;
    QToolButton* const B_Fechar;
    QLabel* const L_Localizar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    bands::Viewer* viewer_;
};

}  // namespace orvex::reporting
