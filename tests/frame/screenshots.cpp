// Saves PNGs of the frame's windows into the folder given as the only argument, for a look by eye.

#include "support/screenshots.h"
#include "db/sqlite_folder.h"
#include "frame/data_module.h"
#include "frame/error_dialog.h"
#include "frame/inconsistency_window.h"
#include "frame/single_form.h"
#include "suite/suite_database.h"

#include <sqlite3.h>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

using namespace orvex::frame;

bool save(QWidget& window, const QDir& dir, const QString& name) {
    window.show();
    // Lets the pending layout and paint events run, so that the grab shows the window as a user
    // would see it.
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    window.hide();
    return true;
}

bool baseWindows(const QDir& dir) {
    TF_Global_Form5 global;
    TF_Single_Form5 single;
    single.setWindowTitle(QStringLiteral("Janela de exemplo"));
    auto* layout = new QVBoxLayout(single.clientArea());
    // The label and the line edit are created without a parent. Adding them to a layout installed
    // on the client area gives them one, so they are destroyed with the window.
    layout->addWidget(new QLabel(QStringLiteral("Campo:")));
    layout->addWidget(new QLineEdit(QStringLiteral("texto")));
    layout->addStretch();
    single.addToolDivider(QStringLiteral("ToolButton1"))->show();
    single.addToolButton(QStringLiteral("B_Exemplo"))->setText(QStringLiteral("&Exemplo"));
    return save(global, dir, QStringLiteral("frame_global_form")) &&
           save(single, dir, QStringLiteral("frame_single_form"));
}

bool errorDialog(const QDir& dir) {
    TF_Erro dialog;
    dialog.Memo1->setPlainText(QStringLiteral("Tabela ou visão não encontrada no banco de dados."));
    if (!save(dialog, dir, QStringLiteral("frame_error_dialog_one_line"))) return false;
    // The same dialog is used again after being hidden, so the second picture also shows how it
    // takes a longer text than the one it was first shown with.
    dialog.Memo1->setPlainText(
        QStringLiteral("Não foi possível gravar o lançamento contábil.\n"
                       "A conta 1.1.01.002 não aceita lançamentos nesta data.\n"
                       "Período contábil fechado: 03/2023.\n"
                       "Verifique o plano de contas da empresa 07.\n"
                       "Procure o responsável pela contabilidade."));
    return save(dialog, dir, QStringLiteral("frame_error_dialog_five_lines"));
}

// The inconsistency window over a fresh suite database holding `count` rows.
bool inconsistencyWindow(const QDir& dir, int count) {
    // Declared first so that the folder is removed last, after the handle on the database inside
    // it has been closed on either return path.
    QTemporaryDir folder;
    const QString db = folder.path() + QStringLiteral("/db");
    orvex::suite::createDatabase(db);
    auto handle = orvex::suite::openDatabase(db, QStringLiteral("DEMO"));
    // Row 10, for example, gets company 3 (1 + 10 % 4), day 45001, key 1010, 'NOTA FISCAL SAIDA'
    // and document NF-5010. The division is an integer one, so the day moves on once in ten rows.
    // The recursion starts from row 1 before it tests the limit, so a count below 1 still inserts
    // one row.
    const QByteArray insert =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        QByteArray::number(count) +
        ") INSERT INTO temp.inconsistencia_contabilizacao (codigo_empresa, data, chave, "
        "especie, documento, descricao_erro) SELECT 1 + i % 4, 45000 + i / 10, 1000 + i, "
        "CASE i % 3 WHEN 0 THEN 'NOTA FISCAL ENTRADA' WHEN 1 THEN 'NOTA FISCAL SAIDA' ELSE "
        "'TITULO A PAGAR' END, 'NF-' || (5000 + i), 'Conta contábil não informada para o "
        "histórico ' || (i % 7) || ' da operação.' FROM n";
    char* error = nullptr;
    if (sqlite3_exec(handle, insert.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error);
        // SQLite allocates the message, and the caller has to give it back with sqlite3_free.
        sqlite3_free(error);
        handle.close();
        return false;
    }
    bool saved = false;
    {
        // The rows are in the temp schema, which only the connection that wrote them can see, so
        // the module adopts this very handle instead of opening its own. The inner block destroys
        // the window first and then the module, both before the handle is closed.
        TDataModule_Library module(folder.path(), LoginSettings{});
        module.Database1().adopt(handle);
        FormPtr<TF_ProcessarContabilizacaoInconsistencia> window(
            createForm<TF_ProcessarContabilizacaoInconsistencia>());
        saved = save(*window, dir, QStringLiteral("frame_inconsistency_window_%1_rows").arg(count));
    }
    handle.close();
    return saved;
}

}  // namespace

bool orvex::test::saveScreenshots(const QDir& dir) {
    // The first picture that cannot be saved stops the rest. The row count is part of the file
    // name, so the run with 300 rows does not overwrite the one with 3.
    return baseWindows(dir) && errorDialog(dir) && inconsistencyWindow(dir, 3) &&
           inconsistencyWindow(dir, 300);
}
