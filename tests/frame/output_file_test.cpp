/*
 * Checks the two ways of producing an output file. writeOutput hands the writer an open device,
 * while writeOutputVia hands it the path of a temporary file that is then renamed into place. For
 * both, a failure must leave the old target as it was, leave nothing beside it, and raise an Error
 * that names the target. Full disks, symbolic links and read-only files are made for real, so some
 * tests need root and skip without it.
 */
#include "frame/output_file.h"

#include "full_disk.h"
#include "unprivileged.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace orvex::frame {
namespace {

// A file that cannot be opened gives a marker text, so a missing file is not mistaken for an empty
// one.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Hidden is needed to see leftover temporary files with a leading dot, and System to see links
// whose target does not exist. The result is sorted by name.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                               QDir::Hidden);
}

// The message of the Error the call throws, or a failure when it throws none.
template <typename F>
QString failure(F&& call) {
    // Just Error is caught; any other exception reaches the test framework and fails the test.
    // When nothing is thrown the returned text is empty, so the caller's contains checks fail as
    // well.
    try {
        call();
    } catch (const Error& e) {
        return e.message();
    }
    ADD_FAILURE() << "no error";
    return {};
}

const QByteArray kLarge(256 * 1024, 'x');  // four times the full disk

TEST(WriteOutput, ReplacesTheTargetOnlyWhenAllWasWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.json");
    writeFile(path, "old");
    writeOutput(path, [](QIODevice& out) { out.write("new"); });
    EXPECT_EQ(contents(path), "new");

    // A writer that fails keeps the old file and leaves nothing beside it.
    EXPECT_THROW(writeOutput(path,
                             [](QIODevice& out) {
                                 // Some data has already been written when the writer throws, so
                                 // there is really something to discard.
                                 out.write("partial");
                                 throw Error("render failed");
                             }),
                 Error);
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(entries(dir.path()), QStringList{"out.json"});

    // The parent folders are not created for the caller; writing into a missing folder is an
    // error.
    const QString missing = dir.filePath("no/such/folder/out.pdf");
    const QString message = failure([&] { writeOutput(missing, [](QIODevice&) {}); });
    EXPECT_TRUE(message.contains(missing)) << message.toStdString();
    // Qt gives this text when it has no reason to report, so finding it would mean the real cause
    // was lost.
    EXPECT_FALSE(message.contains("Unknown error")) << message.toStdString();
    EXPECT_THROW(writeOutput(QString(), [](QIODevice&) {}), Error);
}

TEST(WriteOutput, DevFullFailsWithThePathAndTheSystemsReason) {
    // /dev/full is a Linux device on which every write fails with the error for a full disk, so no
    // root is needed here.
    const QString message =
        failure([] { writeOutput("/dev/full", [](QIODevice& out) { out.write(kLarge); }); });
    EXPECT_TRUE(message.contains("/dev/full")) << message.toStdString();
    EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
    // Even a small write, held in a buffer, fails when it is flushed.
    EXPECT_THROW(writeOutput("/dev/full", [](QIODevice& out) { out.write("{}"); }), Error);
}

TEST(WriteOutput, FullDiskLeavesNoPartialFileAndTheOldOneIntact) {
    test::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString path = disk.filePath("report.pdf");
    // Small enough to fit, so the old report is in place before the oversized one is tried.
    writeFile(path, "previous report");
    const QString message =
        failure([&] { writeOutput(path, [](QIODevice& out) { out.write(kLarge); }); });
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
    EXPECT_EQ(contents(path), "previous report");
    EXPECT_EQ(entries(disk.path()), QStringList{"report.pdf"});

    // Same failure with no earlier file: the target must not appear at all, not even empty or cut
    // short.
    const QString fresh = disk.filePath("fresh.json");
    EXPECT_THROW(writeOutput(fresh, [](QIODevice& out) { out.write(kLarge); }), Error);
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST(WriteOutputVia, RenamesTheWritersFileIntoPlaceOrLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx");
    writeFile(path, "old");
    EXPECT_THROW(writeOutputVia(path,
                                [](const QString& temporary) {
                                    // Leaves a half-written temporary file behind on purpose;
                                    // writeOutputVia has to remove it before passing the error on.
                                    writeFile(temporary, "half");
                                    throw Error("writer failed");
                                }),
                 Error);
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"book.xlsx"});

    writeOutputVia(path, [](const QString& temporary) { writeFile(temporary, "new"); });
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(entries(dir.path()), QStringList{"book.xlsx"});
    // This writer raises nothing, so the Error has to come from writeOutputVia itself. /dev/full
    // is a device, and a rename would put an ordinary file in its place.
    for (const char* refused : {"", "-", "/dev/full"}) {
        EXPECT_THROW(writeOutputVia(refused, [](const QString&) {}), Error) << refused;
    }
}

