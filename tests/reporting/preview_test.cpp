/*
 * Checks the preview window TF_Preview with real key, mouse and wheel events, against a small
 * report whose page count is known. Execute blocks in a modal loop, so each body of checks is
 * queued first and runs inside that loop. The bodies compare the viewer with the page field, the
 * zoom list, the find bar and the thumbnails, since these must agree on one current page. The
 * fixture is rebuilt for each test, but the error and beep hooks live outside it and have to be
 * reset.
 */
#include "reporting/preview.h"

#include "reporting/find_bar.h"
#include "reporting/num_edit.h"
#include "reporting/page_thumbnails.h"

#include "support/qt_printers.h"

#include "bands/report.h"
#include "bands/viewer.h"
#include "db/error.h"
#include "db/result_set.h"
#include "frame/exception_handling.h"
#include "frame/language_dispatcher.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace orvex::reporting {
namespace {

using Zoom = bands::Viewer::ZoomSetting;

// Twelve rows N = 1..12 on portrait pages 100 x 200 mm, four rows a page: three pages, taller
// than the window at page width, so a page scrolls.
class PreviewTest : public ::testing::Test {
protected:
    // The page numbers below rest on this sum: 200 mm less 10 mm at top and bottom leaves 180 mm,
    // which is four detail bands of 45 mm. Rows 1 to 4 are thus on page 1, 5 to 8 on page 2 and 9
    // to 12 on page 3.
    void SetUp() override {
        std::vector<std::vector<db::Value>> data;
        for (int i = 1; i <= 12; ++i) data.push_back({i});
        rows_ = db::ResultSet({"N"}, std::move(data));
        report_.page = bands::PageSetup{QString(), 100, 200, 10, 10, 10, 10};
        report_.pipeline = &rows_;
        report_.detail.height = 45;
        report_.detail.addDataText("n", {0, 0, 30, 6}, "N");
        // Counts generations, so that a test can tell a zoom or a change of focus from a new run
        // of the report.
        report_.beforePrint = [this](bands::Report&) { ++generations_; };
        frame::setErrorBox([this](const QString& m) { errors_ << m; });
        TNumEdit::setBeep([this] { ++beeps_; });
    }
    // Both hooks hold lambdas that capture this fixture, which is destroyed after its test. Left
    // in place, the next error or beep would write to a dead object.
    void TearDown() override {
        frame::setErrorBox({});
        TNumEdit::setBeep({});
    }

    // Executes the preview and runs `body` inside its modal loop once it is active, then closes
    // it unless the body did.
    void run(TF_Preview& preview, const std::function<void()>& body) {
        // Queued before Execute because Execute does not return until the window closes; the zero
        // timer fires inside its modal loop. The captured references stay valid because this
        // function remains on the stack while that loop runs.
        QTimer::singleShot(0, &preview, [&] {
            if (QTest::qWaitForWindowActive(&preview)) {
                body();
            } else {
                ADD_FAILURE() << "the preview never became active";
            }
            if (preview.isVisible()) preview.close();
        });
        preview.Execute(report_);
    }

    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(w, k, m);
    }

    db::ResultSet rows_;
    bands::Report report_;
    int generations_ = 0;
    int beeps_ = 0;
    QStringList errors_;
};

// The preview is registered as F_Preview() from construction, before it is shown, and one owned by
// the test stays registered after closing. Pages are generated once per show: the count stays 1
// when the focus leaves the page field and returns, and reaches 2 on the second run.
TEST_F(PreviewTest, OpensAtPageOneAtPageWidthAndGeneratesOncePerShow) {
    TF_Preview preview;
    EXPECT_EQ(F_Preview(), &preview);
    EXPECT_EQ(preview.L_Status->text(), "...");
    run(preview, [&] {
        EXPECT_TRUE(preview.isModal());
        EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("Visualização"));
        EXPECT_TRUE(preview.Executed());
        EXPECT_EQ(generations_, 1);
        EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
        EXPECT_EQ(preview.ppViewer1->pageCount(), 3);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(preview.ppViewer1->zoomSetting(), Zoom::PageWidth);
        EXPECT_EQ(preview.ppViewer1->zoomPercentage(), 100);
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), QString::fromUtf8("Largura da Página"));
        EXPECT_EQ(preview.NumEdit1->text(), "1");
        EXPECT_EQ(preview.L_Status->text(), QString::fromUtf8("Página 1 de 3"));
        EXPECT_TRUE(preview.L_Status->font().bold());

        // Later visits to the field do not generate again.
        key(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), preview.AdrockComboBox1);
        key(preview.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
        EXPECT_EQ(generations_, 1);
    });
    EXPECT_EQ(F_Preview(), &preview);
    run(preview, [&] { EXPECT_EQ(generations_, 2); });  // a new show generates again
}

