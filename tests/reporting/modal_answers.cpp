/*
 * A 10 ms timer looks for the active modal widget and answers it with the front of a queue. Tests
 * queue answers first and then trigger the blocking code, whose nested event loop keeps the timer
 * firing. With no answer queued, a dialog is left open.
 */
#include "modal_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace orvex::testing {

ModalAnswers::ModalAnswers() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

void ModalAnswers::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || answers_.empty()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Seen s{box->windowTitle(), box->text(), box->icon(), {}};
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            s.buttons << b->text();
            if (b->text() == answers_.front()) target = b;
        }
        // Recorded and popped before the button is clicked, so that a dialog opened by the click
        // gets the next answer.
        seen_.push_back(s);
        answers_.pop_front();
        if (target)
            target->click();
        else
            box->reject();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        const QString name = answers_.front();
        answers_.pop_front();
        seen_.push_back({dialog->windowTitle(), name, QMessageBox::NoIcon, {}});
        if (name.isEmpty()) {
            dialog->reject();
        } else {
            // What a user types into the name field of the dialog's folder; selectFile() would
            // depend on the folder model having loaded.
            dialog->setDirectory(QFileInfo(name).absolutePath());
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QFileInfo(name).fileName());
            else
                dialog->selectFile(name);
            // The call is virtual, so QFileDialog's own done() still runs, without accept()'s
            // checks of the name.
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);  // done() is hidden there
        }
    }
}

}  // namespace orvex::testing
