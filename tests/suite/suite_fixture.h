#pragma once

#include "db/sqlite_util.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace orvex::suite::test {

// A fresh suite database in a temporary folder, opened with the routines registered for user
// "ANA". Helpers run SQL and read one value, failing the test on any error.
class SuiteDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return dir_.path() + QStringLiteral("/suite"); }

    void exec(const char* sql) { exec(db_, sql); }
    static void exec(sqlite3* db, const char* sql);
    // The first column of the first row; expects a row.
    double number(const char* sql) { return number(db_, sql); }
    static double number(sqlite3* db, const char* sql);
    QString text(const char* sql) { return text(db_, sql); }
    static QString text(sqlite3* db, const char* sql);
    bool isNull(const char* sql);
    // The error message of a statement that must fail.
    QString error(const char* sql) { return error(db_, sql); }
    static QString error(sqlite3* db, const char* sql);

    QTemporaryDir dir_;
    db::sqlite::Database db_;
};

// Days since 1899-12-30 of a calendar date.
double day(int year, int month, int dayOfMonth);

}  // namespace orvex::suite::test
