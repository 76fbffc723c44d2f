#pragma once

#include "db/sqlite_util.h"

#include <QString>

struct sqlite3;

namespace orvex::host {

// The host's own session on a suite database folder: opened and logged in as the user of the
// folder's settings file (orvex_reports.conf, group [Database]: UserName, Password, Role,
// RolePassword, DefaultCompany), with that company current. Its handle is what the host lends
// the plug-in. Passwords are used for the log-in only: never kept, shown or handed on.
class HostSession {
public:
    // orvex::Error when the folder, its settings or the log-in fail.
    explicit HostSession(const QString& folder);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& folder() const { return folder_; }
    const QString& userName() const { return userName_; }
    qint64 company() const { return company_; }

    // Writes the hand-off rows DBSync reads and deletes (SERVER NAME, USER NAME, DEFAULT COMPANY,
    // LANGUAGE), in that order. No password: the plug-in works in this session and needs none.
    void writeHandOff(int language);

    // The settings file of a folder.
    static QString settingsPath(const QString& folder);

private:
    void run(const char* sql, const QString& first = {}, const QString& second = {});

    QString folder_;
    QString userName_;
    qint64 company_ = 1;
    db::sqlite::Database db_;
};

}  // namespace orvex::host
