#pragma once

#include "db/connection.h"
#include "frame/grid_localizer.h"
#include "frame/language_dispatcher.h"
#include "frame/login_settings.h"

#include <QObject>
#include <QString>

namespace orvex::frame {

// The data module: the module's one connection Database1 (reached by every query through
// "Data_Base"), the language dispatcher and the localizer of the grid controls. Nothing here
// touches the database on creation.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // The translation file of the grid controls, looked up next to the host's executable.
    static constexpr const char* kLocalizerFile = "traducaodevexpress.ini";

    TDataModule_Library(const QString& hostExecutableDir, LoginSettings login,
                        QObject* parent = nullptr);
    ~TDataModule_Library() override;

    // Start-up's construction: settings from the module's configuration file; a configuration
    // that cannot be read is reported and the module goes on without it.
    static TDataModule_Library* create();

    db::Connection& Database1() { return database1_; }
    LanguageDispatcher& siLangDispatcher_Main() { return dispatcher_; }
    GridLocalizer& cxLocalizer() { return localizer_; }

    // Loads the grid localizer from the host's folder, selecting the file's second language; a
    // missing file leaves it inactive, an unreadable one is reported and creation goes on.
    void DataModuleCreate(const QString& hostExecutableDir);
    // The connect steps of an own log-in: role, national-language settings, default company.
    void Database1AfterConnect(db::Connection& sender);

private:
    LoginSettings login_;
    db::Connection database1_;
    LanguageDispatcher dispatcher_;
    GridLocalizer localizer_;
};

// "SET ROLE <role> IDENTIFIED BY <password>". Both come from the configuration and cannot be
// bound, so they must be plain identifiers; anything else raises without echoing the password.
QString roleStatement(const QString& role, const QString& password);

// "DEFAULT COMPANY" of a parameter list, read with the workstation's decimal separator; 1 when
// missing or not a number.
double defaultCompanyOf(const db::Connection& connection);

// Reads the host's hand-off rows ("*BDE*NAME" = value, by n_value) as NAME=value lines, each
// followed by CR LF, and deletes them. A name or value holding a line break is refused after the
// rows are deleted, with an error that names the row.
QString LeParametrosSessao();

}  // namespace orvex::frame
