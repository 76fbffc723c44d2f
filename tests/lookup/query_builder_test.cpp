/*
 * Checks the exact text that the lookup module's SQL builders produce, comparing whole strings so
 * that every blank counts. The tests cover wrapping a caller's query in a subselect, turning an
 * operator and a typed value into a predicate, folding case and accents around it, filtering by
 * status, trimming, and rewriting a statement's ordering. Larger sets of inputs sit in tables
 * whose rows are run through one loop with a trace naming the case. No database takes part, so
 * what is fixed here is the text and not its result. The final test feeds each rewritten statement
 * into the next rewrite, because the sort direction is kept in the statement's own text.
 */
#include "lookup/query_builder.h"

#include "db/error.h"

#include <gtest/gtest.h>

using namespace orvex::lookup;
using orvex::Error;

namespace {

// Marker lines that follow the wrapped query at indexes 3 and 4 of the list. Without an ordering
// field the list ends there with five entries; an ordering becomes the sixth.
const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

TEST(EnvolverConsulta, FormsOfTheWrapping) {
    // The line break and the inner "order by" must come through untouched: the caller's query is a
    // single list entry, whatever it contains.
    const QString sql = QStringLiteral("select a,\r\n b from t order by a");
    EXPECT_EQ(EnvolverConsulta(sql, WrapForm::Plain),
              (QStringList{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), W, O}));
    EXPECT_EQ(
        EnvolverConsulta(sql, WrapForm::Aliased),
        (QStringList{QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), W, O}));
    // The ordering field is trimmed of blanks and control characters and quoted as an identifier.
    EXPECT_EQ(EnvolverConsulta(sql, WrapForm::Plain, QStringLiteral(" \tNOME\r\n")),
              (QStringList{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), W, O,
                           QStringLiteral("ORDER BY \"NOME\"")}));
    // last() is the ordering line here. The quote inside a"b is doubled and the whole name is
    // enclosed, giving "a""b".
    EXPECT_EQ(EnvolverConsulta(sql, WrapForm::Plain, QStringLiteral("a\"b")).last(),
              QStringLiteral("ORDER BY \"a\"\"b\""));
    // The aliased form adds no ordering line even when a field is given, hence five entries and
    // not six.
    EXPECT_EQ(EnvolverConsulta(sql, WrapForm::Aliased, QStringLiteral("NOME")).size(), 5);
}

// The expected predicate includes its trailing blank, which is part of what the function returns.
struct PredicateCase {
    const char* operador;
    const char* valor;
    const char* predicate;
};

TEST(Predicado, EachOperator) {
    // Doubling is easiest to follow in the case whose value is two quotes: they become four, and
    // the enclosing pair makes six in a row. Typed % and _ are not escaped, so under LIKE they
    // still act as wildcards.
    const PredicateCase cases[] = {
        {"Contendo", "abc", "LIKE '%abc%' "},
        {"Iniciado", "abc", "LIKE 'abc%' "},
        {"Finalizado", "abc", "LIKE '%abc' "},
        {"=", "abc", "= 'abc' "},
        {"<", "5", "< '5' "},
        {"<=", "5", "<= '5' "},
        {">", "5", "> '5' "},
        {">=", "5", ">= '5' "},
        {"<>", "5", "<> '5' "},
        // Empty text: two percent signs (every non-null row), or the empty literal.
        {"Contendo", "", "LIKE '%%' "},
        {"=", "", "= '' "},
        // Quotes doubled; wildcards kept; blanks and control characters trimmed at the ends only.
        {"Contendo", "O'Brien", "LIKE '%O''Brien%' "},
        {"=", "''", "= '''''' "},
        {"Iniciado", "50%_x", "LIKE '50%_x%' "},
        {"=", "50%", "= '50%' "},
        {"Contendo", " \t a  b \r\n", "LIKE '%a  b%' "},
        // The operator is compared whole and case-sensitively: anything else is a comparison.
        {"contendo", "a", "contendo 'a' "},
        {"", "a", " 'a' "},
    };
    for (const PredicateCase& c : cases) {
        SCOPED_TRACE(c.operador);
        EXPECT_EQ(Predicado(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.predicate));
    }
}