// Neither writer goes through a symbolic link at the target, to a file or dangling: the link and
// what it points to stay as they were, and the message names the path. Nor do they replace a file
// the user may not write, although its folder would let a rename do it.
TEST(OutputTarget, NoWriteThroughALinkNorOverAFileTheUserMayNotWrite) {
    QTemporaryDir dir;
    // All nine permission bits, mode 0777.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    // QTemporaryDir creates its folder for the owner alone. Mode 0755 lets the unprivileged user
    // of the later step pass through it to the files below.
    QFile::setPermissions(dir.path(), all & ~(QFile::WriteGroup | QFile::WriteOther));
    // Gives both functions the same shape, a call that takes just the target, so one loop puts
    // them through identical checks.
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } writers[] = {
        {"writeOutput",
         [](const QString& path) { writeOutput(path, [](QIODevice& out) { out.write("new"); }); }},
        {"writeOutputVia",
         [](const QString& path) {
             writeOutputVia(path, [](const QString& temporary) { writeFile(temporary, "new"); });
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        // A folder where anyone may create and rename files.
        const QString folder = dir.filePath(QString::fromLatin1(writer.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        // Set explicitly because the umask cuts down the mode that mkpath gives. With write
        // permission for everyone, a rename over the locked file would be possible, so the refusal
        // must come from the file's own mode.
        QFile::setPermissions(folder, all);
        const QString victim = folder + "/victim";
        writeFile(victim, "mine");
        const QString link = folder + "/link.pdf";
        const QString dangling = folder + "/dangling.pdf";
        ASSERT_TRUE(QFile::link(victim, link));
        ASSERT_TRUE(QFile::link(folder + "/none", dangling));
        for (const QString& target : {link, dangling}) {
            const QString message = failure([&] { writer.write(target); });
            EXPECT_TRUE(message.contains(target)) << message.toStdString();
            EXPECT_TRUE(message.contains("link simbólico")) << message.toStdString();
            // A rename onto the target would have replaced the link with an ordinary file.
            EXPECT_TRUE(QFileInfo(target).isSymLink());
        }
        EXPECT_EQ(contents(victim), "mine");
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(QFile::exists(folder + "/none"));

        const QString locked = folder + "/locked.pdf";
        writeFile(locked, "mine");
        // Mode 0444: everyone may read and nobody may write.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        {
            // Root passes permission checks whatever the mode bits say, so the attempt has to run
            // as an ordinary user. The block limits that to this one attempt.
            const test::Unprivileged nobody;
            ASSERT_TRUE(nobody.ok());
            const QString message = failure([&] { writer.write(locked); });
            EXPECT_TRUE(message.contains(locked)) << message.toStdString();
            EXPECT_TRUE(message.contains("Permission denied")) << message.toStdString();
        }
        EXPECT_EQ(contents(locked), "mine");
        // Exactly the four entries made above, in name order, so no refused attempt left a
        // temporary file.
        EXPECT_EQ(entries(folder),
                  QStringList({"dangling.pdf", "link.pdf", "locked.pdf", "victim"}));
    }
}

// The folder of PNG pages: made when missing, refused when it is a link or no folder.
TEST(OutputTarget, AnOutputFolderIsNeverALink) {
    QTemporaryDir dir;
    // Neither a nor b exists yet, so both levels have to be made.
    prepareOutputFolder(dir.filePath("a/b"));
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b")).isDir());
    // The link leads to a real folder, so it is refused for being a link and not for a missing
    // target.
    ASSERT_TRUE(QFile::link(dir.filePath("a"), dir.filePath("link")));
    writeFile(dir.filePath("file"), "x");
    for (const char* name : {"link", "file"}) {
        const QString message = failure([&] { prepareOutputFolder(dir.filePath(name)); });
        EXPECT_TRUE(message.contains(dir.filePath(name))) << message.toStdString();
    }
}

// A writer's own message about the temporary file it was given names the target instead.
TEST(WriteOutputVia, AFailedWriterNamesTheTarget) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx");
    // Taken out of the lambda so that the test can show the writer got a path other than the
    // target; otherwise the message check would prove nothing.
    QString temporaryPath;
    const QString message = failure([&] {
        writeOutputVia(path, [&](const QString& temporary) {
            temporaryPath = temporary;
            throw Error(QStringLiteral("Não foi possível gravar %1: disco cheio").arg(temporary));
        });
    });
    // Just the path is swapped; the rest of the writer's text comes through unchanged.
    EXPECT_EQ(message, QStringLiteral("Não foi possível gravar %1: disco cheio").arg(path));
    EXPECT_NE(temporaryPath, path);
    EXPECT_EQ(entries(dir.path()), QStringList());
}

// An encoder that stops because the file failed under it: the system's reason is what is told.
TEST(WriteOutput, AWriterStoppedByAFullDiskGivesTheSystemsReason) {
    test::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString path = disk.filePath("page-001.png");
    const QString message = failure([&] {
        writeOutput(path, [](QIODevice& out) {
            // Behaves like an encoder that sees a short write and gives up with a text that
            // mentions neither file nor disk. The device's own failure must take precedence over
            // this Error, or the user would never learn that the disk is full.
            if (out.write(kLarge) != kLarge.size()) throw Error("a imagem não pôde ser codificada");
        });
    });
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
    EXPECT_EQ(entries(disk.path()), QStringList());
}

}  // namespace
}  // namespace orvex::frame
