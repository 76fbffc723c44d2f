// Saves a PNG of orvex-host's main window, with the plug-in loaded and synchronised, into the
// folder given as the only argument. Run offscreen by scripts/screenshots.
#include "host/host_session.h"
#include "host/host_window.h"
#include "host/reports_plugin.h"

#include "db/error.h"
#include "db/sqlite_folder.h"
#include "suite/accounts.h"
#include "suite/suite_database.h"
#include "support/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

using namespace orvex;

// Returns false when the settings file can't be opened, the picture can't be saved or an Error is
// caught; the temporary folder goes away on each of these paths.
bool orvex::test::saveScreenshots(const QDir& out) {
    try {
        // A suite folder with the demo's user and settings file, without the demo year.
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/db");
        suite::createDatabase(folder);
        auto db = suite::openDatabase(folder);
        suite::setUserPassword(db, QStringLiteral("DEMO"), QStringLiteral("demo-screenshot"));
        suite::grantCompany(db, QStringLiteral("DEMO"), 1);
        sqlite3_exec(db,
                     "insert into orvex_fis.empresa (codigo_empresa, razao_social) values "
                     "(1, 'Tecelagem Aurora Ltda')",
                     nullptr, nullptr, nullptr);
        db.close();
        QFile settings(host::HostSession::settingsPath(folder));
        if (!settings.open(QIODevice::WriteOnly)) return false;
        // The user and password must be the ones set in the database above, as the session logs in
        // with what it reads here.
        settings.write("[Database]\nUserName=DEMO\nPassword=demo-screenshot\nDefaultCompany=1\n");
        // Closing writes out the buffered text, which has to be on disk before the session reads
        // the file.
        settings.close();

        host::HostSession session(folder);
        host::ReportsPlugin plugin(QStringLiteral(ORVEX_PLUGIN));
        // Comes before DBSync, which takes its settings from the rows this writes on the same
        // connection.
        session.writeHandOff(1);
        plugin.DBSync(session.handle());
        {
            // The window has a block of its own so that it is destroyed before LibExit is called
            // on the plug-in.
            host::HostWindow window(session, plugin, 1);
            window.show();
            // Lets the pending layout and paint events run, so the picture shows the finished
            // window.
            QApplication::processEvents();
            const QString path = out.filePath(QStringLiteral("host_main.png"));
            if (!window.grab().save(path)) return false;
            std::printf("%s\n", qPrintable(path));
        }
        plugin.LibExit();
    } catch (const Error& e) {
        std::fprintf(stderr, "host_screenshots: %s\n", qPrintable(e.message()));
        return false;
    }
    return true;
}