TEST(Predicado, RefusesANulInsideTheTextAndTrimsOneAtTheEnds) {
    // Built from a QChar because the const char* tables above cannot carry it: a C string ends at
    // its first NUL.
    const QString nul(QChar(0));
    EXPECT_THROW(
        Predicado(QStringLiteral("Contendo"), QStringLiteral("a") + nul + QStringLiteral("b")),
        Error);
    // Trimming comes before the refusal. A NUL counts as a control character at either end and is
    // dropped, so only one left between other characters throws.
    EXPECT_EQ(Predicado(QStringLiteral("="), nul + QStringLiteral("ab") + nul),
              QStringLiteral("= 'ab' "));
}

struct ConditionCase {
    const char* field;
    const char* operador;
    const char* typed;
    CaseMode mode;
    const char* line;  // %U and %L: the folding lists of the upper and lower modes
};

// The column is folded in SQL while the typed text is folded before it becomes a literal, and both
// must end up in the same alphabet or nothing would match. Under Upper, "ação" turns into 'ACAO',
// which is also what the SQL expression yields for a stored "Ação".
TEST(CondicaoPesquisa, CaseModesAndQuoting) {
    const ConditionCase cases[] = {
        {"DESCRICAO", "Contendo", "abc", CaseMode::Upper,
         "WHERE TRANSLATE(Upper(\"DESCRICAO\"), %U) LIKE '%ABC%' "},
        {"DESCRICAO", "Contendo", "AbC", CaseMode::Lower,
         "WHERE TRANSLATE(Lower(\"DESCRICAO\"), %L) LIKE '%abc%' "},
        {"DESCRICAO", "Contendo", "AbC", CaseMode::Identical, "WHERE \"DESCRICAO\" LIKE '%AbC%' "},
        // Every letter changes case, as the database maps the column, and loses its accent.
        {"NOME", "=", "ação", CaseMode::Upper, "WHERE TRANSLATE(Upper(\"NOME\"), %U) = 'ACAO' "},
        {"NOME", "=", "AÇÃO", CaseMode::Lower, "WHERE TRANSLATE(Lower(\"NOME\"), %L) = 'acao' "},
        {"NOME", "Iniciado", "Ñandú Élan", CaseMode::Upper,
         "WHERE TRANSLATE(Upper(\"NOME\"), %U) LIKE 'NANDU ELAN%' "},
        // Identical stays exact, accents included.
        {"NOME", "=", "Ação", CaseMode::Identical, "WHERE \"NOME\" = 'Ação' "},
        {"Data", "<", "x'y", CaseMode::Identical, "WHERE \"Data\" < 'x''y' "},
        {"NOME", "Contendo", "d'á", CaseMode::Upper,
         "WHERE TRANSLATE(Upper(\"NOME\"), %U) LIKE '%D''A%' "},
        // A quote in a column name cannot end the identifier.
        {"a\"b", "=", "1", CaseMode::Identical, "WHERE \"a\"\"b\" = '1' "},
        {"", "=", "1", CaseMode::Upper, "WHERE TRANSLATE(Upper(\"\"), %U) = '1' "},
    };
    // TRANSLATE pairs the two lists by position, so they must stay the same length: 24 accented
    // letters against 24 plain ones (5 A, 4 E, 4 I, 5 O, 4 U, C and N). Adding a letter to one
    // list alone would shift or drop mappings.
    const QString upperLists =
        QStringLiteral("'ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑ', 'AAAAAEEEEIIIIOOOOOUUUUCN'");
    const QString lowerLists =
        QStringLiteral("'áàâãäéèêëíìîïóòôõöúùûüçñ', 'aaaaaeeeeiiiiooooouuuucn'");
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The expected lines also use % for LIKE. A case whose pattern had % directly before a
        // capital U or L would be altered by these replacements.
        const QString line = QString::fromUtf8(c.line)
                                 .replace(QStringLiteral("%U"), upperLists)
                                 .replace(QStringLiteral("%L"), lowerLists);
        EXPECT_EQ(condicaoPesquisa(QString::fromUtf8(c.field), QString::fromUtf8(c.operador),
                                   QString::fromUtf8(c.typed), c.mode),
                  line);
    }
}

TEST(FiltroSituacao, ByTheTwoBoxes) {
    // The text starts with " AND", so it is made to be appended to a condition that is already
    // there.
    EXPECT_EQ(FiltroSituacao(QStringLiteral("ATIVO"), true, false),
              QStringLiteral(" AND ATIVO = 1 "));
    EXPECT_EQ(FiltroSituacao(QStringLiteral("ATIVO"), false, true),
              QStringLiteral(" AND ATIVO = 0 "));
    // With both boxes ticked no status is excluded, so no clause is produced. QString compares
    // null and empty as equal, so either passes.
    EXPECT_EQ(FiltroSituacao(QStringLiteral("ATIVO"), true, true), QString());
}

