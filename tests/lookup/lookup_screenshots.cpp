// Saves PNGs of the search windows, offscreen, into the folder given as the only argument.

#include "db/connection.h"
#include "frame/language_dispatcher.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

using namespace orvex;

namespace {

// Four companies, three of them with "SERRA" in the name, so the search in the first picture drops
// one row. The 25 products get two-digit numbers, and each fifth one has ativo 0.
const char* kFixture = R"(
create table empresa (codigo_empresa integer primary key, descricao text, razao_social text);
insert into empresa values
  (1, 'SERRA AZUL COMÉRCIO DE AÇOS LTDA', '( 01) SERRA AZUL COMÉRCIO DE AÇOS LTDA'),
  (2, 'SERRA AZUL MATERIAIS ELÉTRICOS E HIDRÁULICOS LTDA',
      '( 02) SERRA AZUL MATERIAIS ELÉTRICOS E HIDRÁULICOS LTDA'),
  (3, 'SERRA AZUL PARTICIPAÇÕES S.A.', '( 03) SERRA AZUL PARTICIPAÇÕES S.A.'),
  (4, 'VALE VERDE TRANSPORTES LTDA', '( 04) VALE VERDE TRANSPORTES LTDA');
create table produto (codigo integer primary key, descricao text, unidade text, ativo integer);
with recursive n(i) as (select 1 union all select i + 1 from n where i < 25)
insert into produto select i, 'Produto ' || substr('0' || i, -2), 'UN',
  case when i % 5 = 0 then 0 else 1 end from n;
)";

const QString kCompanies =
    QStringLiteral("select codigo_empresa, descricao, razao_social from empresa");

// Target folder shared with shoot; saveScreenshots sets it before the first picture.
QString outDir;

// Shows the window modally, lets prepare fill it, saves it as name.png and cancels it.
void shoot(QDialog& window, const QString& name, std::function<void()> prepare,
           std::function<void()> open) {
    // Scheduled before open, which blocks until the window closes, so the picture is taken from
    // inside the window's own event loop. The name and prepare are captured by copy; the window,
    // held by reference, is also the timer's context and has to outlive the call.
    QTimer::singleShot(50, &window, [&window, name, prepare] {
        prepare();
        // Lets the layout and repaint requests caused by prepare take effect before the window is
        // grabbed.
        QApplication::processEvents();
        const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
        if (!window.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        // Ends the modal loop, so that open returns and the next picture can start.
        window.reject();
    });
    open();
}

}  // namespace

// Takes the pictures one after another over a single in-memory database. Each window lives in a
// block of its own, so it is destroyed, along with any query it holds, before the connection is
// released and the handle closed. Keep that order: sqlite3_close refuses a handle that still has
// unfinished statements.
bool orvex::test::saveScreenshots(const QDir& dir) {
    outDir = dir.path();
    sqlite3* handle = nullptr;
    sqlite3_open(":memory:", &handle);
    sqlite3_exec(handle, kFixture, nullptr, nullptr, nullptr);
    db::Connection connection(QStringLiteral("Data_Base"));
    connection.adopt(handle);
    frame::LanguageDispatcher dispatcher;

    {
        lookup::TF_PesquisaGlobal5 five;
        shoot(
            five, QStringLiteral("lookup_pesquisa_global5_pt"),
            [&] {
                // After a search the names stay readable and the order shows on its title.
                five.Word_Search->setText(QStringLiteral("serra"));
                five.B_Localiza->click();
                five.DBGrid1->horizontalHeader()->sectionClicked(1);
                five.DBGrid1->horizontalHeader()->sectionClicked(1);
            },
            [&] { five.Open(kCompanies, 1, 2, 3, lookup::pgWordSearch, QString()); });
        // The same window is opened a second time after the switch, so the picture shows an
        // existing window in its new language. The LanguageChange events are only posted here and
        // are delivered once an event loop runs.
        dispatcher.setActiveLanguage(frame::LanguageDispatcher::Spanish);
        shoot(
            five, QStringLiteral("lookup_pesquisa_global5_es"), [] {},
            [&] { five.Open(kCompanies, 1, 2, 3, lookup::pgWordSearch, QString()); });
        // Set back so that the pictures below, named _pt, come out in Portuguese.
        dispatcher.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
    }
    {
        lookup::TF_PesquisaGlobal2 two;
        shoot(
            two, QStringLiteral("lookup_pesquisa_global2_pt"), [] {},
            [&] { two.Open(kCompanies, 1, 2, 1, lookup::pgWordSearch); });
    }
    {
        lookup::TF_PesquisaGlobal legacy;
        // This window takes its statement straight in its Query, and its Open has no arguments.
        // The condition with :WordSearch is therefore written out here, whereas the windows above
        // are given a plain select.
        legacy.Query.setSql({QStringLiteral(
            "select codigo_empresa, descricao from empresa where upper(descricao) like "
            ":WordSearch")});
        legacy.WordSearch = true;
        shoot(
            legacy, QStringLiteral("lookup_pesquisa_global_pt"), [] {}, [&] { legacy.Open(); });
    }
    {
        lookup::TF_PesquisaGlobal5Report report;
        // The sel column is 1 for products 2, 3 and 7 and 0 for the others, so the list opened for
        // multiple selection has rows of both kinds.
        report.parametrosPesquisa.Sql = QStringLiteral(
            "select case when codigo in (2, 3, 7) then 1 else 0 end sel, codigo, descricao, "
            "unidade, ativo from produto");
        report.parametrosPesquisa.utilizaMultiplasSelecao = true;
        // Products 5, 10, 15, 20 and 25 are the inactive ones that the checked box concerns.
        shoot(
            report, QStringLiteral("lookup_pesquisa_global5_report_pt"),
            [&] { report.chkInativos->setChecked(true); }, [&] { report.Open(); });
    }
    connection.release();
    sqlite3_close(handle);
    return true;
}
