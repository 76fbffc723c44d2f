#pragma once

// A fresh suite database per test, adopted into the "Data_Base" connection the statements' queries
// run on, with user TESTE granted companies 1 and 2; and the literals the fixtures' inserts are
// written with. Each statement's fixture derives from StatementTest with its own master rows.
// With ORVEX_TEST_BACKEND=odbc the connection instead logs in by itself through the SQLite ODBC
// driver to the same files, so every fixture runs on both backends with the same figures; and
// each data run of a fixture runs first on the embedded backend, its rows compared value by value
// with those that come through ODBC.

#include "db/connection.h"
#include "db/error.h"
#include "db/odbc_test_support.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "suite/accounts.h"
#include "suite/suite_database.h"

#include <QDate>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace orvex::statements::testing {

// A date as the suite stores it: days since 30/12/1899.
inline double day(int y, int m, int d) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

class SuiteSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        suite::createDatabase(dir_.path());
        handle_ = suite::openDatabase(dir_.path(), QStringLiteral("TESTE"));
        suite::grantCompany(handle_, QStringLiteral("TESTE"), 1);
        suite::grantCompany(handle_, QStringLiteral("TESTE"), 2);
        if (qEnvironmentVariable("ORVEX_TEST_BACKEND") != QLatin1String("odbc")) {
            connection_.adopt(handle_);
            return;
        }
        if (db::test::sqliteOdbcDriver().isEmpty()) {
            GTEST_SKIP() << "SQLite ODBC driver not installed";
        }
        odbc_ = true;
        // Few hash rounds: the comparison of each data run logs in again.
        const QString password = QStringLiteral("fixture-only");
        suite::setUserPassword(handle_, QStringLiteral("TESTE"), password, 1000);
        connection_.setParams(
            {QStringLiteral("DRIVER TYPE=ODBC"),
             QStringLiteral("ODBC CONNECTION STRING=") +
                 db::test::sqliteOdbcConnectionString(dir_.filePath(QStringLiteral("orvex.db")),
                                                      {QStringLiteral(ORVEX_SUITE_EXTENSION),
                                                       QStringLiteral(ORVEX_ORACLE_EXTENSION)}),
             QStringLiteral("USER NAME=TESTE"), QStringLiteral("PASSWORD=") + password});
    }

    void TearDown() override {
        connection_.closeDataSets();
        connection_.release();
        handle_.close();
    }

    void exec(const QString& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &error);
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        ASSERT_EQ(rc, SQLITE_OK) << message.toStdString() << "\n" << sql.toStdString();
    }

    bool throughOdbc() const { return odbc_; }

    // Runs work with "Data_Base" on the embedded backend over the fixture's files, then logs in
    // through ODBC again at the next query.
    void onEmbedded(const std::function<void()>& work) {
        const QStringList odbcParams = connection_.params();
        connection_.closeDataSets();
        connection_.setParams({});
        connection_.adopt(handle_);
        const auto back = qScopeGuard([&] {
            connection_.release();
            connection_.setParams(odbcParams);
        });
        work();
    }

    static QString num(double v) { return QString::number(v, 'g', 17); }
    static QString key(int v) { return v ? QString::number(v) : QStringLiteral("null"); }
    static QString date(double v) { return v ? num(v) : QStringLiteral("null"); }
    static QString text(const char* v) {
        return v ? QStringLiteral("'%1'").arg(QString::fromUtf8(v)) : QStringLiteral("null");
    }

    // Marks an undefined bank credit as identified by a receipt; both statements read the link.
    void identifiedCredit(int credito, int recebimento) {
        exec(QStringLiteral("insert into orvex_fin.credito_identificado (id_credito_indefinido, "
                            "id_recebimento_titulo) values (%1, %2)")
                 .arg(credito)
                 .arg(recebimento));
    }

    QTemporaryDir dir_;
    bool odbc_ = false;
    db::sqlite::Database handle_;
    db::Connection connection_{QStringLiteral("Data_Base")};
};

// The session with a statement's data object built over the fixture's master rows.
template <typename Data>
class StatementTest : public SuiteSessionTest {
protected:
    void SetUp() override {
        SuiteSessionTest::SetUp();
        if (HasFatalFailure()) return;
        seedMasterRows();
        data_ = std::make_unique<Data>();
    }

    void TearDown() override {
        data_.reset();
        SuiteSessionTest::TearDown();
    }

    virtual void seedMasterRows() = 0;
    // The queries of a data object a run fills.
    virtual std::vector<const db::Query*> queries(const Data& data) const = 0;

    // Runs work on data_. Through ODBC the same work first runs on a fresh data object over the
    // embedded backend, and both runs must end alike: the same failure, or every query with the
    // same field names and rows, each value of the same kind, numbers to 1e-9 relative.
    void runOnData(const std::function<void(Data&)>& work) {
        if (!throughOdbc()) {
            work(*data_);
            return;
        }
        Data embedded;
        std::exception_ptr embeddedFailure;
        std::vector<std::pair<bool, db::ResultSet>> expected;
        onEmbedded([&] {
            try {
                work(embedded);
            } catch (...) {
                embeddedFailure = std::current_exception();
            }
            for (const db::Query* q : queries(embedded))
                expected.emplace_back(q->isOpen(), q->rows());
        });
        try {
            work(*data_);
        } catch (...) {
            EXPECT_TRUE(embeddedFailure) << "failed through ODBC only";
            throw;
        }
        if (embeddedFailure) {
            ADD_FAILURE() << "failed on the embedded backend only";
            std::rethrow_exception(embeddedFailure);
        }
        const std::vector<const db::Query*> got = queries(*data_);
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(got[i]->sql().join(QLatin1Char(' ')).left(80).toStdString());
            ASSERT_EQ(got[i]->isOpen(), expected[i].first);
            expectSameRows(got[i]->rows(), expected[i].second);
        }
    }

    static void expectSameRows(const db::ResultSet& odbc, const db::ResultSet& embedded) {
        ASSERT_EQ(odbc.fieldNames(), embedded.fieldNames());
        ASSERT_EQ(odbc.rowCount(), embedded.rowCount());
        for (int r = 0; r < odbc.rowCount(); ++r) {
            for (int c = 0; c < odbc.fieldCount(); ++c) {
                const db::Value& a = odbc.row(r)[size_t(c)];
                const db::Value& b = embedded.row(r)[size_t(c)];
                const bool numbers =
                    a.type() == b.type() &&
                    (a.type() == db::Value::Type::Double || a.type() == db::Value::Type::DateTime);
                const double x = numbers ? a.toDouble() : 0;
                const double y = numbers ? b.toDouble() : 0;
                EXPECT_TRUE(numbers ? x == y || std::abs(x - y) <=
                                                    1e-9 * std::max(std::abs(x), std::abs(y))
                                    : a == b)
                    << "row " << r << ", " << odbc.fieldNames()[c].toStdString() << ": kind "
                    << int(a.type()) << " '" << a.toString().toStdString()
                    << "' through ODBC, kind " << int(b.type()) << " '"
                    << b.toString().toStdString() << "' embedded";
            }
        }
    }

    std::unique_ptr<Data> data_;
};

}  // namespace orvex::statements::testing
