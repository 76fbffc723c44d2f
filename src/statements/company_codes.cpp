/*
 * Reads company codes out of free text. companyTokens splits a line and marks each piece with its
 * code or with none; companyCodes gathers the codes of all lines and throws at the first piece
 * without one, so a partly readable list yields nothing.
 */
#include "statements/company_codes.h"

#include "statements/tr.h"

#include <QRegularExpression>

#include <limits>

namespace orvex::statements {

CompanyListRefused::CompanyListRefused(int line, const QString& text)
    : Error(StatementsTr::tr("Linha %1: '%2' não é um código de empresa.")
                .arg(QString::number(line), text)),
      line_(line),
      text_(text) {}

CompanyListRefused::CompanyListRefused()
    : Error(StatementsTr::tr("Informe ao menos uma empresa.")) {}

namespace {

// The limit is tested after each digit, so value never comes near overflowing 64 bits however long
// the text is. 2147483647 passes, 2147483648 does not, and 007 reads as 7. code is written only on
// success.
bool isCode(const QString& token, std::int32_t* code) {
    if (token.isEmpty()) return false;
    qint64 value = 0;
    for (const QChar c : token) {
        // ASCII digits only: QString's own conversion also takes signs and other scripts' digits.
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<std::int32_t>::max()) return false;
    }
    *code = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

std::vector<CompanyToken> companyTokens(const QString& line) {
    // Blanks of any kind: a list pasted from elsewhere may carry non-breaking spaces.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    std::vector<CompanyToken> tokens;
    // Empty parts are dropped, so "1,, 2;" gives two tokens.
    for (const QString& text : line.split(separators, Qt::SkipEmptyParts)) {
        std::int32_t code = 0;
        tokens.push_back({text, isCode(text, &code) ? std::optional(code) : std::nullopt});
    }
    return tokens;
}

CompanyCodes companyCodes(const QStringList& lines) {
    CompanyCodes codes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const CompanyToken& token : companyTokens(lines[i])) {
            if (!token.code) throw CompanyListRefused(static_cast<int>(i) + 1, token.text);
            codes.push_back(*token.code);
        }
    }
    return codes;
}

void requireCompanies(const CompanyCodes& codes) {
    if (codes.empty()) throw CompanyListRefused();
}

QStringList companyCodeLines(const CompanyCodes& codes) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(codes.size()));
    for (const std::int32_t code : codes) lines << QString::number(code);
    return lines;
}

}  // namespace orvex::statements
