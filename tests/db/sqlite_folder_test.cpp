#include "db/sqlite_folder.h"
#include "db/error.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace orvex::db {
namespace {

QString scalarText(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    QString result;
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return result;
}

// Expects openFolder to fail with a DatabaseError naming the path.
void expectFolderError(const QString& folder, const QString& named) {
    try {
        sqlite::openFolder(folder);
        ADD_FAILURE() << "no error for " << folder.toStdString();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(named)) << e.message().toStdString();
    }
}

TEST(OpenFolder, AttachesTheSchemaFilesOnly) {
    QTemporaryDir dir;
    test::createDatabaseFile(dir.filePath("orvex.db"),
                             {"CREATE TABLE config(nome TEXT)", "INSERT INTO config VALUES ('a')"});
    test::createDatabaseFile(dir.filePath("orvex_fin.db"),
                             {"CREATE TABLE banco(nome TEXT)", "INSERT INTO banco VALUES ('b')"});
    test::completeSchemaFiles(dir.path());
    // Strays: neither attached nor able to take a schema's or SQLite's own name.
    for (const char* stray : {"main.db", "temp.db", "copia.db"})
        test::createDatabaseFile(dir.filePath(stray), {"CREATE TABLE banco(nome TEXT)"});
    QFile other(dir.filePath("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a database, not attached");
    other.close();

    auto db = sqlite::openFolder(dir.path());
    EXPECT_EQ(scalarText(db, "SELECT c.nome || b.nome FROM orvex.config c, ORVEX_FIN.banco b"),
              "ab");
    EXPECT_EQ(scalarText(db,
                         "SELECT group_concat(name, ',') FROM pragma_database_list"
                         " WHERE name NOT IN ('main', 'temp')"),
              "orvex,orvex_fis,orvex_ger,orvex_fin,orvex_mat,orvex_ven,orvex_nfe");
    // Attached read-write: a write reaches the file.
    EXPECT_EQ(
        sqlite3_exec(db, "INSERT INTO orvex_fin.banco VALUES ('c')", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Nothing of the dialect: the connection is plain SQLite until a Connection takes it.
    EXPECT_EQ(scalarText(db, "SELECT upper('ação') || ('ABC' LIKE 'abc')"), "AçãO1");
    db.close();

    auto again = sqlite::openFolder(dir.path());
    EXPECT_EQ(scalarText(again, "SELECT count(*) FROM orvex_fin.banco"), "2");
    // The journal mode of the files is left as it was.
    EXPECT_EQ(scalarText(again, "PRAGMA orvex_fin.journal_mode"), "delete");
    again.close();
}

TEST(OpenFolder, WaitsForAnotherSessionsLock) {
    QTemporaryDir dir;
    test::createDatabaseFile(dir.filePath("orvex.db"),
                             {"CREATE TABLE t(x)", "INSERT INTO t VALUES (1)"});
    test::completeSchemaFiles(dir.path());
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(dir.filePath("orvex.db").toUtf8().constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; INSERT INTO t VALUES (2)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    std::thread commit([writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    });
    auto reader = sqlite::openFolder(dir.path());
    // Without a busy timeout this fails at once with "database is locked".
    EXPECT_EQ(scalarText(reader, "SELECT count(*) FROM orvex.t"), "2");
    commit.join();
    reader.close();
    sqlite3_close(writer);
}

TEST(OpenFolder, ErrorsNameThePathOrTheMissingFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("nowhere");
    expectFolderError(missing, missing);

    // A folder with databases but no orvex.db: the file is named, none is created.
    test::createDatabaseFile(dir.filePath("orvex_fin.db"), {"CREATE TABLE t(x)"});
    expectFolderError(dir.path(), "orvex.db");
    expectFolderError(dir.path(), dir.path());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("orvex.db")));

    // One schema file missing among the others.
    QTemporaryDir partial;
    test::completeSchemaFiles(partial.path());
    QFile::remove(partial.filePath("orvex_mat.db"));
    expectFolderError(partial.path(), "orvex_mat.db");

    // A file that is not a database.
    QTemporaryDir corruptDir;
    test::completeSchemaFiles(corruptDir.path());
    QFile corrupt(corruptDir.filePath("orvex_mat.db"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write(QByteArray(4096, 'x'));
    corrupt.close();
    expectFolderError(corruptDir.path(), corruptDir.filePath("orvex_mat.db"));
}

// The connection is opened before the files are read: one that fails half-way is closed all
// the same, and its error keeps our context apart from what SQLite said.
TEST(OpenFolder, AFileThatIsNotADatabaseClosesTheConnectionAndKeepsTheErrorsParts) {
    QTemporaryDir dir;
    test::completeSchemaFiles(dir.path());
    sqlite::openFolder(dir.path()).close();  // SQLite's one-time set-up is done
    const sqlite3_int64 closed = sqlite3_memory_used();
    {
        const sqlite::Database db = sqlite::openFolder(dir.path());
        ASSERT_GT(sqlite3_memory_used(), closed) << "SQLite's memory count is what shows a leak";
    }
    EXPECT_EQ(sqlite3_memory_used(), closed);

    QFile corrupt(dir.filePath("orvex_mat.db"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write(QByteArray(4096, 'x'));
    corrupt.close();
    try {
        sqlite::openFolder(dir.path());
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.context(), QStringLiteral("Não foi possível abrir o banco de dados %1")
                                   .arg(dir.filePath("orvex_mat.db")));
        EXPECT_EQ(e.databaseText(), QStringLiteral("file is not a database"));
        EXPECT_EQ(e.code(), SQLITE_NOTADB);
        EXPECT_EQ(e.message(), e.context() + QStringLiteral(": file is not a database"));
    }
    EXPECT_EQ(sqlite3_memory_used(), closed);
}

TEST(AttachFile, NeverCreatesAMissingFileUnlessAsked) {
    QTemporaryDir dir;
    test::MemoryDb db;
    const QString path = dir.filePath("orvex_ven.db");
    try {
        sqlite::attachFile(db.handle(), "orvex_ven", path, false);
        ADD_FAILURE() << "attached a missing file";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path));

    sqlite::attachFile(db.handle(), "orvex_ven", path, true);
    db.exec("CREATE TABLE orvex_ven.produto(codigo INTEGER)");
    EXPECT_TRUE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace orvex::db
