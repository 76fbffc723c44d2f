#pragma once

#include "reporting/run_observer.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;

namespace orvex::statements {

// The progress of a statement run: the statement, the current step, the elapsed time and a
// "Cancelar" button. It appears only when the run lasts (kShowAfterMs) and then holds the whole
// application modal, so nothing else can start while the database works; events are processed
// from the database's progress callback on this thread.
class RunProgressDialog : public QDialog, public reporting::RunObserver {
    Q_OBJECT
public:
    static constexpr int kShowAfterMs = 500;
    static constexpr int kRefreshEveryMs = 40;

    RunProgressDialog(const QString& statement, QWidget* parent);

    void stepStarted(const QString& step) override;
    bool keepGoing() override;

    bool cancelled() const { return cancelled_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Shows it now, as a run that lasted would (for screenshots).
    void showNow();

    // Cancel, Esc and the title bar's close all cancel the run.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refresh();

    QString statement_;
    QLabel* statementLabel_;
    QLabel* stepLabel_;
    QLabel* elapsedLabel_;
    QPushButton* cancel_;
    QElapsedTimer clock_;
    QElapsedTimer sinceRefresh_;
    bool cancelled_ = false;
};

}  // namespace orvex::statements
