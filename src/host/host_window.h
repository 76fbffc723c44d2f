#pragma once

#include <QMainWindow>

#include <functional>

class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;

namespace orvex::host {

class HostSession;
class ReportsPlugin;

// The host's main window: the statements (modal or modeless) through the plug-in's exports, and
// the language of the module (written to the hand-off, then DBSync again).
class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    HostWindow(HostSession& session, ReportsPlugin& plugin, int language,
               QWidget* parent = nullptr);

    int language() const { return language_; }
    void setLanguage(int language);

protected:
    // Closing the host's window ends the host, modeless statement windows or not.
    void closeEvent(QCloseEvent* event) override;

private:
    void updateStatus();

    HostSession& session_;
    ReportsPlugin& plugin_;
    int language_;

    QMenu* reports_;
    QMenu* languages_;
    QAction* demonstrativo_;
    QAction* demonstrativoModeless_;
    QAction* balanco_;
    QAction* balancoModeless_;
    QAction* quit_;
    QActionGroup* languageGroup_;
    QLabel* heading_;
    QLabel* status_;
    QPushButton* demonstrativoButton_;
    QPushButton* balancoButton_;
};

}  // namespace orvex::host
