// The single-selection search window over 100,000 rows: time from Open to the first rows painted,
// one search with "Contendo" and one reordering by a column title, each against the same SELECT
// run bare in the sqlite3 shell.
//
//   lookup_bench [--rows N] [--repeat N] [--work DIR]

#include "db/connection.h"
#include "db/query.h"
#include "lookup/pesquisa_global5.h"

#include "offscreen_platform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace orvex;

namespace {

// Column order matters: main picks CLIENTE by index 1 and VALOR by index 4.
const QString kSql =
    QStringLiteral("select codigo, cliente, emissao, vencimento, valor, situacao from titulo");

// Both figures need at least one sample; print() skips an empty set before asking for them. For an
// even count the median is the upper of the two middle values.
struct Samples {
    std::vector<double> ms;
    double best() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
};

// Fills the table inside SQLite with a recursive counter from 1 to the row count, so the contents
// depend on nothing but that count.
void createTable(const QString& path, int rows) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // Row 1000 becomes 'Cliente 3 Comércio Ltda', issued on day 45928, due on 45958, worth 37000 /
    // 3 = 12333.33 and 'PAGO', as 1000 % 3 is 1.
    const QByteArray sql =
        QStringLiteral(
            "create table titulo (codigo integer primary key, cliente text, emissao date, "
            "vencimento date, valor real, situacao text);"
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
            "insert into titulo select i, 'Cliente ' || (i % 997) || ' Comércio Ltda', "
            "45658 + i % 365, 45688 + i % 365, round((i * 37) % 100000 / 3.0, 2), "
            "case i % 3 when 0 then 'ABERTO' when 1 then 'PAGO' else 'PARCIAL' end from n;")
            .arg(rows)
            .toUtf8();
    char* message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "fixture: %s\n", message);
    }
    sqlite3_close(db);
}

// The shell's own timer for a statement, output thrown away; best of repeat runs.
Samples shellTime(const QString& file, const QString& select, int repeat) {
    Samples s;
    for (int i = 0; i < repeat; ++i) {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {file});
        shell.write(QStringLiteral("PRAGMA case_sensitive_like = ON;\n.output /dev/null\n"
                                   ".timer on\n%1;\n")
                        .arg(select)
                        .toUtf8());
        // The end of input makes the shell quit; without it the unlimited wait below would never
        // return.
        shell.closeWriteChannel();
        shell.waitForFinished(-1);
        const QString out =
            QString::fromUtf8(shell.readAllStandardOutput() + shell.readAllStandardError());
        // The timer reports seconds: "real 0.042" becomes 42 ms.
        const auto m = QRegularExpression(QStringLiteral("real ([0-9.]+)")).match(out);
        if (!m.hasMatch()) {
            std::fprintf(stderr, "sqlite3 shell: %s\n", qPrintable(out));
            // Without a timer line, as when the shell is not installed, the samples gathered so
            // far are returned, and print() leaves out the line if there are none.
            return s;
        }
        s.ms.push_back(m.captured(1).toDouble() * 1000.0);
    }
    return s;
}

void print(const char* what, const Samples& s) {
    if (s.ms.empty()) return;
    std::printf("%-44s best %8.1f ms   median %8.1f ms\n", what, s.best(), s.median());
}

}  // namespace

