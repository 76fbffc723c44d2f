#pragma once

// A fresh suite database per test, adopted into the "Data_Base" connection the statements' queries
// run on, with user TESTE granted companies 1 and 2; and the literals the fixtures' inserts are
// written with. Each statement's fixture derives from StatementTest with its own master rows.
// With ORVEX_TEST_BACKEND=odbc the connection instead logs in by itself through the SQLite ODBC
// driver to the same files, so every fixture runs on both backends with the same figures.

#include "db/connection.h"
#include "db/odbc_test_support.h"
#include "db/sqlite_folder.h"
#include "suite/accounts.h"
#include "suite/suite_database.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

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
        const QString password = QStringLiteral("fixture-only");
        suite::setUserPassword(handle_, QStringLiteral("TESTE"), password);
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

    std::unique_ptr<Data> data_;
};

}  // namespace orvex::statements::testing
