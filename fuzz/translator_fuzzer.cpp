// The Oracle-to-SQLite translator on arbitrary text. Besides crashes, hangs and undefined
// behaviour, it checks what the translator promises: it accepts no statement with an unfinished
// literal, quoted name or comment; every string literal of the statement reaches SQLite with the
// same text, in order; and SQLite reads no quoted name or comment that was not in the statement.
// Both sides are read here by a lexer of its own, with SQLite's rules on the output side, so that
// a disagreement between the translator's tokenizer and SQLite shows.
#include "db/dialect.h"
#include "db/error.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Lexed {
    std::vector<QString> strings;
    std::vector<QString> names;
    std::vector<QString> comments;
    bool unfinished = false;
};

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Oracle's reading (with q'..' and N'..' literals) or SQLite's ([..] and `..` names).
Lexed lex(const QString& s, bool oracle) {
    Lexed out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto quoted = [&](QChar quote, std::vector<QString>& into) {
        QString value;
        ++i;
        while (i < n) {
            if (s[i] == quote) {
                if (i + 1 < n && s[i + 1] == quote) {
                    value += quote;
                    i += 2;
                    continue;
                }
                ++i;
                into.push_back(value);
                return;
            }
            value += s[i++];
        }
        out.unfinished = true;
    };
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        const bool atStart = i == 0 || !isWordChar(s[i - 1]);
        if (c == u'-' && next == u'-') {
            const qsizetype end = s.indexOf(u'\n', i);
            out.comments.push_back(s.mid(i + 2, (end < 0 ? n : end) - i - 2));
            i = end < 0 ? n : end;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0) out.unfinished = true;
            out.comments.push_back(s.mid(i + 2, (end < 0 ? n : end) - i - 2));
            i = end < 0 ? n : end + 2;
        } else if (oracle && atStart && (c == u'n' || c == u'N' || c == u'q' || c == u'Q')) {
            qsizetype k = i;
            if ((c == u'n' || c == u'N') && (next == u'q' || next == u'Q')) ++k;
            const bool q = s[k] == u'q' || s[k] == u'Q';
            if (k + 1 < n && s[k + 1] == u'\'' && (q || k == i)) {
                i = k + 1;
                if (!q) {
                    quoted(u'\'', out.strings);
                    continue;
                }
                if (i + 1 >= n || s[i + 1].isSpace()) {
                    out.unfinished = true;
                    break;
                }
                const QChar open = s[i + 1];
                const QChar close = open == u'['   ? u']'
                                    : open == u'{' ? u'}'
                                    : open == u'<' ? u'>'
                                    : open == u'(' ? u')'
                                                   : open;
                const qsizetype end = s.indexOf(QString(close) + u'\'', i + 2);
                if (end < 0) {
                    out.unfinished = true;
                    break;
                }
                out.strings.push_back(s.mid(i + 2, end - i - 2));
                i = end + 2;
            } else {
                while (i < n && isWordChar(s[i])) ++i;
            }
        } else if (c == u':' && isWordChar(next)) {
            for (++i; i < n && isWordChar(s[i]);) ++i;  // a bind variable
        } else if (c == u'\'') {
            quoted(c, out.strings);
        } else if (c == u'"') {
            quoted(c, out.names);
        } else if (!oracle && (c == u'[' || c == u'`')) {
            const QChar close = c == u'[' ? u']' : u'`';
            const qsizetype end = s.indexOf(close, i + 1);
            out.names.push_back(s.mid(i + 1, (end < 0 ? n : end) - i - 1));
            i = end < 0 ? n : end + 1;
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(s[i])) ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Whether `part` appears in `whole` in order, other items allowed between.
bool inOrder(const std::vector<QString>& part, const std::vector<QString>& whole) {
    size_t j = 0;
    for (const QString& item : part) {
        while (j < whole.size() && whole[j] != item) ++j;
        if (j == whole.size()) return false;
        ++j;
    }
    return true;
}

[[noreturn]] void finding(const char* what, const QString& in, const QString& out) {
    std::fprintf(stderr, "%s\n--- statement\n%s\n--- translated\n%s\n", what,
                 in.toUtf8().constData(), out.toUtf8().constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QString statement =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<QString> translated;
    try {
        translated = orvex::db::dialect::toSqlite(statement);
    } catch (const orvex::DatabaseError&) {
        return 0;  // refused, with a message: fine
    }
    QString joined;
    for (const QString& s : translated) joined += s + QStringLiteral("\n;\n");
    const Lexed in = lex(statement, true);
    if (in.unfinished) finding("an unfinished literal or comment was accepted", statement, joined);
    // SET ROLE turns its words into literals on purpose.
    if (joined.contains(QLatin1String("ora_set_role("))) return 0;
    const Lexed out = lex(joined, false);
    if (out.unfinished) finding("SQLite reads an unfinished literal", statement, joined);
    if (!inOrder(in.strings, out.strings)) finding("a literal changed", statement, joined);
    if (!inOrder(out.names, in.names)) finding("a quoted name was made up", statement, joined);
    if (!inOrder(out.comments, in.comments)) finding("a comment was made up", statement, joined);
    return 0;
}
