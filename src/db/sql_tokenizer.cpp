/*
 * Splits Oracle SQL text into tokens in one left-to-right pass and joins them back. Each token
 * keeps its exact source text, spaces and comments included, so rendering an unmodified token list
 * reproduces the input. Quotes, prefixes and doubled delimiters are removed only when a token is
 * asked for its name or string value. Unterminated strings, quoted names and block comments throw
 * with an Oracle message.
 */
#include "db/sql_tokenizer.h"

#include "db/error.h"

namespace orvex::db::dialect {

namespace {

// Narrower than isWordPart(): digits, '$' and '#' may continue a word but not begin one, so
// V$SESSION is one word while a leading '#' becomes a symbol.
bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
           c == QLatin1Char('#');
}

// Never returns, which lets callers use a search result right after the check without an else
// branch.
[[noreturn]] void malformed(const char* oracleMessage) {
    throw DatabaseError(QString::fromLatin1(oracleMessage));
}

// The closing delimiter of Oracle's q'<open>...<close>' quoting.
QChar closingDelimiter(QChar open) {
    switch (open.unicode()) {
        case '[':
            return QLatin1Char(']');
        case '{':
            return QLatin1Char('}');
        case '<':
            return QLatin1Char('>');
        case '(':
            return QLatin1Char(')');
        default:
            return open;
    }
}

// Length of the prefix before the opening quote of an Oracle literal starting at i: 1 for N'..'
// and q'..', 2 for nq'..', 0 when no such literal starts there.
qsizetype literalPrefix(const QString& sql, qsizetype i) {
    // Right after a number (1q'x') the letters do not start a literal.
    if (i > 0 && isWordPart(sql[i - 1])) return 0;
    // Reading past the end gives a null character, which matches none of the letters or quotes
    // compared below.
    auto at = [&](qsizetype k) { return k < sql.size() ? sql[k].toLower() : QChar(); };
    if (at(i) == QLatin1Char('n') && at(i + 1) == QLatin1Char('q') &&
        at(i + 2) == QLatin1Char('\''))
        return 2;
    if ((at(i) == QLatin1Char('n') || at(i) == QLatin1Char('q')) && at(i + 1) == QLatin1Char('\''))
        return 1;
    return 0;
}

bool isAlternativeQuote(const QString& text) {
    // Expects the text of a String token, which contains a quote. The letter just before the first
    // quote decides: 'q' in q'[a]' and nq'[a]', but 'n' in N'a'.
    return !text.startsWith(QLatin1Char('\'')) && text.size() > 1 &&
           text[text.indexOf(QLatin1Char('\'')) - 1].toLower() == QLatin1Char('q');
}

}  // namespace

QString Token::name() const {
    if (kind != Kind::QuotedName) return text;
    // An unquoted name is returned as written, with no change of case. Here the outer quotes go
    // first and then doubled ones collapse, so "a""b" gives a"b.
    QString inner = text.mid(1, text.size() - (text.endsWith(QLatin1Char('"')) ? 2 : 1));
    inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return inner;
}

QString Token::stringValue() const {
    const qsizetype quote = text.indexOf(QLatin1Char('\''));
    // Skips the quote and opening delimiter, and drops the closing pair: q'[abc]' has 8 characters
    // with its quote at 1, so 3 characters are taken from position 3. Quotes inside stay as they
    // are, since this form does not double them.
    if (isAlternativeQuote(text)) return text.mid(quote + 2, text.size() - quote - 4);
    QString inner = text.mid(quote + 1, text.size() - quote - 2);
    inner.replace(QStringLiteral("''"), QStringLiteral("'"));
    return inner;
}

