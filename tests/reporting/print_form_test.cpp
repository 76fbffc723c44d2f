/*
 * Drives the report window base TF_Print_Form5 through small derived windows, with real clicks and
 * keys. A click on either output button passes a guard and reaches one overridable handler, which
 * sends a report or a run to a preview or to the printer, depending on the button. The tests
 * follow that path and then check how focus, Esc, Enter and language behave in the window. Modal
 * windows block the click that opens them, so whatever closes them is queued or polled beforehand.
 */
#include "reporting/print_form.h"

#include "support/qt_printers.h"

#include "reporting/preview.h"
#include "reporting/report_run.h"
#include "reporting/run_observer.h"

#include "bands/generator.h"
#include "bands/report.h"
#include "bands/viewer.h"
#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/language_dispatcher.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace orvex::reporting {
namespace {

// A report window as a statement window makes one: a few fields and one handler for both buttons.
class ReportWindow : public TF_Print_Form5 {
public:
    // The member initialisers create the fields before this body runs, so they exist when they are
    // registered. The Enter test expects the focus to go from date to memo, the order used here.
    ReportWindow() {
        addField(QStringLiteral("Data"), date);
        addField(QStringLiteral("Empresas"), memo);
        addField(QStringLiteral("Contas"), grid);
        addField(QStringLiteral("Usuário"), user);
        grid->setModel(&model);
    }

    QLineEdit* date = new QLineEdit(clientArea());
    QPlainTextEdit* memo = new QPlainTextEdit(clientArea());
    QTableView* grid = new QTableView(clientArea());
    QLineEdit* user = new QLineEdit(clientArea());
    QStandardItemModel model{2, 3};

