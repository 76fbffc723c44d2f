// Where orvex-host looks for the plug-in by default: the installed layout, else the build tree.
#include "host/reports_plugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvex::host {
namespace {

TEST(ReportsPluginPath, InstalledLayoutFirstThenTheBuildTree) {
    const struct {
        const char* present;  // the plug-in file the tree holds, if any
        const char* expected;
    } cases[] = {
        {"lib/orvex/liborvex_reports.so", "lib/orvex/liborvex_reports.so"},
        {"lib/liborvex_reports.so", "lib/liborvex_reports.so"},
        // Neither: the build tree's path, which the load error then names.
        {nullptr, "lib/liborvex_reports.so"},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir tree(root.path());
        ASSERT_TRUE(tree.mkpath(QStringLiteral("bin")));
        if (c.present) {
            const QString file = tree.filePath(QString::fromLatin1(c.present));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
            QFile plugin(file);
            ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(ReportsPlugin::defaultPath(tree.filePath(QStringLiteral("bin"))).toStdString(),
                  tree.filePath(QString::fromLatin1(c.expected)).toStdString())
            << (c.present ? c.present : "no plug-in");
    }
}

}  // namespace
}  // namespace orvex::host
