#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct sqlite3;

namespace orvex::suite {

// Settings of the demo suite database: a year (2025) of a distributor group of three companies.
struct DemoOptions {
    // Multiplies the transaction volume (invoices, titles, movements); the catalogue (companies,
    // warehouses, materials, clients, suppliers) stays the same. The command line takes whole
    // numbers from 1; tests use fractions to stay small.
    double scale = 1.0;
    std::uint64_t seed = 2025;
    // Replace the suite database files and the settings file of an earlier demo in the folder.
    bool force = false;
    // Called with the phase's name and how much of the work is done (0 to 100).
    std::function<void(const QString& phase, int percent)> progress;
};

// Rows written per table ("orvex_mat.nota_saida" -> 12000).
struct DemoSummary {
    std::map<std::string, std::int64_t> rows;
    std::int64_t totalRows() const;
    std::int64_t count(const std::string& table) const;
};

// Writes the demo year into an open suite database (every schema attached, empty tables).
// Deterministic: the same options give the same rows.
DemoSummary generateDemoData(sqlite3* db, const DemoOptions& options);

// Builds a complete demo suite database in `folder`: the schema files, the demo year, the user
// "DEMO" allowed to see every company, the passwords of that user and of the role ORVEX_USER,
// and the module's settings file orvex_reports.conf (mode 0600) that logs in with them.
// The passwords come from ORVEX_DEMO_PASSWORD and ORVEX_ROLE_PASSWORD when set, otherwise they
// are drawn from the system's random source (20 letters and digits for the user, 29 upper-case
// letters and digits for the role); only keys derived from them go into the database.
// Refuses a folder that exists and is not empty unless options.force is set; with force only
// the files of a suite database and the settings file are replaced, nothing else is touched.
// On failure the files created are removed again. Errors: orvex::Error.
DemoSummary createDemoDatabase(const QString& folder, const DemoOptions& options);

// Refuses (orvex::Error, with the rule) an ORVEX_ROLE_PASSWORD the module's log-in would refuse:
// only letters, digits, _, $ and #. createDemoDatabase checks it before anything is written.
void checkDemoPasswords();

// The settings file of the module inside a demo folder.
QString demoSettingsPath(const QString& folder);

}  // namespace orvex::suite
