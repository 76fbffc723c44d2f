#pragma once

#include "db/error.h"

#include <QDialog>
#include <QString>

#include <deque>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace orvex::frame {

// The module's error dialog: one instance, made at start-up, shows every error that reaches the
// exception hook. The suite's message routine turns the technical text into the one the user
// reads; the technical text stays behind it for the clipboard. Errors that signal accounting
// inconsistencies ("CTB_ONLINE") list them in the inconsistency window instead.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    // The marker of an accounting-inconsistency signal, compared with its exact case.
    static constexpr const char* kInconsistencyMarker = "CTB_ONLINE";

    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    // The technical message of the last error shown.
    QString sMensagemTecnica;

    // Closes the modal dialog with QDialog::Accepted.
    void SpeedButton1Click();
    // The exception hook. Sender is not used. The suite's message routine reads the database's
    // own text of a database error (its patterns are written for what the database says), the
    // message of any other; when it knows no better, the user reads the whole message, our
    // context included. Errors that arrive while an earlier one is being handled (from a timer
    // or a modeless window, inside the dialog's modal loop) wait and are handled one after
    // another once it is closed. A failure of the inconsistency listing (its blocks, the window,
    // its query) is shown in this dialog with its own message, and the rows not shown are kept.
    void Translate(QObject* Sender, const Error& error);
    void Translate(QObject* Sender, const QString& message);
    void Translate(QObject* Sender, const std::exception_ptr& error);
    // Puts the shown and the technical message on the clipboard.
    void Copiarinformaestcnicas1Click();

    // The clipboard text: headers, the memo's lines and the technical message, each line ending
    // with CR LF.
    static QString technicalInformation(const QString& shown, const QString& technical);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void translateOne(const Error& error);
    void showMessage(const Error& error);
    void listInconsistencies();

    bool busy_ = false;
    std::deque<Error> pending_;
};

// The error dialog made at start-up; null before start-up and after LibExit.
TF_Erro* F_Erro();

}  // namespace orvex::frame
