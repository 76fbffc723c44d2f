#pragma once

#include "frame/toolbar_strip.h"

#include <QDialog>

#include <memory>
#include <type_traits>

class QFrame;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace orvex::frame {

// The family of the windows' 8 pt text, as installed here. Built at run time, never a literal:
// Qt's font cache outlives the plug-in, and a literal would point into its unloaded image.
QString windowFontFamily();

// The root of the suite's ordinary windows: a white toolbar strip over the client area.
//
// Creation, show and destruction run as overridable steps, so that a descendant's step runs on the
// complete window and begins by calling its base's:
// - FormCreate() runs right after construction, through createForm();
// - FormShow() runs each time the program shows the window (frame/show_step.h);
// - FormDestroy() runs before the window is destroyed by release() (deferred, as a close with
//   Qt::WA_DeleteOnClose also does) or by destroyForm(); a plain `delete` skips it.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

    // The widgets of the strip, from the top: the spacer above the buttons, the toolbar and the
    // line below it.
    QFrame* Panel_ToolBar = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QWidget* Panel_Separator_1 = nullptr;

    // Where descendants put their controls, below the strip; it has no layout of its own.
    QWidget* clientArea() const { return client_; }

    // Destroys the window once pending events have been handled, running FormDestroy first.
    void release();

    // A toolbar button in the suite's style (flat, bold navy, 70 x 26), appended to ToolBar1.
    QToolButton* addToolButton(const QString& objectName);
    // A divider between groups of toolbar buttons.
    QWidget* addToolDivider(const QString& objectName);

    void runFormCreate();
    void runFormDestroy();

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormDestroy() {}
    // Puts the texts of the window in the current language; overrides call the base's first.
    virtual void retranslateUi();

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ToolbarStrip strip_;
    QWidget* client_ = nullptr;
    bool destroyed_ = false;
};

// Runs the window's destruction step and deletes it now.
void destroyForm(TF_Global_Form5* form);

// Owner of a window made by createForm: destroys it with its destruction step.
struct FormDeleter {
    void operator()(TF_Global_Form5* form) const { destroyForm(form); }
};
template <class Form>
using FormPtr = std::unique_ptr<Form, FormDeleter>;

// Creates a window and runs its creation step, as the application object does for a form. A
// failing creation step destroys the window and rises.
template <class Form, class... Args>
Form* createForm(Args&&... args) {
    static_assert(std::is_base_of_v<TF_Global_Form5, Form>);
    FormPtr<Form> form(new Form(std::forward<Args>(args)...));
    form->runFormCreate();
    return form.release();
}

}  // namespace orvex::frame
