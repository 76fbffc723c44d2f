#include "db/text_folding.h"

#include <gtest/gtest.h>

namespace orvex::db {
namespace {

TEST(TextFolding, TheListsPairEachAccentedLetterWithItsPlainForm) {
    ASSERT_EQ(kAccentedUpper.size(), kPlainUpper.size());
    // The lower-case lists are the upper-case ones in lower case, letter for letter, so both
    // search modes fold the same letters.
    EXPECT_EQ(kAccentedUpper.toLower(), kAccentedLower);
    EXPECT_EQ(kPlainUpper.toLower(), kPlainLower);
}

TEST(TextFolding, AccentsGoCaseStays) {
    const struct {
        const char* text;
        const char* plain;
        const char* key;
    } cases[] = {
        {"SALÁRIOS", "SALARIOS", "SALARIOS"},
        {"Previdência", "Previdencia", "PREVIDENCIA"},
        {"ação, Ñandú, Über", "acao, Nandu, Uber", "ACAO, NANDU, UBER"},
        {"àâãäéèêëíìîïóòôõöúùûüç", "aaaaeeeeiiiiooooouuuuc", "AAAAEEEEIIIIOOOOOUUUUC"},
        {"50% d'água_", "50% d'agua_", "50% D'AGUA_"},
        {"", "", ""},
        // A letter outside the lists keeps its accent; other characters stay.
        {"Ýø €", "Ýø €", "ÝØ €"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutAccents(QString::fromUtf8(c.text)), QString::fromUtf8(c.plain)) << c.text;
        EXPECT_EQ(searchKey(QString::fromUtf8(c.text)), QString::fromUtf8(c.key)) << c.text;
    }
    // An accent typed as a mark of its own joins its letter before the search folds it.
    EXPECT_EQ(searchKey(QStringLiteral("a\u0301gua")), QStringLiteral("AGUA"));
}

}  // namespace
}  // namespace orvex::db