TEST(TrimControl, EndsOnly) {
    // A hex escape takes in every hex digit that follows it, so the blank after \x01 also keeps
    // the letter a out of the escape.
    EXPECT_EQ(trimControl(QStringLiteral("\x01 a b\x1f\t")), QStringLiteral("a b"));
    EXPECT_EQ(trimControl(QStringLiteral(" \r\n ")), QString());
    // Non-breaking space (160) is above 32 and stays.
    EXPECT_EQ(trimControl(QStringLiteral("\u00a0x")), QStringLiteral("\u00a0x"));
}

struct ReorderCase {
    const char* name;
    const char* statement;
    const char* field;
    const char* result;
};

TEST(ReescreverOrdenacao, SplitsAtTheFirstWhereAndOrderBy) {
    // The blanks show how the pieces are joined. Text before the first keyword keeps its own
    // trailing blank and the new keyword brings another, hence two before "where". In the
    // "nowhere" case the cut falls inside the word: "select no" and "from t" are rejoined around "
    // where ".
    const ReorderCase cases[] = {
        {"neither: appended after the final line break", "select * from t\r\n", "NOME",
         "select * from t\r\n order by \"NOME\" ASC /* ORDER ASC */"},
        {"where only", "select * from t where nome like :WordSearch\r\n", "NOME",
         "select * from t  where nome like :WordSearch order by \"NOME\" ASC /* ORDER ASC */"},
        {"order by only, another column", "select * from t order by CODIGO\r\n", "NOME",
         "select * from t  order by \"NOME\" ASC /* ORDER ASC */"},
        {"both, keywords in any case", "SELECT * FROM T WHERE A = 1 ORDER BY B\r\n", "B",
         "SELECT * FROM T  where A = 1 order by \"B\" ASC /* ORDER ASC */"},
        {"own ordering exactly the quoted column: removed", "select * from t order by \"NOME\"\r\n",
         "NOME", "select * from t "},
        {"where inside a longer word counts", "select nowhere from t\r\n", "X",
         "select no where from t order by \"X\" ASC /* ORDER ASC */"},
        {"quote in the name doubled", "select 1 from t\r\n", "a\"b",
         "select 1 from t\r\n order by \"a\"\"b\" ASC /* ORDER ASC */"},
    };
    for (const ReorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReescreverOrdenacao(QString::fromUtf8(c.statement), QString::fromUtf8(c.field)),
                  QString::fromUtf8(c.result));
    }
}

TEST(ReescreverOrdenacao, SameColumnTogglesAnotherStartsAscending) {
    // Each rewrite replaces the statement as one line, sent followed by CR LF.
    QString t = QStringLiteral("select * from t where a like :p\r\n");
    QStringList directions;
    // NOME starts ascending, flips to descending and flips back. CODIGO follows an ascending step,
    // so a plain toggle would give desc; getting asc shows that a new column starts afresh.
    for (const char* field : {"NOME", "NOME", "NOME", "CODIGO"}) {
        t = ReescreverOrdenacao(t, QString::fromUtf8(field)) + QStringLiteral("\r\n");
        directions << (t.contains(QStringLiteral("DESC /* ORDER DESC */")) ? QStringLiteral("desc")
                                                                           : QStringLiteral("asc"));
        // The window's title indicator reads the direction back from the statement.
        EXPECT_EQ(
            legacyOrder(t, QString::fromUtf8(field)),
            directions.last() == QStringLiteral("desc") ? Qt::DescendingOrder : Qt::AscendingOrder);
        // A column the statement is not ordered by has no direction at all, which differs from
        // ascending.
        EXPECT_EQ(legacyOrder(t, QStringLiteral("OUTRA")), std::nullopt);
        // The old ordering is replaced and not added to, however often the statement is rewritten,
        // and the where clause with its parameter survives every round.
        EXPECT_EQ(t.count(QStringLiteral("order by")), 1) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral(" where a like :p "))) << t.toStdString();
    }
    EXPECT_EQ(directions, (QStringList{QStringLiteral("asc"), QStringLiteral("desc"),
                                       QStringLiteral("asc"), QStringLiteral("asc")}));
}

}  // namespace
