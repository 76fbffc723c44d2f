#pragma once

#include <QString>

// Accent folding shared by the search windows' conditions (in SQL, through TRANSLATE) and the
// preview's find (in C++): both must fold the same letters the same way.
namespace orvex::db {

// The accented letters of Portuguese and Spanish and their plain forms, paired in order: the
// from and to lists of a TRANSLATE call, one for upper case and one for lower case.
inline const QString kAccentedUpper = QStringLiteral("ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑ");
inline const QString kPlainUpper = QStringLiteral("AAAAAEEEEIIIIOOOOOUUUUCN");
inline const QString kAccentedLower = QStringLiteral("áàâãäéèêëíìîïóòôõöúùûüçñ");
inline const QString kPlainLower = QStringLiteral("aaaaaeeeeiiiiooooouuuucn");

// Each letter of the lists replaced by its plain form, as TRANSLATE with them does; every other
// character unchanged.
QString withoutAccents(const QString& text);

// What a find compares, ignoring case and accents: the text composed (an accent typed as a
// separate mark joins its letter), upper-cased, without accents.
QString searchKey(const QString& text);

}  // namespace orvex::db
