#pragma once

#include <QString>

namespace orvex::suite::detail {

// A password is kept as a random salt and SHA-256(salt bytes || UTF-8 password), both in hex.
struct PasswordHash {
    QString salt;
    QString hash;
};

PasswordHash hashPassword(const QString& password);
// Compares in constant time; a malformed stored salt or hash never matches.
bool verifyPassword(const QString& password, const QString& salt, const QString& hash);

}  // namespace orvex::suite::detail