std::vector<Token> tokenize(const QString& sql) {
    std::vector<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](Token::Kind kind, qsizetype start) {
        // The token runs from start up to i, so each branch must move i past its last character
        // before pushing.
        tokens.push_back({kind, sql.mid(start, i - start)});
    };
    // A quoted run with the closing quote doubled inside.
    auto skipQuoted = [&](QChar quote, const char* unterminated) {
        // On entry i must be on the opening quote; on return it is just past the closing one.
        ++i;
        while (i < n) {
            if (sql[i] == quote) {
                // A doubled quote is skipped as a pair, otherwise 'it''s' would end after "it".
                if (i + 1 < n && sql[i + 1] == quote) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
        malformed(unterminated);
    };
    const char* const unterminatedString = "ORA-01756: quoted string not properly terminated";
    while (i < n) {
        const qsizetype start = i;
        const QChar c = sql[i];
        // At the last character this is null, so the two-character tests below fail without
        // reading past the end.
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            push(Token::Kind::Space, start);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // Only a line feed ends it: SQLite runs a comment on across a lone carriage return.
            while (i < n && sql[i] != QLatin1Char('\n')) ++i;
            push(Token::Kind::LineComment, start);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0) malformed("ORA-01742: comment not properly terminated");
            i = end + 2;
            push(Token::Kind::BlockComment, start);
        } else if (const qsizetype prefix = literalPrefix(sql, i);
                   prefix > 0 && sql[i + prefix - 1].toLower() == QLatin1Char('q')) {
            // q'[...]': ends only at the closing delimiter followed by a quote.
            i += prefix + 1;
            // After the prefix and the quote, i is on the delimiter, which must exist and must not
            // be white space.
            if (i >= n || sql[i].isSpace()) malformed(unterminatedString);
            const QChar close = closingDelimiter(sql[i]);
            // Starting one past the opening delimiter keeps it from closing itself when both are
            // the same character, as in q'!a!'.
            const qsizetype end = sql.indexOf(QString(close) + QLatin1Char('\''), i + 1);
            if (end < 0) malformed(unterminatedString);
            i = end + 2;
            push(Token::Kind::String, start);
        } else if (c == QLatin1Char('\'') || prefix > 0) {
            // Moves onto the quote for skipQuoted(); start still points at the prefix, so the N of
            // N'a' stays in the token.
            i += prefix;
            skipQuoted(QLatin1Char('\''), unterminatedString);
            push(Token::Kind::String, start);
        } else if (c == QLatin1Char('"')) {
            skipQuoted(c, "ORA-01740: missing double quote in identifier");
            push(Token::Kind::QuotedName, start);
        } else if (c == QLatin1Char('[') || c == QLatin1Char('`')) {
            // SQLite would quote a name with these; Oracle has no such quoting.
            malformed("ORA-00911: invalid character");
        } else if (c == QLatin1Char(':') && (isWordPart(next))) {
            // Digits count as word characters, so :1 is a parameter too, while := falls through to
            // the symbols.
            ++i;
            while (i < n && isWordPart(sql[i])) ++i;
            push(Token::Kind::Parameter, start);
        } else if (c.isDigit() || (c == QLatin1Char('.') && next.isDigit())) {
            while (i < n && sql[i].isDigit()) ++i;
            if (i < n && sql[i] == QLatin1Char('.') &&
                !(i + 1 < n && sql[i + 1] == QLatin1Char('.'))) {
                ++i;
                while (i < n && sql[i].isDigit()) ++i;
            }
            if (i < n && (sql[i] == QLatin1Char('e') || sql[i] == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < n && (sql[j] == QLatin1Char('+') || sql[j] == QLatin1Char('-'))) ++j;
                // The exponent is taken only when a digit follows it: 2e-3 is one number, but 2em
                // gives the number 2 and the word em.
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit()) ++i;
                }
            }
            push(Token::Kind::Number, start);
        } else if (isWordStart(c)) {
            while (i < n && isWordPart(sql[i])) ++i;
            push(Token::Kind::Word, start);
        } else {
            static const char* const pairs[] = {"||", "<=", ">=", "<>", "!=", ":=", "=>"};
            // One character is always consumed, so an unknown character becomes a symbol of its
            // own and the loop still advances; a listed pair such as <= takes the second as well.
            i += 1;
            for (const char* pair : pairs) {
                if (c == QLatin1Char(pair[0]) && next == QLatin1Char(pair[1])) {
                    i += 1;
                    break;
                }
            }
            push(Token::Kind::Symbol, start);
        }
    }
    return tokens;
}

QString render(const std::vector<Token>& tokens) {
    QString out;
    for (const Token& t : tokens) out += t.text;
    return out;
}

}  // namespace orvex::db::dialect
