#include "frame/output_file.h"

#include "full_disk.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvex::frame {
namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The message of the Error the call throws, or a failure when it throws none.
template <typename F>
QString failure(F&& call) {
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
                                 out.write("partial");
                                 throw Error("render failed");
                             }),
                 Error);
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(entries(dir.path()), QStringList{"out.json"});

    const QString missing = dir.filePath("no/such/folder/out.pdf");
    const QString message = failure([&] { writeOutput(missing, [](QIODevice&) {}); });
    EXPECT_TRUE(message.contains(missing)) << message.toStdString();
    EXPECT_FALSE(message.contains("Unknown error")) << message.toStdString();
    EXPECT_THROW(writeOutput(QString(), [](QIODevice&) {}), Error);
}

TEST(WriteOutput, DevFullFailsWithThePathAndTheSystemsReason) {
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
    writeFile(path, "previous report");
    const QString message =
        failure([&] { writeOutput(path, [](QIODevice& out) { out.write(kLarge); }); });
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
    EXPECT_EQ(contents(path), "previous report");
    EXPECT_EQ(entries(disk.path()), QStringList{"report.pdf"});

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
                                    writeFile(temporary, "half");
                                    throw Error("writer failed");
                                }),
                 Error);
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"book.xlsx"});

    writeOutputVia(path, [](const QString& temporary) { writeFile(temporary, "new"); });
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(entries(dir.path()), QStringList{"book.xlsx"});
    for (const char* refused : {"", "-", "/dev/full"}) {
        EXPECT_THROW(writeOutputVia(refused, [](const QString&) {}), Error) << refused;
    }
}

}  // namespace
}  // namespace orvex::frame
