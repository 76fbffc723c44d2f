// Session routines: user, log-on, roles, company context, permissions, NLS settings.
#include "suite/password_hash.h"
#include "suite/routine_support.h"

#include <QString>

namespace orvex::suite::detail {

namespace {

QString textOf(sqlite3_value* value) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

void resultError(sqlite3_context* ctx, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), static_cast<int>(utf8.size()));
}

enum class Check { Match, Mismatch, Missing, Failed };

// Looks the name up with a hash statement and checks the password against it.
Check checkPassword(Session& session, Sql which, const QString& name, sqlite3_value* password) {
    sqlite3_stmt* stmt = session.statement(which);
    if (!stmt) return Check::Failed;
    StatementUse use(stmt);
    const QByteArray nameUtf8 = name.toUtf8();
    sqlite3_bind_text(stmt, 1, nameUtf8.constData(), static_cast<int>(nameUtf8.size()),
                      SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return Check::Missing;
    if (rc != SQLITE_ROW) return Check::Failed;
    if (sqlite3_value_type(password) == SQLITE_NULL) return Check::Mismatch;
    const QString salt =
        QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    const QString hash =
        QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    return verifyPassword(textOf(password), salt, hash) ? Check::Match : Check::Mismatch;
}

}  // namespace

// ora_user(): the session's user in upper case (Oracle's USER); null before any log-on.
void oraUser(sqlite3_context* ctx, int, sqlite3_value**) {
    const QString& user = sessionOf(ctx).user();
    if (user.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray utf8 = user.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// ora_logon(user, password): checks the password against the user's salted hash and makes the
// user the session's. The message never says which of the two was wrong, nor echoes either.
void oraLogon(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Session& session = sessionOf(ctx);
    const QString user = textOf(argv[0]).trimmed().toUpper();
    const Check check =
        user.isEmpty() ? Check::Missing : checkPassword(session, Sql::UserHash, user, argv[1]);
    switch (check) {
        case Check::Match:
            session.setUser(user);
            sqlite3_result_int(ctx, 1);
            return;
        case Check::Failed:
            sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
            return;
        default:
            sqlite3_result_error(ctx, "ORA-01017: usuário/senha inválidos; logon negado", -1);
            return;
    }
}

// ora_set_role(role, password): enables a password-protected role for the session.
void oraSetRole(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Session& session = sessionOf(ctx);
    const QString role = textOf(argv[0]).trimmed().toUpper();
    switch (checkPassword(session, Sql::RoleHash, role, argv[1])) {
        case Check::Match:
            session.setRole(role);
            sqlite3_result_int(ctx, 1);
            return;
        case Check::Missing:
            resultError(ctx, QStringLiteral("ORA-01919: a função '%1' não existe").arg(role));
            return;
        case Check::Mismatch:
            resultError(ctx,
                        QStringLiteral("ORA-01979: senha ausente ou inválida para a função '%1'")
                            .arg(role));
            return;
        case Check::Failed:
            sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
            return;
    }
}

// orvex.pkg_orvex.set_empresa(codigo): makes an existing company the session's current one.
void setEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Session& session = sessionOf(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_error(ctx, "ORA-20001: Empresa não informada.", -1);
        return;
    }
    sqlite3_stmt* stmt = session.statement(Sql::CompanyExists);
    if (!stmt) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    StatementUse use(stmt);
    sqlite3_bind_value(stmt, 1, argv[0]);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        session.setCompany(sqlite3_value_int64(argv[0]));
        sqlite3_result_null(ctx);
    } else if (rc == SQLITE_DONE) {
        resultError(ctx,
                    QStringLiteral("ORA-20001: Empresa %1 não cadastrada.").arg(textOf(argv[0])));
    } else {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
    }
}

// orvex.pkg_orvex.get_empresa: the session's current company, 0 while none was set.
void getEmpresa(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, sessionOf(ctx).company());
}

// orvex.set_nls_parameters: the embedded database has fixed settings (pt-BR numbers and
// dd/mm/yyyy dates, see ora_nls_number / ora_nls_date); nothing to set.
void setNlsParameters(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_null(ctx);
}

// orvex.permissao_empresa(codigo): 1 when the session's user was granted the company, else 0.
void permissaoEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Session& session = sessionOf(ctx);
    if (session.user().isEmpty() || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    sqlite3_stmt* stmt = session.statement(Sql::CompanyPermission);
    if (!stmt) {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
        return;
    }
    StatementUse use(stmt);
    const QByteArray user = session.user().toUtf8();
    sqlite3_bind_text(stmt, 1, user.constData(), static_cast<int>(user.size()), SQLITE_TRANSIENT);
    sqlite3_bind_value(stmt, 2, argv[0]);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        sqlite3_result_int(ctx, rc == SQLITE_ROW ? 1 : 0);
    } else {
        sqlite3_result_error(ctx, sqlite3_errmsg(session.db()), -1);
    }
}

}  // namespace orvex::suite::detail
