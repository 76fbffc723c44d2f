#include "batch_session.h"

#include "batch_options.h"
#include "db/error.h"
#include "db/query.h"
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
    bool known = false;
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle_, "SELECT 1 FROM orvex.usuario WHERE nome = ?1", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            const QByteArray name = userName.trimmed().toUpper().toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), static_cast<int>(name.size()),
                              SQLITE_TRANSIENT);
            known = sqlite3_step(stmt) == SQLITE_ROW;
        }
        sqlite3_finalize(stmt);
    }
    if (!known) {
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
        throw UsageError(QStringLiteral("--user: '%1' is not a user of this database")
                             .arg(userName)
                             .toStdString());
    }
    connection_.adopt(handle_);
}

BatchSession::~BatchSession() {
    connection_.closeDataSets();
    connection_.release();
    sqlite3_close_v2(handle_);
}

}  // namespace orvex::host
