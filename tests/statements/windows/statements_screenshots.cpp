// Saves PNGs of the statement windows (pt, es, en) with the company names beside the codes, of
// the run's progress dialog and of a balance sheet page whose header lists twelve companies, into
// the folder given as the only argument. Run offscreen by scripts/screenshots.
#include "statements/balance_sheet_data.h"
#include "statements/balance_sheet_detail.h"
#include "statements/balance_sheet_drill.h"
#include "statements/balance_sheet_report.h"
#include "statements/balance_sheet_window.h"
#include "statements/date_edit.h"
#include "statements/income_statement_data.h"
#include "statements/income_statement_detail.h"
#include "statements/income_statement_drill.h"
#include "statements/income_statement_window.h"
#include "statements/report_header.h"
#include "statements/run_progress_dialog.h"
#include "statements/run_steps.h"

#include "bands/renderers.h"
#include "db/result_set.h"

#include "db/connection.h"
#include "db/sqlite_folder.h"
#include "frame/language_dispatcher.h"
#include "reporting/figure_detail_window.h"
#include "suite/accounts.h"
#include "suite/demo_data.h"
#include "suite/suite_database.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace orvex;

namespace {

// Pending events are handled before the grab so that layout and translated texts are in place. The
// window stays shown; callers that need it gone hide or destroy it. The result is false only when
// the file cannot be written.
bool save(QWidget& window, const QString& dir, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The rows behind figures of both statements on a small demo database: a face line, a cell of
// the family-and-group table, a balance sheet line and a figure that is computed rather than
// summed (a stock at average cost), each in its detail window.
bool saveFigureDetails(const QString& out) {
    // Declared before the handle, the folder is removed last, after the database in it has been
    // closed.
    QTemporaryDir dir;
    suite::DemoOptions options;
    options.scale = 0.05;
    suite::createDemoDatabase(dir.path(), options);
    auto handle = suite::openDatabase(dir.path(), QStringLiteral("DEMO"));
    bool ok = true;
    {
        // The connection borrows the handle for this block only; the handle itself is closed after
        // the block.
        db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        const auto day = [](int y, int m, int d) {
            // Dates go to the queries as days counted from 30 December 1899: 1 January 2025 is
            // 45658 and 31 December 2025 is 46022.
            return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
        };
        // Each detail gets a window of its own that lives for one picture. save() stands to the
        // left of && so that a failed picture is remembered in ok but does not stop the later
        // ones.
        const auto shoot = [&](reporting::FigureDetail detail, const char* name) {
            reporting::FigureDetailWindow window(std::move(detail), {});
            window.resize(900, 460);
            ok = save(window, out, QLatin1String(name)) && ok;
        };
        // The queries have to run before any figure is asked for, since the detail object and
        // every income figure below are built from dre.
        statements::IncomeStatementData dre;
        dre.ExecutaConsultasDRE(statements::CompanyCodes{1}, day(2025, 1, 1), day(2025, 3, 31),
                                false);
        statements::IncomeStatementDetail income(dre);
        shoot(statements::incomeFigureDetail(income, dre, QStringLiteral("RECEITAS_VENDAS")),
              "figure_detail_face");
        {
            // The window's own texts in the other languages.
            frame::LanguageDispatcher languages;
            languages.applyToApplication();
            for (const auto& [language, name] :
                 {std::pair{frame::LanguageDispatcher::Spanish, "figure_detail_face_es"},
                  std::pair{frame::LanguageDispatcher::English, "figure_detail_face_en"}}) {
                // The window is built anew for each language, after the events posted by the
                // switch have been handled, so it starts with the right texts.
                languages.setActiveLanguage(language);
                QApplication::processEvents();
                shoot(
                    statements::incomeFigureDetail(income, dre, QStringLiteral("RECEITAS_VENDAS")),
                    name);
            }
            // Back to Portuguese before the dispatcher goes out of scope, for the pictures that
            // follow.
            languages.setActiveLanguage(frame::LanguageDispatcher::Portuguese);
            QApplication::processEvents();
        }
        shoot(statements::incomeFigureDetail(
                  income, dre, statements::incomeTableLink(0, QStringLiteral("COMPRA_VALOR"))),
              "figure_detail_group_cell");
        shoot(statements::incomeFigureDetail(income, dre, QStringLiteral("ESTOQUE_FINAL")),
              "figure_detail_computed");
        statements::BalanceSheetData balanco;
        balanco.ExecutaConsultasBalanco(statements::CompanyCodes{1}, day(2025, 12, 31));
        statements::BalanceSheetDetail balance(day(2025, 12, 31));
        shoot(statements::balanceFigureDetail(balance, balanco.Qr_Relatorio.rows(),
                                              statements::balanceLineLink(0)),
              "figure_detail_balance_line");
        // Column 2 of a line holds the group number that the subtotal link takes. Row 0 is read
        // directly, so the demo data must yield at least one line.
        shoot(statements::balanceFigureDetail(
                  balance, balanco.Qr_Relatorio.rows(),
                  statements::balanceGroupLink(balanco.Qr_Relatorio.rows().row(0).at(2).toInt())),
              "figure_detail_balance_subtotal");

        // Rows that are themselves sums, opened: a bank account's movements, a client title's
        // settlements, a material's stock movements and a sold item's document.
        const db::ResultSet& lines = balanco.Qr_Relatorio.rows();
        // The drill takes a shared pointer, so this second detail object is made on the heap
        // instead of reusing the local one above. linesOf() builds its details from the same
        // object.
        auto balanceShared = std::make_shared<statements::BalanceSheetDetail>(day(2025, 12, 31));
        const reporting::FigureDrill balanceDrill =
            statements::balanceFigureDrill(balanceShared, lines);
        // The first row of the details with more than one row behind it, for a fuller picture,
        // else the first that opens at all.
        const auto shootDrilled = [&](const std::vector<reporting::FigureDetail>& details,
                                      const reporting::FigureDrill& drill, const char* name) {
            // Holds the fallback while the search goes on. If the rows tried open to nothing, then
            // to one row, then to four, the first is skipped, the second is kept here and the
            // third is shot at once.
            std::optional<reporting::FigureDetail> first;
            for (const reporting::FigureDetail& detail : details) {
                for (size_t p = 0; p < detail.parts.size(); ++p) {
                    for (int r = 0; r < detail.parts[p].rows.rowCount(); ++r) {
                        auto deeper = drill(detail, int(p), r);
                        if (!deeper) continue;
                        // Only the first part of the opened detail is counted. The detail is moved
                        // away either here or into the fallback, never both.
                        if (deeper->parts[0].rows.rowCount() > 1) {
                            shoot(std::move(*deeper), name);
                            return;
                        }
                        if (!first) first = std::move(deeper);
                    }
                }
            }
            if (first) {
                shoot(std::move(*first), name);
                return;
            }
            // Finding nothing to open counts as a failure, so demo data without such rows makes
            // the whole run report false. An empty list of details ends here too.
            std::fprintf(stderr, "no row to open for %s\n", name);
            ok = false;
        };
        // Collects the details of the lines whose group is in the list, in the order of the sheet
        // and not of the list: with {102, 180}, a line of group 180 in row 3 comes before one of
        // group 102 in row 7.
        const auto linesOf = [&](std::initializer_list<int> grupos) {
            std::vector<reporting::FigureDetail> details;
            for (int r = 0; r < lines.rowCount(); ++r) {
                for (const int grupo : grupos) {
                    if (lines.row(r).at(2).toInt() == grupo)
                        details.push_back(statements::balanceFigureDetail(
                            *balanceShared, lines, statements::balanceLineLink(r)));
                }
            }
            return details;
        };
        shootDrilled(linesOf({101}), balanceDrill, "figure_detail_bank_movements");
        shootDrilled(linesOf({102, 180, 199, 201, 280, 299}), balanceDrill,
                     "figure_detail_title_settlements");
        // As with the balance sheet, the drill needs a shared detail object; it reads the same
        // dre, so the queries are not run again.
        auto incomeShared = std::make_shared<statements::IncomeStatementDetail>(dre);
        const reporting::FigureDrill incomeDrill = statements::incomeFigureDrill(incomeShared, dre);
        shootDrilled(
            {statements::incomeFigureDetail(*incomeShared, dre, QStringLiteral("ESTOQUE_FINAL"))},
            incomeDrill, "figure_detail_stock_movements");
        shootDrilled(
            {statements::incomeFigureDetail(*incomeShared, dre, QStringLiteral("RECEITAS_VENDAS"))},
            incomeDrill, "figure_detail_sale_document");
        // The data objects live until the closing brace, so their data sets are closed by hand
        // first. The order matters: data sets, then release(), then the handle, because SQLite
        // does not fully close a database that still has open statements.
        connection.closeDataSets();
        connection.release();
    }
    handle.close();
    return ok;
}

}  // namespace

// Works through two databases one after the other. The first is closed before saveFigureDetails()
// opens its own under the same names. The result is true only if every picture was saved.
bool orvex::test::saveScreenshots(const QDir& folder) {
    const QString out = folder.path();

    // A small suite database behind "Data_Base", so the windows open their company list: twelve
    // companies of the user, and company 13, which is not the user's.
    QTemporaryDir dir;
    // Nothing remembered from the user's own runs.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    // The variable above is set before any window exists, because the first show is what restores
    // saved parameters.
    suite::createDatabase(dir.path());
    auto handle = suite::openDatabase(dir.path(), QStringLiteral("DEMO"));
    sqlite3_exec(handle,
                 "insert into orvex_fis.empresa (codigo_empresa, razao_social) values "
                 "(1, 'Tecelagem Aurora Ltda'), (2, 'Aurora Comercial SA'), "
                 "(3, 'Fiação Serra Azul Ltda'), (4, 'Malharia Vale do Itajaí SA'), "
                 "(5, 'Aurora Distribuidora de Tecidos Ltda'), (6, 'Tinturaria Rio Claro Ltda'), "
                 "(7, 'Confecções Aurora Nordeste Ltda'), (8, 'Aurora Exportadora SA'), "
                 "(9, 'Estamparia Campos Gerais Ltda'), (10, 'Aurora Logística e Armazéns Ltda'), "
                 "(11, 'Bordados Santa Clara Ltda'), (12, 'Aurora Participações SA'), "
                 "(13, 'Filial Restrita Ltda')",
                 nullptr, nullptr, nullptr);
    // Company 13 is in the table but gets no grant, which lets the windows show a code that exists
    // and is still not the user's.
    for (int company = 1; company <= 12; ++company)
        suite::grantCompany(handle, QStringLiteral("DEMO"), company);
    bool ok = true;
    {
        db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        frame::LanguageDispatcher languages;
        languages.applyToApplication();

        statements::TF_RDemonstrativoResultadoExercicio dre;
        statements::TF_RBalancoPatrimonialFinanceiro balanco;
        // Filled after the first show, which restores the user's last parameters.
        dre.show();
        balanco.show();
        // Lets everything posted by the first show finish, so that the values set below come last.
        QApplication::processEvents();
        dre.Edt_DataInicial->setDate(QDate(2025, 1, 1));
        dre.Edt_DataFinal->setDate(QDate(2025, 12, 31));
        // Mixes commas and line breaks, and one code of each kind: 1, 2 and 3 are granted, 13
        // exists without a grant, 99 is not in the table and 4x is not a number.
        dre.MemoEmpresa->setPlainText(QStringLiteral("1,2\n3\n13\n99\n4x"));
        dre.ChkBxQuebrarObjetoCusto->setChecked(true);
        balanco.MemoEmpresa->setPlainText(QStringLiteral("1\n5\n13"));
        balanco.CmbComparar->setCurrentIndex(1);  // a second base date, its field enabled

        const struct {
            int language;
            const char* suffix;
        } languageList[] = {{1, "pt"}, {2, "es"}, {3, "en"}};
        // The same two windows stay open through the loop and are retranslated in place, with the
        // parameters entered above kept.
        for (const auto& l : languageList) {
            languages.setActiveLanguage(l.language);
            QApplication::processEvents();
            const QString suffix = QString::fromLatin1(l.suffix);
            ok = save(dre, out, QStringLiteral("statement_dre_") + suffix) && ok;
            ok = save(balanco, out, QStringLiteral("statement_balanco_") + suffix) && ok;
        }
        // The progress dialog below takes its title from the window, so the language has to be
        // back to Portuguese first.
        languages.setActiveLanguage(1);
        QApplication::processEvents();
        dre.hide();
        balanco.hide();

        statements::RunProgressDialog progress(dre.windowTitle(), &dre);
        // The step is set before showNow(), so the dialog already has its text when it appears.
        progress.stepStarted(statements::stepText(QStringLiteral("Qr_Relatorio")));
        progress.showNow();
        ok = save(progress, out, QStringLiteral("statement_progress")) && ok;
        progress.hide();

        // A balance sheet page whose header names twelve companies.
        db::ResultSet noLines({QStringLiteral("CODIGO_GRANDE_GRUPO")}, {});
        // The result set has a column but no rows, which leaves a page with its header and no
        // lines. The first callable supplies no image.
        statements::BalanceSheetReport page(noLines, {[] { return std::optional<QImage>(); },
                                                      [] { return QStringLiteral("DEMO"); }});
        QStringList twelve;
        for (int company = 1; company <= 12; ++company) twelve << QString::number(company);
        // The names come from the company rows of the hidden balance sheet window, so this has to
        // happen while that window and its data sets are still open.
        page.empresa =
            statements::companiesDisplayText(twelve, balanco.controller().data.Q_Empresa.rows());
        page.dataBase = QStringLiteral("31/12/2025");
        const QImage image = bands::renderPage(page.generate(), 0, 110);
        const QString header = QDir(out).filePath(QStringLiteral("statement_header_12.png"));
        // Keeps only the top quarter of the page, where the header is: a page 1200 pixels high
        // gives a picture of 300. An empty image fails to save and ends in the else branch.
        if (image.copy(0, 0, image.width(), image.height() / 4).save(header)) {
            std::printf("%s\n", qPrintable(header));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(header));
            ok = false;
        }
        // Closed in the same order as in saveFigureDetails(), and for the same reason.
        connection.closeDataSets();
        connection.release();
    }
    handle.close();
    // Called to the left of && so that the figure details are still saved after an earlier
    // failure.
    return saveFigureDetails(out) && ok;
}