    std::vector<QAbstractButton*> runs;  // the sender of every handler run
    std::function<void(QAbstractButton*)> onRun;
    int shows = 0;

protected:
    // The sender is recorded after the base call and before onRun, so a run whose onRun throws
    // still counts.
    void B_VisualizaClick(QAbstractButton* sender) override {
        TF_Print_Form5::B_VisualizaClick(sender);
        runs.push_back(sender);
        if (onRun) onRun(sender);
    }
    void FormShow() override {
        TF_Print_Form5::FormShow();
        ++shows;
    }
};

// Captures what reaches the module's error handling instead of showing a box.
struct ErrorCapture {
    QStringList messages;
    ErrorCapture() {
        frame::setErrorBox([this](const QString& m) { messages << m; });
    }
    // The box holds a lambda pointing at this object, so it has to be removed before the object
    // goes.
    ~ErrorCapture() { frame::setErrorBox({}); }
};

// Waiting for activation matters because the focus checks depend on an active window. The function
// returns void because ASSERT_TRUE cannot be used in one that returns a value.
void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The handler runs a nested event loop in which both buttons are clicked. B_Visualiza emits twice
// and B_Imprime once, yet one run is recorded, so the extra clicks were stopped behind the signal
// and not by a disabled button. The final B_Imprime run repeats the nested clicks and still adds
// just one entry.
TEST(PrintFormGuard, DropsAClickFromEitherButtonWhileAHandlerRuns) {
    ReportWindow w;
    showActive(w);
    w.onRun = [&](QAbstractButton*) {
        EXPECT_TRUE(w.BotaoClicado());
        // The run processes events, as the modal preview does: both buttons clicked meanwhile.
        QEventLoop loop;
        QTimer::singleShot(0, &w, [&] {
            QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
            QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
            loop.quit();
        });
        loop.exec();
    };
    QSignalSpy visualiza(w.B_Visualiza, &QAbstractButton::clicked);
    QSignalSpy imprime(w.B_Imprime, &QAbstractButton::clicked);
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(visualiza.count(), 2);  // the clicks did arrive
    EXPECT_EQ(imprime.count(), 1);
    ASSERT_EQ(w.runs.size(), 1u);
    EXPECT_EQ(w.runs[0], w.B_Visualiza);
    EXPECT_FALSE(w.BotaoClicado());

    // Released when the handler returned: print runs the same handler with its own sender.
    QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
    ASSERT_EQ(w.runs.size(), 2u);
    EXPECT_EQ(w.runs[1], w.B_Imprime);
}

// A QToolButton does not take the focus on a mouse click by default, so the window has to take it
// from the field; this makes the line edit emit editingFinished before the handler runs. The
// nested click shows that it does not depend on the guard: the click is dropped, yet the user
// field loses the focus.
TEST(PrintFormGuard, TheFocusedFieldLosesTheFocusFirstEvenOnADroppedClick) {
    ReportWindow w;
    showActive(w);
    QSignalSpy committed(w.date, &QLineEdit::editingFinished);
    w.date->setFocus();
    QTest::keyClicks(w.date, "01/2025");
    int dropsSeen = 0;
    w.onRun = [&](QAbstractButton*) {
        EXPECT_EQ(committed.count(), 1);  // committed before the handler ran
        EXPECT_FALSE(w.date->hasFocus());
        w.user->setFocus();
        QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
        // Dropped, but the field gave up the focus all the same.
        EXPECT_FALSE(w.user->hasFocus());
        ++dropsSeen;
    };
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(dropsSeen, 1);
    EXPECT_EQ(w.runs.size(), 1u);
}

// An exception leaving the handler must release the guard, or later clicks would be dropped. Error
// reaches the error box, while SilentAbort adds no message, so the list stays at 1. The 3 runs are
// the failure, the abort and the plain click after them.
TEST(PrintFormGuard, AFailureResetsTheGuardAndReachesTheErrorHandling) {
    ErrorCapture errors;
    ReportWindow w;
    showActive(w);
    w.onRun = [](QAbstractButton*) { throw Error(QStringLiteral("Falha na consulta.")); };
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(errors.messages, QStringList{"Falha na consulta."});
    EXPECT_FALSE(w.BotaoClicado());
    EXPECT_TRUE(w.isVisible());

    // A silent abort of the handler shows nothing; the next click runs again.
    w.onRun = [](QAbstractButton*) { throw SilentAbort(); };
    QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
    EXPECT_EQ(errors.messages.size(), 1);
    w.onRun = nullptr;
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(w.runs.size(), 3u);
}

// The guard belongs to the window's own handler and not to the signal. One click nested in another
// gives two clicked signals: the slot connected here runs for both, the guarded handler for the
// outer one.
TEST(PrintFormGuard, AHandlerBoundAfterCreationRunsUnguarded) {
    ReportWindow w;
    showActive(w);
    int late = 0;
    QObject::connect(w.B_Visualiza, &QAbstractButton::clicked, &w, [&] { ++late; });
    w.onRun = [&](QAbstractButton*) {
        w.onRun = nullptr;
        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    };
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(w.runs.size(), 1u);  // the guarded handler was not re-entered
    EXPECT_EQ(late, 2);            // the late one ran for both clicks
}

// The statements' output step: print for "&Imprime", else a preview owned by the window.
class OutputWindow : public TF_Print_Form5 {
public:
    OutputWindow() { report.detail.addLabel("texto", {10, 10, 50, 5}, "Demonstrativo"); }
    bands::Report report;

protected:
    void B_VisualizaClick(QAbstractButton* sender) override {
        TF_Print_Form5::B_VisualizaClick(sender);
        outputReport(sender, report);
    }
};

// Each click blocks until its output window closes, so the timer that closes it is set first. The
// preview belongs to the window, and F_Preview() is null once it has closed. Printing sets the
// device to Printer even when the dialog is cancelled, and the guard is released afterwards.
TEST(PrintForm, OutputGoesToAPreviewOrThePrinterBySender) {
    OutputWindow w;
    showActive(w);
    bool previewSeen = false;
    QTimer::singleShot(0, &w, [&] {
        TF_Preview* preview = F_Preview();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        previewSeen = true;
        EXPECT_EQ(preview->parentWidget(), &w);
        EXPECT_TRUE(preview->isModal());
        EXPECT_EQ(preview->ppViewer1->pageCount(), 1);
        EXPECT_EQ(w.report.device, bands::Device::Screen);
        preview->close();
    });
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_TRUE(previewSeen);
    EXPECT_EQ(F_Preview(), nullptr);  // released when it closed

    bool dialogSeen = false;
    QTimer::singleShot(0, &w, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->reject();
        }
    });
    QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(w.report.device, bands::Device::Printer);
    EXPECT_FALSE(w.BotaoClicado());
}

