/*
 * Runs preparePrivateFolder on real paths in a fresh temporary directory and reads the modes back
 * from the file system. A missing folder and a wide-open one must both end at 0700, while a link,
 * a plain file and another user's folder must be refused. The case that needs root comes last, so
 * that skipping it costs no other check.
 */
#include "host/runtime_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace orvex::host {
namespace {

// lstat reports on the path itself, so a link is not followed. The mask drops the file type bits
// and keeps the permissions with the setuid, setgid and sticky bits.
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

TEST(RuntimeFolder, CreatesOrNarrowsItsOwnFolder) {
    QTemporaryDir temp;
    QString reason;
    const QString fresh = temp.filePath("runtime-1");
    ASSERT_TRUE(preparePrivateFolder(fresh, &reason)) << reason.toStdString();
    EXPECT_EQ(modeOf(fresh), 0700u);

    const QString open = temp.filePath("runtime-2");
    // The umask cuts the mode given to mkdir (0777 becomes 0755 under 022), hence the chmod after
    // it.
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0777), 0);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    ASSERT_TRUE(preparePrivateFolder(open, &reason)) << reason.toStdString();
    EXPECT_EQ(modeOf(open), 0700u);
}

// What another user may plant in the temporary directory is refused and left as it was.
TEST(RuntimeFolder, RefusesALinkAFileAndAFolderOfAnotherUser) {
    QTemporaryDir temp;
    const QString victim = temp.filePath("victim");
    ASSERT_EQ(::mkdir(QFile::encodeName(victim).constData(), 0755), 0);
    const QString link = temp.filePath("runtime-link");
    ASSERT_TRUE(QFile::link(victim, link));
    const QString file = temp.filePath("runtime-file");
    QFile(file).open(QIODevice::WriteOnly);
    QString reason;
    EXPECT_FALSE(preparePrivateFolder(link, &reason));
    EXPECT_FALSE(reason.isEmpty());
    // A chmod through the link would have turned 0755 into 0700 here.
    EXPECT_EQ(modeOf(victim), 0755u);
    EXPECT_FALSE(preparePrivateFolder(file, &reason));

    if (::getuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    const QString foreign = temp.filePath("runtime-foreign");
    ASSERT_EQ(::mkdir(QFile::encodeName(foreign).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    EXPECT_FALSE(preparePrivateFolder(foreign, &reason));
    EXPECT_TRUE(reason.contains("65534")) << reason.toStdString();
    EXPECT_EQ(modeOf(foreign), 0755u);
}

}  // namespace
}  // namespace orvex::host
