// orvex-report processes sharing one demo suite database: runs for different companies at the
// same time never see each other's parameter lists, and a read-only copy of the folder serves
// the statements as the original does.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace orvex::host {
namespace {

class SharedDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        QProcess p;
        // A known password, so the ODBC runs can log on as DEMO.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVEX_DEMO_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVEX_REPORT), {"demo-db", folder(), "--scale", "1"});
        ASSERT_TRUE(p.waitForFinished(300000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static QString folder() { return dir_->filePath("db"); }

    static QStringList balanco(const QString& db, int company) {
        return {
            "balanco", "--db", db, "--date", "31/12/2025", "--companies", QString::number(company),
            "--json",  "-"};
    }
    static QByteArray runAlone(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(ORVEX_REPORT), args);
        p.waitForFinished(120000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return p.readAllStandardOutput();
    }

    static constexpr const char* kDemoPassword = "demo-fixture";
    static QTemporaryDir* dir_;
};

QTemporaryDir* SharedDatabase::dir_ = nullptr;

// Equal JSON, except that a number may differ in its 16th and 17th significant digits: the SQLite
// ODBC driver hands doubles over as text with 15 of them.
bool sameValue(const QJsonValue& a, const QJsonValue& b, const QString& path);
bool sameDocument(const QJsonObject& a, const QJsonObject& b, const QString& path) {
    if (a.keys() != b.keys()) {
        ADD_FAILURE() << path.toStdString() << ": keys differ";
        return false;
    }
    bool same = true;
    for (const QString& key : a.keys()) same &= sameValue(a[key], b[key], path + '.' + key);
    return same;
}
bool sameValue(const QJsonValue& a, const QJsonValue& b, const QString& path) {
    if (a.isObject() && b.isObject()) return sameDocument(a.toObject(), b.toObject(), path);
    if (a.isArray() && b.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size()) {
            ADD_FAILURE() << path.toStdString() << ": " << x.size() << " vs " << y.size()
                          << " rows";
            return false;
        }
        bool same = true;
        for (qsizetype i = 0; i < x.size(); ++i)
            same &= sameValue(x[i], y[i], path + QStringLiteral("[%1]").arg(i));
        return same;
    }
    if (a.isDouble() && b.isDouble() &&
        std::abs(a.toDouble() - b.toDouble()) <= 1e-13 * std::max(1.0, std::abs(b.toDouble())))
        return true;
    if (a == b) return true;
    ADD_FAILURE() << path.toStdString() << ": "
                  << QJsonDocument(QJsonArray{a, b}).toJson(QJsonDocument::Compact).constData();
    return false;
}

// The same statements through the ODBC backend (SQLite ODBC driver, suite routines and Oracle
// built-ins loaded as extensions) give the very same JSON as through the native backend.
TEST_F(SharedDatabase, OdbcGivesTheSameJsonAsTheNativeBackend) {
#ifndef ORVEX_SQLITE_ODBC_DRIVER
    GTEST_SKIP() << "SQLite ODBC driver not installed";
#else
    const QString connection =
        QStringLiteral("DRIVER=%1;Database=%2;LoadExt=%3,%4;UID=DEMO;PWD={%5}")
            .arg(QStringLiteral(ORVEX_SQLITE_ODBC_DRIVER), QDir(folder()).filePath("orvex.db"),
                 QStringLiteral(ORVEX_SUITE_EXTENSION), QStringLiteral(ORVEX_ORACLE_EXTENSION),
                 QString::fromLatin1(kDemoPassword));
    const QStringList runs[] = {
        {"balanco", "--date", "31/12/2025", "--json", "-"},
        {"dre", "--from", "01/01/2025", "--to", "31/12/2025", "--json", "-"},
        {"dre", "--from", "01/03/2025", "--to", "31/03/2025", "--companies", "2", "--cost-objects",
         "--json", "-"},
    };
    for (const QStringList& run : runs) {
        SCOPED_TRACE(run.join(' ').toStdString());
        const QByteArray native = runAlone(run + QStringList{"--db", folder()});
        const QByteArray odbc = runAlone(run + QStringList{"--odbc", connection});
        ASSERT_FALSE(native.isEmpty());
        EXPECT_TRUE(sameDocument(QJsonDocument::fromJson(odbc).object(),
                                 QJsonDocument::fromJson(native).object(), QStringLiteral("$")));
    }
#endif
}

// A wrong password is refused with the suite's text; the password is never echoed.
TEST_F(SharedDatabase, OdbcLogOnRefusalNamesNoSecret) {
#ifndef ORVEX_SQLITE_ODBC_DRIVER
    GTEST_SKIP() << "SQLite ODBC driver not installed";
#else
    QProcess p;
    p.start(
        QStringLiteral(ORVEX_REPORT),
        {"balanco", "--date", "31/12/2025", "--json", "-", "--odbc",
         QStringLiteral("DRIVER=%1;Database=%2;LoadExt=%3,%4;UID=DEMO;PWD=errada-xyz")
             .arg(QStringLiteral(ORVEX_SQLITE_ODBC_DRIVER), QDir(folder()).filePath("orvex.db"),
                  QStringLiteral(ORVEX_SUITE_EXTENSION), QStringLiteral(ORVEX_ORACLE_EXTENSION))});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray err = p.readAllStandardError();
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(err.contains("ORA-01017")) << err.constData();
    EXPECT_FALSE(err.contains("errada-xyz"));
    EXPECT_FALSE(err.contains("DRIVER="));
#endif
}

TEST_F(SharedDatabase, TwoProcessesForDifferentCompaniesNeverMixOrFail) {
    const QByteArray alone[] = {runAlone(balanco(folder(), 1)), runAlone(balanco(folder(), 2))};
    ASSERT_NE(alone[0], alone[1]);

    // Each process runs its company's statement twenty times in a row, both at once.
    constexpr int kRuns = 20;
    QProcess workers[2];
    for (int w = 0; w < 2; ++w) {
        const QString out = dir_->filePath(QStringLiteral("out%1").arg(w));
        QDir().mkpath(out);
        const QString command =
            QStringLiteral("for i in $(seq %1); do \"$0\" \"$@\" > \"%2/$i.json\" || exit $?; done")
                .arg(kRuns)
                .arg(out);
        workers[w].start(
            QStringLiteral("/bin/sh"),
            QStringList{"-c", command, QStringLiteral(ORVEX_REPORT)} + balanco(folder(), w + 1));
    }
    for (int w = 0; w < 2; ++w) {
        ASSERT_TRUE(workers[w].waitForFinished(600000));
        EXPECT_EQ(workers[w].exitCode(), 0) << workers[w].readAllStandardError().constData();
        for (int i = 1; i <= kRuns; ++i) {
            QFile f(dir_->filePath(QStringLiteral("out%1/%2.json").arg(w).arg(i)));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            EXPECT_EQ(f.readAll(), alone[w]) << "company " << w + 1 << ", run " << i;
        }
    }
}

// Read-only media or a user without write rights: nothing of the folder may be written. As root
// the permissions would not stop a write, so the tool runs as nobody then.
TEST_F(SharedDatabase, StatementsRunOnAReadOnlyCopy) {
    const QString copy = dir_->filePath("copia");
    QDir().mkpath(copy);
    for (const QString& name : QDir(folder()).entryList({"*.db"}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(QDir(folder()).filePath(name), QDir(copy).filePath(name)));
        QFile::setPermissions(QDir(copy).filePath(name),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther);
    const QByteArray expected = runAlone(balanco(folder(), 2));

    QProcess p;
    if (geteuid() == 0) {
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/setpriv")))
            GTEST_SKIP() << "running as root without setpriv";
        p.setWorkingDirectory(QStringLiteral("/"));
        p.start(QStringLiteral("/usr/bin/setpriv"),
                QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                            QStringLiteral(ORVEX_REPORT)} +
                    balanco(copy, 2));
    } else {
        p.start(QStringLiteral(ORVEX_REPORT), balanco(copy, 2));
    }
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    EXPECT_EQ(p.readAllStandardOutput(), expected);
    // Nothing was created next to the files either.
    EXPECT_EQ(QDir(copy).entryList(QDir::Files).size(), 7);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace orvex::host
