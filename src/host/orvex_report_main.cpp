#include "batch_options.h"
#include "commands.h"
#include "db/error.h"
#include "statements/company_list.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>
#include <exception>

namespace {

const char* const kUsage =
    "usage:\n"
    "  orvex-report demo-db DIR [--scale N] [--seed S] [--force]\n"
    "  orvex-report dre --db DIR|--odbc CONNECTION --from DD/MM/YYYY --to DD/MM/YYYY [--companies "
    "1,2,...]\n"
    "               [--cost-objects] [--json FILE|-] [--pdf FILE] [--png DIR]\n"
    "  orvex-report balanco --db DIR|--odbc CONNECTION --date DD/MM/YYYY [--companies 1,2,...]\n"
    "               [--json FILE|-] [--pdf FILE] [--png DIR]\n";

// Qt wants a private runtime folder and warns on stderr without one (batch runs under cron or CI
// have none); make the one it would fall back to, quietly.
void ensureRuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString dir = QDir::tempPath() + QStringLiteral("/runtime-orvex-%1").arg(::getuid());
    if (!QDir().mkpath(dir)) return;
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
}

void printError(const QString& message) {
    std::fprintf(stderr, "orvex-report: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    // Report rendering needs fonts and paint devices, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeDir();
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == QLatin1String("demo-db")) return orvex::host::runDemoDb(args);
        if (command == QLatin1String("dre")) return orvex::host::runDre(args);
        if (command == QLatin1String("balanco")) return orvex::host::runBalanco(args);
        printError(QStringLiteral("unknown command '%1'").arg(command));
        std::fputs(kUsage, stderr);
        return 2;
    } catch (const orvex::host::UsageError& e) {
        printError(QString::fromStdString(e.what()));
        return 2;
    } catch (const orvex::statements::CompanyRightsRefused& e) {
        printError(e.message());
        return 2;
    } catch (const orvex::Error& e) {
        printError(e.message());
        return 1;
    } catch (const std::exception& e) {
        printError(QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
