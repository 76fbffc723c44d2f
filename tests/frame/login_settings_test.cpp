/*
 * Checks how LoginSettings picks its configuration file, turns the [Database] group into fields
 * and connection parameters, refuses unsuitable files and warns about readable passwords. Each
 * test writes its own files into a QTemporaryDir. Only the path test depends on environment
 * variables, which EnvironmentVariable puts back when it goes out of scope; the others hand a path
 * straight to load.
 */
#include "frame/login_settings.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using orvex::frame::LoginSettings;

namespace {

// Sets or clears an environment variable for the life of the object.
class EnvironmentVariable {
public:
    // Records the earlier state before changing it. A null value unsets the variable, while an
    // empty but non-null one sets it to an empty string. qgetenv returns an empty result for an
    // unset variable as well as for an empty one, so had_ is needed to tell them apart on restore.
    EnvironmentVariable(const char* name, const QString& value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value.toUtf8());
        }
    }
    ~EnvironmentVariable() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Creates missing parent folders first. The file is flushed and closed when f goes out of scope,
// so it is complete before the caller loads it. A failed ASSERT_TRUE ends this function but not
// the calling test.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace

TEST(LoginSettingsPath, EnvironmentThenBesideTheHostThenXdg) {
    QTemporaryDir dir;
    const QString host = dir.filePath(QStringLiteral("bin"));
    const QString xdg = dir.filePath(QStringLiteral("config"));
    const QString beside = host + QStringLiteral("/orvex_reports.conf");
    EnvironmentVariable xdgHome("XDG_CONFIG_HOME", xdg);
    {
        EnvironmentVariable env("ORVEX_REPORTS_CONFIG", QString());
        // Nothing exists under xdg or beside the host yet, so the XDG path is the fallback and
        // comes back without its file being there.
        EXPECT_EQ(LoginSettings::configPath(host),
                  xdg + QStringLiteral("/orvex/orvex_reports.conf"));
        writeFile(beside, "[Database]\n");
        EXPECT_EQ(LoginSettings::configPath(host), beside);
    }
    // The file beside the host still exists here, so the match shows that the variable wins over
    // it.
    EnvironmentVariable env("ORVEX_REPORTS_CONFIG", QStringLiteral("/etc/orvex/reports.conf"));
    EXPECT_EQ(LoginSettings::configPath(host), QStringLiteral("/etc/orvex/reports.conf"));
}

