#pragma once

#include "suite/password_hash.h"

#include <QString>

struct sqlite3;

namespace orvex::suite {

// Stores a database user's password as a salted PBKDF2-HMAC-SHA256 key with its iteration count
// (the password itself is never stored); replaces an earlier one. Names are kept in upper case,
// as Oracle reports them. Fewer iterations are for tests only.
void setUserPassword(sqlite3* db, const QString& userName, const QString& password,
                     int iterations = detail::kPasswordIterations);

// The same for a password-protected role (SET ROLE ... IDENTIFIED BY ...).
void setRolePassword(sqlite3* db, const QString& role, const QString& password,
                     int iterations = detail::kPasswordIterations);

// Lets a user see a company (orvex.permissao_empresa); granting twice is harmless.
void grantCompany(sqlite3* db, const QString& userName, qint64 codigoEmpresa);

}  // namespace orvex::suite
