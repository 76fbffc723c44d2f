// The error-message package and the accounting-inconsistency package.
#include "suite/routine_support.h"

#include <QRegularExpression>
#include <QString>

namespace orvex::suite::detail {

namespace {

QString columnText(sqlite3_stmt* stmt, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

// Runs one statement of the package to its end; false (with the error set) when it fails.
bool run(sqlite3_context* ctx, Session& session, Sql which, sqlite3_int64 lastId = 0) {
    sqlite3_stmt* stmt = session.statement(which);
    if (!stmt) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return false;
    }
    StatementUse use(stmt);
    if (sqlite3_bind_parameter_count(stmt) > 0) sqlite3_bind_int64(stmt, 1, lastId);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return false;
    }
    return true;
}

}  // namespace

// orvex.pkg_erro.mensagem_erro(text): the message of the first rule of orvex.mensagem_erro
// whose pattern matches the technical text, with %1 replaced by the pattern's first group; the
// technical text itself when no rule matches; null for null.
void mensagemErro(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    Session& session = sessionOf(ctx);
    const QString technical = QString::fromUtf8(
        reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    sqlite3_stmt* stmt = session.statement(Sql::ErrorMessages);
    if (!stmt) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    StatementUse use(stmt);
    QString result = technical;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QRegularExpression pattern(columnText(stmt, 0),
                                         QRegularExpression::CaseInsensitiveOption);
        if (!pattern.isValid()) continue;  // a bad rule must not hide the error being shown
        const QRegularExpressionMatch match = pattern.match(technical);
        if (!match.hasMatch()) continue;
        result = columnText(stmt, 1);
        result.replace(QStringLiteral("%1"), match.captured(1).trimmed());
        break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    const QByteArray utf8 = result.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// orvex_fis.pkg_inconsistencia_contabil.grava_inconsistencia: moves the pending inconsistencies
// into orvex_fis.inconsistencia_contabilizacao (rows pending up to now; calling it again adds
// only rows found since).
void gravaInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    Session& session = sessionOf(ctx);
    sqlite3_stmt* last = session.statement(Sql::LastPendingInconsistency);
    if (!last) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    sqlite3_int64 lastId = 0;
    {
        StatementUse use(last);
        const int rc = sqlite3_step(last);
        if (rc != SQLITE_ROW) {
            sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
            return;
        }
        if (sqlite3_column_type(last, 0) == SQLITE_NULL) {
            sqlite3_result_null(ctx);  // nothing pending
            return;
        }
        lastId = sqlite3_column_int64(last, 0);
    }
    if (run(ctx, session, Sql::CopyPendingInconsistencies, lastId) &&
        run(ctx, session, Sql::DeleteCopiedPending, lastId)) {
        sqlite3_result_null(ctx);
    }
}

// orvex_fis.pkg_inconsistencia_contabil.zera_inconsistencia: clears the listed and the pending
// inconsistencies.
void zeraInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    Session& session = sessionOf(ctx);
    if (run(ctx, session, Sql::ClearInconsistencies) && run(ctx, session, Sql::ClearPending)) {
        sqlite3_result_null(ctx);
    }
}

}  // namespace orvex::suite::detail
