/*
 * Rewrites Oracle SQL into statement text for SQLite. toSqlite tokenizes the input, splits a BEGIN
 * ... END block into its statements and passes each to translateStatement, which turns SET ROLE
 * and procedure calls into SELECTs. Apart from SET ROLE, a statement then goes through
 * rewriteExpressions: rewriteNames works on the flat token list, parseNodes builds a tree from the
 * result, and rewriteConcat and rewriteLike change that tree, in this order, before it is
 * rendered. Tokens that match no rule are copied as written, and parentheses or CASEs that do not
 * pair up raise a DatabaseError.
 */
#include "db/dialect.h"

#include "db/error.h"
#include "db/sql_tokenizer.h"

#include <QSet>

#include <algorithm>

namespace orvex::db::dialect {

namespace {

using Kind = Token::Kind;
using Tokens = std::vector<Token>;

// Builds the tokens the rewrites insert. The text may be more than one word, such as
// ora_sysdate(): the later passes then take it as a single operand.
Token word(const QString& text) {
    return {Kind::Word, text};
}
Token symbol(const QString& text) {
    return {Kind::Symbol, text};
}
Token space() {
    return {Kind::Space, QStringLiteral(" ")};
}

// An SQL literal holding the text, with inner quotes doubled: O'Brien gives 'O''Brien'.
QString sqlString(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

bool isSchema(const Token& t) {
    return t.isName() && schemas().contains(t.name(), Qt::CaseInsensitive);
}

// The list holds schema.table pairs, so a bare table name or a name of three parts cannot match.
bool isSessionTable(const QStringList& parts) {
    return parts.size() == 2 &&
           sessionTables().contains(parts.join(QLatin1Char('.')), Qt::CaseInsensitive);
}

// Index of the first token at or after i that is not trivia, or tokens.size().
size_t nextSignificant(const Tokens& tokens, size_t i) {
    while (i < tokens.size() && tokens[i].isTrivia()) ++i;
    return i;
}

// A dotted name starting at i (name, then '.' name directly after, ...): the index past its end.
size_t dottedEnd(const Tokens& tokens, size_t i, QStringList* parts = nullptr) {
    // Returns i itself when no name starts here, which gives the caller an empty range.
    if (i >= tokens.size() || !tokens[i].isName()) return i;
    if (parts) parts->append(tokens[i].name());
    size_t end = i + 1;
    // A dot counts only when a name follows it directly. For the tokens of a.b.c from 0 the result
    // is 5; for "a .b" it is 1, since the blank ends the name.
    while (end + 1 < tokens.size() && tokens[end].isSymbol(".") && tokens[end + 1].isName()) {
        if (parts) parts->append(tokens[end + 1].name());
        end += 2;
    }
    return end;
}

// Words after which a following name is not an alias of DUAL.
bool isClauseWord(const Token& t) {
    static const QSet<QString> words = {
        QStringLiteral("WHERE"),  QStringLiteral("GROUP"),   QStringLiteral("ORDER"),
        QStringLiteral("UNION"),  QStringLiteral("MINUS"),   QStringLiteral("INTERSECT"),
        QStringLiteral("EXCEPT"), QStringLiteral("CONNECT"), QStringLiteral("START"),
        QStringLiteral("HAVING"), QStringLiteral("JOIN"),    QStringLiteral("INNER"),
        QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),   QStringLiteral("FULL"),
        QStringLiteral("CROSS"),  QStringLiteral("NATURAL"), QStringLiteral("ON"),
        QStringLiteral("WINDOW"), QStringLiteral("LIMIT"),   QStringLiteral("FETCH"),
        QStringLiteral("FOR"),    QStringLiteral("OFFSET"),  QStringLiteral("USING"),
    };
    // A quoted name has another kind and cannot match, so a quoted "WHERE" after DUAL still counts
    // as its alias.
    return t.kind == Kind::Word && words.contains(t.text.toUpper());
}

// Words that end an expression operand rather than name a function.
bool isKeyword(const Token& t) {
    static const QSet<QString> words = {
        QStringLiteral("SELECT"),  QStringLiteral("FROM"),     QStringLiteral("WHERE"),
        QStringLiteral("AND"),     QStringLiteral("OR"),       QStringLiteral("NOT"),
        QStringLiteral("IN"),      QStringLiteral("IS"),       QStringLiteral("LIKE"),
        QStringLiteral("BETWEEN"), QStringLiteral("EXISTS"),   QStringLiteral("WHEN"),
        QStringLiteral("THEN"),    QStringLiteral("ELSE"),     QStringLiteral("CASE"),
        QStringLiteral("END"),     QStringLiteral("ON"),       QStringLiteral("AS"),
        QStringLiteral("BY"),      QStringLiteral("HAVING"),   QStringLiteral("VALUES"),
        QStringLiteral("SET"),     QStringLiteral("INTO"),     QStringLiteral("UNION"),
        QStringLiteral("ALL"),     QStringLiteral("DISTINCT"), QStringLiteral("JOIN"),
        QStringLiteral("OVER"),    QStringLiteral("RETURN"),   QStringLiteral("ANY"),
        QStringLiteral("SOME"),
    };
    // Bare words only: a quoted "END" is a name and can be an operand of ||.
    return t.kind == Kind::Word && words.contains(t.text.toUpper());
}

// SYSDATE, USER, DUAL, MINUS, DELETE without FROM, table(f(...)) and routine names.
Tokens rewriteNames(const Tokens& in) {
    // One pass over the input, with i as the read position. Each branch must move i forward, and
    // depth follows the input's parentheses, including those that are not copied to out.
    Tokens out;
    out.reserve(in.size());
    int depth = 0;
    std::vector<int> dropClosing;  // depths whose ')' belonged to a removed table(
    auto put = [&](const Token& t) { out.push_back(t); };
    // Looks back in out rather than in, so it sees words as already rewritten. It compares the
    // nearest token that is not trivia and gives false when there is none.
    auto previousWord = [&](const char* w) {
        for (auto it = out.rbegin(); it != out.rend(); ++it) {
            if (!it->isTrivia()) return it->isWord(w);
        }
        return false;
    };
    size_t i = 0;
    while (i < in.size()) {
        const Token& t = in[i];
        if (t.isSymbol("(")) {
            ++depth;
            put(t);
            ++i;
            continue;
        }
        if (t.isSymbol(")")) {
            // For table(f(x)) the removed parenthesis is recorded at depth 1. The ')' of f comes
            // at depth 2 and is kept; the next comes at depth 1 and is dropped. The test has to
            // run before depth is lowered.
            if (!dropClosing.empty() && dropClosing.back() == depth) {
                dropClosing.pop_back();
            } else {
                put(t);
            }
            --depth;
            ++i;
            continue;
        }
        if (t.kind == Kind::String && !t.text.startsWith(QLatin1Char('\''))) {
            // N'...' and q'[...]' are Oracle's; SQLite reads the same text as a plain literal.
            put({Kind::String, sqlString(t.stringValue())});
            ++i;
            continue;
        }
        // Blanks, comments, numbers and operators are copied unchanged, so the layout of the
        // statement survives.
        if (!t.isName()) {
            put(t);
            ++i;
            continue;
        }
        QStringList parts;
        const size_t end = dottedEnd(in, i, &parts);
        const size_t after = nextSignificant(in, end);
        const bool callFollows = after < in.size() && in[after].isSymbol("(");
        // dottedEnd swallows the dots between names, so this is true only for a dot after
        // something else, as in f(x).user. Such a name is a member and must not be rewritten.
        const bool afterDot = !out.empty() && out.back().isSymbol(".");
        // Only a bare word standing alone is tested here. In t.user or a quoted "USER" the name is
        // an ordinary identifier and falls to the code below.
        if (parts.size() == 1 && t.kind == Kind::Word && !afterDot) {
            const QString upper = t.text.toUpper();
            if (upper == QLatin1String("SYSDATE")) {
                put(word(QStringLiteral("ora_sysdate()")));
            } else if (upper == QLatin1String("USER") && !callFollows && !previousWord("AS")) {
                // Left as written where it is an alias (x AS user) or is followed by an argument
                // list.
                put(word(QStringLiteral("ora_user()")));
            } else if (upper == QLatin1String("DUAL")) {
                // DUAL becomes a one-row subquery with its DUMMY column.
                put(word(QStringLiteral("(SELECT 'X' AS DUMMY)")));
                const bool aliased = after < in.size() &&
                                     ((in[after].kind == Kind::Word && !isClauseWord(in[after])) ||
                                      in[after].kind == Kind::QuotedName);
                // Without an alias the subquery is named by the original word, so dual.dummy still
                // resolves: FROM dual WHERE gives FROM (SELECT 'X' AS DUMMY) dual WHERE, while
                // FROM dual d keeps just d.
                if (!aliased) {
                    put(space());
                    put(word(t.text));
                }
            } else if (callFollows && !previousWord("INTO") && !previousWord("TABLE") &&
                       !builtinFunction(upper).isEmpty()) {
                // After INTO or TABLE the name is a table followed by its column list, not a call,
                // so a table that shares a function's name keeps it.
                put(word(builtinFunction(upper)));
            } else if (upper == QLatin1String("MINUS")) {
                put(word(QStringLiteral("EXCEPT")));
            } else if (upper == QLatin1String("DELETE") && after < in.size() &&
                       in[after].isName() && !in[after].isWord("FROM")) {
                // DELETE t WHERE ... becomes DELETE FROM t WHERE ...; the blanks that followed
                // DELETE are copied later, in front of the table name.
                put(t);
                put(space());
                put(word(QStringLiteral("FROM")));
            } else if (upper == QLatin1String("TABLE") && callFollows) {
                // table(f(...)) becomes the table-valued function f(...) itself.
                i = after + 1;
                // The skipped '(' still counts, because its ')' will lower depth when it is
                // reached.
                ++depth;
                dropClosing.push_back(depth);
                continue;
            } else {
                put(t);
            }
            i = end;
            continue;
        }
        // Three parts are taken as a routine even without arguments, and () is then added. Two
        // parts need a following '(' and must not come after INTO, TABLE or REFERENCES, where
        // orvex.t (id) is a table with its columns.
        const bool routine =
            isSchema(t) && !afterDot &&
            ((parts.size() == 3) || (parts.size() == 2 && callFollows && !previousWord("INTO") &&
                                     !previousWord("TABLE") && !previousWord("REFERENCES")));
        if (routine) {
            put(word(routineName(parts.join(QLatin1Char('.'))) +
                     (callFollows ? QString() : QStringLiteral("()"))));
        } else if (isSessionTable(parts) && !afterDot) {
            // ORVEX.CLAUSULA_IN becomes temp.CLAUSULA_IN: the schema gives way to SQLite's schema
            // for temporary tables.
            put(word(QStringLiteral("temp.") + parts.last()));
        } else {
            // Copies the original tokens, not parts, so quotes and letter case stay.
            for (size_t k = i; k < end; ++k) put(in[k]);
        }
        i = end;
    }
    // table(f(...) without its closing parenthesis must not come out balanced.
    if (!dropClosing.empty())
        throw DatabaseError(QStringLiteral("ORA-00907: missing right parenthesis"));
    return out;
}

// Expression tree just deep enough to find the operands of ||: parentheses and CASE ... END.
struct Node {
    enum class Type { Leaf, Paren, Case } type = Type::Leaf;
    Token token;                 // Leaf: the token; Case: the CASE word
    Token closing;               // Case: the END word
    std::vector<Node> children;  // Paren and Case: what lies inside

