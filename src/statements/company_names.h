#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orvex::db {
class ResultSet;
}

namespace orvex::statements {

// What the statement windows show beside each company line before a run: the name of each
// company the user may see, and for any other code whether it does not exist or is not
// permitted (never its name).
class CompanyNames {
public:
    CompanyNames() = default;
    // `permitted`: the rows of Q_Empresa (CODIGO_EMPRESA and its display form RAZAO_SOCIAL);
    // `existing`: every company code of the suite.
    CompanyNames(const db::ResultSet& permitted, const QSet<std::int32_t>& existing);

    // Reads the companies from Q_Empresa's open rows and every code from the suite's company
    // table. Database errors rise.
    static CompanyNames load(const db::ResultSet& permitted);

    // One text per line, in the line's order: for each code of the line its display form, or
    // that it does not exist or is not permitted; a text that is no code is named. Blank lines
    // give empty texts.
    QStringList describe(const QStringList& lines) const;
    QString describeLine(const QString& line) const;

private:
    QHash<std::int32_t, QString> names_;
    QSet<std::int32_t> existing_;
};

}  // namespace orvex::statements
