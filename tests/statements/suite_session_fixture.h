#pragma once

// A fresh suite database per test, adopted into the "Data_Base" connection the statements' queries
// run on, with user TESTE granted companies 1 and 2; and the literals the fixtures' inserts are
// written with. Each statement's fixture derives from it and adds its own master rows.

#include "db/connection.h"
#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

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
        connection_.adopt(handle_);
    }

    void TearDown() override {
        connection_.closeDataSets();
        connection_.release();
        db::sqlite::closeHandle(handle_);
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

    QTemporaryDir dir_;
    sqlite3* handle_ = nullptr;
    db::Connection connection_{QStringLiteral("Data_Base")};
};

}  // namespace orvex::statements::testing
