#pragma once

#include "statements/field_date.h"

#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace orvex::statements {

// A date field with the masked input "__/__/____" (dd/mm/yyyy). Empty is a valid value (no
// date); a partly typed or impossible date is refused when the field is left: the user is told
// and the focus comes back, and the text is never turned into another date.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date shown, or nothing when the field is empty or not acceptable.
    FieldDate date() const;
    void setDate(const FieldDate& date);

    // Empty, or a complete date that exists.
    bool isAcceptable() const;

    // What a run calls before it reads the field: true when acceptable; otherwise the user is
    // told at once (instead of a pending complaint from leaving the field) and the focus comes
    // back here.
    bool commit();

    // How the refusal reaches the user; by default a warning box over the window.
    using Complaint = std::function<void(DateEdit& field, const QString& message)>;
    void setComplaint(Complaint complaint) { complaint_ = std::move(complaint); }

    static QString invalidDateMessage(const QString& shown);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void complain();

    QTimer pending_;
    Complaint complaint_;
    bool complaining_ = false;
};

}  // namespace orvex::statements
