/*
 * Checks the translation of an Oracle statement into a list of SQLite statements, purely as text
 * and without opening a database. Pairs of input and expected output run through one parameterised
 * test, grouped into whole statements, single rules, and literals with comments. Whatever no rule
 * touches must come out as written, spacing and letter case included. Input that cannot be read
 * properly has to raise a DatabaseError, as has nesting beyond a limit. The last test pins the
 * spelling of routine names, which the translated calls share.
 */
#include "db/dialect.h"
#include "db/error.h"

#include <gtest/gtest.h>

namespace orvex::db {
namespace {

struct Case {
    const char* oracle;
    // A list, because a BEGIN ... END block can give several statements, to be run in this order.
    std::vector<const char*> sqlite;
};

// Blanks and line breaks at the ends of a statement, such as those left over from a block, carry
// no meaning. Spacing inside is kept and compared exactly.
std::vector<QString> trimmed(const std::vector<QString>& statements) {
    std::vector<QString> out;
    for (const QString& s : statements) out.push_back(s.trimmed());
    return out;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.oracle;
}

// Only carries the parameter type; the tables below supply the rows.
class Translation : public testing::TestWithParam<Case> {};

TEST_P(Translation, RewritesToSqlite) {
    const Case& c = GetParam();
    std::vector<QString> expected;
    for (const char* s : c.sqlite) expected.push_back(QString::fromUtf8(s));
    // Whole lists are compared, so a missing, extra or reordered statement fails as well.
    EXPECT_EQ(trimmed(dialect::toSqlite(QString::fromUtf8(c.oracle))), expected);
}

// A routine's schema, package and name become one lower-case function name, with () added when the
// call had no arguments. In a block each call turns into its own SELECT: zera_inconsistencia
// followed by a DELETE gives two statements. A chain of || becomes a single ora_concat, since
// SQLite's operator gives NULL as soon as one side is NULL. dual becomes a one-row subquery that
// keeps its name or alias, and table(...) around a routine is dropped, leaving a table-valued
// call.
const Case kModuleStatements[] = {
    {"SET ROLE x IDENTIFIED BY y", {"SELECT ora_set_role('x', 'y')"}},
    {"BEGIN ORVEX.SET_NLS_PARAMETERS; END;", {"SELECT orvex__set_nls_parameters()"}},
    {"BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;",
     {"SELECT orvex__pkg_orvex__set_empresa(:empresa)"}},
    {"select user \"USER\" from dual",
     {"select ora_user() \"USER\" from (SELECT 'X' AS DUMMY) dual"}},
    {"SELECT SYSDATE \"Data\" FROM DUAL",
     {"SELECT ora_sysdate() \"Data\" FROM (SELECT 'X' AS DUMMY) DUAL"}},
    {"select ORVEX.PKG_ORVEX.Get_Empresa EMPRESA from dual",
     {"select orvex__pkg_orvex__get_empresa() EMPRESA from (SELECT 'X' AS DUMMY) dual"}},
    {"SELECT LOGOTIPO FROM ORVEX_FIS.EMPRESA\r\n WHERE CODIGO_EMPRESA = "
     "ORVEX.PKG_ORVEX.GET_EMPRESA\r\n",
     {"SELECT LOGOTIPO FROM ORVEX_FIS.EMPRESA\r\n WHERE CODIGO_EMPRESA = "
      "orvex__pkg_orvex__get_empresa()"}},
    {"select orvex.pkg_erro.mensagem_erro(:1) mensagem from dual",
     {"select orvex__pkg_erro__mensagem_erro(:1) mensagem from (SELECT 'X' AS DUMMY) dual"}},
    {"delete orvex.orvex_session where name like '*BDE*%'",
     {"delete FROM temp.orvex_session where name GLOB ora_like_glob('*BDE*%')"}},
    {"DELETE ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave",
     {"DELETE FROM temp.CLAUSULA_IN WHERE CHAVE = :Chave"}},
    {"BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
     {"SELECT orvex_fis__pkg_inconsistencia_contabil__grava_inconsistencia()"}},
    {"BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
     "ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
     {"SELECT orvex_fis__pkg_inconsistencia_contabil__zera_inconsistencia()",
      "DELETE FROM temp.INCONSISTENCIA_CONTABILIZACAO"}},
    {"INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )",
     {"INSERT INTO temp.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"}},
    {"select codigo_empresa, '('||to_char(codigo_empresa,'00')||') '||razao_social razao_social "
     "from orvex_fis.empresa where orvex.permissao_empresa(empresa.codigo_empresa) = 1",
     {"select codigo_empresa, ora_concat('(',ora_to_char(codigo_empresa,'00'),') ',razao_social) "
      "razao_social from orvex_fis.empresa where "
      "orvex__permissao_empresa(empresa.codigo_empresa) = 1"}},
    {"select (c.numero_conta || decode(c.digito, null, null, '-') || c.digito) detalhes_1 "
     "from orvex_fin.conta_corrente c",
     {"select (ora_concat(c.numero_conta , ora_decode(c.digito, null, null, '-') , c.digito)) "
      "detalhes_1 from orvex_fin.conta_corrente c"}},
    {"select nvl(sum(es.quantidade), 0) from "
     "table(orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual(al.codigo_empresa, "
     "al.codigo_almoxarifado, m.codigo_material, to_date(:data_inicial)-1)) es",
     {"select ora_nvl(sum(es.quantidade), 0) from "
      "orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual(al.codigo_empresa, "
      "al.codigo_almoxarifado, m.codigo_material, ora_to_date(:data_inicial)-1) es"}},
};
INSTANTIATE_TEST_SUITE_P(ModuleStatements, Translation, testing::ValuesIn(kModuleStatements));

// Rows with the same text on both sides state what must be left alone. The quote in the password
// pa'ss is doubled, because the quoted name turns into a string literal. Parentheses around a
// concatenation stay, so (b || c) becomes a call nested in the outer one. LIKE turns into GLOB,
// which respects case, and the whole concatenated pattern goes into ora_like_glob, as || binds
// tighter than LIKE.
const Case kRules[] = {
    // Schema tables, schema.dual and alias-qualified columns stay as written.
    {"select t.valor from orvex_fin.titulo_receber t, orvex.dual d where t.origem = 'F'",
     {"select t.valor from orvex_fin.titulo_receber t, orvex.dual d where t.origem = 'F'"}},
    // A three-part routine with arguments, in any case; a blank before the argument list.
    {"select Orvex_Fin.Pkg_Titulo_Receber.Valor_Aberto (t.seq, :data_base) from t",
     {"select orvex_fin__pkg_titulo_receber__valor_aberto (t.seq, :data_base) from t"}},
    // A routine call statement with a blank before its arguments and a NULL; statement.
    {"BEGIN\r\n  orvex.pkg_orvex.set_empresa (:e);\r\n  NULL;\r\nEND;\r\n",
     {"SELECT orvex__pkg_orvex__set_empresa (:e)"}},
    // DELETE with FROM and a single statement's semicolon.
    {"DELETE FROM t WHERE x = 1;", {"DELETE FROM t WHERE x = 1"}},
    {"DELETE t;", {"DELETE FROM t"}},
    {"select d.dummy from dual d", {"select d.dummy from (SELECT 'X' AS DUMMY) d"}},
    {"select 1 from dual where 1 = 1", {"select 1 from (SELECT 'X' AS DUMMY) dual where 1 = 1"}},
    {"select a from t minus select a from u", {"select a from t EXCEPT select a from u"}},
    {"SET ROLE \"Orvex_User\" IDENTIFIED BY \"pa'ss\"",
     {"SELECT ora_set_role('Orvex_User', 'pa''ss')"}},
    // Nothing inside strings, quoted names or comments changes.
    {"select 'sysdate || user from dual' x, \"SYSDATE\" -- dual minus user\r\n"
     "/* table(orvex.a.b(1)) || x */ from t",
     {"select 'sysdate || user from dual' x, \"SYSDATE\" -- dual minus user\r\n"
      "/* table(orvex.a.b(1)) || x */ from t"}},
    // Concatenation in and around CASE and parentheses, with parameters and numbers.
    {"select case when a = 1 then 'x' || b end || 'y' from t",
     {"select ora_concat(case when a = 1 then ora_concat('x' , b) end , 'y') from t"}},
    {"select a || (b || c) || :p || 1 from t",
     {"select ora_concat(a , (ora_concat(b , c)) , :p , 1) from t"}},
    {"select x from t where n like '%' || :texto || '%'",
     {"select x from t where n GLOB ora_like_glob(ora_concat('%' , :texto , '%'))"}},
    // The Oracle built-ins under their own names; SQLite's own functions and names that are
    // not calls stay.
    {"select Upper(a), round(b, 2), trunc (d), abs(c), sum(e), t.round, upper from t",
     {"select ora_upper(a), ora_round(b, 2), ora_trunc (d), abs(c), sum(e), t.round, upper "
      "from t"}},
    // NOT LIKE, ESCAPE, a call as the pattern.
    {"select 1 from t where a not like upper(:p) escape '\\' and b like 'x'",
     {"select 1 from t where a not GLOB ora_like_glob(ora_upper(:p),'\\') and b GLOB "
      "ora_like_glob('x')"}},
    // The session's own tables, in any case and with an alias; other tables of their schemas
    // stay.
    {"select c.numero from Orvex.Clausula_In c, orvex.usuario u, orvex_fis.inconsistencia_pendente",
     {"select c.numero from temp.Clausula_In c, orvex.usuario u, temp.inconsistencia_pendente"}},
    // Window functions and NULLS LAST pass untouched.
    {"select count(*) over(partition by g) c from t order by g nulls last",
     {"select count(*) over(partition by g) c from t order by g nulls last"}},
    // The table of an INSERT with a column list is no routine.
    {"insert into orvex.t(a) values (orvex.f(1))", {"insert into orvex.t(a) values (orvex__f(1))"}},
};
INSTANTIATE_TEST_SUITE_P(Rules, Translation, testing::ValuesIn(kRules));

// In alternative quoting the text ends only where the closing delimiter is followed directly by a
// quote. In q'(a) ' || (b)' the first parenthesis is followed by a blank, so reading goes on and
// the text is: a) ' || (b. Quotes inside are doubled on output, turning it's into 'it''s', and the
// N prefix is dropped. In the first row the words after the carriage return still belong to the
// comment, so user and dual stay as they are.
const Case kLiteralsAndComments[] = {
    // A line comment runs to a line feed, across a lone carriage return, as SQLite reads it.
    {"select 1 x -- sysdate\r|| user from dual\nfrom t",
     {"select 1 x -- sysdate\r|| user from dual\nfrom t"}},
    // Oracle's alternative quoting: the text is kept, quotes and all, as a plain literal.
    {"select q'[it's sysdate || user]' a, Q'{x}' b, q'!a'b!' c from t",
     {"select 'it''s sysdate || user' a, 'x' b, 'a''b' c from t"}},
    {"select nq'<'minus'>' || N'user''s' from t",
     {"select ora_concat('''minus''' , 'user''s') from t"}},
    // q'(...)' closes only at ")'": an inner quote or parenthesis is text.
    {"select q'(a) ' || (b)' from t", {"select 'a) '' || (b' from t"}},
};
INSTANTIATE_TEST_SUITE_P(LiteralsAndComments, Translation, testing::ValuesIn(kLiteralsAndComments));

// A malformed statement is refused with Oracle's message, never repaired into another one.
TEST(Translation, RefusesMalformedStatements) {
    // Each code is the start of the expected message. The rows cover a CASE without its END,
    // parentheses left open or closed too often, unfinished comments, strings and names, and a
    // blank used as a quoting delimiter. SQLite would accept [sysdate] and `a` as quoted names, so
    // passing them through would change what the statement means.
    const std::pair<const char*, const char*> cases[] = {
        {"select case when a = 1 then 'x' from t", "ORA-00905"},
        {"select (case when a = 1 then 'x') from t", "ORA-00905"},
        {"select nvl(a, 0 from t", "ORA-00907"},
        {"select * from table(orvex.f(1) x", "ORA-00907"},
        {"select a) from t", "ORA-00933"},
        {"select a from t /* where b = 1", "ORA-01742"},
        {"select 'abc from t", "ORA-01756"},
        {"select q'[abc' from t", "ORA-01756"},
        {"select q' x' from t", "ORA-01756"},
        {"select \"abc from t", "ORA-01740"},
        {"select [sysdate] from t", "ORA-00911"},
        {"select `a` from t", "ORA-00911"},
        {"BEGIN f(1; END;", "ORA-00907"},
    };
    for (const auto& [sql, code] : cases) {
        try {
            const auto out = dialect::toSqlite(QString::fromUtf8(sql));
            // Reports what the input was turned into and goes on with the remaining rows.
            ADD_FAILURE() << sql << " became " << (out.empty() ? "" : out.front().toStdString());
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(QLatin1String(code)))
                << sql << ": " << e.message().toStdString();
        }
    }
}

TEST(Translation, BoundsNesting) {
    // 20000 open parentheses must end in an error that the caller can catch, however the
    // translator walks through them.
    const QString deep = QStringLiteral("select ") + QString(20000, QLatin1Char('(')) +
                         QStringLiteral("1") + QString(20000, QLatin1Char(')'));
    EXPECT_THROW(dialect::toSqlite(deep), DatabaseError);
    QString cases = QStringLiteral("1");
    // Builds from the inside out: each round puts the text so far into the THEN branch of a new
    // CASE, ending 2000 levels deep. Parentheses are not involved, so this nesting needs a bound
    // of its own accord.
    for (int i = 0; i < 2000; ++i) cases = QStringLiteral("case when a then %1 end").arg(cases);
    EXPECT_THROW(dialect::toSqlite(QStringLiteral("select ") + cases), DatabaseError);
    // Ordinary depth translates unchanged.
    const QString fine = QStringLiteral("select ") + QString(100, QLatin1Char('(')) +
                         QStringLiteral("a || b") + QString(100, QLatin1Char(')'));
    // The limit must leave room for real statements: 100 levels still translate, and the
    // concatenation in the innermost one is still rewritten.
    EXPECT_EQ(
        dialect::toSqlite(fine),
        std::vector<QString>{QStringLiteral("select ") + QString(100, QLatin1Char('(')) +
                             QStringLiteral("ora_concat(a , b)") + QString(100, QLatin1Char(')'))});
}

// The number of parts may vary: with a package there are three, without one two. Single
// underscores occur within the parts, as in permissao_empresa, so the doubled one marks where a
// part ends.
TEST(RoutineName, LowerCasePartsJoinedByTwoUnderscores) {
    EXPECT_EQ(dialect::routineName("ORVEX.PKG_ORVEX.Get_Empresa"), "orvex__pkg_orvex__get_empresa");
    EXPECT_EQ(dialect::routineName("orvex.permissao_empresa"), "orvex__permissao_empresa");
}

}  // namespace
}  // namespace orvex::db
