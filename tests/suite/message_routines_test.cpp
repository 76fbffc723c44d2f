/*
 * Checks how technical database errors become readable messages, and how pending accounting
 * inconsistencies move into the table that lists them and are cleared again. Some tests call the
 * routines directly in SQLite; others lend the fixture's handle to a db::Connection and send
 * Oracle-style statements, so that the translation to SQLite is covered as well. The inconsistency
 * tables live in temp and belong to that one handle, so rows, calls and counts all have to go
 * through it.
 */
#include "suite_fixture.h"

#include "db/connection.h"
#include "db/query.h"

#include <sqlite3.h>

namespace orvex::suite::test {

class MessageRoutines : public SuiteDatabase {
protected:
    // Binds the text as a parameter, so quotes, brackets and line breaks reach the routine
    // unchanged. If preparing or running the statement fails, no row arrives and "<error>" comes
    // back, which matches none of the expected messages.
    QString message(const QString& technical) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT orvex__pkg_erro__mensagem_erro(?1)", -1, &stmt, nullptr);
        const QByteArray utf8 = technical.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        QString result = QStringLiteral("<error>");
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // Copied into a QString before the statement is finalised, because SQLite's text
            // pointer ends with it.
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        return result;
    }
};

TEST_F(MessageRoutines, ReadableMessageFromTheTechnicalText) {
    struct Case {
        const char* technical;
        const char* shown;
    };
    // SQLite's and Oracle's wordings of a duplicate key must lead to the same sentence. The
    // missing-value message differs in that it keeps the column name from the technical text.
    const Case cases[] = {
        {"ORA-20001: Empresa 99 não cadastrada.", "Empresa 99 não cadastrada."},
        // The application error inside a stack of messages.
        {"Erro ao gravar\nORA-20005: Saldo insuficiente\nORA-06512: at line 3",
         "Saldo insuficiente"},
        {"UNIQUE constraint failed: orvex_fin.banco.codigo_banco",
         "Registro já cadastrado: já existe um registro com estes dados."},
        {"ORA-00001: unique constraint (ORVEX_FIN.PK_BANCO) violated",
         "Registro já cadastrado: já existe um registro com estes dados."},
        {"NOT NULL constraint failed: orvex_fin.banco.nome",
         "Campo obrigatório não informado: orvex_fin.banco.nome."},
        {"FOREIGN KEY constraint failed",
         "Registro relacionado não encontrado: verifique os códigos informados."},
        {"no such table: orvex_fin.xyz", "Tabela ou visão não encontrada no banco de dados."},
        {"ORA-01017: usuário/senha inválidos; logon negado", "Usuário ou senha inválidos."},
        // Nothing matches: the technical text itself.
        {"disk I/O error", "disk I/O error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(message(QString::fromUtf8(c.technical)), QString::fromUtf8(c.shown))
            << c.technical;
    }
    // Asked through isNull() because message() would turn a NULL into an empty string.
    EXPECT_TRUE(isNull("SELECT orvex__pkg_erro__mensagem_erro(NULL)"));
}

TEST_F(MessageRoutines, TheMessageTableDecidesInItsOrder) {
    // A bad pattern is skipped; an earlier rule wins over the fixed ones.
    exec(
        "INSERT INTO orvex.mensagem_erro (ordem, padrao, mensagem) VALUES"
        " (1, '(', 'nunca'), (2, 'codigo_banco', 'Banco já cadastrado.')");
    // The pattern '(' is an unclosed group and cannot compile, so rule 1 must neither match nor
    // stop the search. Rule 2 finds codigo_banco in the text and answers before the fixed sentence
    // for duplicates.
    EXPECT_EQ(message(QStringLiteral("UNIQUE constraint failed: orvex_fin.banco.codigo_banco")),
              QStringLiteral("Banco já cadastrado."));
}

TEST_F(MessageRoutines, ErrorDialogStatementThroughTheDialect) {
    db::Connection connection(QStringLiteral("Suite_Message"));
    connection.adopt(db_);
    db::Query query(QStringLiteral("Suite_Message"));
    // The dotted package name has to become orvex__pkg_erro__mensagem_erro, and both dual and the
    // :1 parameter have to work, for this to run on SQLite.
    query.setSql({QStringLiteral("select orvex.pkg_erro.mensagem_erro(:1) mensagem from dual")});
    query.setParam(QStringLiteral("1"), QStringLiteral("ORA-20001: Empresa 99 não cadastrada."));
    query.open();
    EXPECT_EQ(query.field(QStringLiteral("mensagem")).toString(),
              QStringLiteral("Empresa 99 não cadastrada."));
    query.close();
    connection.release();
}

TEST_F(MessageRoutines, InconsistencyPackageFillsAndClearsItsTable) {
    exec(
        "INSERT INTO temp.inconsistencia_pendente (codigo_empresa, data, chave, especie,"
        " documento, descricao_erro) VALUES (1, 45700, 10, 'NF ENTRADA', '123', 'Conta sem grupo'),"
        " (1, 45701, 11, 'NF SAIDA', '9', 'Histórico inválido')");
    const char* listed = "SELECT count(*) FROM temp.inconsistencia_contabilizacao";
    const char* pending = "SELECT count(*) FROM temp.inconsistencia_pendente";
    // A procedure has no value to return, so its SELECT gives NULL. This check also performs the
    // move, and the counts below depend on it.
    EXPECT_TRUE(isNull("SELECT orvex_fis__pkg_inconsistencia_contabil__grava_inconsistencia()"));
    EXPECT_EQ(number(listed), 2);
    EXPECT_EQ(number(pending), 0);
    EXPECT_EQ(
        text("SELECT descricao_erro FROM temp.inconsistencia_contabilizacao WHERE chave = 11"),
        QStringLiteral("Histórico inválido"));
    // Again: nothing new pending, nothing doubled; a new finding is added.
    exec("SELECT orvex_fis__pkg_inconsistencia_contabil__grava_inconsistencia()");
    EXPECT_EQ(number(listed), 2);
    exec("INSERT INTO temp.inconsistencia_pendente (codigo_empresa, chave) VALUES (2, 12)");
    exec("SELECT orvex_fis__pkg_inconsistencia_contabil__grava_inconsistencia()");
    // The listed rows stay between runs and only the new pending one is added: 2 + 1 = 3.
    EXPECT_EQ(number(listed), 3);

    // Key 13 is still pending when the tables are cleared. It has to go too, or the next run would
    // list it again.
    exec("INSERT INTO temp.inconsistencia_pendente (codigo_empresa, chave) VALUES (2, 13)");
    exec("SELECT orvex_fis__pkg_inconsistencia_contabil__zera_inconsistencia()");
    EXPECT_EQ(number(listed), 0);
    EXPECT_EQ(number(pending), 0);
}

TEST_F(MessageRoutines, InconsistencyBlocksOfTheErrorDialogRun) {
    exec("INSERT INTO temp.inconsistencia_pendente (codigo_empresa, chave) VALUES (1, 10)");
    db::Connection connection(QStringLiteral("Suite_Inconsistency"));
    // Temporary tables are visible only to the connection that made them, so the query must use
    // db_ itself; a second connection to the same folder would not see the row.
    connection.adopt(db_);
    db::Query query(QStringLiteral("Suite_Inconsistency"));
    query.setSql(
        {QStringLiteral("BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;")});
    query.exec();
    EXPECT_EQ(number("SELECT count(*) FROM temp.inconsistencia_contabilizacao"), 1);
    // This block joins a procedure call with a DELETE that has no FROM, which Oracle accepts and
    // SQLite does not. The call has already emptied the table, so the DELETE must also run cleanly
    // with nothing to remove.
    query.setSql(
        {QStringLiteral("BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                        "ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;END;")});
    query.exec();
    EXPECT_EQ(number("SELECT count(*) FROM temp.inconsistencia_contabilizacao"), 0);
    connection.release();
}

}  // namespace orvex::suite::test