// A run as a statement controller is one, recording what the base asks of it.
struct RecordedRun : ReportRun {
    RecordedRun() { report.detail.addLabel("texto", {10, 10, 50, 5}, "Demonstrativo"); }
    bool execute(RunObserver* observer) override {
        executedWith = observer;
        return hasData;
    }
    QString noDataMessage() const override { return QStringLiteral("Nada a imprimir."); }
    bands::Report& reportLayout() override { return report; }
    // The device is noted during the call, because a later look at the report would not tell
    // whether it was set before the pages were made.
    bands::Document generate(RunObserver* observer) override {
        generatedWith = observer;
        deviceAtGeneration = report.device;
        return bands::generate(report);
    }
    std::function<void(const QString&)> workbookWriter() override { return {}; }

    bands::Report report;
    bool hasData = true;
    // The two recorded pointers are compared with the window's progress and not followed, since
    // the observer can be gone by the time a test looks at them.
    RunObserver* executedWith = nullptr;
    RunObserver* generatedWith = nullptr;
    bands::Device deviceAtGeneration = bands::Device::Screen;
};

// A progress display that says when it is gone.
struct Progress : RunObserver {
    // The flag lives outside the object, so it can still be read after the observer is destroyed.
    // That is how the tests place its end before the opening of a modal window.
    explicit Progress(bool& alive) : alive_(alive) { alive_ = true; }
    ~Progress() override { alive_ = false; }
    void stepStarted(const QString&) override {}
    bool keepGoing() override { return true; }
    bool& alive_;
};

class RunWindow : public TF_Print_Form5 {
public:
    RecordedRun run;
    bool progressAlive = false;
    RunObserver* progress = nullptr;

protected:
    void B_VisualizaClick(QAbstractButton* sender) override {
        TF_Print_Form5::B_VisualizaClick(sender);
        // runReport takes ownership of the observer, so its address is kept before the move, which
        // leaves watch empty. From then on progressAlive tells whether the observer still exists.
        auto watch = std::make_unique<Progress>(progressAlive);
        progress = watch.get();
        runReport(sender, run, std::move(watch));
    }
};

// Runs `click` and gives `onModal` the first modal window that opens, which it must close.
void onFirstModal(const std::function<void()>& click,
                  const std::function<void(QWidget*)>& onModal) {
    // Polls instead of using one zero timer, since the modal window may not be open yet at the
    // first tick. The captured references stay valid because the timer ends with this function.
    QTimer poll;
    poll.setInterval(10);
    bool handled = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (handled || !modal || !modal->isVisible()) return;
        // Set before the call, because onModal may run an event loop of its own, as the preview
        // test does with qWaitFor, and the timer would then call it a second time.
        handled = true;
        onModal(modal);
    });
    poll.start();
    click();
    EXPECT_TRUE(handled);
}

// The progress must be gone before the message box opens. progressAtMessage starts as true, so the
// test also fails if the box is not reached. execute() got the window's observer; the null
// generatedWith shows that generate() did not.
TEST(PrintFormRun, NoDataTellsTheRunsMessageAfterTheProgressIsGoneAndOutputsNothing) {
    RunWindow w;
    showActive(w);
    w.run.hasData = false;
    QString text;
    bool progressAtMessage = true;
    onFirstModal([&] { QTest::mouseClick(w.B_Visualiza, Qt::LeftButton); },
                 [&](QWidget* modal) {
                     auto* box = qobject_cast<QMessageBox*>(modal);
                     ASSERT_NE(box, nullptr);
                     text = box->text();
                     progressAtMessage = w.progressAlive;
                     box->accept();
                 });
    EXPECT_EQ(text, QStringLiteral("Nada a imprimir."));
    EXPECT_FALSE(progressAtMessage);
    EXPECT_EQ(w.run.executedWith, w.progress);
    EXPECT_EQ(w.run.generatedWith, nullptr);
    EXPECT_EQ(F_Preview(), nullptr);
    EXPECT_FALSE(w.BotaoClicado());
}

// For the printer the run makes its own pages: execute() and generate() get the same observer, and
// the device is already Printer when generate() starts. The progress is gone when the print dialog
// opens.
TEST(PrintFormRun, PrintGeneratesUnderTheProgressThenShowsThePrintDialog) {
    RunWindow w;
    showActive(w);
    bool progressAtDialog = true;
    onFirstModal([&] { QTest::mouseClick(w.B_Imprime, Qt::LeftButton); },
                 [&](QWidget* modal) {
                     auto* dialog = qobject_cast<QPrintDialog*>(modal);
                     ASSERT_NE(dialog, nullptr);
                     progressAtDialog = w.progressAlive;
                     dialog->reject();
                 });
    EXPECT_EQ(w.run.executedWith, w.progress);
    EXPECT_EQ(w.run.generatedWith, w.progress);
    EXPECT_EQ(w.run.deviceAtGeneration, bands::Device::Printer);
    EXPECT_FALSE(progressAtDialog);
}