    // A Paren or Case is never trivia, even with nothing inside, so skipping blanks cannot pass
    // over it.
    bool isTrivia() const { return type == Type::Leaf && token.isTrivia(); }
};

// Parentheses and CASE ... END may nest this deep; past it a statement is refused rather than
// parsed by recursion that could run out of stack.
constexpr int kMaxNesting = 1000;

// The nodes up to the ')' or END that closes the enclosing parenthesis or CASE. A statement whose
// parentheses or CASEs do not pair up is refused: it is never repaired into another one.
std::vector<Node> parseNodes(const Tokens& tokens, size_t& i, Node::Type enclosing, int depth,
                             Token* closing) {
    // The top level is depth 0 and each parenthesis or CASE adds one, so 1000 levels pass and the
    // next one throws.
    if (depth > kMaxNesting) {
        throw DatabaseError(QStringLiteral("Comando SQL aninhado demais: mais de %1 níveis de "
                                           "parênteses ou CASE")
                                .arg(kMaxNesting));
    }
    std::vector<Node> nodes;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        // Accepted only when a parenthesis is the innermost open construct. Inside a CASE it means
        // END is missing, and at the top level it has no opener.
        if (t.isSymbol(")")) {
            if (enclosing == Node::Type::Paren) {
                ++i;
                return nodes;
            }
            throw DatabaseError(enclosing == Node::Type::Case
                                    ? QStringLiteral("ORA-00905: missing keyword")
                                    : QStringLiteral("ORA-00933: SQL command not properly ended"));
        }
        // Only the innermost CASE consumes END. Anywhere else the word is kept as a plain leaf.
        if (t.isWord("END") && enclosing == Node::Type::Case) {
            *closing = t;
            ++i;
            return nodes;
        }
        // i is shared by all levels of the recursion: it passes the opener here, and the nested
        // call leaves it just after the matching closer.
        ++i;
        if (t.isSymbol("(")) {
            Node paren;
            paren.type = Node::Type::Paren;
            paren.children = parseNodes(tokens, i, Node::Type::Paren, depth + 1, nullptr);
            nodes.push_back(std::move(paren));
        } else if (t.isWord("CASE")) {
            Node node;
            node.type = Node::Type::Case;
            node.token = t;
            // The END token is kept so that rendering gives back its original spelling.
            node.children = parseNodes(tokens, i, Node::Type::Case, depth + 1, &node.closing);
            nodes.push_back(std::move(node));
        } else {
            nodes.push_back({Node::Type::Leaf, t, {}, {}});
        }
    }
    // The input ran out. At the top level that is the normal end; inside a parenthesis or CASE the
    // closer is missing.
    if (enclosing == Node::Type::Paren) {
        throw DatabaseError(QStringLiteral("ORA-00907: missing right parenthesis"));
    }
    if (enclosing == Node::Type::Case)
        throw DatabaseError(QStringLiteral("ORA-00905: missing keyword"));
    return nodes;
}

// Trivia are leaves too, so untouched parts come out with their blanks and comments. A Paren
// stores no tokens of its own, hence the literal brackets here.
void renderNodes(const std::vector<Node>& nodes, QString& out) {
    for (const Node& node : nodes) {
        switch (node.type) {
            case Node::Type::Leaf:
                out += node.token.text;
                break;
            case Node::Type::Paren:
                out += QLatin1Char('(');
                renderNodes(node.children, out);
                out += QLatin1Char(')');
                break;
            case Node::Type::Case:
                out += node.token.text;
                renderNodes(node.children, out);
                out += node.closing.text;
                break;
        }
    }
}

// The type is tested first because a Paren's token is unset and a Case's token is its CASE word.
bool isNamePart(const Node& n) {
    return n.type == Node::Type::Leaf && n.token.isName();
}
bool isDot(const Node& n) {
    return n.type == Node::Type::Leaf && n.token.isSymbol(".");
}
bool isConcat(const Node& n) {
    return n.type == Node::Type::Leaf && n.token.isSymbol("||");
}

size_t skipTriviaForward(const std::vector<Node>& nodes, size_t i) {
    while (i < nodes.size() && nodes[i].isTrivia()) ++i;
    return i;
}

// Start of a dotted name that ends at index last (inclusive).
size_t dottedStartBackward(const std::vector<Node>& nodes, size_t last) {
    // Steps back two nodes for each dot and name: for a.b.c with last at 4 the start is 0.
    size_t start = last;
    while (start >= 2 && isDot(nodes[start - 1]) && isNamePart(nodes[start - 2])) start -= 2;
    return start;
}

// The operand that ends at index last (inclusive): its first index, or npos when none.
size_t operandStart(const std::vector<Node>& nodes, size_t last) {
    const Node& n = nodes[last];
    if (n.type == Node::Type::Case) return last;
    if (n.type == Node::Type::Paren) {
        // A function call: the name before the argument list (blanks allowed between).
        if (last == 0) return last;
        size_t k = last - 1;
        while (k > 0 && nodes[k].isTrivia()) --k;
        // For pkg.f (x) the walk goes from the argument list back to f, then to pkg. In x IN (1)
        // the word before is a keyword, so the operand is the parenthesis alone.
        if (isNamePart(nodes[k]) && !isKeyword(nodes[k].token)) {
            return dottedStartBackward(nodes, k);
        }
        return last;
    }
    switch (n.token.kind) {
        case Kind::String:
        case Kind::Number:
        case Kind::Parameter:
            return last;
        case Kind::Word:
        case Kind::QuotedName:
            // A keyword ends the search: with npos the caller leaves the || as it stands.
            if (isKeyword(n.token)) return std::string::npos;
            return dottedStartBackward(nodes, last);
        default:
            return std::string::npos;
    }
}

// The operand that starts at index first: the index past its end, or npos when none.
size_t operandEnd(const std::vector<Node>& nodes, size_t first) {
    // Callers pass the result of skipTriviaForward unchecked, which is nodes.size() when nothing
    // follows the operator.
    if (first >= nodes.size()) return std::string::npos;
    const Node& n = nodes[first];
    if (n.type != Node::Type::Leaf) return first + 1;
    switch (n.token.kind) {
        case Kind::String:
        case Kind::Number:
        case Kind::Parameter:
            return first + 1;
        case Kind::Word:
        case Kind::QuotedName: {
            if (isKeyword(n.token)) return std::string::npos;
            size_t end = first + 1;
            while (end + 1 < nodes.size() && isDot(nodes[end]) && isNamePart(nodes[end + 1])) {
                end += 2;
            }
            const size_t call = skipTriviaForward(nodes, end);
            // The argument list belongs to the operand, so in a || f (x) the call is taken whole.
            // The end is otherwise the one before the blanks, which therefore stay outside.
            if (call < nodes.size() && nodes[call].type == Node::Type::Paren) return call + 1;
            return end;
        }
        default:
            return std::string::npos;
    }
}

void rewriteConcat(std::vector<Node>& nodes) {
    // Inner levels first: their nodes are moved into the new call below and would not be visited
    // afterwards.
    for (Node& node : nodes) {
        if (node.type != Node::Type::Leaf) rewriteConcat(node.children);
    }
    for (size_t j = 0; j < nodes.size(); ++j) {
        if (!isConcat(nodes[j]) || j == 0) continue;
        size_t leftLast = j - 1;
        while (leftLast > 0 && nodes[leftLast].isTrivia()) --leftLast;
        const size_t start = operandStart(nodes, leftLast);
        // The walk back can stop on a blank at index 0, when nothing stands to the left of the
        // operator.
        if (start == std::string::npos || nodes[leftLast].isTrivia()) continue;
        // Collect operator positions and the end of the last operand of the chain.
        size_t operandsEnd = leftLast + 1;
        std::vector<size_t> operators;
        // A whole chain becomes one call. For a||b||c the operators are at 1 and 3 and operandsEnd
        // is 5, which gives ora_concat(a,b,c) instead of nested calls.
        size_t k = j;
        while (k < nodes.size() && isConcat(nodes[k])) {
            const size_t first = skipTriviaForward(nodes, k + 1);
            const size_t end = operandEnd(nodes, first);
            // An operator without a usable right operand ends the chain; the operands found before
            // it are still joined.
            if (end == std::string::npos) break;
            operators.push_back(k);
            operandsEnd = end;
            const size_t following = skipTriviaForward(nodes, end);
            if (following < nodes.size() && isConcat(nodes[following])) {
                k = following;
            } else {
                break;
            }
        }
        if (operators.empty()) continue;
        Node call;
        call.type = Node::Type::Paren;
        // Moves everything in the range, blanks included, and puts a comma where each operator
        // stood. The moved-from nodes are erased right after.
        for (size_t m = start; m < operandsEnd; ++m) {
            if (std::find(operators.begin(), operators.end(), m) != operators.end()) {
                call.children.push_back({Node::Type::Leaf, symbol(QStringLiteral(",")), {}, {}});
            } else {
                call.children.push_back(std::move(nodes[m]));
            }
        }
        std::vector<Node> replacement;
        replacement.push_back({Node::Type::Leaf, word(QStringLiteral("ora_concat")), {}, {}});
        replacement.push_back(std::move(call));
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(start),
                    nodes.begin() + static_cast<std::ptrdiff_t>(operandsEnd));
        nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(start),
                     std::make_move_iterator(replacement.begin()),
                     std::make_move_iterator(replacement.end()));
        // The range has shrunk to two nodes, the name at start and the Paren after it. Continuing
        // from the Paren keeps j valid, and the loop goes on with what follows the call.
        j = start + 1;
    }
}

