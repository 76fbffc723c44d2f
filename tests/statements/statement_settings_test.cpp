// The statement windows' remembered parameters: kept per user and statement in the user's
// settings file; a damaged file or entry is passed over with a warning.
#include "statements/statement_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace orvex::statements {
namespace {

// Collects the warnings of its scope: each test says which it expects.
class ExpectedWarnings {
public:
    // The handler before this one is kept and put back by the destructor, so messages after the
    // test go where they went before.
    ExpectedWarnings() { previous_ = qInstallMessageHandler(&ExpectedWarnings::collect); }
    ~ExpectedWarnings() { qInstallMessageHandler(previous_); }
    // Empties the list while returning it, so the next call counts only what was logged in
    // between.
    QStringList take() { return std::exchange(seen(), {}); }

private:
    // Qt's message handler is a plain function without a context argument, so the messages lie in
    // a static list and not in a member.
    static QStringList& seen() {
        static QStringList messages;
        return messages;
    }
    // The message type is not looked at: a debug message would count like a warning and upset the
    // exact counts below.
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        seen() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

class StatementSettingsTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("orvex/orvex_statements.conf")); }
    // QFile does not create missing folders, hence the mkpath. WriteOnly truncates, so each call
    // replaces the whole file, which the loops over damaged contents rely on.
    void writeFile(const QByteArray& bytes) {
        QDir().mkpath(dir_.filePath(QStringLiteral("orvex")));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
    ExpectedWarnings warnings_;
};

const RememberedParameters kMarch{QDate(2025, 3, 1), QDate(2025, 3, 31), {1, 4, 12}, true, {}};

TEST_F(StatementSettingsTest, KeepsEachUsersParametersPerStatement) {
    const StatementSettings settings(path());
    // Nothing kept yet: the defaults, and no folder is made by reading.
    EXPECT_EQ(settings.load(QStringLiteral("ANA"), QStringLiteral("dre")), RememberedParameters{});
    EXPECT_FALSE(QFile::exists(path()));

    // Null dates and an empty comparison have to survive the round trip as well as filled ones.
    const RememberedParameters balance{{}, {}, {2}, false, {}};
    ASSERT_TRUE(settings.save(QStringLiteral("ANA"), QStringLiteral("dre"), kMarch));
    ASSERT_TRUE(settings.save(QStringLiteral("ANA"), QStringLiteral("balanco"), balance));
    // A name with the settings' own separators stays one user.
    const RememberedParameters other{QDate(2024, 1, 1), {}, {3}, false, QStringLiteral("months")};
    ASSERT_TRUE(settings.save(QStringLiteral("BRUNO/X"), QStringLiteral("dre"), other));

    // A second object on the same path, so the values compared have come from the file and not
    // from the memory of the first.
    const StatementSettings again(path());
    EXPECT_EQ(again.load(QStringLiteral("ANA"), QStringLiteral("dre")), kMarch);
    EXPECT_EQ(again.load(QStringLiteral("ANA"), QStringLiteral("balanco")), balance);
    EXPECT_EQ(again.load(QStringLiteral("BRUNO/X"), QStringLiteral("dre")), other);
    // Were the slash taken as a separator, BRUNO/X would mix with the keys of BRUNO, who has to
    // remain without any.
    EXPECT_EQ(again.load(QStringLiteral("BRUNO"), QStringLiteral("dre")), RememberedParameters{});
    EXPECT_TRUE(warnings_.take().isEmpty());
}

TEST_F(StatementSettingsTest, DefaultPathFollowsTheUsersConfigurationFolder) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    EXPECT_EQ(StatementSettings::defaultPath(), path());
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(StatementSettingsTest, DamagedFileIsIgnoredWithAWarningAndReplacedOnSave) {
    // The binary case passes its length, 24 bytes, because a NUL in the middle would otherwise end
    // the text. The last case is readable apart from its size, just over 70 KB.
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"binary", QByteArray("[ANA/dre]\ncompanies=1\0\x01\x02", 24)},
        {"not UTF-8", QByteArray("[ANA/dre]\ncompanies=\xff\xfe\n")},
        {"too large", "[ANA/dre]\ncompanies=1\n" + QByteArray(70 * 1024, ';')},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        writeFile(d.bytes);
        const StatementSettings settings(path());
        EXPECT_EQ(settings.load(QStringLiteral("ANA"), QStringLiteral("dre")),
                  RememberedParameters{});
        // Exactly one warning, and it has to name the file so that the user can find it.
        const QStringList seen = warnings_.take();
        ASSERT_EQ(seen.size(), 1);
        EXPECT_TRUE(seen.front().contains(path())) << seen.front().toStdString();

        // Saving writes a good file over the damaged one, after which loading is silent again.
        ASSERT_TRUE(settings.save(QStringLiteral("ANA"), QStringLiteral("dre"), kMarch));
        EXPECT_EQ(settings.load(QStringLiteral("ANA"), QStringLiteral("dre")), kMarch);
        EXPECT_TRUE(warnings_.take().isEmpty());
    }
}

// One unreadable value drops its whole entry: companies=1 beside it is good but is not returned
// either. 2025-02-30 has the right form and still fails, being no calendar day.
TEST_F(StatementSettingsTest, DamagedEntryIsIgnoredAndTheOthersStillRead) {
    const struct {
        const char* entry;
    } damaged[] = {
        {"dataInicial=2025-02-30\n"},
        {"dataFinal=31/03/2025\n"},
        {"companies=\"1,x\"\n"},
        {"quebrarObjetoCusto=talvez\n"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.entry);
        // The text before the entry ends in "dre\", so the entry completes that key, for example
        // dre\companies="1,x". The backslash is how QSettings writes a slash inside a section's
        // key.
        writeFile(QByteArray("[ANA]\ndre\\companies=1\ndre\\") + d.entry +
                  "balanco\\companies=\"2,3\"\n");
        const StatementSettings settings(path());
        EXPECT_EQ(settings.load(QStringLiteral("ANA"), QStringLiteral("dre")),
                  RememberedParameters{});
        EXPECT_EQ(warnings_.take().size(), 1);
        // The neighbouring statement of the same user still loads, and without a further warning.
        EXPECT_EQ(settings.load(QStringLiteral("ANA"), QStringLiteral("balanco")).companies,
                  (CompanyCodes{2, 3}));
        EXPECT_TRUE(warnings_.take().isEmpty());
    }
}

TEST_F(StatementSettingsTest, SomethingThatIsNoFileIsNeitherReadNorReplaced) {
    ASSERT_TRUE(QDir().mkpath(path()));  // a folder where the file should be
    const StatementSettings settings(path());
    EXPECT_EQ(settings.load(QStringLiteral("ANA"), QStringLiteral("dre")), RememberedParameters{});
    EXPECT_FALSE(settings.save(QStringLiteral("ANA"), QStringLiteral("dre"), kMarch));
    EXPECT_TRUE(QFileInfo(path()).isDir());
    // The load and the refused save together leave two warnings.
    EXPECT_EQ(warnings_.take().size(), 2);
}

}  // namespace
}  // namespace orvex::statements
