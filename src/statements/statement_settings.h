#pragma once

#include "statements/company_codes.h"
#include "statements/field_date.h"

#include <QString>

namespace orvex::statements {

// What a statement window keeps of its last run for a user: the period (the balance sheet keeps
// none), the companies, the cost-object option and the comparison.
struct RememberedParameters {
    FieldDate dataInicial;
    FieldDate dataFinal;
    CompanyCodes companies;
    bool quebrarObjetoCusto = false;
    // The income statement's "Comparar com": empty for none, else the comparison's key.
    QString comparacao;

    bool operator==(const RememberedParameters&) const = default;
};

// The statement windows' per-user settings file, an INI file with one group per database user
// and, inside it, one per statement ("dre", "balanco"). It lives with the user's own files,
// never in the suite database: it holds what a user typed last, nothing shared.
class StatementSettings {
public:
    // $XDG_CONFIG_HOME/orvex/orvex_statements.conf (XDG_CONFIG_HOME defaulting to ~/.config).
    static QString defaultPath();

    explicit StatementSettings(QString path = defaultPath());

    const QString& path() const { return path_; }

    // What was kept for the user and the statement; the defaults when nothing was. A damaged
    // file (not a small regular text file, or not an INI file) or a damaged entry (a date or a
    // company list that does not read back) is ignored with a warning.
    RememberedParameters load(const QString& user, const QString& statement) const;

    // Keeps the parameters for the user and the statement, leaving the others' as they are (a
    // damaged file is replaced). A file that cannot be written is told as a warning and false:
    // remembering is a convenience and never stops a run.
    bool save(const QString& user, const QString& statement,
              const RememberedParameters& parameters) const;

private:
    QString path_;
};

}  // namespace orvex::statements
