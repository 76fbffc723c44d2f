// The search condition run on the embedded database and through the ODBC backend over the SQLite
// ODBC driver: the upper and lower modes find a name whatever the case and accents typed; the
// identical mode stays exact.
#include "lookup/query_builder.h"

#include "db/connection.h"
#include "db/odbc_test_support.h"
#include "db/query.h"
#include "frame/marker_lines.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

namespace orvex::lookup {
namespace {

enum class Backend { Embedded, Odbc };

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Embedded ? "Embedded" : "Odbc";
}

// Names as the demo's companies are written, and a few in mixed case.
const char* const kRows[] = {
    "insert into empresa values (1, 'COMERCIAL DE AÇOS LTDA')",
    "insert into empresa values (2, 'MATERIAIS ELÉTRICOS E HIDRÁULICOS LTDA')",
    "insert into empresa values (3, 'SERRA AZUL PARTICIPAÇÕES S.A.')",
    "insert into empresa values (4, 'Eletrônica São João')",
    "insert into empresa values (5, 'ACOS PLANOS')",
    "insert into empresa values (6, 'Ñandú Importação')",
    "insert into empresa values (7, null)",
};

class AccentSearch : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QByteArray file = dir_.filePath(QStringLiteral("t.db")).toUtf8();
        ASSERT_EQ(sqlite3_open(file.constData(), &handle_), SQLITE_OK);
        exec("create table empresa (codigo integer primary key, razao_social varchar(60))");
        for (const char* row : kRows) exec(row);
        if (GetParam() == Backend::Embedded) {
            connection_.adopt(handle_);
            return;
        }
        if (db::test::sqliteOdbcDriver().isEmpty()) GTEST_SKIP() << "no SQLite ODBC driver";
        connection_.setParams(
            {QStringLiteral("DRIVER TYPE=ODBC"),
             QStringLiteral("ODBC CONNECTION STRING=") +
                 db::test::sqliteOdbcConnectionString(QString::fromUtf8(file),
                                                      {QStringLiteral(ORVEX_ORACLE_EXTENSION)})});
    }
    void TearDown() override {
        connection_.closeDataSets();
        connection_.release();
        sqlite3_close(handle_);
    }

    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(handle_);
    }

    // The codes a search window lists for the condition, in code order.
    std::vector<qint64> search(const QString& operador, const QString& typed, CaseMode mode) {
        QStringList lines =
            EnvolverConsulta(QStringLiteral("select codigo, razao_social from empresa"),
                             WrapForm::Plain, QStringLiteral("CODIGO"));
        frame::TrocarClausulaWhere(
            lines, condicaoPesquisa(QStringLiteral("RAZAO_SOCIAL"), operador, typed, mode));
        db::Query q;
        q.setSql(lines);
        q.open();
        std::vector<qint64> found;
        for (; !q.eof(); q.next()) found.push_back(q.field(0).toInt());
        return found;
    }

    QTemporaryDir dir_;
    sqlite3* handle_ = nullptr;
    db::Connection connection_{QStringLiteral("Data_Base")};
};

TEST_P(AccentSearch, CaseModesAndAccents) {
    const struct {
        const char* operador;
        const char* typed;
        CaseMode mode;
        std::vector<qint64> codes;
    } cases[] = {
        // Upper mode: the typed letters mapped as the column is, accents on neither side.
        {"Contendo", "aços", CaseMode::Upper, {1, 5}},
        {"Contendo", "AÇOS", CaseMode::Upper, {1, 5}},
        {"Contendo", "acos", CaseMode::Upper, {1, 5}},
        {"Contendo", "elétricos", CaseMode::Upper, {2}},
        {"Contendo", "eletricos", CaseMode::Upper, {2}},
        {"Contendo", "participações", CaseMode::Upper, {3}},
        {"Contendo", "hidraulicos", CaseMode::Upper, {2}},
        {"Contendo", "eletr", CaseMode::Upper, {2, 4}},
        {"Contendo", "sao joao", CaseMode::Upper, {4}},
        {"Iniciado", "ñandu", CaseMode::Upper, {6}},
        {"Finalizado", "ltda", CaseMode::Upper, {1, 2}},
        {"=", "acos planos", CaseMode::Upper, {5}},
        {"Contendo", "a_os", CaseMode::Upper, {1, 5}},  // the wildcard stands for Ç as well
        // Lower mode, the same rule the other way.
        {"Contendo", "AÇOS", CaseMode::Lower, {1, 5}},
        {"Contendo", "ÇÕES", CaseMode::Lower, {3}},
        {"Contendo", "ELETRÔ", CaseMode::Lower, {4}},
        {"Iniciado", "NANDÚ", CaseMode::Lower, {6}},
        // Identical stays exact, accents and case included.
        {"Contendo", "AÇOS", CaseMode::Identical, {1}},
        {"Contendo", "aços", CaseMode::Identical, {}},
        {"Contendo", "Eletrônica", CaseMode::Identical, {4}},
        {"Contendo", "Eletronica", CaseMode::Identical, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operador) + " " + c.typed + " mode " +
                     std::to_string(int(c.mode)));
        EXPECT_EQ(search(QString::fromUtf8(c.operador), QString::fromUtf8(c.typed), c.mode),
                  c.codes);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AccentSearch,
                         ::testing::Values(Backend::Embedded, Backend::Odbc), backendName);

}  // namespace
}  // namespace orvex::lookup
