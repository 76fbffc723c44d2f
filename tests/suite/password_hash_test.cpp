/*
 * Checks password verification against known PBKDF2 keys, the refusal of stored text in other
 * forms, and the shape of new hashes. A stored hash has three parts split by "$": scheme,
 * iteration count and 64 hex digits of key. The salt is passed separately, also as hex. The last
 * test feeds what hashPassword returns back into verifyPassword.
 */
#include "suite/password_hash.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orvex::suite::detail {
namespace {

// PBKDF2-HMAC-SHA256 of "password" with the salt "salt" (hex 73616c74), from the published
// test vectors for 1 and 2 iterations.
const QString kSalt = QStringLiteral("73616c74");
const QString kOneRound = QStringLiteral(
    "pbkdf2-sha256$1$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
const QString kTwoRounds = QStringLiteral(
    "pbkdf2-sha256$2$ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");

TEST(PasswordHash, DerivesWithTheStoredParameters) {
    EXPECT_TRUE(verifyPassword("password", kSalt, kOneRound));
    EXPECT_TRUE(verifyPassword("password", kSalt, kTwoRounds));
    EXPECT_FALSE(verifyPassword("Password", kSalt, kOneRound));
    // Only the last salt byte differs, 75 for 74, and the key no longer matches.
    EXPECT_FALSE(verifyPassword("password", "73616c75", kOneRound));
    // The count is part of what is checked: the one-round key under another count fails.
    QString tampered = kOneRound;
    tampered.replace("$1$", "$2$");
    EXPECT_FALSE(verifyPassword("password", kSalt, tampered));
}

TEST(PasswordHash, RefusesStoredFormsItDoesNotKnow) {
    // sha256("salt" || "password"): the single salted hash of earlier databases.
    const QString sha256 =
        QStringLiteral("13601bda4ea78e55a07b98866d2be6be0744e3866f13c00c811cab608a28f322");
    // The sha1 entry carries the right sha256 key, so only its scheme name is wrong. The 32-digit
    // key is the true first half of the right one: comparing just the digits present would accept
    // it.
    const QString refused[] = {
        sha256,
        "pbkdf2-sha1$1$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$0$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$-1$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$99999999999$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be1",
        "pbkdf2-sha256$1$120fb6cffcf8b32c43e7225256c4f837",
        "pbkdf2-sha256$1",
        "",
    };
    for (const QString& stored : refused) {
        EXPECT_FALSE(verifyPassword("password", kSalt, stored)) << stored.toStdString();
    }
    EXPECT_FALSE(verifyPassword("password", "", kOneRound));
}

TEST(PasswordHash, NewHashesUseTheRecommendedCountAndTheirOwnSalt) {
    const PasswordHash a = hashPassword("s3gredo");
    // The count given here replaces the default of 600000 and is written into the hash, where
    // verifyPassword finds it.
    const PasswordHash b = hashPassword("s3gredo", 1000);
    EXPECT_TRUE(
        QRegularExpression("^pbkdf2-sha256\\$600000\\$[0-9a-f]{64}$").match(a.hash).hasMatch())
        << a.hash.toStdString();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(a.salt).hasMatch());
    EXPECT_TRUE(b.hash.startsWith("pbkdf2-sha256$1000$"));
    EXPECT_NE(a.salt, b.salt);
    EXPECT_TRUE(verifyPassword("s3gredo", a.salt, a.hash));
    EXPECT_TRUE(verifyPassword("s3gredo", b.salt, b.hash));
    // Same password, but the key in b was derived with b's salt.
    EXPECT_FALSE(verifyPassword("s3gredo", a.salt, b.hash));
}

}  // namespace
}  // namespace orvex::suite::detail
