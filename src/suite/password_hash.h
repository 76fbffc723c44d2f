#pragma once

#include <QString>

namespace orvex::suite::detail {

// PBKDF2-HMAC-SHA256 rounds for a new password: the figure currently recommended for it (OWASP,
// 2023). Each hash keeps its own count, so raising this leaves earlier hashes valid.
inline constexpr int kPasswordIterations = 600000;

// A password is kept as a random 16-byte salt (hex) and
// "pbkdf2-sha256$<iterations>$<hex of the 32-byte key>".
struct PasswordHash {
    QString salt;
    QString hash;
};

PasswordHash hashPassword(const QString& password, int iterations = kPasswordIterations);
// Derives with the stored parameters and compares in constant time; a malformed or unknown
// stored form (such as an older plain SHA-256) never matches.
bool verifyPassword(const QString& password, const QString& salt, const QString& hash);

}  // namespace orvex::suite::detail
