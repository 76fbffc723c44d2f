/*
 * Follows a statement run on the thread that does the work. The run announces its steps and polls
 * keepGoing, which brings the dialog up once the run has lasted long enough, updates the elapsed
 * time and lets Qt handle clicks. Cancelling sets a flag, and the run learns of it from the false
 * that keepGoing returns.
 */
#include "statements/run_progress_dialog.h"

#include "statements/tr.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvex::statements {

RunProgressDialog::RunProgressDialog(const QString& statement, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      statement_(statement),
      statementLabel_(new QLabel(this)),
      stepLabel_(new QLabel(this)),
      elapsedLabel_(new QLabel(this)),
      cancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("RunProgressDialog"));
    setWindowModality(Qt::ApplicationModal);
    QFont bold = statementLabel_->font();
    bold.setBold(true);
    statementLabel_->setFont(bold);
    stepLabel_->setMinimumWidth(360);
    cancel_->setObjectName(QStringLiteral("B_Cancelar"));
    connect(cancel_, &QPushButton::clicked, this, &RunProgressDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(statementLabel_);
    layout->addWidget(stepLabel_);
    layout->addWidget(elapsedLabel_);
    layout->addLayout(buttons);
    setSizeGripEnabled(false);

    // Both clocks start at construction, so the delay before the dialog appears counts from there
    // and not from the first step.
    clock_.start();
    sinceRefresh_.start();
    retranslate();
}

void RunProgressDialog::stepStarted(const QString& step) {
    stepLabel_->setText(step);
}

bool RunProgressDialog::keepGoing() {
    if (cancelled_) return false;
    // Polls closer together than 40 ms return at once, which keeps a frequent callback cheap.
    if (sinceRefresh_.elapsed() < kRefreshEveryMs) return true;
    sinceRefresh_.restart();
    // Events are processed only once the modal dialog is up: before that a click could reach
    // the statement window in the middle of its run.
    if (!isVisible() && clock_.elapsed() >= kShowAfterMs) showNow();
    if (isVisible()) {
        refresh();
        QApplication::processEvents(QEventLoop::AllEvents);
    }
    // The flag is read again because processEvents may just have run reject.
    return !cancelled_;
}

void RunProgressDialog::showNow() {
    refresh();
    adjustSize();
    // The size is frozen after fitting, so later step texts do not resize the dialog.
    setFixedSize(size());
    show();
    raise();
    activateWindow();
    cancel_->setFocus();
}

// QDialog::reject is not called, so the dialog stays up and modal until its owner removes it,
// while the run winds down.
void RunProgressDialog::reject() {
    cancelled_ = true;
    cancel_->setEnabled(false);
    stepLabel_->setText(StatementsTr::tr("Cancelando..."));
}

void RunProgressDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void RunProgressDialog::retranslate() {
    setWindowTitle(StatementsTr::tr("Processando"));
    statementLabel_->setText(statement_);
    cancel_->setText(StatementsTr::tr("Cancelar"));
    refresh();
}

void RunProgressDialog::refresh() {
    // 125 seconds show as 02:05; past an hour the minutes simply go on counting, as in 75:00.
    const qint64 seconds = clock_.elapsed() / 1000;
    elapsedLabel_->setText(StatementsTr::tr("Tempo decorrido: %1:%2")
                               .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                               .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

}  // namespace orvex::statements