bool isWordNode(const Node& n, const char* w) {
    return n.type == Node::Type::Leaf && n.token.isWord(w);
}

// a LIKE p [ESCAPE e] becomes a GLOB ora_like_glob(p [, e]); runs after rewriteConcat, so a
// pattern built with || is one operand.
void rewriteLike(std::vector<Node>& nodes) {
    // As in rewriteConcat, nested levels go first because the pattern's nodes are moved into the
    // new call.
    for (Node& node : nodes) {
        if (node.type != Node::Type::Leaf) rewriteLike(node.children);
    }
    for (size_t j = 0; j < nodes.size(); ++j) {
        if (!isWordNode(nodes[j], "LIKE")) continue;
        const size_t first = skipTriviaForward(nodes, j + 1);
        const size_t end = operandEnd(nodes, first);
        // Checked before anything is moved, so a LIKE with no recognizable pattern stays
        // unchanged.
        if (end == std::string::npos) continue;
        Node call;
        call.type = Node::Type::Paren;
        for (size_t m = first; m < end; ++m) call.children.push_back(std::move(nodes[m]));
        // Grows past ESCAPE only when its operand is found; otherwise the ESCAPE word stays in the
        // text after the call.
        size_t replaced = end;
        const size_t escape = skipTriviaForward(nodes, end);
        if (escape < nodes.size() && isWordNode(nodes[escape], "ESCAPE")) {
            const size_t escapeFirst = skipTriviaForward(nodes, escape + 1);
            const size_t escapeEnd = operandEnd(nodes, escapeFirst);
            if (escapeEnd != std::string::npos) {
                call.children.push_back({Node::Type::Leaf, symbol(QStringLiteral(",")), {}, {}});
                for (size_t m = escapeFirst; m < escapeEnd; ++m)
                    call.children.push_back(std::move(nodes[m]));
                replaced = escapeEnd;
            }
        }
        // The operator is renamed in place, so a preceding NOT still applies. As an example, a
        // LIKE 'x%' ESCAPE '!' becomes a GLOB ora_like_glob('x%','!').
        nodes[j].token = word(QStringLiteral("GLOB"));
        std::vector<Node> replacement;
        replacement.push_back({Node::Type::Leaf, word(QStringLiteral("ora_like_glob")), {}, {}});
        replacement.push_back(std::move(call));
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(first),
                    nodes.begin() + static_cast<std::ptrdiff_t>(replaced));
        nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(first),
                     std::make_move_iterator(replacement.begin()),
                     std::make_move_iterator(replacement.end()));
    }
}

