#include "batch_session.h"

#include "db/error.h"
#include "suite/suite_database.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace orvex::host {

BatchSession::BatchSession(const QString& folder, const QString& userName) {
    if (!QFileInfo(folder).isDir())
        throw Error(QStringLiteral("Banco de dados não encontrado: %1").arg(folder));
    handle_ = suite::openDatabase(folder, userName);
    connection_.adopt(handle_);
}

BatchSession::~BatchSession() {
    connection_.closeDataSets();
    connection_.release();
    sqlite3_close_v2(handle_);
}

}  // namespace orvex::host
