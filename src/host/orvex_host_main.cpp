// orvex-host: stands in for the suite's host application. It opens a suite database in its own
// session, hands the connection to the report plug-in through DBSync and opens the statements
// through the plug-in's exports, as the suite does.
//
//   orvex-host [--db DIR] [--plugin FILE] [--language 1|2|3]

#include "host/host_session.h"
#include "host/host_window.h"
#include "host/reports_plugin.h"

#include "db/error.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

// The demo database of scripts/run-demo: $DEMO_DIR/db, else demo/db of the source tree this
// program was built in (build/bin/../../demo/db).
QString defaultDatabase() {
    const QString demo = qEnvironmentVariable("DEMO_DIR");
    if (!demo.isEmpty()) return demo + QStringLiteral("/db");
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../../demo/db"));
}

int fail(const QString& message) {
    std::fprintf(stderr, "orvex-host: %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, QStringLiteral("orvex-host"), message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvex-host"));
    // The statements' modeless windows are top-level windows too: the host ends with its own.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Carrega o módulo de relatórios como o host da suíte o faz."));
    parser.addHelpOption();
    const QCommandLineOption dbOption(QStringLiteral("db"),
                                      QStringLiteral("Pasta do banco de dados da suíte."),
                                      QStringLiteral("DIR"), defaultDatabase());
    const QCommandLineOption pluginOption(
        QStringLiteral("plugin"), QStringLiteral("O módulo de relatórios (liborvex_reports.so)."),
        QStringLiteral("FILE"),
        orvex::host::ReportsPlugin::defaultPath(QCoreApplication::applicationDirPath()));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Idioma do módulo: 1 português, 2 espanhol, 3 inglês."), QStringLiteral("N"),
        QStringLiteral("1"));
    parser.addOptions({dbOption, pluginOption, languageOption});
    parser.process(app);

    bool ok = false;
    const int language = parser.value(languageOption).toInt(&ok);
    if (!ok || language < 1 || language > 3) {
        std::fprintf(stderr, "orvex-host: --language: give 1, 2 or 3\n");
        return 2;
    }

    try {
        orvex::host::HostSession session(parser.value(dbOption));
        int status = 0;
        {
            orvex::host::ReportsPlugin plugin(parser.value(pluginOption));
            session.writeHandOff(language);
            plugin.DBSync(session.handle());
            {
                orvex::host::HostWindow window(session, plugin, language);
                window.show();
                status = app.exec();
            }
            // The order the suite keeps: LibExit, then unload (the plug-in closes what is
            // still open of its own, modeless statement windows included), then our session.
            plugin.LibExit();
        }
        return status;
    } catch (const orvex::Error& e) {
        return fail(e.message());
    }
}
