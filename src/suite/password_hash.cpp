/*
 * Derives a key from a password and a salt with PBKDF2, either to build a new stored form or to
 * check a password against one. hashPassword() and verifyPassword() share derive(), and the stored
 * text carries the iteration count, so a check repeats the derivation with the count used at the
 * time.
 */
#include "suite/password_hash.h"

#include "db/error.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>

namespace orvex::suite::detail {

namespace {

constexpr QLatin1StringView kScheme("pbkdf2-sha256");
constexpr int kKeyBytes = 32;
// A stored count above this is taken for tampering rather than spent minutes on.
constexpr qint64 kMaxIterations = 100'000'000;

// The salt is raw bytes, not its hex text; both callers must pass the same form or the keys
// differ.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), kKeyBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        throw Error(QStringLiteral("Não foi possível derivar a chave da senha"));
    }
    return key;
}

}  // namespace

PasswordHash hashPassword(const QString& password, int iterations) {
    if (iterations < 1)
        throw Error(QStringLiteral("Número de iterações inválido: %1").arg(iterations));
    // Four 32-bit words make the 16 salt bytes, stored as 32 hex digits.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()),
                          static_cast<qsizetype>(sizeof(words)));
    const QByteArray key = derive(password, salt, iterations);
    return {QString::fromLatin1(salt.toHex()), QStringLiteral("%1$%2$%3")
                                                   .arg(kScheme)
                                                   .arg(iterations)
                                                   .arg(QString::fromLatin1(key.toHex()))};
}

bool verifyPassword(const QString& password, const QString& salt, const QString& hash) {
    const QStringList parts = hash.split(QLatin1Char('$'));
    if (parts.size() != 3 || parts[0] != kScheme) return false;
    bool ok = false;
    const qint64 iterations = parts[1].toLongLong(&ok);
    // The upper bound also ensures that the count fits the int that derive() takes.
    if (!ok || iterations < 1 || iterations > kMaxIterations) return false;
    const QByteArray saltBytes = QByteArray::fromHex(salt.toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[2].toLatin1());
    // The comparison below reads exactly kKeyBytes from both buffers, so a key of another length
    // must be refused first.
    if (saltBytes.isEmpty() || expected.size() != kKeyBytes) return false;
    const QByteArray actual = derive(password, saltBytes, static_cast<int>(iterations));
    // Unlike memcmp, this tells only equal from unequal, not which is greater.
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kKeyBytes) == 0;
}

}  // namespace orvex::suite::detail