// Both Enter and leaving the field pass the number to the viewer, which limits it to the pages
// there are, and the field then shows the page reached. Typing 0 and pressing Ctrl+Z therefore
// ends on page 1 with 1 in the field.
TEST_F(PreviewTest, TypingAPageAndEnterGoesThereAndKeepsTheFocus) {
    TF_Preview preview;
    run(preview, [&] {
        QTest::keyClicks(preview.NumEdit1, "3");
        key(preview.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
        EXPECT_EQ(beeps_, 1);  // the field rejects the Enter character itself

        // Out of the document: the viewer's go-to-page clamps; leaving the field also goes.
        preview.NumEdit1->selectAll();
        QTest::keyClicks(preview.NumEdit1, "0");
        key(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(preview.NumEdit1->text(), "1");

        // Navigation buttons, and the page field follows the viewer.
        const struct {
            QToolButton* button;
            int page;
        } steps[] = {{preview.SpeedButton6, 3},
                     {preview.SpeedButton4, 2},
                     {preview.SpeedButton5, 3},
                     {preview.SpeedButton3, 1}};
        // The clicks build on one another from page 1: last gives 3, prior 2, next 3 and first 1,
        // so the order of the rows matters.
        for (const auto& s : steps) {
            QTest::mouseClick(s.button, Qt::LeftButton);
            EXPECT_EQ(preview.ppViewer1->absolutePageNo(), s.page);
            EXPECT_EQ(preview.NumEdit1->value(), s.page);
        }
        EXPECT_EQ(errors_, QStringList());
    });
}

// The field can hold a number other than the page shown, and these cases fix when it is
// overwritten. 99 typed on page 3 is limited to 3, so the viewer has no page change to announce
// and the field must be corrected all the same. Moving the caret is the exception: 13 typed on
// page 2 survives the Left key.
TEST_F(PreviewTest, PageFieldShowsTheViewersPageAfterEveryEntry) {
    enum class Then { Enter, Leave, NextButton, PriorButton, CtrlEnd, Left };
    // In the two button rows the typed number is discarded. From page 3 with 1 typed, going to 1
    // and then to the next page would end on 2, not 3; from page 1 with 3 typed, going to 3 and
    // then back would end on 2, not 1.
    const struct {
        int from;           // page shown before
        const char* typed;  // typed into the field, or pasted when it starts with '^'
        Then then;
        int page;                     // page shown after
        const char* shows = nullptr;  // the field's text, when not the page
    } cases[] = {
        {3, "99", Then::Enter, 3},  // clamped to the page shown: no page change
        {1, "0", Then::Enter, 1},
        {2, "^7", Then::Enter, 3},
        {3, "^99", Then::Enter, 3},
        {3, "2", Then::Leave, 2},
        {3, "99", Then::Leave, 3},
        {3, "1", Then::NextButton, 3},  // the button wins over what was typed
        {1, "3", Then::PriorButton, 1},
        {3, "1", Then::CtrlEnd, 3},
        {3, "^12345678901234567890", Then::Enter, 3},  // refused
        {2, "13", Then::Left, 2, "13"},                // the caret moves in what is being typed
    };
    TF_Preview preview;
    run(preview, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " from page " + std::to_string(c.from));
            // Each case sets its own starting page, so the rows do not build on one another. The
            // number must be selected before typing, or the new digits would extend it: 2 typed
            // after 3 would read 32.
            preview.ppViewer1->gotoPage(c.from);
            preview.NumEdit1->setFocus();
            preview.NumEdit1->selectAll();
            ASSERT_EQ(QApplication::focusWidget(), preview.NumEdit1);
            ASSERT_EQ(preview.NumEdit1->selectedText(), QString::number(c.from));
            if (c.typed[0] == '^') {
                QApplication::clipboard()->setText(QString::fromLatin1(c.typed + 1));
                key(preview.NumEdit1, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(preview.NumEdit1, QString::fromLatin1(c.typed));
            }
            // Adding the comparison, which is 1 or 0, steps over the marker: "^7" is compared as
            // 7, "99" as it stands. The number refused later is expected here too, since the
            // refusal comes with Enter and not with the paste.
            ASSERT_EQ(preview.NumEdit1->text(), QString::fromLatin1(c.typed + (c.typed[0] == '^')));
            switch (c.then) {
                case Then::Enter:
                    key(preview.NumEdit1, Qt::Key_Return);
                    break;
                case Then::Leave:
                    key(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
                    break;
                case Then::NextButton:
                    QTest::mouseClick(preview.SpeedButton5, Qt::LeftButton);
                    break;
                case Then::PriorButton:
                    QTest::mouseClick(preview.SpeedButton4, Qt::LeftButton);
                    break;
                case Then::CtrlEnd:
                    key(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
                    break;
                case Then::Left:
                    key(preview.NumEdit1, Qt::Key_Left);
                    break;
            }
            EXPECT_EQ(preview.ppViewer1->absolutePageNo(), c.page);
            EXPECT_EQ(preview.NumEdit1->text(),
                      c.shows ? QString::fromLatin1(c.shows) : QString::number(c.page));
        }
        // One message for the whole table: page numbers outside the document, such as 0 and 99,
        // are limited silently, and the twenty-digit one is reported once.
        EXPECT_EQ(errors_, QStringList{QString::fromUtf8(
                               "'12345678901234567890' não é um número de página válido.")});
    });
}

// The same keys are sent first to the page field and then to the viewer, and must give the same
// pages and scroll positions without moving the focus. The find bar has its own table because its
// text needs some of these keys.
TEST_F(PreviewTest, PagingKeysScrollAndTurnPagesWhereverTheFocusIsInTheViewer) {
    TF_Preview preview;
    run(preview, [&] {
        QScrollBar* v = preview.ppViewer1->verticalScrollBar();
        QScrollBar* h = preview.ppViewer1->horizontalScrollBar();
        const int bottom = v->maximum();
        const int step = v->singleStep();
        // With ten steps of travel or fewer, one PageDown would reach the foot, and the table
        // could not tell a scroll from a jump to the end.
        ASSERT_GT(bottom, 10 * step);  // the page scrolls at page width
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int page;
            int position;
        };
        // Rows are cumulative, each starting where the one before ended. PageDown moves ten steps,
        // but turns the page when the view is already at the foot: from the top of page 1 it gives
        // 10 * step, after End the top of page 2. Ctrl+End changes the page and keeps the scroll
        // value, hence page 3 at 0. With Shift added, End and Home act as they do alone and stay
        // on page 3.
        const Step steps[] = {
            {Qt::Key_Down, {}, 1, step},
            {Qt::Key_Up, {}, 1, 0},
            {Qt::Key_Up, {}, 1, 0},      // clamped
            {Qt::Key_PageUp, {}, 1, 0},  // the top of the first page: nothing
            {Qt::Key_PageDown, {}, 1, 10 * step},
            {Qt::Key_End, {}, 1, bottom},
            {Qt::Key_PageDown, {}, 2, 0},     // at the foot: top of the next page
            {Qt::Key_PageUp, {}, 1, bottom},  // at the top: foot of the previous page
            {Qt::Key_PageUp, {}, 1, bottom - 10 * step},
            {Qt::Key_Home, {}, 1, 0},
            {Qt::Key_End, Qt::ControlModifier, 3, 0},
            {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 3, bottom},  // not only Ctrl
            {Qt::Key_PageDown, {}, 3, bottom},  // the foot of the last page: nothing
            {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 3, 0},
            {Qt::Key_Home, Qt::ControlModifier, 1, 0},
        };
        // The page field, as the window opens; then the viewer, after one click on the page.
        const std::function<QWidget*()> owners[] = {
            [&] { return static_cast<QWidget*>(preview.NumEdit1); },
            [&] {
                // This click happens when the loop calls the function, after the round for the
                // page field is over; done earlier it would take the focus from that field.
                QTest::mouseClick(preview.ppViewer1->viewport(), Qt::LeftButton, {},
                                  preview.ppViewer1->viewport()->rect().center());
                return static_cast<QWidget*>(preview.ppViewer1);
            },
        };
        for (const auto& owner : owners) {
            QWidget* focus = owner();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            // The table assumes the top of page 1, so each round starts there whatever the
            // previous one left behind.
            preview.ppViewer1->setPlace({1, QPoint(0, 0)});
            for (const Step& s : steps) {
                SCOPED_TRACE(focus->objectName().toStdString() + " key " + std::to_string(s.key) +
                             " modifiers " + std::to_string(s.modifiers.toInt()));
                key(focus, s.key, s.modifiers);
                EXPECT_EQ(preview.ppViewer1->absolutePageNo(), s.page);
                EXPECT_EQ(v->value(), s.position);
                EXPECT_EQ(preview.NumEdit1->value(), s.page);
                EXPECT_EQ(QApplication::focusWidget(), focus);
            }

            // Left and right scroll sideways once the page is wider than the window.
            preview.ppViewer1->setZoomPercentage(400);
            ASSERT_GT(h->maximum(), 0);
            h->setValue(0);
            key(focus, Qt::Key_Right);
            EXPECT_EQ(h->value(), h->singleStep());
            key(focus, Qt::Key_Left);
            EXPECT_EQ(h->value(), 0);
            preview.ppViewer1->setZoomSetting(Zoom::PageWidth);
            // The next round compares against bottom again, so page width has to restore the same
            // scroll range.
            ASSERT_EQ(v->maximum(), bottom);
        }

        // The find bar's text keeps Home, End and the arrows; the other paging keys turn pages.
        key(preview.NumEdit1, Qt::Key_F, Qt::ControlModifier);
        QWidget* text = preview.findBar->E_Texto;
        ASSERT_EQ(QApplication::focusWidget(), text);
        // The bar takes room from the pages: their foot is further down now.
        QApplication::processEvents();
        // Read after the pending layout has run; bottom no longer marks the end of the page,
        // because the bar made the viewport shorter.
        const int foot = v->maximum();
        ASSERT_GT(foot, 0);
        preview.ppViewer1->setPlace({1, QPoint(0, foot)});
        // Also cumulative, from the foot of page 1. Ctrl+End and Ctrl+Home keep the scroll value,
        // so both expect foot. Plain Home also expects foot because it moves the caret in the
        // text; had it reached the viewer, the position would be 0.
        const Step fromFind[] = {
            {Qt::Key_PageDown, {}, 2, 0},
            {Qt::Key_PageUp, {}, 1, foot},
            {Qt::Key_End, Qt::ControlModifier, 3, foot},
            {Qt::Key_PageDown, {}, 3, foot},
            {Qt::Key_Home, Qt::ControlModifier, 1, foot},
            {Qt::Key_Home, {}, 1, foot},
            {Qt::Key_Down, {}, 1, foot},
        };
        for (const Step& s : fromFind) {
            SCOPED_TRACE("find bar key " + std::to_string(s.key));
            key(text, s.key, s.modifiers);
            EXPECT_EQ(preview.ppViewer1->absolutePageNo(), s.page);
            EXPECT_EQ(v->value(), s.position);
            EXPECT_EQ(preview.NumEdit1->value(), s.page);
            EXPECT_EQ(QApplication::focusWidget(), text);
        }
    });
}

// Walks the list upwards one entry at a time. One Up applies the neighbouring choice and sends the
// focus back to the page field, so the next step has to return through Ctrl+Z. Eight steps cover
// indexes 7 down to 0.
TEST_F(PreviewTest, ZoomChoicesApplyInOrderAndReturnTheFocusToThePageField) {
    TF_Preview preview;
    const struct {
        const char* text;
        Zoom setting;
        int percent;
    } choices[] = {
        {"Largura da Página", Zoom::PageWidth, 100},
        {"Página Inteira", Zoom::WholePage, 100},
        {"Tamanho Normal", Zoom::Percentage, 100},
        {"10%", Zoom::Percentage, 10},
        {"25%", Zoom::Percentage, 25},
        {"50%", Zoom::Percentage, 50},
        {"75%", Zoom::Percentage, 75},
        {"100%", Zoom::Percentage, 100},
        {"150%", Zoom::Percentage, 150},
    };
    run(preview, [&] {
        ASSERT_EQ(preview.AdrockComboBox1->count(), 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(preview.AdrockComboBox1->itemText(i), QString::fromUtf8(choices[i].text));
        }
        // From the last choice back up with the keyboard, each one reached through Ctrl+Z.
        preview.AdrockComboBox1->setCurrentIndex(8);
        // setCurrentIndex does not emit activated, the signal for a choice by the user, so the
        // viewer is brought to the matching zoom separately.
        preview.ppViewer1->setZoomPercentage(150);
        for (int i = 7; i >= 0; --i) {
            key(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
            key(preview.AdrockComboBox1, Qt::Key_Up);
            // Entries 2 and 7 lead to the same zoom, a percentage of 100. The index must stay on
            // the one chosen: a list that jumped from 2 to 7 would not reach entry 1 on the next
            // Up.
            EXPECT_EQ(preview.AdrockComboBox1->currentIndex(), i);
            EXPECT_EQ(preview.ppViewer1->zoomSetting(), choices[i].setting) << choices[i].text;
            EXPECT_EQ(preview.ppViewer1->zoomPercentage(), choices[i].percent) << choices[i].text;
            EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
        }
        EXPECT_EQ(generations_, 1);  // zooming does not generate again
    });
}

// The menu's actions exist from construction, so they are read before the window is shown. The
// shortcuts are then tried from other widgets: Ctrl+P from the page field, Esc from the zoom list.
TEST_F(PreviewTest, PopupMenuItemsAndTheirKeys) {
    TF_Preview preview;
    const struct {
        const char* text;
        QKeySequence shortcut;
    } items[] = {{"Imprime", QKeySequence(Qt::CTRL | Qt::Key_P)},
                 {"", {}},
                 {"Ir para página ...", QKeySequence(Qt::CTRL | Qt::Key_G)},
                 {"Zoom", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                 {"", {}},
                 {"Sair", QKeySequence(Qt::Key_Escape)}};
    const QList<QAction*> actions = preview.PopupMenu1->actions();
    ASSERT_EQ(actions.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(actions[i]->isSeparator(), *items[i].text == 0);
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].text));
        EXPECT_EQ(actions[i]->shortcut(), items[i].shortcut);
    }

    // Ctrl+P opens the print dialog (cancelled here); Esc from the zoom list closes the window.
    bool printDialogSeen = false;
    run(preview, [&] {
        // Queued before the key press, since Ctrl+P blocks in the print dialog's modal loop until
        // something closes it. The timer runs inside that loop, and the flag shows that the dialog
        // was really there.
        QTimer::singleShot(0, &preview, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                printDialogSeen = true;
                dialog->reject();
            }
        });
        key(preview.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(printDialogSeen);
        EXPECT_TRUE(preview.isVisible());
        key(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        key(preview.AdrockComboBox1, Qt::Key_Escape);
        EXPECT_FALSE(preview.isVisible());
    });
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}