// For the screen the run's generate() does not get the progress; the preview produces the pages
// from the report once it is shown. One label gives one page.
TEST(PrintFormRun, PreviewGeneratesThePagesItselfAfterTheProgressIsGone) {
    RunWindow w;
    showActive(w);
    bool progressAtPreview = true;
    int pages = 0;
    onFirstModal([&] { QTest::mouseClick(w.B_Visualiza, Qt::LeftButton); },
                 [&](QWidget* modal) {
                     auto* preview = qobject_cast<TF_Preview*>(modal);
                     ASSERT_NE(preview, nullptr);
                     progressAtPreview = w.progressAlive;
                     // The poll can find the preview visible before it has generated, so the page
                     // count is read after Executed() turns true.
                     ASSERT_TRUE(QTest::qWaitFor([&] { return preview->Executed(); }));
                     pages = preview->ppViewer1->pageCount();
                     preview->close();
                 });
    EXPECT_FALSE(progressAtPreview);
    EXPECT_EQ(w.run.generatedWith, nullptr);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(w.run.report.device, bands::Device::Screen);
    EXPECT_EQ(F_Preview(), nullptr);
}

// Each visible button is 65 wide and starts 65 after the one before, which leaves no gap for a
// hidden one. Alt+X and Alt+E are the accelerators in "E&xportar" and "&Envia", and the hidden
// buttons must not answer them.
TEST(PrintForm, ToolbarShowsThreeButtonsAndTheHiddenOnesNeverReact) {
    ReportWindow w;
    showActive(w);
    const QToolButton* visible[] = {w.B_Visualiza, w.B_Imprime, w.B_Sair};
    const char* captions[] = {"&Visualiza", "&Imprime", "&Sair"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(visible[i]->isVisible());
        EXPECT_EQ(visible[i]->text(), captions[i]);
        EXPECT_EQ(visible[i]->size(), QSize(65, 26));
        EXPECT_TRUE(visible[i]->font().bold());
        EXPECT_EQ(visible[i]->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
        if (i > 0) {
            EXPECT_EQ(visible[i]->x(), visible[i - 1]->x() + 65);  // hidden ones take no room
        }
    }
    EXPECT_EQ(w.B_Visualiza->toolTip(), QString::fromUtf8("Exibir o relatório em vídeo"));
    EXPECT_EQ(w.B_Imprime->toolTip(), QString::fromUtf8("Imprimir o relatório"));
    EXPECT_EQ(w.B_Sair->toolTip(), QString::fromUtf8("Fechar a janela"));
    EXPECT_EQ(w.windowTitle(), "Relatorio");

    QSignalSpy exportar(w.B_Exportar, &QAbstractButton::clicked);
    QSignalSpy envia(w.B_Envia, &QAbstractButton::clicked);
    EXPECT_FALSE(w.B_Exportar->isVisible());
    EXPECT_FALSE(w.B_Envia->isVisible());
    QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(exportar.count() + envia.count(), 0);
    EXPECT_TRUE(w.runs.empty());
}

// Resizing comes before the first show, and 460 by 320 must then be both the minimum and the
// maximum size. exec() after hide() shows the window again, which brings the FormShow count to 2.
TEST(PrintForm, FixedSizeWithoutMinimiseOrMaximiseAndShowRunsFormShow) {
    ReportWindow w;
    w.resize(460, 320);
    showActive(w);
    EXPECT_EQ(w.shows, 1);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.size(), QSize(460, 320));
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);

    // "&Sair" closes a modal run with "Cancel"; each show runs FormShow.
    w.hide();
    QTimer::singleShot(0, &w, [&] { QTest::mouseClick(w.B_Sair, Qt::LeftButton); });
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_EQ(w.shows, 2);
}

