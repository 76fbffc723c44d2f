// Saves PNGs of the report windows, offscreen, into the folder given as the first argument.
#include "reporting/find_bar.h"
#include "reporting/preview.h"
#include "reporting/print_form.h"

#include "bands/report.h"
#include "bands/viewer.h"
#include "db/result_set.h"
#include "frame/language_dispatcher.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <utility>

using namespace orvex;

namespace {

// Renders the window with grab(), so it need not be on a real screen, and writes dir/name.png; the
// suffix tells QPixmap::save which format to use. A failed write returns false and names the path
// on stderr, while a saved path goes to stdout.
bool save(QWidget& window, const QString& dir, const QString& name) {
    // The offscreen pointer starts at the top-left corner, over the first toolbar button.
    for (QWidget* w : window.findChildren<QWidget*>()) w->setAttribute(Qt::WA_UnderMouse, false);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A report window with parameter fields like the statements' own.
class SampleReportWindow : public reporting::TF_Print_Form5 {
public:
    SampleReportWindow() {
        // The fields are created as children of clientArea(), so Qt's parent ownership deletes
        // them and no pointer is kept here.
        auto* from = new QLineEdit(QStringLiteral("01/01/2025"), clientArea());
        auto* to = new QLineEdit(QStringLiteral("31/12/2025"), clientArea());
        auto* companies = new QPlainTextEdit(QStringLiteral("1\n2\n3"), clientArea());
        companies->setFixedHeight(70);
        addField(QStringLiteral("Data Inicial"), from);
        addField(QStringLiteral("Data Final"), to);
        addField(QStringLiteral("Empresas"), companies);
        // The caption is empty because the check box carries its own text.
        addField(QString(),
                 new QCheckBox(QStringLiteral("Quebrar por objeto de custo"), clientArea()));
        resize(360, 250);
    }
};

// Builds a new window for each language after setting it, whereas previews() switches the language
// under a window that is already open.
bool reportForms(const QString& dir) {
    frame::LanguageDispatcher dispatcher;
    const struct {
        int language;
        const char* suffix;
    } languages[] = {{frame::LanguageDispatcher::Portuguese, "pt"},
                     {frame::LanguageDispatcher::Spanish, "es"},
                     {frame::LanguageDispatcher::English, "en"}};
    bool ok = true;
    for (const auto& l : languages) {
        dispatcher.setActiveLanguage(l.language);
        SampleReportWindow window;
        window.show();
        QTest::qWait(20);
        // save() stands to the left of &&, so the remaining languages are still saved after one
        // failure.
        ok = save(window, dir, QStringLiteral("report_form_%1").arg(QLatin1String(l.suffix))) && ok;
    }
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
    return ok;
}

// A three-page account listing with a page header, like the statements' own.
bands::Report sampleListing(db::ResultSet* rows) {
    bands::Report r;
    // Margins of 10 leave 190 x 277 mm. The header's 18 and the footer's 6 leave 253 for rows, and
    // 253 / 5 holds 50 of them, so the 150 rows of previews() fill three pages. Elements have to
    // fit the 190 width: the balance column ends at 150 + 40.
    r.page = bands::PageSetup{QStringLiteral("A4"), 210, 297, 10, 10, 10, 10};
    // The report is given a bare pointer, so the caller must keep the result set alive for as long
    // as the report is in use.
    r.pipeline = rows;
    r.printDateTime = 46022.5;
    const bands::FontStyle bold{QStringLiteral("Arial"), 12, true};
    const bands::FontStyle small{QStringLiteral("Arial"), 8};
    r.pageHeader.height = 18;
    r.pageHeader.addLabel("title", {0, 0, 190, 7}, "Listagem de contas", bold, Qt::AlignHCenter);
    r.pageHeader.addLine("rule", {0, 10, 190, 1});
    r.pageHeader.addLabel("hCodigo", {0, 12, 20, 5}, "Código", small, Qt::AlignRight);
    r.pageHeader.addLabel("hDescricao", {25, 12, 100, 5}, "Descrição", small);
    r.pageHeader.addLabel("hSaldo", {150, 12, 40, 5}, "Saldo", small, Qt::AlignRight);
    r.pageFooter.height = 6;
    r.pageFooter.addSystemVariable("page", {150, 1, 40, 4}, bands::SystemVariableKind::PageNumber,
                                   small, Qt::AlignRight);
    r.detail.height = 5;
    // Positions and widths repeat those of the header captions; change both together or the
    // columns no longer line up.
    r.detail.addDataText("codigo", {0, 0, 20, 5}, "CODIGO", small, Qt::AlignRight);
    r.detail.addDataText("descricao", {25, 0, 100, 5}, "DESCRICAO", small);
    r.detail.addDataText("saldo", {150, 0, 40, 5}, "SALDO", small, Qt::AlignRight, "#,0.00");
    return r;
}

// Takes one preview through several states, each picture building on the state before it, then
// opens a second one for linked figures. A window that does not become active ends the function
// with false at once; a failed save only marks the result and the rest goes on.
bool previews(const QString& dir) {
    std::vector<std::vector<db::Value>> data;
    for (int i = 1; i <= 150; ++i) {
        // The balances cross zero on the first page: i = 32 gives -496 and i = 33 gives 738.5, so
        // both signs are pictured.
        data.push_back({db::Value(1000 + i),
                        db::Value(QStringLiteral("Conta contábil número %1").arg(i)),
                        db::Value(i * 1234.5 - 40000)});
    }
    db::ResultSet rows({"CODIGO", "DESCRICAO", "SALDO"}, std::move(data));
    // Declared, like rows, before the previews, so both are destroyed after the windows that point
    // to them.
    bands::Report report = sampleListing(&rows);

    reporting::TF_Preview preview;
    preview.ppViewer1->setReport(&report);
    preview.resize(1100, 800);
    preview.show();
    if (!QTest::qWaitForWindowActive(&preview)) return false;
    QTest::qWait(50);
    bool ok = save(preview, dir, QStringLiteral("preview_page_width"));
    preview.AdrockComboBox1->setCurrentIndex(1);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the signal
    // is sent by hand to make the zoom follow.
    emit preview.AdrockComboBox1->activated(1);
    QTest::qWait(50);
    ok = save(preview, dir, QStringLiteral("preview_whole_page")) && ok;

    // The additions: thumbnails shown and a search for a text on page 2.
    preview.B_Miniaturas->click();
    preview.findBar->open();
    // Only row 77 contains this text, and with 50 rows to a page it falls on the second.
    preview.findBar->E_Texto->setText(QStringLiteral("número 77"));
    preview.findBar->findNext();
    QTest::qWait(100);
    ok = save(preview, dir, QStringLiteral("preview_thumbnails_find")) && ok;

    // The same window after the module's language changes.
    frame::LanguageDispatcher dispatcher;
    for (const auto& [language, suffix] : {std::pair{frame::LanguageDispatcher::Spanish, "es"},
                                           std::pair{frame::LanguageDispatcher::English, "en"}}) {
        dispatcher.setActiveLanguage(language);
        QTest::qWait(50);
        ok = save(preview, dir, QStringLiteral("preview_%1").arg(QLatin1String(suffix))) && ok;
    }
    // Back to Portuguese before the second preview is built, so its picture is in the default
    // language.
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);

    // Balances that open their rows: the third selected by Tab, framed, the hand over it.
    report.detail.beforePrint = [](bands::Band& band, const db::ResultSet* r) {
        band.element(QStringLiteral("saldo"))->link = QString::number(r->recNo());
    };
    reporting::TF_Preview linked;
    // The opener does nothing: the picture needs figures that can be selected, not a window behind
    // them.
    linked.setFigureOpener([](const QString&, QWidget*) {});
    linked.ppViewer1->setReport(&report);
    linked.resize(1100, 800);
    linked.show();
    if (!QTest::qWaitForWindowActive(&linked)) return false;
    // The pages have to exist before the Tab keys are sent, since the keys step through the linked
    // balances on them.
    linked.generatePages();
    linked.ppViewer1->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(linked.ppViewer1, Qt::Key_Tab);
    QTest::qWait(50);
    return save(linked, dir, QStringLiteral("preview_figure_selected")) && ok;
}

// Qt's own save dialog (the one "Salvar como..." opens) in the module's default language.
bool fileDialog(const QString& dir) {
    frame::LanguageDispatcher dispatcher;
    // Set before the dialog is constructed, so its texts are Portuguese from the start.
    dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
    QFileDialog dialog;
    // A native dialog is drawn by the platform, and grab() could not render it as a widget.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDirectory(dir);
    dialog.resize(640, 420);
    dialog.show();
    QTest::qWait(100);
    return save(dialog, dir, QStringLiteral("file_dialog_pt"));
}

}  // namespace

// A group that fails stops the later groups, although inside a group the remaining pictures are
// still attempted.
bool orvex::test::saveScreenshots(const QDir& dir) {
    return reportForms(dir.path()) && previews(dir.path()) && fileDialog(dir.path());
}
