// Saves PNGs of the statement windows (pt, es, en) and of the run's progress dialog into the
// folder given as the only argument. Run offscreen by scripts/screenshots.
#include "statements/balance_sheet_window.h"
#include "statements/date_edit.h"
#include "statements/income_statement_window.h"
#include "statements/run_progress_dialog.h"
#include "statements/run_steps.h"

#include "db/connection.h"
#include "db/sqlite_folder.h"
#include "frame/language_dispatcher.h"
#include "suite/accounts.h"
#include "suite/suite_database.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

using namespace orvex;

namespace {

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

}  // namespace

bool orvex::test::saveScreenshots(const QDir& folder) {
    const QString out = folder.path();

    // A small suite database behind "Data_Base", so the windows open their company list.
    QTemporaryDir dir;
    suite::createDatabase(dir.path());
    auto handle = suite::openDatabase(dir.path(), QStringLiteral("DEMO"));
    sqlite3_exec(handle,
                 "insert into orvex_fis.empresa (codigo_empresa, razao_social) values "
                 "(1, 'Tecelagem Aurora Ltda'), (2, 'Aurora Comercial SA')",
                 nullptr, nullptr, nullptr);
    suite::grantCompany(handle, QStringLiteral("DEMO"), 1);
    suite::grantCompany(handle, QStringLiteral("DEMO"), 2);
    bool ok = true;
    {
        db::Connection connection(QStringLiteral("Data_Base"));
        connection.adopt(handle);
        frame::LanguageDispatcher languages;
        languages.applyToApplication();

        statements::TF_RDemonstrativoResultadoExercicio dre;
        statements::TF_RBalancoPatrimonialFinanceiro balanco;
        dre.Edt_DataInicial->setDate(QDate(2025, 1, 1));
        dre.Edt_DataFinal->setDate(QDate(2025, 12, 31));
        dre.MemoEmpresa->setPlainText(QStringLiteral("1\n2"));
        dre.ChkBxQuebrarObjetoCusto->setChecked(true);
        balanco.MemoEmpresa->setPlainText(QStringLiteral("1"));

        const struct {
            int language;
            const char* suffix;
        } languageList[] = {{1, "pt"}, {2, "es"}, {3, "en"}};
        for (const auto& l : languageList) {
            languages.setActiveLanguage(l.language);
            QApplication::processEvents();
            const QString suffix = QString::fromLatin1(l.suffix);
            ok = save(dre, out, QStringLiteral("statement_dre_") + suffix) && ok;
            ok = save(balanco, out, QStringLiteral("statement_balanco_") + suffix) && ok;
        }
        languages.setActiveLanguage(1);
        QApplication::processEvents();
        dre.hide();
        balanco.hide();

        statements::RunProgressDialog progress(dre.windowTitle(), &dre);
        progress.stepStarted(statements::stepText(QStringLiteral("Qr_Relatorio")));
        progress.showNow();
        ok = save(progress, out, QStringLiteral("statement_progress")) && ok;
        progress.hide();
        connection.closeDataSets();
        connection.release();
    }
    handle.close();
    return ok;
}
