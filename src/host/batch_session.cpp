#include "host/batch_session.h"

#include "db/error.h"
#include "db/query.h"
#include "host/batch_options.h"
#include "suite/suite_database.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace orvex::host {

BatchSession::BatchSession(const QString& folder, const QString& odbcConnection,
                           const QString& userName) {
    if (folder.isEmpty()) {
        connection_.setParams({QStringLiteral("DRIVER TYPE=ODBC"),
                               QStringLiteral("ODBC CONNECTION STRING=") + odbcConnection});
        db::Query q;
        q.setSql({QStringLiteral("select user as usuario from dual")});
        q.open();
        user_ = q.field(0).toString();
        return;
    }
    user_ = userName;
    if (!QFileInfo(folder).isDir())
        throw Error(QStringLiteral("Banco de dados não encontrado: %1").arg(folder));
    handle_ = suite::openDatabase(folder, userName);
    // The session takes the user as given (the batch tool logs on without a password), so a
    // name that is no user of the suite is refused here rather than seeing nothing.
    const db::sqlite::StatementPtr stmt = db::sqlite::prepare(
        handle_, QByteArrayLiteral("SELECT 1 FROM orvex.usuario WHERE nome = ?1"));
    db::sqlite::bindText(stmt.get(), 1, userName.trimmed().toUpper());
    if (sqlite3_step(stmt.get()) != SQLITE_ROW)
        throw badArguments(
            QStringLiteral("--user: '%1' is not a user of this database").arg(userName));
    connection_.adopt(handle_);
}

BatchSession::~BatchSession() {
    // The connection lets the handle go before its owner closes it.
    connection_.closeDataSets();
    connection_.release();
}

}  // namespace orvex::host
