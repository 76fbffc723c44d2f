/*
 * Creates a suite database in a temporary folder for each test, opens it and closes it afterwards.
 * The helpers run one statement each and report failures to GoogleTest with the SQL text. Those
 * that read a value share a small statement holder that steps once and finalises on return.
 */
#include "suite_fixture.h"

#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

#include <QDate>

namespace orvex::suite::test {

void SuiteDatabase::SetUp() {
    // A fatal failure here returns before anything is created in an unusable folder.
    ASSERT_TRUE(dir_.isValid());
    createDatabase(folder());
    db_ = openDatabase(folder(), QStringLiteral("ana"));
}

void SuiteDatabase::TearDown() {
    // Runs before the members are destroyed, so the files are closed when the temporary folder is
    // removed.
    db_.close();
}

void SuiteDatabase::exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // Copied before the message is freed; on success the pointer is null.
    const QString text = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << text.toStdString() << "\n" << sql;
}

namespace {

struct Row {
    sqlite3_stmt* stmt = nullptr;
    // Remains an error when the prepare fails and no step runs.
    int rc = SQLITE_ERROR;
    Row(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) rc = sqlite3_step(stmt);
    }
    ~Row() { sqlite3_finalize(stmt); }
};

}  // namespace

double SuiteDatabase::number(sqlite3* db, const char* sql) {
    Row row(db, sql);
    EXPECT_EQ(row.rc, SQLITE_ROW) << sqlite3_errmsg(db) << "\n" << sql;
    // The failure is not fatal, so a value must be returned.
    if (row.rc != SQLITE_ROW) return -999999;
    EXPECT_NE(sqlite3_column_type(row.stmt, 0), SQLITE_NULL) << sql;
    return sqlite3_column_double(row.stmt, 0);
}

QString SuiteDatabase::text(sqlite3* db, const char* sql) {
    Row row(db, sql);
    EXPECT_EQ(row.rc, SQLITE_ROW) << sqlite3_errmsg(db) << "\n" << sql;
    if (row.rc != SQLITE_ROW) return QStringLiteral("<no row>");
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row.stmt, 0)));
}

bool SuiteDatabase::isNull(const char* sql) {
    Row row(db_, sql);
    EXPECT_EQ(row.rc, SQLITE_ROW) << sqlite3_errmsg(db_) << "\n" << sql;
    return row.rc == SQLITE_ROW && sqlite3_column_type(row.stmt, 0) == SQLITE_NULL;
}

QString SuiteDatabase::error(sqlite3* db, const char* sql) {
    Row row(db, sql);
    EXPECT_NE(row.rc, SQLITE_ROW) << "statement did not fail: " << sql;
    EXPECT_NE(row.rc, SQLITE_DONE) << "statement did not fail: " << sql;
    // The message is copied before the row's destructor finalises the statement.
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// For example, 1 January 1900 gives 2.
double day(int year, int month, int dayOfMonth) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(year, month, dayOfMonth)));
}

}  // namespace orvex::suite::test
