/*
 * Rewrites parameter markers token by token, copying the text of all other tokens through
 * unchanged.
 */
#include "db/odbc_markers.h"

#include "db/sql_tokenizer.h"

namespace orvex::db::odbc {

MarkedText toQuestionMarks(const QString& sql) {
    MarkedText out;
    for (const dialect::Token& token : dialect::tokenize(sql)) {
        if (token.kind == dialect::Token::Kind::Parameter) {
            out.sql += QLatin1Char('?');
            // Dropping the first character turns :id into ID.
            out.names.push_back(token.text.mid(1).toUpper());
        } else {
            out.sql += token.text;
        }
    }
    return out;
}

}  // namespace orvex::db::odbc
