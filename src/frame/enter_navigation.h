#pragma once

#include <QObject>

class QWidget;

namespace orvex::frame {

// Enter used as a field-to-field key, the rule the module's windows share:
// - in a data grid (a QTableView) the current column moves one to the right, wrapping to the
//   first, and the key still reaches the grid;
// - in a multi-line memo (QPlainTextEdit, QTextEdit) or in a widget marked untouched the key is
//   left alone, so a memo starts a new line;
// - anywhere else the key is swallowed and the focus moves on as with Tab.
// Installed once per window; it only sees keys of widgets inside that window.
class EnterNavigation : public QObject {
    Q_OBJECT
public:
    // The window owns the filter.
    static EnterNavigation* install(QWidget* window);

    // Marks a widget (a grid with Enter handling of its own, say) that Enter must leave alone.
    static void leaveUntouched(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterNavigation(QWidget* window);

    QWidget* window_;
};

}  // namespace orvex::frame
