/*
 * Drives the base windows through real key presses, clicks and events, using a small descendant
 * that adds controls and logs its life-cycle steps. The tests check the look of the toolbar, the
 * routes taken by Enter and Esc, the order of the creation, show and destruction steps, and the
 * texts in three languages. Keyboard tests need the window active first, because Qt gives focus
 * only inside an active window. Where no event loop runs, the tests deliver the posted events
 * themselves.
 */
#include "frame/single_form.h"

#include "frame/language_dispatcher.h"

#include "db/error.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace orvex::frame {
namespace {

// A descendant with a field, a second field, a memo and a data grid, recording its steps.
class Window : public TF_Single_Form5 {
public:
    // Only builds the controls; the steps are logged later by the Form methods. The layout on the
    // client area gives the parentless widgets their owner.
    explicit Window(QStringList* steps = nullptr, bool failCreate = false)
        : steps_(steps), failCreate_(failCreate) {
        auto* layout = new QVBoxLayout(clientArea());
        // The casts give the braced list one element type, which the range loop needs to deduce
        // it.
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(memo), static_cast<QWidget*>(grid)}) {
            layout->addWidget(w);
        }
        grid->setModel(&model);
        resize(400, 400);
    }

    QLineEdit* field = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QPlainTextEdit* memo = new QPlainTextEdit;
    QTableView* grid = new QTableView;
    // Two rows by three columns, so column 2 is the last one in the Enter test.
    QStandardItemModel model{2, 3};

protected:
    void FormCreate() override {
        TF_Single_Form5::FormCreate();
        record(QStringLiteral("create"));
        // Throws after logging, so a failed creation still shows "create" in the steps.
        if (failCreate_) {
            throw Error(QStringLiteral("creation failed"));
        }
    }
    void FormShow() override {
        TF_Single_Form5::FormShow();
        record(QStringLiteral("show"));
    }
    void FormDestroy() override {
        // The base step runs first here too, and the log entry follows it.
        TF_Single_Form5::FormDestroy();
        record(QStringLiteral("destroy"));
    }

private:
    void record(const QString& step) {
        if (steps_) *steps_ << step;
    }
    // Not owned and may be null; a list passed in must outlive the window, which still writes to
    // it on destruction.
    QStringList* steps_;
    bool failCreate_;
};

void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    // On failure this leaves only the helper, and the calling test continues.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Counts the Enter presses that reach a widget itself.
struct EnterCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // The type is tested first, since the cast is valid only for key events.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
            ++count;
        }
        // False lets the event go on to the widget, so counting does not change what Enter does.
        return false;
    }
};

