/*
 * Builds a throwaway suite database for tests and runs plain SQL on its connection. The
 * constructor creates the database below a temporary folder and then opens it; the row-adding
 * helpers go through exec, exec through rows, and rows binds its parameters in prepare. A
 * statement that fails to prepare or step throws std::runtime_error with SQLite's message and the
 * SQL text. bmpBytes stands apart and touches no database.
 */
#include "suite_fixture.h"

#include "db/sqlite_folder.h"
#include "suite/suite_database.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

namespace orvex::test {

namespace {

// The caller owns the returned statement and must finalize it, as rows does. Only the first
// statement in sql is compiled.
sqlite3_stmt* prepare(sqlite3* db, const QString& sql, const std::vector<QVariant>& params) {
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("prepare: ") + sqlite3_errmsg(db) + " in " +
                                 text.toStdString());
    }
    for (size_t i = 0; i < params.size(); ++i) {
        const QVariant& p = params[i];
        // SQLite numbers parameters from 1, so params[0] fills the first question mark.
        const int n = static_cast<int>(i) + 1;
        if (!p.isValid() || p.isNull()) {
            sqlite3_bind_null(stmt, n);
        } else if (p.typeId() == QMetaType::QByteArray) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since b is gone before the statement
            // is stepped.
            const QByteArray b = p.toByteArray();
            sqlite3_bind_blob(stmt, n, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        } else if (p.typeId() == QMetaType::Double) {
            sqlite3_bind_double(stmt, n, p.toDouble());
        } else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(stmt, n, p.toLongLong());
        } else {
            // Types not matched above go in as text: a bool true is stored as "true", not as 1.
            const QByteArray s = p.toString().toUtf8();
            sqlite3_bind_text(stmt, n, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    return stmt;
}

}  // namespace

SuiteDatabase::SuiteDatabase() {
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    suite::createDatabase(folder());
    db_ = suite::openDatabase(folder(), QStringLiteral("TESTE"));
}

SuiteDatabase::~SuiteDatabase() {
    // Closes the connection before dir_ is destroyed and removes the files under it.
    db_.close();
}

void SuiteDatabase::exec(const QString& sql, const std::vector<QVariant>& params) {
    rows(sql, params);
}

std::vector<std::vector<QVariant>> SuiteDatabase::rows(const QString& sql,
                                                       const std::vector<QVariant>& params) {
    sqlite3_stmt* stmt = prepare(db_, sql, params);
    std::vector<std::vector<QVariant>> result;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(static_cast<qlonglong>(sqlite3_column_int64(stmt, c)));
                    break;
                case SQLITE_FLOAT:
                    row.emplace_back(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_TEXT:
                    row.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
                    break;
                case SQLITE_BLOB:
                    row.emplace_back(
                        QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)),
                                   sqlite3_column_bytes(stmt, c)));
                    break;
                default:
                    row.emplace_back();
            }
        }
        result.push_back(std::move(row));
    }
    // The message is copied before finalize, which may change it, and finalize comes before the
    // throw so the statement is released on both paths.
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        throw std::runtime_error("step: " + error + " in " + sql.toStdString());
    }
    return result;
}

void SuiteDatabase::addCompany(qint64 code, const QString& name, const QByteArray& logo) {
    // A null logo needs an empty QVariant to become NULL: a QVariant wrapping a null QByteArray is
    // not itself null in Qt 6 and would be bound as a blob.
    exec(QStringLiteral("INSERT INTO orvex_fis.empresa (codigo_empresa, razao_social, logotipo) "
                        "VALUES (?, ?, ?)"),
         {code, name, logo.isNull() ? QVariant() : QVariant(logo)});
}

void SuiteDatabase::addHandOff(const QString& name, const QString& value, double order) {
    // Temp tables belong to one connection, so this row is seen only through this handle.
    exec(QStringLiteral("INSERT INTO temp.orvex_session (name, c_value, n_value) VALUES (?, ?, ?)"),
         {name, value, order});
}

QByteArray bmpBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; the fill makes the bytes repeatable.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}  // namespace orvex::test
