#pragma once

#include "db/sqlite_util.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

struct sqlite3;

namespace orvex::test {

// A fresh suite database in a temporary folder and a host connection to it (the handle a host
// hands to DBSync), for user TESTE. Helpers run plain SQL on that handle.
class SuiteDatabase {
public:
    SuiteDatabase();
    ~SuiteDatabase();
    SuiteDatabase(const SuiteDatabase&) = delete;
    SuiteDatabase& operator=(const SuiteDatabase&) = delete;

    QString folder() const { return dir_.path() + QStringLiteral("/db"); }
    sqlite3* handle() const { return db_; }

    // Runs one statement with positional parameters (?); fails the test on error.
    void exec(const QString& sql, const std::vector<QVariant>& params = {});
    // Every row of a query, values as QVariant (NULL as an invalid QVariant).
    std::vector<std::vector<QVariant>> rows(const QString& sql,
                                            const std::vector<QVariant>& params = {});

    void addCompany(qint64 code, const QString& name, const QByteArray& logo = {});
    void addHandOff(const QString& name, const QString& value, double order);

private:
    QTemporaryDir dir_;
    db::sqlite::Database db_;
};

// The bytes of a small BMP file of the given size.
QByteArray bmpBytes(int width, int height);

}  // namespace orvex::test