TEST(BaseWindows, ToolbarStripExitButtonAndMenu) {
    TF_Global_Form5 global;
    EXPECT_EQ(global.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(global.size(), QSize(398, 210));
    EXPECT_EQ(global.Panel_ToolBar->height(), 37);
    // The global base window has white text; the single form checked below turns it black.
    EXPECT_EQ(global.palette().color(QPalette::WindowText), QColor(Qt::white));

    Window w;
    ASSERT_TRUE(w.B_Sair);
    EXPECT_EQ(w.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(w.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_TRUE(w.B_Sair->autoRaise());
    EXPECT_TRUE(w.B_Sair->font().bold());
    EXPECT_EQ(w.B_Sair->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
    EXPECT_EQ(w.B_Sair->size(), QSize(65, 26));
    // The 1-pixel separator panel, then the exit button.
    const QList<QAction*> tools = w.ToolBar1->actions();
    ASSERT_EQ(tools.size(), 2);
    EXPECT_EQ(w.ToolBar1->widgetForAction(tools[0]), w.Panel_Separator_1);
    EXPECT_EQ(w.ToolBar1->widgetForAction(tools[1]), w.B_Sair);
    ASSERT_EQ(w.PopupMenu3->actions(), QList<QAction*>{w.Sair1});
    EXPECT_EQ(w.Sair1->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(w.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_LT(w.minimumWidth(), 398);  // resizable
}

TEST(BaseWindows, EnterMovesFromFieldToFieldAndAlongTheGrid) {
    Window w;
    showActive(w);
    w.field->setFocus();
    QTest::keyClicks(w.field, "12");
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    // The text is unchanged: Enter only moved the focus.
    EXPECT_EQ(w.field->text(), QStringLiteral("12"));

    w.memo->setFocus();
    QTest::keyClicks(w.memo, "a");
    // A memo keeps Enter for itself: it breaks the line and the focus stays.
    QTest::keyClick(w.memo, Qt::Key_Return);
    QTest::keyClicks(w.memo, "b");
    EXPECT_EQ(w.memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(QApplication::focusWidget(), w.memo);

    EnterCounter reached;
    w.grid->installEventFilter(&reached);
    w.grid->setFocus();
    // From column 1 Enter goes to column 2, then wraps to column 0 of the same row instead of
    // leaving the grid.
    w.grid->setCurrentIndex(w.model.index(1, 1));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 2));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 0));
    // Both presses got as far as the grid itself; the window did not swallow them on the way.
    EXPECT_EQ(reached.count, 2);
    EXPECT_EQ(QApplication::focusWidget(), w.grid);
}

TEST(BaseWindows, EscClosesAModalRunWithCancelFromAnyControl) {
    for (int control = 0; control < 3; ++control) {
        Window w;
        QWidget* focus = control == 0   ? static_cast<QWidget*>(w.field)
                         : control == 1 ? static_cast<QWidget*>(w.memo)
                                        : static_cast<QWidget*>(w.grid);
        // exec() blocks, so the key press is queued beforehand and runs inside the dialog's own
        // event loop.
        QTimer::singleShot(0, &w, [&] {
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
        });
        // A window still open after the key is closed with Accepted, so the test cannot hang.
        QTimer::singleShot(2000, &w, [&] { w.accept(); });
        QSignalSpy exitClicks(w.B_Sair, &QToolButton::clicked);
        EXPECT_EQ(w.exec(), QDialog::Rejected) << control;
        // One click shows that Esc goes through the exit button and fires it once, whichever
        // control has the focus.
        EXPECT_EQ(exitClicks.count(), 1) << control;
    }
}

TEST(BaseWindows, ExitButtonClosesAModelessWindow) {
    Window w;
    showActive(w);
    w.B_Sair->click();
    EXPECT_FALSE(w.isVisible());
}

TEST(BaseWindows, CreationShowAndDestructionStepsRunOnTheWholeWindow) {
    QStringList steps;
    bool pendingRan = false;
    // Queued before the window exists, this can run only if creating the form handles events.
    QTimer::singleShot(0, [&] { pendingRan = true; });
    // QPointer turns null when the window is deleted, which the checks below rely on.
    QPointer<Window> w = createForm<Window>(&steps);
    // The base's creation step handled the pending events before the descendant's step.
    EXPECT_TRUE(pendingRan);
    EXPECT_EQ(steps, QStringList{QStringLiteral("create")});
    w->show();
    w->hide();
    w->show();
    // Each show after a hide runs the show step again, while creation ran once.
    EXPECT_EQ(steps, (QStringList{"create", "show", "show"}));
    w->release();
    EXPECT_FALSE(w.isNull());  // destroyed once pending events are handled
    // Deferred deletions normally wait for an event loop, so this delivers them by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(steps, (QStringList{"create", "show", "show", "destroy"}));

    steps.clear();
    // No events are delivered afterwards, so destroyForm has to run the destroy step before it
    // returns.
    destroyForm(createForm<Window>(&steps));
    EXPECT_EQ(steps, (QStringList{"create", "destroy"}));
}

TEST(BaseWindows, AFailingCreationStepDestroysTheWindowAndRises) {
    QStringList steps;
    EXPECT_THROW(createForm<Window>(&steps, true), Error);
    // The destruction step runs even though creation threw, so it must cope with a half-created
    // window.
    EXPECT_EQ(steps, (QStringList{"create", "destroy"}));
    // Searches the remaining top-level windows to show that the failed one was not left behind.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_EQ(dynamic_cast<Window*>(top), nullptr);
    }
}

TEST(BaseWindows, TextsFollowTheLanguage) {
    // Declared before the window, so it exists while the window is built and outlives it.
    LanguageDispatcher dispatcher;
    Window w;
    const struct {
        int language;
        const char* title;
        const char* exit;
        const char* hint;
    } cases[] = {
        {3, "<Insert a title>", "E&xit", "Close the screen"},
        {2, "<Insertar un título>", "&Salir", "Cerrar la pantalla"},
        {1, "<Inserir um Título>", "&Sair", "Fechar a tela"},
    };
    // The last case, language 1, has the same texts the toolbar test expects of a new window.
    for (const auto& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        // Delivers only this window's queued language changes, so the texts are checked after it
        // has handled them.
        QCoreApplication::sendPostedEvents(&w, QEvent::LanguageChange);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.B_Sair->text(), QString::fromUtf8(c.exit));
        EXPECT_EQ(w.Sair1->text(), QString::fromUtf8(c.exit));
        EXPECT_EQ(w.B_Sair->toolTip(), QString::fromUtf8(c.hint));
    }
}

}  // namespace
}  // namespace orvex::frame
