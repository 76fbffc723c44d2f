#pragma once

#include <QString>

#include <vector>

namespace orvex::db::dialect {

// The lexical pieces of an Oracle statement. Rewrites work on these, so nothing inside a string,
// a quoted identifier or a comment is ever touched.
struct Token {
    enum class Kind {
        Space,
        LineComment,   // -- up to a line feed (the line feed is a Space token)
        BlockComment,  // /* ... */
        String,        // '...' with '' inside, N'...', q'[...]' (any delimiter), nq'...'
        QuotedName,    // "..." with "" inside
        Parameter,     // :name or :1
        Number,
        Word,    // identifiers and keywords
        Symbol,  // punctuation and operators: || <= >= <> != := => or one character
    };
    Kind kind;
    QString text;

    bool isTrivia() const {
        return kind == Kind::Space || kind == Kind::LineComment || kind == Kind::BlockComment;
    }
    bool isWord(const char* upperWord) const {
        return kind == Kind::Word &&
               text.compare(QLatin1String(upperWord), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const {
        return kind == Kind::Symbol && text == QLatin1String(symbol);
    }
    bool isName() const { return kind == Kind::Word || kind == Kind::QuotedName; }
    // A word as written, or a quoted name without its quotes.
    QString name() const;
    // The text a String stands for.
    QString stringValue() const;
};

// The tokens of a statement as Oracle and SQLite read it. An unterminated literal, quoted name or
// block comment, and SQLite's own name quoting ([x], `x`), raise DatabaseError with Oracle's
// message rather than being read to the end.
std::vector<Token> tokenize(const QString& sql);
QString render(const std::vector<Token>& tokens);

}  // namespace orvex::db::dialect
