/*
 * Command-line entry of the batch program. main() prepares the environment, creates the Qt
 * application and hands the arguments to run(), which picks the command by its first word and
 * turns exceptions into a message and an exit code. Standard output is checked last, because a
 * failure there overrides the command's own result.
 */
#include "db/error.h"
#include "host/commands.h"
#include "host/runtime_folder.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

const char* const kUsage =
    "usage:\n"
    "  orvex-report demo-db DIR [--scale N] [--seed S] [--force]\n"
    "  orvex-report dre --db DIR|--odbc CONNECTION --from DD/MM/YYYY --to DD/MM/YYYY\n"
    "               [--companies 1,2,...] [--cost-objects] [--user NAME]\n"
    "               [--json FILE|-] [--pdf FILE] [--png DIR] [--xlsx FILE]\n"
    "               [--compare previous|last-year|months|companies]\n"
    "               [--explain KEY | --explain-all]\n"
    "  orvex-report balanco --db DIR|--odbc CONNECTION --date DD/MM/YYYY\n"
    "               [--companies 1,2,...] [--user NAME] [--json FILE|-] [--pdf FILE]\n"
    "               [--png DIR] [--xlsx FILE]\n"
    "               [--compare-date DD/MM/YYYY | --compare companies]\n"
    "               [--explain Qr_Relatorio/N | --explain-all]\n"
    "  With a comparison, --xlsx writes the columns side by side with their formulas.\n"
    "  --explain writes the rows behind a figure: for balanco line N (from 0) of the\n"
    "  Qr_Relatorio array of the statement's JSON; for dre a face line by its column\n"
    "  (LUCRO_BRUTO) or a cell by query, row and column (Qr_Relatorio/N/COMPRA_VALOR,\n"
    "  Qr_DespesaContabil/N/SALDO). --explain-all checks that every figure equals the total\n"
    "  of its rows, prints each difference and exits 1 when there is one.\n";

void printError(const QString& message) {
    std::fprintf(stderr, "orvex-report: %s\n", message.toLocal8Bit().constData());
}

// Runs the command line; the exit code.
int run(QStringList args) {
    // A missing command is an error, so the usage goes to stderr with code 2; when asked for by
    // --help it is the result itself and goes to stdout with 0.
    if (args.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (args.first() == QLatin1String("--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Removes the command word, so the command functions receive just their own options.
    const QString command = args.takeFirst();
    try {
        // A command's return value becomes the exit code unchanged, such as the 3 that runDre
        // gives when there is no data.
        if (command == QLatin1String("demo-db")) return orvex::host::runDemoDb(args);
        if (command == QLatin1String("dre")) return orvex::host::runDre(args);
        if (command == QLatin1String("balanco")) return orvex::host::runBalanco(args);
        printError(QStringLiteral("unknown command '%1'").arg(command));
        std::fputs(kUsage, stderr);
        return 2;
    } catch (const orvex::Error& e) {
        printError(e.message());
        // Bad input shares code 2 with an unknown command, so a calling script can tell a wrong
        // request from a run that failed.
        return e.kind() == orvex::Error::Kind::BadInput ? 2 : 1;
    } catch (const std::exception& e) {
        printError(QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Report rendering needs fonts and paint devices, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder and warns on stderr without one (batch runs under cron
    // or CI have none).
    orvex::host::ensureRuntimeFolder();
    // The platform variable has to be set before this line, since Qt chooses its platform plug-in
    // while the application object is constructed. A value already set by the caller is kept.
    QGuiApplication app(argc, argv);
    // Drops the program name, leaving the command first.
    const int code = run(app.arguments().mid(1));
    // What was printed must have reached standard output too: a full disk is no success.
    errno = 0;
    // fflush catches data still in the buffer, ferror a write that failed earlier. In the second
    // case errno, cleared just above, may still be 0, and EIO then supplies the reason.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        printError(QStringLiteral("Não foi possível gravar a saída padrão: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO))));
        return 1;
    }
    return code;
}