// Names go first because the tree is built from the rewritten tokens. Trees do not outlive this
// call; only the rendered text is returned.
QString rewriteExpressions(const Tokens& tokens) {
    const Tokens named = rewriteNames(tokens);
    size_t i = 0;
    std::vector<Node> nodes = parseNodes(named, i, Node::Type::Leaf, 0, nullptr);
    rewriteConcat(nodes);
    rewriteLike(nodes);
    QString out;
    renderNodes(nodes, out);
    return out;
}

// SET ROLE x IDENTIFIED BY y: the suite checks the role's password in ora_set_role.
QString setRole(const Tokens& tokens, size_t roleWord) {
    size_t i = nextSignificant(tokens, roleWord + 1);
    size_t identified = i;
    while (identified < tokens.size() && !tokens[identified].isWord("IDENTIFIED")) ++identified;
    // The text of the range without outer blanks and trailing semicolons. A single quoted
    // identifier gives its bare name; anything else is rendered as written.
    auto textOf = [&](size_t from, size_t to) {
        Tokens part(tokens.begin() + static_cast<std::ptrdiff_t>(from),
                    tokens.begin() + static_cast<std::ptrdiff_t>(to));
        while (!part.empty() && (part.back().isTrivia() || part.back().isSymbol(";")))
            part.pop_back();
        while (!part.empty() && part.front().isTrivia()) part.erase(part.begin());
        if (part.size() == 1 && part.front().kind == Kind::QuotedName) return part.front().name();
        return render(part);
    };
    const QString role = textOf(i, identified);
    // Without IDENTIFIED BY the second argument is the SQL word NULL, unquoted, which differs from
    // an empty password.
    QString password = QStringLiteral("NULL");
    if (identified < tokens.size()) {
        const size_t by = nextSignificant(tokens, identified + 1);
        if (by < tokens.size() && tokens[by].isWord("BY")) {
            password = sqlString(textOf(by + 1, tokens.size()));
        }
    }
    // Both values go into one arg call on purpose: with chained calls a %2 inside the role name
    // would be replaced by the password.
    return QStringLiteral("SELECT ora_set_role(%1, %2)").arg(sqlString(role), password);
}

