/*
 * Opens the inconsistency window on a test session and checks its grid, footer count, captions,
 * printing and translations. Tests first insert rows into the temporary table the window lists,
 * then create the window through open() and read its widgets. Geometry is read only after the
 * window is shown and events have run, and language changes are delivered by hand, because Qt
 * applies both through its event queue.
 */
#include "frame/inconsistency_window.h"

#include "frame/date_time.h"
#include "frame/language_dispatcher.h"
#include "frame/query_routines.h"
#include "frame/result_set_model.h"
#include "modal_watch.h"
#include "session_fixture.h"

#include <QAbstractPrintDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace orvex::frame {
namespace {

class InconsistencyWindow : public test::AdoptedSession {
protected:
    // The window goes first, while the session it was opened on still exists; the base class then
    // ends that session.
    void TearDown() override {
        window.reset();
        AdoptedSession::TearDown();
    }

    // `count` rows straight into the listed table, dated 15/03/2023 onwards.
    void addRows(int count, const QString& description = QStringLiteral("Conta sem plano")) {
        // The recursive query counts i from 1 up to the first bound value and inserts one row per
        // number, with the description as the second value. The seed row doesn't depend on the
        // limit, so count must be at least 1. Dates cycle over three days: i = 1 gives 45001, i =
        // 2 gives 45002 and i = 3 gives 45000, so insertion order differs from date order.
        suite.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < ?) INSERT INTO temp.inconsistencia_contabilizacao "
                           "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                           "SELECT 7, 45000 + i % 3, i, 'NF', 'DOC' || i, ? FROM n"),
            {count, description});
    }

    // Replaces the window of an earlier call. The new form is created before the old one is
    // destroyed, and a reference from the earlier call is invalid afterwards.
    TF_ProcessarContabilizacaoInconsistencia& open() {
        window.reset(createForm<TF_ProcessarContabilizacaoInconsistencia>());
        return *window;
    }

    // Lists the captions in model order, skipping hidden columns. It reads the current window, so
    // open() must have been called.
    QStringList visibleHeaders() const {
        QStringList headers;
        const QAbstractItemModel* model = window->cxGrid1->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (!window->cxGrid1->isColumnHidden(c)) {
                headers << model->headerData(c, Qt::Horizontal).toString();
            }
        }
        return headers;
    }

    FormPtr<TF_ProcessarContabilizacaoInconsistencia> window;
};

