#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace orvex::testing {

// Answers the modal boxes and dialogs a test triggers, in order, and records what each showed.
// A message box is answered by the caption of the button to press; a file dialog by the name to
// choose (accepted), or an empty name (cancelled).
class ModalAnswers : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
    };

    ModalAnswers();

    void press(const QString& buttonCaption) { answers_.push_back(buttonCaption); }
    void choose(const QString& fileName) { answers_.push_back(fileName); }

    const std::vector<Seen>& seen() const { return seen_; }
    bool allAnswered() const { return answers_.empty(); }

private:
    void poll();

    QTimer timer_;
    std::deque<QString> answers_;
    std::vector<Seen> seen_;
};

}  // namespace orvex::testing
