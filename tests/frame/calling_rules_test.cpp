// Hosts that break the plug-in's calling rules, each run as its own process: none may crash,
// and what the module refuses it says on stderr.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString refused(const char* exportName) {
    return QStringLiteral("%1 foi chamada fora da thread da aplicação e foi recusada.")
        .arg(QLatin1String(exportName));
}

TEST(CallingRules, HostsThatBreakThemEndNormally) {
    const struct {
        const char* mode;
        const char* output;
        std::vector<QString> refusals;
    } cases[] = {
        {"exit-with-application", "done", {}},
        {"return-from-main", "done", {}},
        {"other-thread",
         "windows shown: 0",
         {refused("DBSync"), refused("Ex_F_RBalancoPatrimonialFinanceiro")}},
        {"libexit-twice-at-once", "done", {refused("LibExit")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The host's temporary folders live in ours: one that exits without unwinding leaves
        // them behind.
        QTemporaryDir tmp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        QProcess host;
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(ORVEX_CALLING_RULES_HOST), {QString::fromLatin1(c.mode)});
        ASSERT_TRUE(host.waitForFinished(120000));
        const QString out = QString::fromUtf8(host.readAllStandardOutput());
        const QString err = QString::fromUtf8(host.readAllStandardError());
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String(c.output))) << out.toStdString();
        for (const QString& refusal : c.refusals)
            EXPECT_TRUE(err.contains(refusal)) << err.toStdString();
        if (c.refusals.empty()) {
            EXPECT_FALSE(err.contains(QStringLiteral("recusada"))) << err.toStdString();
        }
    }
}

}  // namespace