TEST(LoginSettingsFile, ReadsTheDatabaseGroupWithDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvex_reports.conf"));
    writeFile(path,
              "[Database]\nServerName=/srv/orvex/db\nUserName=ANA\nPassword=s3cr3t1\n"
              "Role=ORVEX_USER\nRolePassword=ABC123\nDriverType=ODBC\nOdbcConnection=DSN=suite\n");
    // The file has no Extension key, so the second argument supplies the extension; the absent
    // default company likewise becomes 1.
    const LoginSettings s = LoginSettings::load(path, QStringLiteral("/opt/lib/liborvex_suite.so"));
    EXPECT_EQ(s.serverName, QStringLiteral("/srv/orvex/db"));
    EXPECT_EQ(s.userName, QStringLiteral("ANA"));
    EXPECT_EQ(s.password, QStringLiteral("s3cr3t1"));
    EXPECT_EQ(s.role, QStringLiteral("ORVEX_USER"));
    EXPECT_EQ(s.rolePassword, QStringLiteral("ABC123"));
    EXPECT_EQ(s.extension, QStringLiteral("/opt/lib/liborvex_suite.so"));
    EXPECT_EQ(s.defaultCompany, QStringLiteral("1"));

    const QStringList params = s.parameterList();
    EXPECT_TRUE(params.contains(QStringLiteral("SERVER NAME=/srv/orvex/db")));
    EXPECT_TRUE(params.contains(QStringLiteral("USER NAME=ANA")));
    EXPECT_TRUE(params.contains(QStringLiteral("PASSWORD=s3cr3t1")));
    EXPECT_TRUE(params.contains(QStringLiteral("DEFAULT COMPANY=1")));
    EXPECT_TRUE(params.contains(QStringLiteral("SQLITE EXTENSION=/opt/lib/liborvex_suite.so")));
    EXPECT_TRUE(params.contains(QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT")));
    EXPECT_TRUE(params.contains(QStringLiteral("DRIVER TYPE=ODBC")));
    // The first equals sign alone splits key from value: OdbcConnection=DSN=suite yields
    // DSN=suite.
    EXPECT_TRUE(params.contains(QStringLiteral("ODBC CONNECTION STRING=DSN=suite")));
    // The role is a connect step, never a connection parameter.
    EXPECT_FALSE(params.join(QLatin1Char('\n')).contains(QStringLiteral("ABC123")));
}

TEST(LoginSettingsFile, MissingFileGivesDefaultsAndAFolderRaises) {
    QTemporaryDir dir;
    const LoginSettings s =
        LoginSettings::load(dir.filePath(QStringLiteral("none.conf")), QStringLiteral("ext.so"));
    EXPECT_TRUE(s.serverName.isEmpty());
    EXPECT_TRUE(s.role.isEmpty());
    EXPECT_EQ(s.extension, QStringLiteral("ext.so"));
    EXPECT_EQ(s.defaultCompany, QStringLiteral("1"));
    EXPECT_THROW(LoginSettings::load(dir.path(), QString()), orvex::Error);
}

namespace {

// Returns the message of the Error that load throws. The fallback text holds no path, so a file
// that loads by mistake fails the caller's check that the message names it.
QString loadFailure(const QString& path) {
    try {
        LoginSettings::load(path, QString());
    } catch (const orvex::Error& e) {
        return e.message();
    }
    return QStringLiteral("<loaded>");
}

}  // namespace

// Only a regular text file of sane size is read; anything else is an error that names it, and
// never a hang or a silent empty configuration.
TEST(LoginSettingsFile, RefusesWhatIsNoSmallTextFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.conf"));
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = dir.filePath(QStringLiteral("large.conf"));
    // 26 bytes of settings and punctuation plus 65536 of filler make 65562. The semicolon turns
    // the filler into a comment, so size is the sole reason to refuse.
    writeFile(large, "[Database]\nServerName=x\n;" + QByteArray(64 * 1024, 'x') + "\n");
    const QString binary = dir.filePath(QStringLiteral("binary.conf"));
    // The length is explicit because a plain C string would end at the NUL: 24 bytes of text plus
    // three control bytes make 27.
    writeFile(binary, QByteArray("[Database]\nServerName=x\n\0\x01\x02", 27));
    const QString latin1 = dir.filePath(QStringLiteral("latin1.conf"));
    // In UTF-8 the byte 0xE3 must be followed by continuation bytes; here a plain o follows, so
    // the text is invalid.
    writeFile(latin1, "[Database]\nUserName=Jo\xe3o\n");
    const QString malformed = dir.filePath(QStringLiteral("malformed.conf"));
    writeFile(malformed, "[Database\nServerName=x\n");
    const QString noValue = dir.filePath(QStringLiteral("novalue.conf"));
    writeFile(noValue, "; settings\n[Database]\nServerName /srv/orvex\n");
    for (const QString& path :
         {fifo, large, binary, latin1, malformed, noValue, QStringLiteral("/dev/zero")}) {
        const QString message = loadFailure(path);
        EXPECT_TRUE(message.contains(path)) << path.toStdString() << ": " << message.toStdString();
    }

    // Just under the limit is still read.
    const QString fits = dir.filePath(QStringLiteral("fits.conf"));
    // 26 + 61440 = 61466 bytes, below 64 KiB.
    writeFile(fits, "[Database]\nServerName=x\n;" + QByteArray(60 * 1024, 'x') + "\n");
    EXPECT_EQ(LoginSettings::load(fits, QString()).serverName, QStringLiteral("x"));
}

TEST(LoginSettingsFile, WarnsWhenOthersMayReadAPassword) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvex_reports.conf"));
    writeFile(path, "[Database]\nUserName=ANA\nPassword=s3cr3t1\n");
    // Loads afresh after each change of mode. The check is an EXPECT because a fatal ASSERT cannot
    // be used in a lambda that returns a value.
    const auto warningWith = [&](QFileDevice::Permissions permissions) {
        EXPECT_TRUE(QFile::setPermissions(path, permissions));
        return LoginSettings::load(path, QString()).warning;
    };
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_TRUE(warningWith(owner).isEmpty());
    EXPECT_TRUE(warningWith(owner | QFileDevice::ReadOther).contains(path));
    EXPECT_TRUE(warningWith(owner | QFileDevice::ReadGroup).contains(path));
    EXPECT_FALSE(warningWith(owner | QFileDevice::ReadOther).contains(QStringLiteral("s3cr3t1")));

    // Without a password there is nothing to give away.
    writeFile(path, "[Database]\nServerName=/srv/orvex\n");
    EXPECT_TRUE(warningWith(owner | QFileDevice::ReadOther).isEmpty());
}
