/*
 * Writes password hashes and company grants to the account tables with statements that can be
 * repeated. Users and roles share one helper and differ only in their upsert, so a second call
 * replaces salt and hash together. Names get the same trim and upper case on each path, which lets
 * a grant match its user.
 */
#include "suite/accounts.h"

#include "suite/password_hash.h"
#include "suite/sqlite_calls.h"

#include <sqlite3.h>

namespace orvex::suite {

namespace {

// The SQL must take the name as ?1, the salt as ?2 and the hash as ?3; " ana " is bound as "ANA".
void storeHash(sqlite3* db, const char* sql, const QString& name, const QString& password,
               int iterations) {
    const detail::PasswordHash hashed = detail::hashPassword(password, iterations);
    detail::Statement stmt = detail::prepare(db, sql);
    detail::bindText(stmt.get(), 1, name.trimmed().toUpper());
    detail::bindText(stmt.get(), 2, hashed.salt);
    detail::bindText(stmt.get(), 3, hashed.hash);
    detail::runToEnd(db, stmt.get());
}

}  // namespace

void setUserPassword(sqlite3* db, const QString& userName, const QString& password,
                     int iterations) {
    storeHash(db,
              "INSERT INTO orvex.usuario (nome, senha_sal, senha_hash) VALUES (?1, ?2, ?3)"
              " ON CONFLICT (nome) DO UPDATE SET senha_sal = excluded.senha_sal,"
              " senha_hash = excluded.senha_hash",
              userName, password, iterations);
}

void setRolePassword(sqlite3* db, const QString& role, const QString& password, int iterations) {
    storeHash(db,
              "INSERT INTO orvex.papel (nome, senha_sal, senha_hash) VALUES (?1, ?2, ?3)"
              " ON CONFLICT (nome) DO UPDATE SET senha_sal = excluded.senha_sal,"
              " senha_hash = excluded.senha_hash",
              role, password, iterations);
}

// OR IGNORE passes over a row that breaks a uniqueness rule, so a pair already present stays as it
// is.
void grantCompany(sqlite3* db, const QString& userName, qint64 codigoEmpresa) {
    detail::Statement stmt = detail::prepare(
        db,
        "INSERT OR IGNORE INTO orvex.usuario_empresa (usuario, codigo_empresa) VALUES (?1, ?2)");
    detail::bindText(stmt.get(), 1, userName.trimmed().toUpper());
    sqlite3_bind_int64(stmt.get(), 2, codigoEmpresa);
    detail::runToEnd(db, stmt.get());
}

}  // namespace orvex::suite
