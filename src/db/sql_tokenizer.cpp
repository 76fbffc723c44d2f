#include "sql_tokenizer.h"

namespace orvex::db::dialect {

namespace {

bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
           c == QLatin1Char('#');
}

}  // namespace

QString Token::name() const {
    if (kind != Kind::QuotedName) return text;
    QString inner = text.mid(1, text.size() - (text.endsWith(QLatin1Char('"')) ? 2 : 1));
    inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return inner;
}

std::vector<Token> tokenize(const QString& sql) {
    std::vector<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](Token::Kind kind, qsizetype start) {
        tokens.push_back({kind, sql.mid(start, i - start)});
    };
    // A quoted run with the closing quote doubled inside; an unterminated one runs to the end.
    auto skipQuoted = [&](QChar quote) {
        ++i;
        while (i < n) {
            if (sql[i] == quote) {
                if (i + 1 < n && sql[i + 1] == quote) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
    };
    while (i < n) {
        const qsizetype start = i;
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            push(Token::Kind::Space, start);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n') && sql[i] != QLatin1Char('\r')) ++i;
            push(Token::Kind::LineComment, start);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            push(Token::Kind::BlockComment, start);
        } else if (c == QLatin1Char('\'')) {
            skipQuoted(c);
            push(Token::Kind::String, start);
        } else if (c == QLatin1Char('"')) {
            skipQuoted(c);
            push(Token::Kind::QuotedName, start);
        } else if (c == QLatin1Char(':') && (isWordPart(next))) {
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