// Pasted text is filtered to digits, so "2,5" becomes 25, which the viewer limits to page 3.
// 12345678901234567890 is beyond even a signed 64-bit integer, whose largest value is about
// 9.2e18, so it cannot be limited in the same way and Enter reports it as an error.
TEST_F(PreviewTest, APastedPageKeepsItsDigitsAndOneTooLongIsRefusedAsTyped) {
    TF_Preview preview;
    run(preview, [&] {
        // The field has no decimals: a pasted fraction keeps its digits, as typing would.
        QApplication::clipboard()->setText(QStringLiteral("2,5"));
        preview.NumEdit1->selectAll();
        key(preview.NumEdit1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(preview.NumEdit1->text(), "25");
        key(preview.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        EXPECT_EQ(errors_, QStringList());

        // A number no page can have reaches the error handling named as typed; the preview stays.
        QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
        preview.NumEdit1->selectAll();
        key(preview.NumEdit1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(preview.NumEdit1->text(), "12345678901234567890");
        key(preview.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(errors_, QStringList{QString::fromUtf8(
                               "'12345678901234567890' não é um número de página válido.")});
        EXPECT_TRUE(preview.isVisible());
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        key(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 1);  // still working
    });
}

// The exception comes from inside page generation, while the modal loop runs. It must end in the
// error box with the window still open and no pages, and Executed() stays false so that a failed
// run is not taken for a finished one.
TEST_F(PreviewTest, AGenerationFailureReachesTheErrorHandling) {
    report_.beforePrint = [](bands::Report&) { throw Error(QStringLiteral("Sem conexão.")); };
    TF_Preview preview;
    run(preview, [&] {
        EXPECT_EQ(errors_, QStringList{"Sem conexão."});
        EXPECT_FALSE(preview.Executed());
        EXPECT_EQ(preview.ppViewer1->pageCount(), 0);
        EXPECT_TRUE(preview.isVisible());
    });
}

// text() holds plain digits for editing, while paintedText() is the grouped form drawn when
// another widget has the focus. That is why the focus moves to the zoom list before 1234 is
// expected as 1.234.
TEST_F(PreviewTest, PageFieldShowsThousandsSeparatorsOnlyWhenUnfocused) {
    TF_Preview preview;
    EXPECT_EQ(preview.NumEdit1->decimals(), 0);
    EXPECT_EQ(preview.NumEdit1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(preview.NumEdit1->font().bold());
    run(preview, [&] {
        key(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        preview.NumEdit1->setValue(1234);  // as a page change of a long report sets it
        EXPECT_EQ(preview.NumEdit1->paintedText(), "1.234");
        EXPECT_EQ(preview.NumEdit1->text(), "1234");
    });
}

// One Esc undoes one layer. The first closes the bar, clears the highlight and hands the focus to
// the viewer; the second closes the preview. The search comes first so that there is a highlight
// to clear.
TEST_F(PreviewTest, EscInTheFindBarClosesTheBarNotThePreview) {
    TF_Preview preview;
    run(preview, [&] {
        key(preview.NumEdit1, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(preview.findBar->E_Texto, "11");
        key(preview.findBar->E_Texto, Qt::Key_Return);
        ASSERT_FALSE(preview.ppViewer1->highlight().isEmpty());
        key(preview.findBar->E_Texto, Qt::Key_Escape);
        EXPECT_TRUE(preview.isVisible());
        EXPECT_FALSE(preview.findBar->isVisible());
        EXPECT_TRUE(preview.ppViewer1->highlight().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), preview.ppViewer1);
        // The preview's own Esc is back once the bar is gone.
        key(preview.ppViewer1, Qt::Key_Escape);
        EXPECT_FALSE(preview.isVisible());
    });
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}

// A language change in the open window must replace the texts and keep its state: the page, the
// selected zoom entry and a working list. The rows end on Portuguese, whose texts the other tests
// here expect.
TEST_F(PreviewTest, TextsFollowTheModulesLanguageWhileShown) {
    const struct {
        int language;
        const char *title, *exit, *status, *pageWidth, *find, *saveAs, *badPage;
    } languages[] = {
        {frame::LanguageDispatcher::Spanish, "Vista previa", "&Salir", "Página 2 de 3",
         "Ancho de página", "Buscar:", "Guardar como...",
         "'12345678901234567890' no es un número de página válido."},
        {frame::LanguageDispatcher::English, "Preview", "E&xit", "Page 2 of 3", "Page Width",
         "Find:", "Save as...", "'12345678901234567890' is not a valid page number."},
        {frame::LanguageDispatcher::Portuguese, "Visualização", "&Sair", "Página 2 de 3",
         "Largura da Página", "Localizar:", "Salvar como...",
         "'12345678901234567890' não é um número de página válido."},
    };
    frame::LanguageDispatcher dispatcher;
    TF_Preview preview;
    run(preview, [&] {
        preview.ppViewer1->gotoPage(2);
        for (const auto& l : languages) {
            SCOPED_TRACE(l.language);
            dispatcher.setActiveLanguage(l.language);
            // The language change reaches the widgets as posted events; without delivering them
            // here, the checks could still see the previous texts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            EXPECT_EQ(preview.windowTitle(), QString::fromUtf8(l.title));
            EXPECT_EQ(preview.B_Sair->text(), QString::fromUtf8(l.exit));
            EXPECT_EQ(preview.L_Status->text(), QString::fromUtf8(l.status));
            EXPECT_EQ(preview.AdrockComboBox1->itemText(0), QString::fromUtf8(l.pageWidth));
            EXPECT_EQ(preview.AdrockComboBox1->currentIndex(), 0);
            EXPECT_EQ(preview.findBar->L_Localizar->text(), QString::fromUtf8(l.find));
            EXPECT_EQ(preview.B_SalvarComo->text(), QString::fromUtf8(l.saveAs));
            // The zoom list still applies its choices by their translated texts.
            preview.AdrockComboBox1->setCurrentIndex(1);
            // Setting the index from code does not count as a choice by the user, so the signal is
            // emitted by hand, as picking the entry would do.
            emit preview.AdrockComboBox1->activated(1);
            EXPECT_EQ(preview.ppViewer1->zoomSetting(), Zoom::WholePage);
            preview.AdrockComboBox1->setCurrentIndex(0);
            emit preview.AdrockComboBox1->activated(0);
            EXPECT_EQ(preview.ppViewer1->zoomSetting(), Zoom::PageWidth);
            // A page number no page can have is refused in the user's language.
            errors_.clear();
            preview.NumEdit1->setText(QStringLiteral("12345678901234567890"));
            key(preview.NumEdit1, Qt::Key_Return);
            EXPECT_EQ(errors_, QStringList{QString::fromUtf8(l.badPage)});
        }
    });
}

// Each part starts from the state the one before left. The search ends on page 3, which the
// thumbnails then show as current row 2, counted from 0.
TEST_F(PreviewTest, FindWheelZoomAndThumbnails) {
    TF_Preview preview;
    run(preview, [&] {
        // Ctrl+F: "11" is on page 3 only; a second search wraps to the same match.
        key(preview.NumEdit1, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(preview.findBar->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), preview.findBar->E_Texto);
        QTest::keyClicks(preview.findBar->E_Texto, "11");
        key(preview.findBar->E_Texto, Qt::Key_Return);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        EXPECT_FALSE(preview.ppViewer1->highlight().isEmpty());
        EXPECT_TRUE(preview.findBar->L_Resultado->text().isEmpty());
        key(preview.findBar->E_Texto, Qt::Key_Return);
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);
        preview.findBar->E_Texto->setText(QStringLiteral("xyz"));
        key(preview.findBar->E_Texto, Qt::Key_Return);
        EXPECT_EQ(preview.findBar->L_Resultado->text(),
                  QString::fromUtf8("Texto não encontrado: \"xyz\"."));
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 3);

        // Ctrl + wheel zooms from what is shown; the list shows the choice that matches, if any.
        preview.ppViewer1->setZoomPercentage(100);
        const QPoint centre = preview.ppViewer1->viewport()->rect().center();
        // An angle delta of 120 is one notch of an ordinary wheel, and each notch adds 25 here:
        // 100, 125, 150. The list has no entry for 125, so its index becomes -1, and it finds an
        // entry again at 150.
        QWheelEvent wheel(centre, preview.ppViewer1->viewport()->mapToGlobal(centre), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(preview.ppViewer1->viewport(), &wheel);
        EXPECT_EQ(preview.ppViewer1->zoomPercentage(), 125);
        EXPECT_EQ(preview.AdrockComboBox1->currentIndex(), -1);
        QApplication::sendEvent(preview.ppViewer1->viewport(), &wheel);
        EXPECT_EQ(preview.ppViewer1->zoomPercentage(), 150);
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), "150%");

        // Thumbnails: hidden until asked, painted once shown, a click shows the page.
        EXPECT_FALSE(preview.thumbnails->isVisible());
        QTest::mouseClick(preview.B_Miniaturas, Qt::LeftButton);
        ASSERT_TRUE(preview.thumbnails->isVisible());
        EXPECT_EQ(preview.thumbnails->count(), 3);
        EXPECT_EQ(preview.thumbnails->currentRow(), 2);
        // Painting goes on after the panel is shown, in later turns of the event loop, so the
        // count is polled until it reaches 3 instead of being read once.
        QTRY_COMPARE(preview.thumbnails->renderedCount(), 3);
        // visualItemRect gives viewport coordinates, which is why the click goes to the viewport
        // and not to the list itself.
        const QRect first = preview.thumbnails->visualItemRect(preview.thumbnails->item(0));
        QTest::mouseClick(preview.thumbnails->viewport(), Qt::LeftButton, {}, first.center());
        EXPECT_EQ(preview.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(preview.NumEdit1->value(), 1);
        QTest::mouseClick(preview.B_Miniaturas, Qt::LeftButton);
        EXPECT_FALSE(preview.thumbnails->isVisible());
    });
}

}  // namespace
}  // namespace orvex::reporting
