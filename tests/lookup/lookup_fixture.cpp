/*
 * Builds a fresh in-memory database for each test and lets code drive modal dialogs without a
 * user. The same SQLite handle serves the windows, through the adopted connection, and the direct
 * helpers exec and codes, so both see the same rows. Dialog steps are queued with whileOpen before
 * the blocking open call, while a repeating timer closes message boxes that would otherwise hold
 * the test up. Teardown undoes the setup before the handle is closed.
 */
#include "lookup_fixture.h"

#include "frame/exception_handling.h"

#include <QApplication>
#include <QMessageBox>

#include <sqlite3.h>

namespace orvex::test {

void LookupTest::SetUp() {
    ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
    exec(
        QStringLiteral("create table cliente (codigo integer primary key, nome text, "
                       "cadastro date, saldo real)"));
    exec(QStringLiteral(
        "insert into cliente values (1, 'ALFA LTDA', 45000, 10.5), (2, 'Beta alfa', 45001, -3), "
        "(3, 'gama', 45002, 0), (4, 'Ação Delta', 45003, 1000), (5, 'O''Brien', 45004, 2.25), "
        "(6, '50% OFF', 45005, null), (7, null, 45006, 7)"));
    exec(
        QStringLiteral("create table produto (codigo integer primary key, descricao text, "
                       "ativo integer)"));
    // The recursive query counts from 1 to 25. Keeping the last two characters pads the number: 7
    // becomes '07', and 12 goes through '012' to '12'.
    exec(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 25) "
        "insert into produto select i, 'Produto ' || substr('0' || i, -2), "
        "case when i % 5 = 0 then 0 else 1 end from n"));
    connection.adopt(handle);
    frame::setErrorBox([this](const QString& message) { errors << message; });
    // The timer keeps firing inside a message box's own event loop, which is how it can close a
    // box that is blocking the test. The cast gives null when no modal window is up or when it is
    // another kind of dialog, so search windows are left alone.
    boxCloser_.setInterval(5);
    QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    boxCloser_.start();
}

void LookupTest::TearDown() {
    boxCloser_.stop();
    // The installed handler captures this fixture, so it must be gone before the fixture is
    // destroyed.
    frame::setErrorBox({});
    connection.release();
    sqlite3_close(handle);
}

void LookupTest::exec(const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Reported without stopping the test. SQLite allocates the message, so it has to be given
        // back with sqlite3_free.
        ADD_FAILURE() << sql.toStdString() << ": " << message;
        sqlite3_free(message);
    }
}

std::vector<qint64> LookupTest::codes(const QString& sql, const QString& bound) {
    sqlite3_stmt* stmt = nullptr;
    std::vector<qint64> result;
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(handle);
        return result;
    }
    // Only a null string means "no parameter"; an empty but non-null one is bound as empty text.
    // SQLITE_TRANSIENT makes SQLite keep its own copy, needed because text is gone by the time the
    // rows are stepped.
    if (!bound.isNull()) {
        const QByteArray text = bound.toUtf8();
        sqlite3_bind_text(stmt, 1, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) result.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    return result;
}

void LookupTest::whileOpen(QDialog& dialog, std::function<void()> steps) {
    // The steps wait for the dialog's own loop: a message box shown while it opens runs first.
    auto* poll = new QTimer(&dialog);
    poll->setObjectName(QStringLiteral("whileOpen"));
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, &dialog, [poll, &dialog, steps = std::move(steps)] {
        if (QApplication::activeModalWidget() != &dialog) return;
        // Stopped before the steps run: they may start an event loop of their own, in which the
        // timer would otherwise fire again and repeat them.
        poll->stop();
        poll->deleteLater();
        steps();
    });
    poll->start();
    // With the dialog as context, this check is dropped if the dialog is destroyed first.
    QTimer::singleShot(10000, &dialog, [&dialog] {
        if (dialog.isVisible()) {
            ADD_FAILURE() << "dialog still open";
            dialog.reject();
        }
    });
}

}  // namespace orvex::test

namespace orvex::test {

void LookupTest::dropPendingSteps(QDialog& dialog) {
    // The object name given in whileOpen picks out the polls among the dialog's timers. Left
    // running, an old poll would run its steps at the next opening of the same dialog.
    for (QTimer* t : dialog.findChildren<QTimer*>(QStringLiteral("whileOpen"))) {
        t->stop();
        t->deleteLater();
    }
}

}  // namespace orvex::test
