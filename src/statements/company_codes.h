#pragma once

#include "db/error.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvex::statements {

// The companies a run covers, as whole-number codes in the order given; a code given twice is
// kept twice (the statements test membership, so it counts once).
using CompanyCodes = std::vector<std::int32_t>;

// A company list that cannot be run: a text that is not a company code, or no company at all.
// line() is 1-based (0 for an empty list) and text() the offending text, so that a caller with
// its own wording (the batch tool) can say it in its words.
class CompanyListRefused : public Error {
public:
    CompanyListRefused(int line, const QString& text);
    // The list names no company.
    CompanyListRefused();

    int line() const { return line_; }
    const QString& text() const { return text_; }

private:
    int line_ = 0;
    QString text_;
};

// One text of a company line between separators, with its code when it is one.
struct CompanyToken {
    QString text;
    std::optional<std::int32_t> code;
};
// The texts of one line, split as companyCodes splits it, each read or not.
std::vector<CompanyToken> companyTokens(const QString& line);

// The codes of a company list's lines, read once where the list comes in. A line may hold
// several codes separated by commas, semicolons or blanks; blank lines count for nothing. A code
// is a whole number of decimal digits that fits 32 bits: anything else ("1.5", "x", "-3") is
// refused naming its line and text. A list without any code gives none.
CompanyCodes companyCodes(const QStringList& lines);

// Refuses a list that names no company.
void requireCompanies(const CompanyCodes& codes);

// One line per code, for what still takes the list as lines.
QStringList companyCodeLines(const CompanyCodes& codes);

}  // namespace orvex::statements