// Inside a block a leading name counts as a routine call unless it is listed here, so a statement
// keyword missing from the set would turn into SELECT keyword().
bool isStatementWord(const Token& t) {
    static const QSet<QString> words = {
        QStringLiteral("SELECT"),  QStringLiteral("INSERT"),   QStringLiteral("UPDATE"),
        QStringLiteral("DELETE"),  QStringLiteral("WITH"),     QStringLiteral("MERGE"),
        QStringLiteral("CREATE"),  QStringLiteral("DROP"),     QStringLiteral("ALTER"),
        QStringLiteral("COMMIT"),  QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"),
        QStringLiteral("PRAGMA"),  QStringLiteral("VALUES"),   QStringLiteral("EXPLAIN"),
        QStringLiteral("REPLACE"), QStringLiteral("ATTACH"),   QStringLiteral("DETACH"),
        QStringLiteral("SET"),     QStringLiteral("NULL"),     QStringLiteral("ANALYZE"),
        QStringLiteral("VACUUM"),  QStringLiteral("REINDEX"),  QStringLiteral("BEGIN"),
        QStringLiteral("END"),
    };
    return t.kind == Kind::Word && words.contains(t.text.toUpper());
}

// One statement; inBlock makes a leading routine name a call.
QString translateStatement(const Tokens& tokens, bool inBlock) {
    const size_t first = nextSignificant(tokens, 0);
    if (first >= tokens.size()) return {};
    const Token& head = tokens[first];
    if (head.isWord("SET")) {
        // SET is special only before ROLE; UPDATE's SET never stands at the head of a statement,
        // and other SET commands go on as ordinary text.
        const size_t role = nextSignificant(tokens, first + 1);
        if (role < tokens.size() && tokens[role].isWord("ROLE")) return setRole(tokens, role);
    }
    size_t callAt = std::string::npos;
    if (head.isWord("CALL")) {
        callAt = nextSignificant(tokens, first + 1);
    } else if (inBlock && head.isName() && !isStatementWord(head)) {
        // Outside a block a call needs the word CALL, since a leading name there is passed on as
        // plain text.
        callAt = first;
    }
    if (callAt != std::string::npos && callAt < tokens.size() && tokens[callAt].isName()) {
        QStringList parts;
        const size_t end = dottedEnd(tokens, callAt, &parts);
        const size_t after = nextSignificant(tokens, end);
        const bool hasArguments = after < tokens.size() && tokens[after].isSymbol("(");
        // CALL orvex_fis.pkg.p(1) becomes SELECT orvex_fis__pkg__p(1), and without an argument
        // list () is added. The remaining tokens follow unchanged, and the whole still goes
        // through the expression rewrites, so the arguments are translated too.
        Tokens call{word(QStringLiteral("SELECT")), space(),
                    word(routineName(parts.join(QLatin1Char('.'))) +
                         (hasArguments ? QString() : QStringLiteral("()")))};
        call.insert(call.end(), tokens.begin() + static_cast<std::ptrdiff_t>(end), tokens.end());
        return rewriteExpressions(call);
    }
    return rewriteExpressions(tokens);
}