int main(int argc, char** argv) {
    bench::useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    int rows = 100000;
    int repeat = 5;
    QString work;
    const QStringList args = app.arguments();
    // Arguments are read as pairs of name and value; a last name without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--rows"))
            rows = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--repeat"))
            repeat = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--work"))
            work = args[i + 1];
    }
    QTemporaryDir temp;
    if (work.isEmpty()) work = temp.path();
    QDir().mkpath(work);
    // The row count is part of the name, so a kept work directory never serves a table made for
    // another count. An existing file is used again as it is.
    const QString file = QDir(work).filePath(QStringLiteral("lookup_bench_%1.db").arg(rows));
    if (!QFile::exists(file)) createTable(file, rows);

    sqlite3* handle = nullptr;
    sqlite3_open(file.toUtf8().constData(), &handle);
    db::Connection connection(QStringLiteral("Data_Base"));
    // The window and the queries below name no connection, so this one must be in place before
    // them.
    connection.adopt(handle);

    lookup::TF_PesquisaGlobal5 window;
    Samples open, search, reorder, materialise, searchQuery;
    int searchRows = 0;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer clock;
        // Queued before Open and run by the event loop that Open enters. It drives the shown
        // window through all its steps and closes it at the end, which lets Open return and the
        // loop go on.
        QTimer::singleShot(0, &window, [&] {
            // The first rows are on screen once the grid has painted.
            window.DBGrid1->viewport()->repaint();
            open.ms.push_back(clock.nsecsElapsed() / 1e6);

            // The search is set up before the step clock starts, so just the triggered search and
            // its repaint are timed.
            window.ComboBox1->setCurrentIndex(1);  // CLIENTE
            window.ComboBox2->setCurrentIndex(2);  // Contendo
            window.RadioMaiuscula->setChecked(true);
            window.Word_Search->setText(QStringLiteral("cliente 99"));
            QElapsedTimer step;
            step.start();
            window.Pesquisar1->trigger();
            window.DBGrid1->viewport()->repaint();
            search.ms.push_back(step.nsecsElapsed() / 1e6);
            // The same in each run, as the table does not change; the last value is printed.
            searchRows = window.model().resultRowCount();

            step.restart();
            // Stands in for a mouse click on the title. The rows being reordered are those the
            // search just found, which is why the shell's counterpart keeps the WHERE clause.
            emit window.DBGrid1->horizontalHeader()->sectionClicked(4);  // VALOR
            window.DBGrid1->viewport()->repaint();
            reorder.ms.push_back(step.nsecsElapsed() / 1e6);
            window.reject();
        });
        // Started after the timer is queued, so that the figure covers Open itself up to the first
        // paint.
        clock.start();
        window.Open(kSql, 1, 2, 3, lookup::pgWordSearch, QString());

        // The plain SELECT through the database layer shows how much of the opening time goes into
        // reading rows.
        db::Query bare;
        bare.setSql({kSql});
        QElapsedTimer q;
        q.start();
        bare.open();
        materialise.ms.push_back(q.nsecsElapsed() / 1e6);

        // The searched statement through the database layer alone, without the window.
        db::Query searched;
        // Matches clients 99 and 990 to 996, since the numbers stop at 996: 101 + 7 * 100 = 801 of
        // 100,000 rows.
        searched.setSql({QStringLiteral("SELECT * FROM ("), kSql, QStringLiteral(")"),
                         QStringLiteral("WHERE Upper(\"CLIENTE\") LIKE '%CLIENTE 99%' ")});
        q.restart();
        searched.open();
        searchQuery.ms.push_back(q.nsecsElapsed() / 1e6);
    }

    // Each statement extends the one before: all rows, then the search, then the search with an
    // order, matching the three steps timed in the window.
    const QString wrapped = QStringLiteral("SELECT * FROM (\r\n%1\r\n)\r\n").arg(kSql);
    const QString searched =
        wrapped + QStringLiteral("WHERE Upper(\"CLIENTE\") LIKE '%CLIENTE 99%'");
    const QString reordered = searched + QStringLiteral(" ORDER BY \"VALOR\"");
    std::printf("lookup_bench: %d rows, %d runs; the search finds %d rows\n", rows, repeat,
                searchRows);
    print("Open to first rows painted", open);
    print("  all rows read by the query (in Open)", materialise);
    // The shell runs take place here, after the window's measurements, so they do not compete with
    // them for the machine.
    print("  sqlite3 shell, the same SELECT", shellTime(file, wrapped, repeat));
    print("search \"Contendo\"", search);
    print("  the same SELECT through the database layer", searchQuery);
    print("  sqlite3 shell, the same SELECT", shellTime(file, searched, repeat));
    print("reorder by a title", reorder);
    print("  sqlite3 shell, the same SELECT", shellTime(file, reordered, repeat));
    // The connection gives up the handle before it is closed, as the object itself lives on until
    // main returns.
    connection.release();
    sqlite3_close(handle);
    return 0;
}
