// The company search of the statement windows: TF_PesquisaGlobal5 over the company list statement,
// reached through its module-wide reference, on a suite database.

#include "db/connection.h"
#include "frame/module.h"
#include "frame/result_set_model.h"
#include "lookup/lookup_windows.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "suite_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvex;

namespace {

// The plug-in's entry registers the search windows; this program stands in for it.
void registerSearchWindows() {
    using frame::StartupWindow;
    // Each key is paired with a factory. The lambdas capture nothing, so they stay valid after
    // this function returns, and each test can register the windows again after the LibExit of the
    // one before.
    frame::registerStartupWindow(StartupWindow::PesquisaGlobal,
                                 [] { return new lookup::TF_PesquisaGlobal; });
    frame::registerStartupWindow(StartupWindow::PesquisaGlobal2,
                                 [] { return new lookup::TF_PesquisaGlobal2; });
    frame::registerStartupWindow(StartupWindow::PesquisaGlobal5,
                                 [] { return new lookup::TF_PesquisaGlobal5; });
    frame::registerStartupWindow(StartupWindow::PesquisaGlobal5Report,
                                 [] { return new lookup::TF_PesquisaGlobal5Report; });
}

// Reads the production statement from the path the build passes in ORVEX_Q_EMPRESA_SQL, so the
// test follows any change to that file. A failed open is reported as a test failure but does not
// stop the caller.
QString companyListSql() {
    QFile file(QStringLiteral(ORVEX_Q_EMPRESA_SQL));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// Drives one modal search from opening to result. Three companies exist and user TESTE is granted
// 1 and 2, so the window has to open with two rows. Typing "beta" must then leave only company 2,
// whose code Open returns.
TEST(CompanySearch, PicksACompanyTheUserMaySee) {
    registerSearchWindows();
    test::SuiteDatabase suite;
    suite.addCompany(1, QStringLiteral("Alfa Comércio"));
    suite.addCompany(2, QStringLiteral("Beta Indústria"));
    suite.addCompany(3, QStringLiteral("Beta Serviços"));
    // Company 3 is left out on purpose: its name matches the typed text, so only the missing grant
    // can keep it from the result.
    for (int company : {1, 2}) {
        suite.exec(QStringLiteral("INSERT INTO orvex.usuario_empresa (usuario, codigo_empresa) "
                                  "VALUES ('TESTE', ?)"),
                   {company});
    }
    db::Connection connection(QStringLiteral("Data_Base"));
    connection.adopt(suite.handle());

    lookup::TF_PesquisaGlobal5& search = lookup::F_PesquisaGlobal5();
    QStringList fields;
    int rows = 0;
    // Queued before Open because Open does not return until the search is over; the steps run from
    // the window's own event loop. Locals can be captured by reference since this function is
    // still on the stack at that point.
    QTimer::singleShot(0, &search, [&] {
        for (int i = 0; i < search.ComboBox1->count(); ++i) fields << search.ComboBox1->itemText(i);
        // Counted before anything is typed, so this is the full list the user may see: 2 of the 3
        // companies.
        rows = search.model().resultRowCount();
        EXPECT_EQ(search.ComboBox1->currentText(), QStringLiteral("DESCRICAO"));
        EXPECT_EQ(search.ComboBox2->currentText(), QStringLiteral("Contendo"));
        search.Word_Search->setText(QStringLiteral("beta"));
        // Return has to run the search and also close the window; no other step here confirms or
        // cancels it.
        QTest::keyClick(search.Word_Search, Qt::Key_Return);
    });
    const db::Value code = search.Open(companyListSql(), 1, 2, 3, lookup::pgWordSearch, QString());
    EXPECT_EQ(fields, (QStringList{"CODIGO_EMPRESA", "DESCRICAO", "RAZAO_SOCIAL"}));
    EXPECT_EQ(rows, 2);
    // Company 3 also holds "Beta" but is not granted, so the search finds one row and confirms it.
    EXPECT_EQ(frame::displayText(code), QStringLiteral("2"));
    // The handle was borrowed from suite, so the connection gives it up while suite is still
    // alive.
    connection.release();
    frame::LibExit();
}

// Checks that the F_ references and the start-up registry lead to the same objects, and that
// LibExit empties the registry. Registration has to come first, as in the test above.
TEST(LookupWindows, CreatedHiddenAtStartUpAndReleasedByLibExit) {
    registerSearchWindows();
    lookup::TF_PesquisaGlobal5& five = lookup::F_PesquisaGlobal5();
    using frame::StartupWindow;
    EXPECT_EQ(frame::startupWindow(StartupWindow::PesquisaGlobal5), &five);
    EXPECT_EQ(frame::startupWindow(StartupWindow::PesquisaGlobal), &lookup::F_PesquisaGlobal());
    EXPECT_EQ(frame::startupWindow(StartupWindow::PesquisaGlobal2), &lookup::F_PesquisaGlobal2());
    EXPECT_EQ(frame::startupWindow(StartupWindow::PesquisaGlobal5Report),
              &lookup::F_PesquisaGlobal5Report());
    EXPECT_FALSE(five.isVisible());
    // Without a parent, no other Qt object deletes this window; its release is left to LibExit.
    EXPECT_EQ(five.parent(), nullptr);
    frame::LibExit();
    // The registry is asked again instead of using five, which must not be touched once LibExit
    // has run.
    EXPECT_EQ(frame::startupWindow(StartupWindow::PesquisaGlobal5), nullptr);
}

}  // namespace