// Splits at the semicolons outside parentheses.
std::vector<Tokens> splitStatements(const Tokens& tokens) {
    // Starts with one empty statement, so back() is always valid. A final semicolon leaves an
    // empty entry at the end, which the caller has to skip.
    std::vector<Tokens> statements(1);
    int depth = 0;
    for (const Token& t : tokens) {
        if (t.isSymbol("(")) ++depth;
        if (t.isSymbol(")")) --depth;
        // An extra ')' makes depth negative, and the semicolon still splits; the mismatch is then
        // reported when the piece is parsed.
        if (t.isSymbol(";") && depth <= 0) {
            statements.emplace_back();
            continue;
        }
        statements.back().push_back(t);
    }
    return statements;
}

bool isBlank(const Tokens& tokens) {
    return nextSignificant(tokens, 0) >= tokens.size();
}

}  // namespace

// rewriteNames takes a dotted name for a routine only when its first part is listed here.
// Comparison ignores letter case.
const QStringList& schemas() {
    static const QStringList names = {
        QStringLiteral("ORVEX"),     QStringLiteral("ORVEX_FIS"), QStringLiteral("ORVEX_GER"),
        QStringLiteral("ORVEX_FIN"), QStringLiteral("ORVEX_MAT"), QStringLiteral("ORVEX_VEN"),
        QStringLiteral("ORVEX_NFE"),
    };
    return names;
}

