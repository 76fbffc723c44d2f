/*
 * Tells the user what each typed company code stands for. The constructor maps permitted codes to
 * display names, and load() supplies it with the set of codes that exist at all; describe() takes
 * each line through describeLine(), which looks in the names first and in the set second. Both
 * tables are filled once and then only read, so later changes in the database do not show.
 */
#include "statements/company_names.h"

#include "statements/company_codes.h"
#include "statements/company_list.h"
#include "statements/tr.h"

#include "db/query.h"
#include "db/result_set.h"

namespace orvex::statements {

CompanyNames::CompanyNames(const db::ResultSet& permitted, const QSet<std::int32_t>& existing)
    : existing_(existing) {
    const int codeField = permitted.fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
    const int nameField = permitted.fieldIndex(QStringLiteral("RAZAO_SOCIAL"));
    // Without these fields no name is known, and codes that exist are then all reported as not
    // permitted.
    if (codeField < 0 || nameField < 0) return;
    for (int row = 0; row < permitted.rowCount(); ++row) {
        const auto& values = permitted.row(row);
        const db::Value& code = values[static_cast<size_t>(codeField)];
        if (code.isNull()) continue;
        names_.insert(static_cast<std::int32_t>(code.toDouble()),
                      values[static_cast<size_t>(nameField)].toString());
    }
}

CompanyNames CompanyNames::load(const db::ResultSet& permitted) {
    db::Query codigos;
    codigos.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_EmpresaCodigos")));
    codigos.open();
    QSet<std::int32_t> existing;
    for (codigos.first(); !codigos.eof(); codigos.next())
        existing.insert(
            static_cast<std::int32_t>(codigos.field(QStringLiteral("CODIGO_EMPRESA")).toDouble()));
    return CompanyNames(permitted, existing);
}

QString CompanyNames::describeLine(const QString& line) const {
    QStringList texts;
    for (const CompanyToken& token : companyTokens(line)) {
        // The order of the tests matters: a permitted code can be in both tables, and testing
        // existing_ before names_ would report it as not permitted.
        if (!token.code)
            texts << StatementsTr::tr("'%1' não é um código de empresa").arg(token.text);
        else if (const auto name = names_.constFind(*token.code); name != names_.cend())
            texts << *name;
        else if (existing_.contains(*token.code))
            texts << StatementsTr::tr("%1: sem permissão").arg(*token.code);
        else
            texts << StatementsTr::tr("%1: empresa inexistente").arg(*token.code);
    }
    return texts.join(QStringLiteral("; "));
}

QStringList CompanyNames::describe(const QStringList& lines) const {
    QStringList texts;
    texts.reserve(lines.size());
    for (const QString& line : lines) texts << describeLine(line);
    return texts;
}

}  // namespace orvex::statements
