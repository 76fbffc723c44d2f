#pragma once

#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite_folder.h"
#include "suite/demo_data.h"
#include "suite/suite_database.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

namespace orvex::statements::testing {

// The demo year at a small scale, made once per test suite: many titles, invoices, receipts and
// stock movements in every month and company, and every branch of both statements has rows. Each
// test runs on the session's connection to it.
class OnSmallDemoData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        suite::DemoOptions options;
        options.scale = 0.05;
        suite::createDemoDatabase(dir_->filePath(QStringLiteral("demo")), options);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        handle_ =
            suite::openDatabase(dir_->filePath(QStringLiteral("demo")), QStringLiteral("DEMO"));
        connection_.adopt(handle_);
    }
    void TearDown() override {
        connection_.closeDataSets();
        connection_.release();
        handle_.close();
    }

    // Every company the session's user may see, as the company list is typed.
    static QStringList companies(db::Query& Q_Empresa) {
        Q_Empresa.open();
        QStringList out;
        for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
            out << Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).toString();
        return out;
    }

    inline static QTemporaryDir* dir_ = nullptr;
    db::sqlite::Database handle_;
    db::Connection connection_{QStringLiteral("Data_Base")};
};

}  // namespace orvex::statements::testing