TEST_F(InconsistencyWindow, ToolbarGridColumnsAndFooter) {
    // 300 characters go in so that the cut to 250 shows in the grid, and 1234 rows make the footer
    // need its thousands separator.
    addRows(1234, QString(300, QLatin1Char('x')));
    TF_ProcessarContabilizacaoInconsistencia& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(w.size(), QSize(885, 560));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QList<QAction*> tools = w.ToolBar1->actions();
    // Stops here on a wrong count, since the lines below index up to tools[3].
    ASSERT_EQ(tools.size(), 4);
    EXPECT_EQ(w.ToolBar1->widgetForAction(tools[1]), w.B_Sair);
    EXPECT_EQ(w.ToolBar1->widgetForAction(tools[2]), w.ToolButton1);
    EXPECT_EQ(w.ToolBar1->widgetForAction(tools[3]), w.B_Imprime);
    EXPECT_EQ(w.B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(w.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));

    EXPECT_EQ(visibleHeaders(),
              (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    const QHeaderView* header = w.cxGrid1->horizontalHeader();
    EXPECT_EQ(header->defaultAlignment(), Qt::AlignCenter);
    const ResultSetModel& model = *w.DS_Inconsistencia;
    const struct {
        const char* field;
        int width;
    } widths[] = {
        {"CODIGO_EMPRESA", 76}, {"DATA", 74}, {"CHAVE", 69}, {"ESPECIE", 126}, {"DOCUMENTO", 146}};
    // Columns are looked up by field name, so the widths hold whatever the column order.
    for (const auto& c : widths) {
        EXPECT_EQ(w.cxGrid1->columnWidth(model.fieldIndex(QLatin1String(c.field))), c.width)
            << c.field;
    }
    // The full error text stays in the model but hidden; the visible description column is the
    // shortened DESCRICAO.
    EXPECT_TRUE(w.cxGrid1->isColumnHidden(model.fieldIndex(QStringLiteral("DESCRICAO_ERRO"))));

    // Ordered by date: the first rows are those of 15/03/2023 (i % 3 == 0).
    const QAbstractItemModel* grid = w.cxGrid1->model();
    const int data = model.fieldIndex(QStringLiteral("DATA"));
    const int descricao = model.fieldIndex(QStringLiteral("DESCRICAO"));
    EXPECT_EQ(grid->index(0, data).data().toString(), QStringLiteral("15/03/2023"));
    EXPECT_EQ(grid->index(0, descricao).data().toString(), QString(250, QLatin1Char('x')));
    // The count covers every row, not only those the grid has fetched.
    EXPECT_EQ(w.cxGrid1Footer->text(), QStringLiteral("Total:1.234"));
    w.show();
    QApplication::processEvents();
    // The same 76 as the CODIGO_EMPRESA column, under which the count stands.
    EXPECT_EQ(w.cxGrid1Footer->width(), 76);

    // Scrolled sideways, the count moves with its column.
    w.resize(300, 400);
    QApplication::processEvents();
    QScrollBar* sideways = w.cxGrid1->horizontalScrollBar();
    // Without a scroll range the checks below would prove nothing. The five widths above already
    // add up to 491, more than the 300 the window was given.
    ASSERT_GT(sideways->maximum(), 0);
    const int column = model.fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
    const int before = w.cxGrid1Footer->x();
    sideways->setValue(sideways->maximum());
    EXPECT_LT(header->sectionViewportPosition(column), 0);
    // The section position is relative to the viewport, while the footer's x is relative to its
    // parent, hence the added left edge. Once scrolled the position is negative, and the footer
    // has to follow it out of view.
    EXPECT_EQ(w.cxGrid1Footer->x(),
              w.cxGrid1->viewport()->geometry().left() + header->sectionViewportPosition(column));
    EXPECT_LT(w.cxGrid1Footer->x(), before);
}

TEST_F(InconsistencyWindow, CaptionsOfTheListFromTheSessionAndTheServerDate) {
    suite.addCompany(5, QStringLiteral("Filial Sul"));
    addRows(2);
    const QString today = dateToText(DataHoraServidor());
    struct {
        int company;
        const char* caption;
    } cases[] = {{0, "<Todas>"}, {5, "FILIAL SUL"}};
    // A new session has no current company.
    ASSERT_EQ(EmpresaAtual().toInt64(), 0);
    // The order of the cases matters: SetEmpresa changes the session and the loop doesn't undo it,
    // so the case without a company must come first.
    for (const auto& c : cases) {
        if (c.company > 0) SetEmpresa(c.company);
        TF_ProcessarContabilizacaoInconsistencia& w = open();
        // The company was added as "Filial Sul"; the caption is expected in capitals.
        EXPECT_EQ(w.sEmpresaContabil, QLatin1String(c.caption));
        EXPECT_EQ(w.sPeriodoContabil, today + QStringLiteral(" a ") + today);
        // Generates the document as well, to show that the captions reach the printed page and not
        // just the window's fields.
        const QStringList printed = w.report().generate().textList(0);
        EXPECT_TRUE(printed.contains(QLatin1String(c.caption))) << c.caption;
        EXPECT_TRUE(printed.contains(today + QStringLiteral(" a ") + today));
    }
}

TEST_F(InconsistencyWindow, EnterLeavesTheGridAlone) {
    addRows(2);
    TF_ProcessarContabilizacaoInconsistencia& w = open();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QModelIndex start = w.cxGrid1->model()->index(0, 1);
    w.cxGrid1->setFocus();
    w.cxGrid1->setCurrentIndex(start);
    QTest::keyClick(w.cxGrid1, Qt::Key_Return);
    // Return must not move the selection to another cell, so the index set before the key press
    // has to be the current one still.
    EXPECT_EQ(w.cxGrid1->currentIndex(), start);
}

TEST_F(InconsistencyWindow, PrintGoesThroughThePrintDialog) {
    addRows(2);
    TF_ProcessarContabilizacaoInconsistencia& w = open();
    bool dialog = false;
    // Must be in place before the click, which doesn't return until the modal dialog closes. The
    // callback notes whether it is a print dialog and then rejects it, so nothing is printed and
    // the test can go on.
    test::ModalWatch watch([&](QWidget* modal) {
        dialog = qobject_cast<QAbstractPrintDialog*>(modal) != nullptr;
        QMetaObject::invokeMethod(modal, "reject");
    });
    w.B_Imprime->click();
    EXPECT_TRUE(dialog);
    // The device is set to the printer even though the dialog was cancelled.
    EXPECT_EQ(w.report().Relatorio.device, bands::Device::Printer);
}

TEST_F(InconsistencyWindow, TextsFollowTheLanguage) {
    addRows(1);
    TF_ProcessarContabilizacaoInconsistencia& w = open();
    // Declared after the window is opened, so the window starts in Portuguese and has to
    // retranslate itself. It is destroyed at the end of the test, before TearDown closes the
    // window.
    LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(3);
    // Delivers the queued language event at once; without it the window would still show its old
    // texts when they are checked.
    QCoreApplication::sendPostedEvents(&w, QEvent::LanguageChange);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Accounting Inconsistencies"));
    EXPECT_EQ(w.B_Imprime->text(), QStringLiteral("&Print"));
    EXPECT_EQ(w.B_Sair->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(visibleHeaders(),
              (QStringList{"Company", "Date", "Key", "Kind", "Document", "Description"}));
    // Goes from English straight to Spanish, so the captions must be looked up from their source
    // texts and not from the ones on display.
    dispatcher.setActiveLanguage(2);
    QCoreApplication::sendPostedEvents(&w, QEvent::LanguageChange);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Inconsistencias Contables"));
    EXPECT_EQ(visibleHeaders(),
              (QStringList{"Empresa", "Fecha", "Clave", "Especie", "Documento", "Descripción"}));
}

}  // namespace
}  // namespace orvex::frame
