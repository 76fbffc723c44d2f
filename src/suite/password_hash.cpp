#include "password_hash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

namespace orvex::suite::detail {

namespace {

QByteArray digest(const QByteArray& salt, const QString& password) {
    QCryptographicHash sha(QCryptographicHash::Sha256);
    sha.addData(salt);
    sha.addData(password.toUtf8());
    return sha.result();
}

}  // namespace

PasswordHash hashPassword(const QString& password) {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()),
                          static_cast<qsizetype>(sizeof(words)));
    return {QString::fromLatin1(salt.toHex()), QString::fromLatin1(digest(salt, password).toHex())};
}

bool verifyPassword(const QString& password, const QString& salt, const QString& hash) {
    const QByteArray saltBytes = QByteArray::fromHex(salt.toLatin1());
    const QByteArray expected = QByteArray::fromHex(hash.toLatin1());
    const QByteArray actual = digest(saltBytes, password);
    if (saltBytes.isEmpty() || expected.size() != actual.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        difference |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    }
    return difference == 0;
}

}  // namespace orvex::suite::detail