// Each entry must be written as SCHEMA.TABLE, because isSessionTable compares the joined two-part
// name.
const QStringList& sessionTables() {
    static const QStringList names = {
        QStringLiteral("ORVEX.ORVEX_SESSION"),
        QStringLiteral("ORVEX.CLAUSULA_IN"),
        QStringLiteral("ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO"),
        QStringLiteral("ORVEX_FIS.INCONSISTENCIA_PENDENTE"),
    };
    return names;
}

// Makes one identifier from a dotted name: ORVEX."Pkg".Proc gives orvex__pkg__proc. Quoted parts
// are lower-cased as well, so all spellings of a name meet in one.
QString routineName(const QString& dottedName) {
    QStringList parts = dottedName.split(QLatin1Char('.'));
    for (QString& part : parts) {
        part = part.trimmed();
        // The size test keeps a lone quote, which both starts and ends with itself, from being
        // taken for a quoted name.
        if (part.startsWith(QLatin1Char('"')) && part.endsWith(QLatin1Char('"')) &&
            part.size() >= 2) {
            part = part.mid(1, part.size() - 2);
        }
        part = part.toLower();
    }
    return parts.join(QStringLiteral("__"));
}

// Returns the statements in the order they must run; blank input gives an empty list, and a block
// may give several or none.
std::vector<QString> toSqlite(const QString& oracleSql) {
    const Tokens tokens = tokenize(oracleSql);
    std::vector<QString> result;
    const size_t first = nextSignificant(tokens, 0);
    if (first < tokens.size() && tokens[first].isWord("BEGIN")) {
        // A block: BEGIN a; b; END; runs as the statements a and b.
        size_t last = tokens.size();
        auto previousSignificant = [&](size_t before) {
            size_t k = before;
            while (k > 0) {
                --k;
                if (!tokens[k].isTrivia()) return k;
            }
            return tokens.size();
        };
        // Finds the last token that matters, stepping over one closing semicolon. tokens.size()
        // stands for "none" and is tested before each use as an index.
        size_t end = previousSignificant(last);
        if (end < tokens.size() && tokens[end].isSymbol(";")) end = previousSignificant(end);
        // A BEGIN without a closing END is no block and falls through to the single-statement path
        // with its text intact.
        if (end < tokens.size() && end > first && tokens[end].isWord("END")) {
            const Tokens body(tokens.begin() + static_cast<std::ptrdiff_t>(first + 1),
                              tokens.begin() + static_cast<std::ptrdiff_t>(end));
            for (const Tokens& statement : splitStatements(body)) {
                if (isBlank(statement)) continue;
                const size_t head = nextSignificant(statement, 0);
                // Only NULL standing alone is skipped; with anything after it the statement is
                // translated as usual.
                if (statement[head].isWord("NULL") &&
                    nextSignificant(statement, head + 1) >= statement.size()) {
                    continue;  // NULL; does nothing
                }
                result.push_back(translateStatement(statement, true));
            }
            return result;
        }
    }
    // One statement; a trailing semicolon is dropped.
    Tokens statement = tokens;
    // Drops trailing blanks and comments up to and including the first semicolon met from the end,
    // then stops.
    while (!statement.empty() && (statement.back().isTrivia() || statement.back().isSymbol(";"))) {
        if (statement.back().isSymbol(";")) {
            statement.pop_back();
            break;
        }
        statement.pop_back();
    }
    const QString translated = translateStatement(statement, false);
    // Blank text yields no statement rather than an empty one.
    if (!translated.trimmed().isEmpty()) result.push_back(translated);
    return result;
}

}  // namespace orvex::db::dialect