// A QDialog closes on Esc by default, which would lose the typed values; this window must stay
// open. The key goes to a field, to the memo and to the window itself, as each handles keys in its
// own way.
TEST(PrintForm, EscKeepsAModalWindowAndWhatWasTyped) {
    ReportWindow w;
    int result = -1;
    QTimer::singleShot(0, &w, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.date->setFocus();
        QTest::keyClicks(w.date, "15");
        // From a field, from the memo, and from the window itself: nothing closes it.
        for (QWidget* target : {static_cast<QWidget*>(w.date), static_cast<QWidget*>(w.memo),
                                static_cast<QWidget*>(&w)}) {
            if (target != &w) target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            EXPECT_TRUE(w.isVisible()) << target->metaObject()->className();
        }
        EXPECT_EQ(w.date->text(), "15");
        // Only "&Sair" (or the window's close) leaves.
        QTest::mouseClick(w.B_Sair, Qt::LeftButton);
    });
    // A window Esc would have left open still ends, so the test cannot hang.
    QTimer::singleShot(5000, &w, [&] { w.accept(); });
    result = w.exec();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
}

// Enter depends on the kind of field: a line edit passes the focus on with its text unchanged, a
// memo takes a line break, and a table moves one column along the same row. From row 1, column 2
// it goes to column 0, then to column 1.
TEST(PrintForm, EnterMovesBetweenFieldsColumnsAndMemoLines) {
    ReportWindow w;
    showActive(w);
    w.date->setFocus();
    QTest::keyClicks(w.date, "15");
    QTest::keyClick(w.date, Qt::Key_Return);
    EXPECT_EQ(w.date->text(), "15");
    EXPECT_EQ(QApplication::focusWidget(), w.memo);

    QTest::keyClicks(w.memo, "1");
    QTest::keyClick(w.memo, Qt::Key_Return);
    QTest::keyClicks(w.memo, "2");
    EXPECT_EQ(w.memo->toPlainText(), "1\n2");
    EXPECT_EQ(QApplication::focusWidget(), w.memo);

    w.grid->setFocus();
    w.grid->setCurrentIndex(w.model.index(1, 2));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 0));  // last column wraps to the first
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex(), w.model.index(1, 1));
    EXPECT_EQ(QApplication::focusWidget(), w.grid);
}

// Two windows go through the changes: one keeps the default caption, which follows the language,
// and the other has set its own, which must survive. The texts of the hidden B_Envia are
// translated as well.
TEST(PrintForm, TextsFollowTheModuleLanguageLive) {
    struct Texts {
        int language;
        const char* caption;
        const char* visualiza;
        const char* imprime;
        const char* sair;
        const char* envia;
        const char* hintVisualiza;
        const char* hintImprime;
        const char* hintSair;
        const char* hintEnvia;
    };
    const Texts table[] = {
        {frame::LanguageDispatcher::Spanish, "Reporte", "&Ver", "&Imprime", "&Salir", "&Envia",
         "Vea el informe en video", "Imprimir el informe", "Cierre la ventana", "Enviar correo"},
        {frame::LanguageDispatcher::English, "Report", "&View", "&Print", "E&xit", "&Send",
         "View the report on video", "Print the report", "Close the window", "Send E-mail"},
        {frame::LanguageDispatcher::Portuguese, "Relatorio", "&Visualiza", "&Imprime", "&Sair",
         "&Envia", "Exibir o relatório em vídeo", "Imprimir o relatório", "Fechar a janela",
         "Enviar E-mail"},
    };
    frame::LanguageDispatcher dispatcher;
    ReportWindow w;
    ReportWindow named;
    named.setWindowTitle(QStringLiteral("Balanço Patrimonial"));
    for (const Texts& t : table) {
        dispatcher.setActiveLanguage(t.language);
        // Delivers the posted change events now, since the windows replace their texts in response
        // to them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(w.windowTitle(), t.caption);
        EXPECT_EQ(w.B_Visualiza->text(), t.visualiza);
        EXPECT_EQ(w.B_Imprime->text(), t.imprime);
        EXPECT_EQ(w.B_Sair->text(), t.sair);
        EXPECT_EQ(w.B_Envia->text(), t.envia);
        EXPECT_EQ(w.B_Visualiza->toolTip(), QString::fromUtf8(t.hintVisualiza));
        EXPECT_EQ(w.B_Imprime->toolTip(), QString::fromUtf8(t.hintImprime));
        EXPECT_EQ(w.B_Sair->toolTip(), QString::fromUtf8(t.hintSair));
        EXPECT_EQ(w.B_Envia->toolTip(), QString::fromUtf8(t.hintEnvia));
        // Untranslated in every language; a derived window's own caption is kept.
        EXPECT_EQ(w.B_Exportar->text(), "E&xportar");
        EXPECT_EQ(named.windowTitle(), QString::fromUtf8("Balanço Patrimonial"));
    }
}

}  // namespace
}  // namespace orvex::reporting
